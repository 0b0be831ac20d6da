/*
 * Turns changes made in the editors into undoable property changes on the selected items. The
 * plain handlers pass through SetOnItems, which filters items_ by type and pushes one set of
 * changes; those with other needs build their own PropertyChanges, macro or command. EditRefused
 * is asked before an item is touched, and OwnEdit lives through the push so that the panel does
 * not refill in answer to itself. Drawing colours take a detour: they wait in the pending fields
 * until a debounce timer fires.
 */
#include "app/properties/PropertiesWidget.h"

#include "app/canvas/Canvas.h"
#include "app/canvas/editing/PropertyChanges.h"
#include "app/canvas/undo/RecolorDrawingsCommand.h"
#include "app/canvas/undo/UndoMacro.h"
#include "app/identifiers/LastUsedValue.h"
#include "app/items/ItemType.h"
#include "app/items/content/SvgItem.h"
#include "app/items/structure/EdgeItem.h"
#include "app/items/undo/SetPropertyCommand.h"
#include "framework/input/InputGesture.h"

#include <QTimer>
#include <QUndoStack>

// Sets one property on the selected items and tells whether a change was collected. Type 0 matches
// items of any type, and an empty keep lets them all through. Items deleted since the panel was
// filled are skipped. The result is false when the edit is refused or no item qualified, and
// OnEdgeColorChanged relies on that.
bool PropertiesWidget::SetOnItems(int type, const char* property, const QVariant& value, const QString& text,
                                  const std::function<bool(const BaseRectItem&)>& keep)
{
    if (EditRefused())
        return false;
    PropertyChanges changes;
    for (const QWeakPointer<BaseRectItem>& entry : items_) {
        const QSharedPointer<BaseRectItem> item = entry.lock();
        if (!item || (type != 0 && item->type() != type) || (keep && !keep(*item)))
            continue;
        changes.Set(*item, property, value);
    }
    const OwnEdit own(this);
    // PushWithinGesture and not Push, since a slider or colour picker can call this many times
    // during one drag.
    changes.PushWithinGesture(canvas_, text);
    return !changes.IsEmpty();
}

// Has a loop of its own because SetOnItems filters by a single type, while this opacity goes to
// lines and edges alike.
void PropertiesWidget::OnArrowOpacityChanged(float newOpacity)
{
    if (EditRefused())
        return;
    PropertyChanges changes;
    for (const QWeakPointer<BaseRectItem>& entry : items_) {
        const QSharedPointer<BaseRectItem> item = entry.lock();
        if (item && (item->type() == itemtype::kLine || item->type() == itemtype::kEdge))
            changes.Set(*item, "itemOpacity", newOpacity);
    }
    const OwnEdit own(this);
    changes.PushWithinGesture(canvas_);
}

void PropertiesWidget::OnArrowColorChanged(const QColor& color)
{
    SetOnItems(itemtype::kLine, "color", color, {});
}

void PropertiesWidget::OnArrowLhsHeadChanged(LineItem::ArrowHeadType type)
{
    SetArrowHeads("leftArrowHeadType", type, tr("Change arrows left head"));
}

void PropertiesWidget::OnArrowRhsHeadChanged(LineItem::ArrowHeadType type)
{
    SetArrowHeads("rightArrowHeadType", type, tr("Change arrows right head"));
}

// Each line gets its own command, as the old head can differ from line to line; the macro joins
// them under one undo text.
void PropertiesWidget::SetArrowHeads(const char* property, LineItem::ArrowHeadType type, const QString& text)
{
    if (EditRefused())
        return;
    // Strong references keep the lines alive while the commands are pushed.
    QList<QSharedPointer<BaseRectItem>> lines;
    for (const QWeakPointer<BaseRectItem>& entry : items_) {
        if (QSharedPointer<BaseRectItem> item = entry.lock(); item && item->type() == itemtype::kLine)
            lines.append(item);
    }
    // Leaves before the macro opens, because a QUndoStack macro with nothing in it is still a step
    // in the history.
    if (lines.isEmpty())
        return;
    // A macro, which never merges: each choice of head is a step of its own.
    const OwnEdit own(this);
    // Declared after own and so destroyed before it: the macro closes while the edit still counts
    // as the panel's own.
    const UndoMacro macro(canvas_->GetUndoStack(), text);
    for (const QSharedPointer<BaseRectItem>& line : lines)
        canvas_->PushCommand(new SetPropertyCommand(canvas_, line->GetUID(), QString::fromLatin1(property),
                                                    line->property(property).toInt(), int(type)));
}

void PropertiesWidget::OnEdgeColorChanged(const QColor& color)
{
    // New edges take the colour only when some edge took it.
    if (SetOnItems(itemtype::kEdge, "color", color, {}))
        LastUsedValue::StoreLastUsedValueToSettings(LastUsedValue::EDGE_COLOR, color);
}

// Records only the edges whose direction differs. Choosing the direction they already have does
// nothing: no undo step and no new last used value.
void PropertiesWidget::OnEdgeDirectionChanged(edgeutils::EdgeDirection direction)
{
    if (items_.isEmpty() || EditRefused())
        return;
    PropertyChanges changes;
    for (const QWeakPointer<BaseRectItem>& entry : items_) {
        const QSharedPointer<BaseRectItem> item = entry.lock();
        if (item && item->type() == itemtype::kEdge && static_cast<EdgeItem*>(item.data())->GetDirection() != direction)
            changes.Set(*item, "direction", int(direction));
    }
    if (changes.IsEmpty())
        return;
    const OwnEdit own(this);
    changes.Push(canvas_);
    LastUsedValue::StoreLastUsedValueToSettings(LastUsedValue::EDGE_DIRECTION, uint(direction));
}

// The handlers for images, groups, GIFs and videos from here on differ only in type, property and
// undo text. Opacity is itemOpacity for all four; colour is groupColor for a group and
// backgroundColor for the others.
void PropertiesWidget::OnImageItemOpacityChanged(float opacity)
{
    SetOnItems(itemtype::kImage, "itemOpacity", opacity, tr("Set Images Opacity"));
}

void PropertiesWidget::OnImageItemColorChanged(const QColor& color)
{
    SetOnItems(itemtype::kImage, "backgroundColor", color, tr("Set Images Color"));
}

void PropertiesWidget::OnGroupItemOpacityChanged(float opacity)
{
    SetOnItems(itemtype::kGroup, "itemOpacity", opacity, tr("Set Group Opacity"));
}

void PropertiesWidget::OnGroupItemColorChanged(const QColor& color)
{
    SetOnItems(itemtype::kGroup, "groupColor", color, tr("Set Group Color"));
}

void PropertiesWidget::OnGifItemOpacityChanged(float opacity)
{
    SetOnItems(itemtype::kGif, "itemOpacity", opacity, tr("Set Gif Opacity"));
}

void PropertiesWidget::OnGifItemColorChanged(const QColor& color)
{
    SetOnItems(itemtype::kGif, "backgroundColor", color, tr("Set Gif Color"));
}

void PropertiesWidget::OnVideoItemOpacityChanged(float opacity)
{
    SetOnItems(itemtype::kVideo, "itemOpacity", opacity, tr("Set Video Opacity"));
}

void PropertiesWidget::OnVideoItemColorChanged(const QColor& color)
{
    SetOnItems(itemtype::kVideo, "backgroundColor", color, tr("Set Videos Color"));
}

void PropertiesWidget::OnGenericItemOpacityChanged(float opacity)
{
    // Type 0 lets the opacity reach the whole selection, whatever kinds of item it holds.
    SetOnItems(0, "itemOpacity", opacity, tr("Set Items Opacity"));
}

// The property name depends on the item, which SetOnItems cannot express: with an image and a
// group selected, the image gets backgroundColor and the group groupColor.
void PropertiesWidget::OnGenericItemColorChanged(const QColor& color)
{
    if (EditRefused())
        return;
    PropertyChanges changes;
    for (const QWeakPointer<BaseRectItem>& entry : items_) {
        if (const QSharedPointer<BaseRectItem> item = entry.lock())
            changes.Set(*item, item->type() == itemtype::kGroup ? "groupColor" : "backgroundColor", color);
    }
    const OwnEdit own(this);
    changes.Push(canvas_, tr("Set Items Color"));
}

// Only notes the colour and starts the timer again; OnSvgStrokeColorDebounceTimeout does the work.
// Five colours in quick succession lead to one rewrite, with the fifth.
void PropertiesWidget::OnSvgStrokeColorChanged(const QColor& color)
{
    if (items_.isEmpty())
        return;
    pending_svg_stroke_color_ = color;
    // The gesture is counted now and not at the timeout. By then the user may have begun another
    // one, and the command would be tied to the wrong gesture.
    pending_svg_stroke_gesture_ = hx::input::GestureCount();
    svg_stroke_debounce_timer_->start();
}

void PropertiesWidget::OnSvgStrokeColorDebounceTimeout()
{
    if (items_.isEmpty())
        return;
    // Asked when the timer fires and not when the colour is picked, so the answer is current at
    // the moment the files are rewritten.
    if (EditRefused())
        return;
    // Each colour rewrites the drawing's file, so only the last of a quick run is applied.
    const QColor color = pending_svg_stroke_color_;
    QList<RecolorDrawingsCommand::Recoloring> recolored;
    for (const QWeakPointer<BaseRectItem>& entry : items_) {
        const QSharedPointer<BaseRectItem> item = entry.lock();
        auto* svg = qobject_cast<SvgItem*>(item.data());
        if (!svg || !svg->IsDrawing() || svg->GetStrokeColor() == color)
            continue;
        // The order matters: state before, new colour, state after. SetStrokeColor acts on the
        // item at once, so the command receives both states ready-made. A drawing whose bytes come
        // out the same is left out, and if that holds for all of them no step is recorded.
        SvgItem::FileState before = svg->CaptureFileState();
        svg->SetStrokeColor(color);
        SvgItem::FileState after = svg->CaptureFileState();
        if (after.bytes != before.bytes)
            recolored.append({svg->GetUID(), std::move(before), std::move(after)});
    }
    if (recolored.isEmpty())
        return;
    const OwnEdit own(this);
    canvas_->PushCommand(new RecolorDrawingsCommand(canvas_, std::move(recolored), tr("Set Drawing Color"),
                                                    pending_svg_stroke_gesture_));
}

void PropertiesWidget::OnCornerRadiusChanged(int radius)
{
    // Type 0 here and in the next three handlers: these values go to whatever is selected, not
    // only to shapes.
    SetOnItems(0, "cornerRadius", radius, tr("Set Corner Radius"));
}

void PropertiesWidget::OnBorderWidthChanged(int width)
{
    SetOnItems(0, "borderWidth", width, tr("Set Border Width"));
}

void PropertiesWidget::OnShapeColorChanged(const QColor& color)
{
    SetOnItems(0, "backgroundColor", color, tr("Set Color"));
}

void PropertiesWidget::OnBorderStyleChanged(Qt::PenStyle style)
{
    // A bare PenStyle would turn into an int; fromValue keeps the enum type in the variant.
    SetOnItems(0, "borderStyle", QVariant::fromValue(style), tr("Set Border Style"));
}

// Puts border, corner radius and background back to the defaults that each item itself reports,
// all in one push. The controls still show the old values after that, and OwnEdit holds back the
// automatic refill, so Refill is called at the end.
void PropertiesWidget::OnBorderResetRequested()
{
    if (EditRefused())
        return;
    PropertyChanges changes;
    for (const QWeakPointer<BaseRectItem>& entry : items_) {
        const QSharedPointer<BaseRectItem> item = entry.lock();
        if (!item)
            continue;
        changes.Set(*item, "borderStyle", QVariant::fromValue(item->GetDefaultBorderStyle()));
        changes.Set(*item, "cornerRadius", item->GetDefaultCornerRadius());
        changes.Set(*item, "borderWidth", item->GetDefaultBorderWidth());
        changes.Set(*item, "borderColor", item->GetDefaultBorderColor());
        changes.Set(*item, "backgroundColor", item->GetDefaultBackgroundColor());
    }
    const OwnEdit own(this);
    changes.Push(canvas_, tr("Reset Item Border"));
    Refill();
}

void PropertiesWidget::OnColorSwatchColorChanged(const QColor& color)
{
    // The three swatch handlers filter by type, so other items in the selection keep their values.
    SetOnItems(itemtype::kColorSwatch, "color", color, tr("Set Color Swatch Color"));
}

void PropertiesWidget::OnColorSwatchFormatChanged(int format)
{
    SetOnItems(itemtype::kColorSwatch, "displayFormat", format, tr("Set Color Swatch Format"));
}

void PropertiesWidget::OnColorSwatchCaptionToggled(bool show)
{
    SetOnItems(itemtype::kColorSwatch, "showCaption", show, tr("Toggle Color Swatch Caption"));
}

void PropertiesWidget::OnNoteColorChanged(const QColor& color)
{
    SetOnItems(itemtype::kNote, "noteColor", color, tr("Set Note Color"));
}
