#include "framework/paint/editor/PainterSettings.h"

#include "framework/input/InputGesture.h"
#include "framework/settings/SettingsFile.h"

#include <QDir>
#include <QHash>
#include <QSettings>
#include <QStandardPaths>

#include <utility>

namespace hx::paint {
namespace {

/// What a drag has saved and not yet written: by file, then by key within its group.
struct Unwritten {
    QHash<QString, QHash<QString, QVariant>> files;
    bool writeAsked = false;
};

Unwritten& TheUnwritten()
{
    static Unwritten unwritten;
    return unwritten;
}

void WriteUnwritten()
{
    Unwritten& unwritten = TheUnwritten();
    unwritten.writeAsked = false;
    // What could not be written is still read back for as long as the program runs, and goes with the next write.
    unwritten.files.removeIf([](const std::pair<const QString&, QHash<QString, QVariant>&> file) {
        return hx::ui::ChangeSettingsFile(file.first, [&](QSettings& settings) {
            for (auto value = file.second.cbegin(); value != file.second.cend(); ++value)
                settings.setValue(value.key(), value.value());
        });
    });
}

QString KeyInGroup(const QString& group, const QString& key)
{
    return group.isEmpty() ? key : group + '/' + key;
}

} // namespace

QSettingsPainterSettings::QSettingsPainterSettings()
    : QSettingsPainterSettings(QString(), QStringLiteral("painter"))
{
}

QSettingsPainterSettings::QSettingsPainterSettings(const QString& filePath, const QString& group)
    : m_filePath(filePath.isEmpty() ? DefaultSettingsFilePath() : filePath)
    , m_group(group)
{
}

QString QSettingsPainterSettings::DefaultSettingsFilePath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QDir().mkpath(folder);
    return folder + QStringLiteral("/painter.ini");
}

QVariant QSettingsPainterSettings::Load(const QString& key, const QVariant& defaultValue) const
{
    const QHash<QString, QVariant> unwritten = TheUnwritten().files.value(m_filePath);
    if (const auto value = unwritten.constFind(KeyInGroup(m_group, key)); value != unwritten.cend())
        return *value;
    QSettings file(m_filePath, QSettings::IniFormat);
    file.beginGroup(m_group);
    QVariant value = file.value(key, defaultValue);
    file.endGroup();
    return value;
}

void QSettingsPainterSettings::Save(const QString& key, const QVariant& value)
{
    // A slider's drag saves at every move: the file is written once it is let go.
    Unwritten& unwritten = TheUnwritten();
    unwritten.files[m_filePath].insert(KeyInGroup(m_group, key), value);
    if (!std::exchange(unwritten.writeAsked, true))
        hx::input::AfterDrag(WriteUnwritten);
}

} // namespace hx::paint
