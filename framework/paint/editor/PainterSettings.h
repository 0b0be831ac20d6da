#pragma once

#include <QString>
#include <QVariant>

namespace hx::paint {

/// Where the painting editor remembers its user's working state: colours, brush presets, canvas appearance, view
/// toggles and pins. A host may supply its own store.
class PainterSettings
{
public:
    virtual ~PainterSettings() = default;

    virtual QVariant Load(const QString& key, const QVariant& defaultValue) const = 0;
    virtual void Save(const QString& key, const QVariant& value) = 0;
};

/// Keeps the values in one group of an INI file, "painter.ini" in the configuration folder by default. Stores on the
/// same file see each other's values at once.
class QSettingsPainterSettings : public PainterSettings
{
public:
    QSettingsPainterSettings();
    /// An empty path means the default file. An empty group keeps the keys outside any group.
    QSettingsPainterSettings(const QString& filePath, const QString& group);

    QVariant Load(const QString& key, const QVariant& defaultValue) const override;
    /// Reaches the file before it returns, or, while a mouse button is held, once it is let go, so that a slider's
    /// drag writes the file once. A write that fails leaves the file as it was and is only logged; the value
    /// reads back until the program ends.
    void Save(const QString& key, const QVariant& value) override;

    QString FilePath() const { return m_filePath; }
    QString Group() const { return m_group; }

    /// The configuration folder's "painter.ini", or the temporary folder's when there is no configuration folder.
    static QString DefaultSettingsFilePath();

private:
    const QString m_filePath;
    const QString m_group;
};

} // namespace hx::paint
