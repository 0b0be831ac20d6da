/*
 * Keeps the registered themes by name and answers look-ups from the one that m_currentName
 * selects. The constructor loads the bundled dark theme, adds the built-in metrics and registers
 * it, which makes it current. Changes are written into the current theme and announced with
 * themeModified(), while registering and switching are silent and leave the announcement to the
 * caller. Fonts take no part in this: they derive from the application font and are cached per
 * role.
 */
#include "framework/ui/theme/ThemeManager.h"

#include <QApplication>

#include <algorithm>

namespace hx::ui {
namespace {

struct BuiltInMetrics {
    EComponent component;
    int cornerRadius;
    int borderWidth;
};

// Feeds both the default theme and DefaultMetric(), so a changed row reaches both. The columns are
// component, corner radius and border width.
constexpr BuiltInMetrics kBuiltInMetrics[] = {
    {BUTTON, 4, 0},     {BUTTON_ICON, 4, 0}, {SLIDER, 4, 0},       {CHECKBOX, 4, 0}, {DROPDOWN, 4, 1},
    {MENU, 10, 1},      {MENU_ITEM, 6, 0},   {PANEL, 10, 1},       {TOOLBAR, 4, 0},  {IMAGE, 4, 0},
    {TEXT_INPUT, 4, 1}, {LABEL, 4, 0},       {BUTTON_GROUP, 4, 0},
};

constexpr int kFallbackFontSizePt = 12;
constexpr int kMinimumFontSizePt = 8;

// Points added to the application font's size. TYPOGRAPHY_BODY takes the default branch and keeps
// the base size.
int FontSizeStepPt(ETypographyRole role)
{
    switch (role) {
    case TYPOGRAPHY_SMALL:
        return -2;
    case TYPOGRAPHY_MEDIUM:
        return 2;
    case TYPOGRAPHY_LARGE:
        return 4;
    case TYPOGRAPHY_DISPLAY:
        return 8;
    default:
        return 0;
    }
}

} // namespace

ThemeManager::ThemeManager()
{
    InitDefaultThemes();
}

ThemeManager* ThemeManager::Get()
{
    static ThemeManager instance;
    return &instance;
}

void ThemeManager::InitDefaultThemes()
{
    // A failed read still gives a theme, though an empty one. It is registered all the same, so
    // that CurrentTheme() has an entry to return.
    Theme theme = ReadThemeFile(QStringLiteral(":/resources/themes/default-dark.json"));
    for (const auto& [component, cornerRadius, borderWidth] : kBuiltInMetrics) {
        // Button groups are left to the fallback of whoever asks.
        if (component == BUTTON_GROUP)
            continue;
        theme.SetMetric(component, CORNER_RADIUS, cornerRadius);
        theme.SetMetric(component, BORDER_WIDTH, borderWidth);
    }
    RegisterTheme(theme);
}

QColor ThemeManager::Color(ERole role, const QColor& fallback) const
{
    return CurrentTheme().GetColor(role, fallback);
}

QColor ThemeManager::DefaultColor(ERole role) const
{
    // The invalid colour lets the caller tell a missing role from one that is really black.
    return Color(role, QColor());
}

int ThemeManager::Metric(EComponent component, EMetric metric, int fallback) const
{
    return CurrentTheme().GetMetrics(component).Get(metric, fallback);
}

// Reads the table and not the theme, so BUTTON_GROUP has a radius of 4 here, although the default
// theme holds no metrics for it.
int ThemeManager::DefaultMetric(EComponent component, EMetric metric) const
{
    for (const BuiltInMetrics& row : kBuiltInMetrics) {
        if (row.component == component && metric == CORNER_RADIUS)
            return row.cornerRadius;
        if (row.component == component && metric == BORDER_WIDTH)
            return row.borderWidth;
    }
    return 0;
}

QColor ThemeManager::BorderColor(const QColor& fill, EControlState state)
{
    switch (state) {
    case STATE_DEFAULT:
        return fill.darker(115);
    case STATE_HOVER:
        return fill.lighter(110);
    case STATE_ACTIVE:
        return fill.darker(130);
    case STATE_DISABLED: {
        QColor faded = fill.lighter(150);
        faded.setAlpha(128);
        return faded;
    }
    }
    // Reached only by a value outside the enumeration, since the switch returns for each
    // enumerator.
    return fill;
}

QFont ThemeManager::font(ETypographyRole role) const
{
    if (const auto cached = m_fonts.constFind(role); cached != m_fonts.cend())
        return *cached;

    QFont sized = QApplication::font();
    // A font sized in pixels reports a point size of -1, hence the fallback. The minimum then
    // keeps small text legible: a base of 9 gives 7 for TYPOGRAPHY_SMALL, which is raised to 8.
    const int baseSize = sized.pointSize() > 0 ? sized.pointSize() : kFallbackFontSizePt;
    sized.setPointSize(std::max(kMinimumFontSizePt, baseSize + FontSizeStepPt(role)));
    m_fonts.insert(role, sized);
    return sized;
}

QFont ThemeManager::fontTitle(ETypographyRole role) const
{
    // Works on a copy, so the cached font of the role stays as it was.
    QFont title = font(role);
    title.setBold(true);
    return title;
}

void ThemeManager::RegisterTheme(const Theme& theme)
{
    m_themes.insert(theme.displayName, theme);
    m_registeredNames.append(theme.displayName);
    if (m_currentName.isEmpty())
        m_currentName = theme.displayName;
}

bool ThemeManager::SetTheme(const QString& name)
{
    if (name == m_currentName || !m_themes.contains(name))
        return false;
    m_currentName = name;
    return true;
}

const Theme& ThemeManager::CurrentTheme() const
{
    // The constructor registers a theme and none is ever removed, so the current name always has one.
    return *m_themes.constFind(m_currentName);
}

void ThemeManager::SetColor(ERole role, const QColor& color)
{
    // operator[] would add an empty theme under an unknown name. The current name has an entry, so
    // this edits the stored theme in place.
    m_themes[m_currentName].SetColor(role, color);
    emit themeModified();
}

void ThemeManager::SetMetric(EComponent component, EMetric metric, int value)
{
    m_themes[m_currentName].SetMetric(component, metric, value);
    emit themeModified();
}

void ThemeManager::EmitCurrentThemeChanged()
{
    emit themeModified();
}

} // namespace hx::ui
