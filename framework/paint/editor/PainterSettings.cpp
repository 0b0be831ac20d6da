#include "framework/paint/editor/PainterSettings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace hx::paint {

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
    QSettings file(m_filePath, QSettings::IniFormat);
    file.beginGroup(m_group);
    QVariant value = file.value(key, defaultValue);
    file.endGroup();
    return value;
}

void QSettingsPainterSettings::Save(const QString& key, const QVariant& value)
{
    QSettings file(m_filePath, QSettings::IniFormat);
    file.beginGroup(m_group);
    file.setValue(key, value);
    file.endGroup();
    file.sync();
}

} // namespace hx::paint
