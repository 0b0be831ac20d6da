#include "app/board/window/files/ImportFolder.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace importfolder {

QString SanitizedProjectFolderName(const QString& boardName)
{
    static const QRegularExpression kForbidden(QStringLiteral(R"([<>:"/\\|?*\x00-\x1F])"));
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
