/*
 * Edits the composition overlays of the selected items, one undo step for each call. Each public
 * method supplies a change to a list, and EditOverlaysOfSelection applies it to the live selected
 * items. Both cycle methods share one body, which moves an item's first overlay through the
 * registry's visible ids.
 */
#include "app/canvas/Canvas.h"

#include "app/canvas/LiveItems.h"
#include "app/canvas/editing/OverlayStyle.h"
#include "app/canvas/undo/UndoMacro.h"
#include "app/items/BaseRectItem.h"
#include "app/items/undo/SetItemPropertyCommand.h"
#include "framework/overlay/CompositionOverlayConfig.h"
#include "framework/overlay/CompositionOverlayRegistry.h"

#include <QJsonArray>

#include <algorithm>

namespace {

using hx::overlay::CompositionOverlayConfig;
using OverlayList = QList<CompositionOverlayConfig>;

void EditOverlaysOfSelection(Canvas* canvas, const QString& stepText, const std::function<void(OverlayList&)>& edit)
{
    const auto items = LiveItems(canvas->GetCanvasItems(true));
    if (items.isEmpty())
        return;

    const UndoMacro step(canvas->GetUndoStack(), stepText);
    for (const QSharedPointer<BaseRectItem>& item : items) {
        OverlayList overlays = item->GetCompositionOverlayConfigs();
        edit(overlays);
        // An edit that leaves the list equal, such as clearing an empty one, pushes no command for
        // that item.
        if (overlays != item->GetCompositionOverlayConfigs()) {
            canvas->PushCommand(new SetItemPropertyCommand(
                canvas, item->GetUID(), QStringLiteral("compositionOverlays"), item->GetCompositionOverlays(),
                CompositionOverlayConfig::ListToJson(overlays)));
        }
    }
}

/// An id that is not in the ring counts as lying between its last and its first.
QString NeighborInRing(const QStringList& ring, const QString& id, bool forward)
{
    // An unknown id gives -1: in a ring A, B, C, forward takes (-1 + 1) % 3 = 0, so A, and
    // backward takes C. From C, forward wraps by 3 % 3 = 0 to A. The ring must not be empty, since
    // its size is the divisor.
    const qsizetype index = ring.indexOf(id);
    if (forward)
        return ring[(index + 1) % ring.size()];
    return index > 0 ? ring[index - 1] : ring.last();
}

} // namespace

void Canvas::ApplyCompositionOverlay(const CompositionOverlayConfig& config)
{
    if (!config.overlay_id.isEmpty())
        EditOverlaysOfSelection(this, tr("Apply Composition Overlay"), [&](OverlayList& list) { list.append(config); });
}

void Canvas::ReplaceCompositionOverlay(const QString& replacedId, const CompositionOverlayConfig& config)
{
    if (config.overlay_id.isEmpty())
        return;
    EditOverlaysOfSelection(this, tr("Apply Composition Overlay"), [&](OverlayList& list) {
        // Only the first overlay with the id is replaced. An item that has none gets the config at
        // the end of its list.
        const auto replaced = std::ranges::find(list, replacedId, &CompositionOverlayConfig::overlay_id);
        if (replaced == list.end())
            list.append(config);
        else
            *replaced = config;
    });
}

void Canvas::RemoveCompositionOverlays()
{
    EditOverlaysOfSelection(this, tr("Remove Composition Overlays"), [](OverlayList& list) { list.clear(); });
}

void Canvas::CycleCompositionOverlay()
{
    CycleCompositionOverlayInternal(true);
}

void Canvas::CycleCompositionOverlayBackward()
{
    CycleCompositionOverlayInternal(false);
}

void Canvas::CycleCompositionOverlayInternal(bool forward)
{
    const QStringList ring = hx::overlay::CompositionOverlayRegistry::Get().VisibleIds();
    if (ring.isEmpty())
        return;

    const CompositionOverlayConfig blank{{}, LastUsedValue::GetCompositionOverlayStyle()};
    const QString stepText = forward ? tr("Next Composition Overlay") : tr("Previous Composition Overlay");
    EditOverlaysOfSelection(this, stepText, [&](OverlayList& list) {
        // first() needs an entry, so an item without overlays gets one to start from. Each item
        // steps from its own first overlay, and those after it stay as they are.
        if (list.isEmpty())
            list.append(blank);
        list.first().overlay_id = NeighborInRing(ring, list.first().overlay_id, forward);
    });
}
