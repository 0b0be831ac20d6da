#include "app/canvas/Canvas.h"

#include "app/canvas/CanvasSelf.h"
#include "app/identifiers/Settings.h"
#include "app/items/BaseRectItem.h"
#include "app/shell/patterns/CheckerPattern.h"
#include "app/shell/patterns/DotPattern.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/theme/ThemeManager.h"

#include <utility>

namespace {

constexpr int kCheckerCellSizePx = 100;
constexpr int kPatternLightnessPercent = 120;

/// Accepts the enumerator, its name and its value; anything else is no pattern.
boardtypes::ECanvasBackgroundPattern ToBackgroundPattern(const QVariant& setting)
{
    return setting.value<boardtypes::ECanvasBackgroundPattern>();
}

} // namespace

void Canvas::SetBackgroundPattern(boardtypes::ECanvasBackgroundPattern pattern)
{
    delete std::exchange(m_self->backgroundPattern, nullptr);
    if (pattern == boardtypes::ECanvasBackgroundPattern::Checker)
        m_self->backgroundPattern = new CheckerPattern(this, kCheckerCellSizePx, {}, {});
    UpdateCanvasColorFromTheme();
}

void Canvas::RestoreCanvasPatternFromSettings()
{
    SetBackgroundPattern(ToBackgroundPattern(m_self->preferences->GetSettingValue(
        Settings::Categories::APPEARANCE, Settings::Appearance::CANVAS_BACKGROUND_TYPE)));
}

void Canvas::UpdateCanvasColorFromTheme()
{
    const QColor base = hx::ui::ThemeColor(hx::ui::BACKGROUND);
    const QColor light = base.lighter(kPatternLightnessPercent);
    if (auto* checker = qobject_cast<CheckerPattern*>(m_self->backgroundPattern)) {
        checker->SetColors(base, light);
    } else if (auto* dots = qobject_cast<DotPattern*>(m_self->backgroundPattern)) {
        dots->SetBgColor(base);
        dots->SetDotColor(light);
    }
    RedrawGrid();
}

void Canvas::RedrawGrid()
{
    if (m_self->backgroundPattern) {
        m_self->backgroundPattern->ResetCache();
        setBackgroundBrush(m_self->backgroundPattern->Draw());
    } else {
        setBackgroundBrush(hx::ui::ThemeColor(hx::ui::BACKGROUND));
    }
    UpdateViewportFill();
}

void Canvas::UpdateViewportFill()
{
    // The background covers the whole viewport at every frame. Where nothing shows through it, neither the viewport's
    // own fill nor what lies beneath it needs painting first: a pass over every pixel, for nothing. An OpenGL viewport
    // never fills itself.
    if (!viewport()->inherits("QOpenGLWidget"))
        viewport()->setAttribute(Qt::WA_OpaquePaintEvent, backgroundBrush().isOpaque());
}

void Canvas::OnThemeModified()
{
    UpdateCanvasColorFromTheme();
    viewport()->update();
}

void Canvas::OnUserPrefsChanged(const QString& category, const QString& key, const QVariant& newValue)
{
    // One connection for the whole board rather than one for each item: a board of many thousand items would
    // otherwise hold as many connections, and the preferences would walk them all at every change. A copy, so that
    // an item that changes the board while it hears cannot upset the walk.
    const auto items = m_self->items;
    for (const QSharedPointer<BaseRectItem>& item : items)
        item->OnSettingChanged(category, key, newValue);

    if (category == Settings::Categories::WINDOW && key == Settings::Window::KEEP_TOP_BAR_IN_FRAMELESS_MODE)
        UpdateTopToolbarVisibility(true);
    if (category != Settings::Categories::APPEARANCE)
        return;
    if (key == Settings::Appearance::CANVAS_BACKGROUND_TYPE)
        SetBackgroundPattern(ToBackgroundPattern(newValue));
    else if (key == u"colors/BACKGROUND" && m_self->backgroundPattern)
        UpdateCanvasColorFromTheme();
}
