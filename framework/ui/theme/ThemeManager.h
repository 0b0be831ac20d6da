#pragma once

#include "framework/ui/theme/Theme.h"
#include "framework/ui/theme/UiEnums.h"

#include <QColor>
#include <QFont>
#include <QMap>
#include <QObject>
#include <QStringList>

namespace hx::ui {

class UserPreferences;

/// The source of every colour, metric and font of the interface. Widgets look values up when they paint and repaint
/// on themeModified(). GUI thread only.
class ThemeManager : public QObject
{
    Q_OBJECT

public:
    /// Starts with the built-in dark theme. Widgets use the instance of Get().
    ThemeManager();
    static ThemeManager* Get();

    // Look-ups in the current theme
    QColor Color(ERole role, const QColor& fallback = Qt::black) const;
    /// Invalid when the theme lacks the role.
    QColor DefaultColor(ERole role) const;
    int Metric(EComponent component, EMetric metric, int fallback = 0) const;
    /// The built-in value, whatever the themes say.
    int DefaultMetric(EComponent component, EMetric metric) const;
    static QColor BorderColor(const QColor& fill, EControlState state);

    // Fonts. A role keeps the size derived from the application font when it was first asked for.
    QFont font(ETypographyRole role) const;
    QFont fontSecondary() const { return font(TYPOGRAPHY_SMALL); }
    QFont fontBody() const { return font(TYPOGRAPHY_BODY); }
    QFont fontTitle(ETypographyRole role) const;

    // Themes
    /// Replaces a theme of the same name. The first theme with a name becomes current.
    void RegisterTheme(const Theme& theme);
    /// False when `name` is unknown or already current. Emits nothing.
    bool SetTheme(const QString& name);
    const Theme& CurrentTheme() const;
    const QStringList& RegisteredThemeNames() const { return m_registeredNames; }

    // Changes to the current theme; each emits themeModified() once.
    void SetColor(ERole role, const QColor& color);
    void SetMetric(EComponent component, EMetric metric, int value);
    /// Applies the "colors/ROLE" and "sizes/COMPONENT/METRIC" settings of the category "appearance".
    void LoadFromUserPrefs(const UserPreferences* preferences);
    void EmitCurrentThemeChanged();

signals:
    /// For whoever switches themes to announce it; SetTheme() does not.
    void themeChanged(const QString& newThemeName);
    void themeModified();

private:
    void InitDefaultThemes();

    QMap<QString, Theme> m_themes;
    QString m_currentName;
    QStringList m_registeredNames;
    mutable QMap<ETypographyRole, QFont> m_fonts;
};

/// Short for ThemeManager::Get()->Color(role).
inline QColor ThemeColor(ERole role)
{
    return ThemeManager::Get()->Color(role);
}

/// Short for ThemeManager::Get()->Metric(component, metric, fallback).
inline int ThemeMetric(EComponent component, EMetric metric, int fallback = 0)
{
    return ThemeManager::Get()->Metric(component, metric, fallback);
}

} // namespace hx::ui
