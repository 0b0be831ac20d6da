/*
 * Carries the theme's colours and the preferred font into Qt's application-wide defaults. The
 * palette is built from the colours at the time of the call, so a later theme change shows only
 * after ApplyThemePalette() runs again.
 */
#include "framework/ui/theme/ApplicationLook.h"

#include "framework/platform/Platform.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QApplication>
#include <QPalette>
#include <QToolTip>

#include <utility>

namespace hx::ui {
namespace {

constexpr std::pair<QPalette::ColorRole, ERole> kPaletteRoles[] = {
    {QPalette::Window, BACKGROUND},
    {QPalette::WindowText, TEXT},
    {QPalette::Base, BACKGROUND_LIGHT},
    {QPalette::AlternateBase, BACKGROUND},
    {QPalette::Text, TEXT},
    {QPalette::BrightText, TEXT},
    {QPalette::Button, BORDER},
    {QPalette::ButtonText, TEXT},
    {QPalette::ToolTipBase, BACKGROUND_LIGHT},
    {QPalette::ToolTipText, TEXT},
    {QPalette::Light, BORDER},
    {QPalette::Midlight, BORDER_MUTED},
    {QPalette::Mid, BORDER},
    {QPalette::Dark, BORDER_MUTED},
    {QPalette::Shadow, BACKGROUND_DARK},
    {QPalette::Highlight, PRIMARY},
    {QPalette::Link, PRIMARY},
    {QPalette::LinkVisited, SECONDARY},
};

constexpr float kDimmedTextAlpha = 0.65f;

} // namespace

void ApplyThemePalette()
{
    QPalette palette;
    // Without a colour group, setColor() fills the active, inactive and disabled groups alike, so
    // the disabled colours below must be set after this loop.
    for (const auto& [paletteRole, role] : kPaletteRoles)
        palette.setColor(paletteRole, ThemeColor(role));
    // Selected text lies on PRIMARY, so its colour is derived from that one and not taken from the
    // table.
    palette.setColor(QPalette::HighlightedText, GetTextColorFor(ThemeColor(PRIMARY)));

    const QColor dimmedText = WithAlphaF(ThemeColor(TEXT_MUTED), kDimmedTextAlpha);
    palette.setColor(QPalette::PlaceholderText, dimmedText);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        palette.setColor(QPalette::Disabled, role, dimmedText);
    for (const auto role : {QPalette::Button, QPalette::Highlight})
        palette.setColor(QPalette::Disabled, role, ThemeColor(BORDER_MUTED));

    platform::ApplyDarkColorScheme(palette);
    // Tool tips keep a palette of their own, which has to be set separately.
    QToolTip::setPalette(palette);
}

void ApplyInterfaceFont()
{
    // The families that Qt's platform plug-ins fall back on. Qt takes the preferred family where it is installed and
    // the platform's otherwise, when it first matches the font: asking now would read the font configuration early.
    const QStringList fallbackFamilies = {QStringLiteral("Sans Serif"), QStringLiteral("DejaVu Sans")};
    QFont font = QApplication::font();
    // Any other family counts as the desktop's own choice and is left alone.
    if (fallbackFamilies.contains(font.family())) {
        // The present family stays second in the list, as the substitute where Inter is missing.
        font.setFamilies({QStringLiteral("Inter"), font.family()});
        QApplication::setFont(font);
    }
}

} // namespace hx::ui
