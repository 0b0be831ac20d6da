#include "app/board/window/files/ImportFolder.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace importfolder {

QString SanitizedProjectFolderName(const QString& boardName)
{
    // Besides what file systems refuse: controls, and the marks that set the direction of text, which would make a
    // folder's name read as another one in the projects page and the tabs.
    static const QRegularExpression kForbidden(
        QStringLiteral(R"([<>:"/\\|?*\p{Cc}\x{061C}\x{200E}\x{200F}\x{202A}-\x{202E}\x{2066}-\x{2069}])"));
    QString name = boardName.trimmed().remove(kForbidden);
    // A leading dot would hide the folder.
    static const QRegularExpression kDotsAtTheEnds(QStringLiteral(R"(^[.\s]+|[.\s]+$)"));
    name.remove(kDotsAtTheEnds);
    return name.isEmpty() ? QStringLiteral("ImportedBoard") : name;
}

QDir MakeUniqueProjectDirectory(const QDir& parent, const QString& name)
{
    const auto isTaken = [](const QString& path) { return QFileInfo(path).isFile() || !QDir(path).isEmpty(); };
    QString path = parent.filePath(name);
    for (int number = 2; isTaken(path); ++number)
        path = parent.filePath(QStringLiteral("%1 (%2)").arg(name, QString::number(number)));
    return QDir(path);
}

} // namespace importfolder
