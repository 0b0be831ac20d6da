/*
 * Holds the setters for an item's look and for the defaults it can return to. Border and
 * background setters change a copy of the current pen or brush and install it through a small
 * per-thread store, so that equal styles share their data. Those that alter the picture also mark
 * the preview dirty, which makes CachedPreview() draw it anew. The default setters only move the
 * item to another shared DefaultStyle; nothing shows until ResetBorderAndBackgroundStyle() applies
 * it.
 */
#include "app/items/BaseRectItem.h"

#include <QBrush>
#include <QPen>

#include <algorithm>
#include <list>
#include <mutex>

namespace {

constexpr float kMinItemOpacity = 0.01f;
/// Distinct plain styles kept for sharing, on each thread.
constexpr qsizetype kSharedStyles = 32;

/// Whether a style is a plain colour or pattern, which holds no pixmap or gradient.
bool IsPlain(const QBrush& brush)
{
    // Relies on the order of Qt::BrushStyle, where the gradients and the texture pattern come
    // after the solid and hatched styles.
    return brush.style() < Qt::LinearGradientPattern && brush.transform().isIdentity();
}

/// A copy of `style` that shares its data with an equal one made before. Each item held its own brush and pen, some
/// 100 bytes apiece, on a board of thousands that nearly all have the same few.
template <typename Style>
Style Shared(const Style& style, const QBrush& fill)
{
    // Kept per thread, as items are made on more than one.
    thread_local QList<Style> kept;
    // Keeping such a style would hold its pixmap or gradient in memory for as long as the thread
    // runs.
    if (!IsPlain(fill))
        return style;
    if (const auto found = std::ranges::find(kept, style); found != kept.cend())
        return *found;
    // Nothing is evicted: once 32 are kept, a further distinct style is returned unshared. Pens
    // and brushes have separate lists.
    if (kept.size() < kSharedStyles)
        kept.append(style);
    return style;
}

} // namespace

QBrush BaseRectItem::SharedBrush(const QBrush& brush)
{
    return Shared(brush, brush);
}

QPen BaseRectItem::SharedPen(const QPen& pen)
{
    // A pen's brush is the part of it that can hold a gradient or pixmap, so it decides.
    return Shared(pen, pen.brush());
}

int BaseRectItem::GetBorderWidth() const
{
    return pen().width();
}

void BaseRectItem::SetBorderWidth(int width)
{
    // Changing the copy detaches it, so other items that share this pen's data keep their width.
    QPen border = pen();
    border.setWidth(width);
    setPen(SharedPen(border));
    MarkPreviewDirty();
}

QColor BaseRectItem::GetBorderColor() const
{
    return pen().color();
}

void BaseRectItem::SetBorderColor(const QColor& color)
{
    QPen border = pen();
    border.setColor(color);
    setPen(SharedPen(border));
    MarkPreviewDirty();
}

Qt::PenStyle BaseRectItem::GetBorderStyle() const
{
    return pen().style();
}

void BaseRectItem::SetBorderStyle(Qt::PenStyle style)
{
    QPen border = pen();
    border.setStyle(style);
    setPen(SharedPen(border));
    MarkPreviewDirty();
}

QColor BaseRectItem::GetBackgroundColor() const
{
    return brush().color();
}

void BaseRectItem::SetBackgroundColor(const QColor& color)
{
    // Keeps the brush's pattern and changes only its colour.
    QBrush background = brush();
    background.setColor(color);
    setBrush(SharedBrush(background));
    MarkPreviewDirty();
    OnBackgroundColorWasSet();
}

void BaseRectItem::ResetBackgroundColor()
{
    // Sets a transparent solid fill, not the default background, and does not call
    // OnBackgroundColorWasSet().
    setBrush(SharedBrush(QColor(0, 0, 0, 0)));
    MarkPreviewDirty();
}

void BaseRectItem::SetCornerRadius(float radius)
{
    m_cornerRadius = radius;
    MarkPreviewDirty();
    // Qt's setPen(), setBrush() and setOpacity() schedule a repaint themselves; a field of this
    // class needs the call.
    update();
}

void BaseRectItem::SetOpacity(float opacity)
{
    // An opacity of 0 becomes 0.01, since Qt skips items below 0.001 altogether.
    setOpacity(std::clamp(opacity, kMinItemOpacity, 1.0f));
    MarkPreviewDirty();
}

void BaseRectItem::SetAntialiased(bool antialiased)
{
    m_antialiased = antialiased;
    MarkPreviewDirty();
    update();
}

void BaseRectItem::SetDrawGrayscale(bool grayscale)
{
    m_drawGrayscale = grayscale;
    MarkPreviewDirty();
    Redraw();
}

void BaseRectItem::SetForceHighResRender(bool force)
{
    if (m_forceHighResRender == force)
        return;
    m_forceHighResRender = force;
    Redraw();
}

void BaseRectItem::SetCompositionOverlayConfigs(const QList<hx::overlay::CompositionOverlayConfig>& configs)
{
    // An equal list stops here, so neither Rare() nor a repaint is called for without need.
    if (GetCompositionOverlayConfigs() == configs)
        return;
    Rare().overlays = configs;
    MarkPreviewDirty();
    update();
}

QJsonArray BaseRectItem::GetCompositionOverlays() const
{
    return hx::overlay::CompositionOverlayConfig::ListToJson(GetCompositionOverlayConfigs());
}

void BaseRectItem::SetCompositionOverlays(const QJsonArray& overlays)
{
    SetCompositionOverlayConfigs(hx::overlay::CompositionOverlayConfig::ListFromJson(overlays));
}

// Entries are never removed or changed, so the pointer stays valid without the lock, and no item
// owns it.
const BaseRectItem::DefaultStyle* BaseRectItem::SharedDefaultStyle(const DefaultStyle& style)
{
    // A list, whose elements stay where they are as it grows; locked, as items are made on more than one thread.
    static std::mutex lock;
    static std::list<DefaultStyle> styles;
    // Covers both the search and the append, or two threads could each add the same style.
    const std::scoped_lock locked(lock);
    if (const auto found = std::ranges::find(styles, style); found != styles.cend())
        return &*found;
    return &styles.emplace_back(style);
}

template <typename Change>
void BaseRectItem::ChangeDefaultStyle(const Change& change)
{
    // The entry may serve other items, so it is copied and not edited. If two items share a border
    // width of 1 and one is set to 3, only that one moves to another entry. m_defaultStyle must
    // not be null here.
    DefaultStyle style = *m_defaultStyle;
    change(style);
    m_defaultStyle = SharedDefaultStyle(style);
}

void BaseRectItem::SetDefaultBorderColor(const QColor& color)
{
    ChangeDefaultStyle([&](DefaultStyle& style) { style.borderColor = color; });
}

void BaseRectItem::SetDefaultBorderWidth(int width)
{
    ChangeDefaultStyle([&](DefaultStyle& style) { style.borderWidth = width; });
}

void BaseRectItem::SetDefaultBorderStyle(Qt::PenStyle penStyle)
{
    ChangeDefaultStyle([&](DefaultStyle& style) { style.borderStyle = penStyle; });
}

void BaseRectItem::SetDefaultCornerRadius(float radius)
{
    ChangeDefaultStyle([&](DefaultStyle& style) { style.cornerRadius = radius; });
}

void BaseRectItem::SetDefaultBackgroundColor(const QColor& color)
{
    ChangeDefaultStyle([&](DefaultStyle& style) { style.backgroundColor = color; });
}

void BaseRectItem::ResetBorderAndBackgroundStyle()
{
    const DefaultStyle& style = *m_defaultStyle;
    // Builds a new pen, so nothing of the current one survives. The brush below likewise becomes
    // solid, whatever its pattern was.
    setPen(SharedPen(QPen(style.borderColor, style.borderWidth, style.borderStyle, Qt::SquareCap, Qt::BevelJoin)));
    SetCornerRadius(style.cornerRadius);
    setBrush(SharedBrush(style.backgroundColor));
    MarkPreviewDirty();
    // Called last, when the pen, corners and brush are already in place.
    OnBackgroundColorWasSet();
}
