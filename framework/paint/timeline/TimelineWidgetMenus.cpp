/*
 * Builds the timeline's context menus and carries out row, key and tag actions chosen from them.
 * ShowContextMenu picks the menu by the area hit, and each menu then runs modally over the
 * surface. Opening a menu on a valid row selects that row first. Entries capture an id, a row or
 * the clicked point, and the methods they call check these again, because the document may have
 * changed by the time they run.
 */
#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/document/PaintTrack.h"
#include "framework/paint/layers/PaintLayer.h"
#include "framework/paint/timeline/TimelineWidget.h"
#include "framework/paint/timeline/TimelineWidgetParts.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"

#include <QMenu>
#include <QPointer>

#include <algorithm>

namespace hx::paint {

void TimelineWidget::ShowContextMenu(const QPoint& point)
{
    switch (ContextMenuTargetAt(point)) {
    case MenuTarget::TagStrip:
        ShowTagContextMenu(point);
        break;
    case MenuTarget::RowHeader:
        ShowRowContextMenu(RowAtY(point.y()), m_surface->mapToGlobal(point));
        break;
    case MenuTarget::Grid:
        ShowGridContextMenu(point);
        break;
    case MenuTarget::None:
        break;
    }
}

void TimelineWidget::ShowTagContextMenu(const QPoint& point)
{
    if (!m_document || !m_surface)
        return;
    const int index = TagAtPoint(point);
    // Entries hold the tag's id, as an index could mean another tag once the list changes. A null
    // id also marks that no tag was hit, which leaves New Tag as the single entry.
    const QUuid id = index >= 0 ? Tags().at(index).id : QUuid();
    QMenu menu(m_surface);
    menu.addAction(tr("New Tag..."), this, &TimelineWidget::CreateTagFromRange);
    if (!id.isNull()) {
        menu.addSeparator();
        menu.addAction(tr("Edit Tag..."), this, [this, id] { EditTag(id); });
        menu.addAction(tr("Delete Tag"), this, [this, id] { DeleteTag(id); });
    }
    menu.exec(m_surface->mapToGlobal(point));
}

void TimelineWidget::ShowRowContextMenu(int row, const QPoint& globalPoint)
{
    if (!m_document || !m_surface || !IsValidRow(row))
        return;
    SelectRow(row);
    QMenu menu(m_surface);
    menu.addAction(tr("Rename track"), this, [this, row] { RenameRow(row); });
    QAction* remove = menu.addAction(tr("Delete track"), this, [this, row] { DeleteRowTrack(row); });
    // A row without a track still shows this entry, but disabled.
    remove->setEnabled(m_rows[row].track != nullptr);
    menu.exec(globalPoint);
}

void TimelineWidget::ShowGridContextMenu(const QPoint& point)
{
    if (!m_document || !m_surface || point.x() < kHeaderWidthPx)
        return;
    const int row = RowAtY(point.y());
    const int frame = FrameFromX(point.x());
    QMenu menu(m_surface);
    menu.addAction(tr("New Tag..."), this, &TimelineWidget::CreateTagFromRange);
    menu.addSeparator();
    if (IsValidRow(row)) {
        SelectRow(row);
        PaintLayer* rowLayer = m_rows[row].layer;
        if (rowLayer && frame <= FrameLimit()) {
            // The label only predicts the outcome: ToggleKeyAt decides between insert and delete
            // afresh from the same point when the entry is chosen.
            menu.addAction(rowLayer->HasKeyAt(frame) ? tr("Delete key here") : tr("Insert key here"), this,
                           [this, point] { ToggleKeyAt(point); });
        }
        // This key need not lie on the clicked frame. With key 5 held for 4 frames, a click on
        // frame 7 can offer both to insert a key at 7 and to show the properties of key 5.
        if (const int key = KeyAtPoint(point, row); key >= 0) {
            // The key may belong to another layer of a track row than the one the row activates.
            PaintLayer* target = rowLayer;
            const QList<PaintLayer*>& layers = m_rows[row].layers;
            if (const auto keyed = std::ranges::find_if(layers, [key](PaintLayer* l) { return l->HasKeyAt(key); });
                keyed != layers.end())
                target = *keyed;
            if (target) {
                menu.addAction(tr("Key Properties..."), this,
                               [this, row, target, key] { ShowKeyProperties(row, target, key); });
            }
        }
    }
    const bool anySelected = SelectedKeyCount() > 0;
    menu.addAction(tr("Delete selected keys"), this, &TimelineWidget::DeleteSelectedKeys)->setEnabled(anySelected);
    menu.addSeparator();
    menu.addAction(tr("Select keys in range"), this, [this] { SelectKeysInRange(PlaybackStart(), PlaybackEnd()); });
    menu.addAction(tr("Select all keys"), this, &TimelineWidget::SelectAllKeys);
    menu.addAction(tr("Deselect all"), this, &TimelineWidget::ClearKeySelection)->setEnabled(anySelected);
    menu.exec(m_surface->mapToGlobal(point));
}

void TimelineWidget::RenameRow(int row)
{
    if (!m_document || !IsValidRow(row))
        return;
    // The dialog runs an event loop in which the track or the layer may be deleted or the rows rebuilt, so hold
    // them by a guard and an id and find them again afterwards.
    const QString oldName = m_rows[row].name;
    const QPointer<PaintTrack> track = m_rows[row].track;
    // Noted before the dialog runs: a track deleted meanwhile turns its guard null, and without
    // this flag the row would then be taken for a layer row and the layer renamed instead.
    const bool isTrackRow = track != nullptr;
    const QUuid layerId = m_rows[row].layer ? m_rows[row].layer->Id() : QUuid();
    const auto [text, button] =
        ui::widgets::MessageBoxDialog::GetText(DialogParent(), tr("Rename track"), tr("Name"), oldName);
    if (button != QMessageBox::Ok || text.isEmpty() || text == oldName || !m_document)
        return;
    if (isTrackRow) {
        // A live pointer is not enough, since the track object may still exist after the document
        // has stopped listing it.
        if (!track || !m_document->Tracks().contains(track.data()))
            return;
        track->SetName(text);
        // The rows carry the name, so they are rebuilt to pick up the new one.
        RebuildRows();
    } else if (Layer* layer = layerId.isNull() ? nullptr : m_document->LayerById(layerId)) {
        m_document->SetLayerNameUndoable(layer, text);
    }
}

// Acts on the row's own layer, not on the other layers a track row may have, and makes it the
// active layer after the edit.
void TimelineWidget::ToggleKeyAt(const QPoint& point)
{
    if (!m_document)
        return;
    const int frame = FrameFromX(point.x());
    const int row = RowAtY(point.y());
    if (!IsValidRow(row) || !m_rows[row].layer || frame > FrameLimit())
        return;
    PaintLayer* layer = m_rows[row].layer;
    if (layer->HasKeyAt(frame))
        m_document->RemoveKeyUndoable(layer, frame);
    else
        m_document->InsertKeyUndoable(layer, frame);
    m_document->SetActiveLayer(layer);
}

void TimelineWidget::DeleteTag(const QUuid& id)
{
    if (!m_document)
        return;
    StopIfPlaying();
    // The active tag is let go before the removal, so whatever the removal triggers does not find
    // m_activeTagId naming a deleted tag.
    if (id == m_activeTagId) {
        m_activeTagId = {};
        m_pingPongForward = true;
    }
    m_document->RemoveTagUndoable(id);
}

} // namespace hx::paint
