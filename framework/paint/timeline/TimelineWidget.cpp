/*
 * Ties the timeline to one document and turns that document's tracks and layers into m_rows, the
 * list that selection, navigation and gestures work on. AttachDocument swaps the signal
 * connections, drops the state that belonged to the former document and brings the controls into
 * step. From then on the document's signals lead back to RebuildRows, which refills the rows first
 * and then fits gestures, key selection, range and active tag to them. Edits such as AddTrack go
 * to the document and are not written into the rows directly.
 */
#include "framework/paint/timeline/TimelineWidget.h"

#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/document/PaintTrack.h"
#include "framework/paint/layers/PaintLayer.h"
#include "framework/paint/panels/KeyPropertiesDialog.h"
#include "framework/paint/panels/TagPropertiesDialog.h"
#include "framework/paint/timeline/TimelineWidgetParts.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace hx::paint {

// The order of the build steps matters: the play action must exist before BuildPlaybackBar
// connects it, and ConnectControls and Translate use the widgets made by the build methods without
// a null test.
TimelineWidget::TimelineWidget(QAction* playAction, QWidget* parent)
    : QWidget(parent)
    , m_controls(std::make_unique<Controls>())
    , m_playAction(playAction)
{
    if (!m_playAction) {
        m_playAction = new QAction(this);
        m_controls->ownsPlayAction = true;
    }
    setFocusPolicy(Qt::StrongFocus);
    // Qt's default coarse timer may be off by 5 percent, which would show as uneven playback at
    // intervals of a few dozen milliseconds.
    m_playTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_playTimer, &QTimer::timeout, this, &TimelineWidget::AdvancePlayback);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    outer->setSpacing(2);
    outer->addLayout(BuildControlRow(), 0);
    outer->addLayout(BuildTimelineRow(), 1);
    BuildPlaybackBar();
    outer->addWidget(m_controls->playbackControls, 0, Qt::AlignCenter);
    ConnectControls();
    Translate();
}

TimelineWidget::~TimelineWidget()
{
    // The dialogs belong to the top-level window, which may outlive the timeline.
    delete m_keyDialog;
    // Both members are QPointers, so a dialog that its window has already destroyed reads as null
    // and the delete does nothing.
    delete m_tagDialog;
}

void TimelineWidget::AttachDocument(PaintCanvas* document, QWidget* view)
{
    // The handles are kept because connections to lambdas have no slot to name in a disconnect.
    // Attaching the same document twice would otherwise run every handler twice.
    for (const QMetaObject::Connection& connection : std::as_const(m_documentConnections))
        disconnect(connection);
    m_documentConnections.clear();
    // The selection holds raw layer pointers of the former document and must not outlive the
    // switch. The key clipboard stays, since it stores images and layer ids.
    m_selectedKeys.clear();
    m_selectionAnchorRow = -1;
    m_selectionAnchorFrame = -1;
    m_activeTagId = {};
    m_pingPongForward = true;
    m_document = document;
    m_view = view;

    if (document) {
        m_documentConnections = {
            connect(document, &PaintCanvas::structureChanged, this, &TimelineWidget::RebuildRows),
            connect(document, &PaintCanvas::activeLayerChanged, this, &TimelineWidget::RebuildRows),
            connect(document, &PaintCanvas::changed, this,
                    [this] {
                        RebuildRows();
                        UpdateSeekSlider();
                        m_surface->update();
                    }),
            connect(document, &PaintCanvas::frameChanged, this,
                    [this](int frame) {
                        SetQuietly(m_controls->frameSpin, frame);
                        EnsureFrameVisible(frame);
                        UpdateSeekSlider();
                        m_surface->update();
                    }),
            connect(document, &PaintCanvas::holdModeChanged, this, [this] { SyncHoldButton(); }),
        };
    }
    SyncHoldButton();
    SyncRangeControls();
    SyncOnionToView();
    RebuildRows();
    SyncPlaybackState();
    UpdateSeekSlider();
}

bool TimelineWidget::HasTimelineFocus() const
{
    const QWidget* focus = QApplication::focusWidget();
    // The widget itself is tested apart because isAncestorOf is false for it.
    return focus && (focus == this || isAncestorOf(focus));
}

void TimelineWidget::EndRowGestures()
{
    // The gestures are dropped without a commit. A ruler drag and a pan go on, as they refer to no
    // row, key or tag.
    m_gesture.keyDrag = false;
    m_gesture.keyDragStartFrame = -1;
    m_gesture.keyDragCurrentFrame = -1;
    m_gesture.holdDrag = false;
    m_gesture.holdDragLayer = nullptr;
    m_gesture.holdDragKey = -1;
    m_gesture.marquee = false;
    m_gesture.tagPress = false;
    m_gesture.tagClicked = false;
    m_gesture.tagDragMoved = false;
    m_gesture.tagDragMode = TagHandle::None;
}

void TimelineWidget::KeepGesturesOnSameRows(const QList<Row>& previous)
{
    // Only pointers are compared, because the previous rows may name layers that no longer exist.
    // The name is left out, so renaming a track does not end a drag on its row.
    const auto sameRow = [](const Row& a, const Row& b) { return a.track == b.track && a.layers == b.layers; };
    if (!std::ranges::equal(previous, m_rows, sameRow)) {
        EndRowGestures();
        return;
    }
    // The rows stand, but what a gesture holds may have gone with an undo or a script.
    const Gestures& g = m_gesture;
    const bool holdGone = g.holdDrag && (!g.holdDragLayer || !g.holdDragLayer->HasKeyAt(g.holdDragKey));
    const bool tagGone = g.tagPress && g.tagClicked && m_document && m_document->TagById(g.tagDragId).id.isNull();
    if (holdGone || tagGone)
        EndRowGestures();
}

void TimelineWidget::RebuildRows()
{
    // Every frame change of playback comes here too, and must not end a drag that goes on meanwhile.
    const QList<Row> previous = std::exchange(m_rows, {});

    // m_document is a QPointer, so this branch also serves a document that was destroyed without
    // being detached.
    if (!m_document) {
        EndRowGestures();
        m_selectedKeys.clear();
        UpdateVerticalScrollRange();
        m_surface->update();
        return;
    }

    // Layers found on a track are remembered here so that the walk over the layer tree does not
    // give them a second row.
    QSet<QUuid> onTracks;
    for (PaintTrack* track : m_document->Tracks()) {
        Row row{.name = track->Name(), .track = track};
        for (const QUuid& id : track->LayerIds()) {
            onTracks.insert(id);
            if (auto* layer = qobject_cast<PaintLayer*>(m_document->LayerById(id)))
                row.layers.append(layer);
        }
        // The track keeps its ids in a set; sorting by name and id keeps the row's order the same between rebuilds.
        std::sort(row.layers.begin(), row.layers.end(), [](const PaintLayer* a, const PaintLayer* b) {
            // Two layers with the same name are ordered by id. Without that their order could flip
            // between rebuilds, and KeepGesturesOnSameRows would take the row for a changed one.
            return a->Name() != b->Name() ? a->Name() < b->Name() : a->Id() < b->Id();
        });
        // value(0) yields null for an empty track, which still gets its row.
        row.layer = row.layers.value(0);
        m_rows.append(row);
    }

    PaintLayer* firstPaintLayer = nullptr;
    // The lambda receives itself as an argument in order to recurse. It descends into the children
    // of every layer, also of masks and of layers that are not paint layers, though those get no
    // row themselves.
    const auto walk = [&](const auto& self, const QList<Layer*>& layers, int depth) -> void {
        for (Layer* layer : layers) {
            auto* paintLayer = qobject_cast<PaintLayer*>(layer);
            if (paintLayer && paintLayer->Role() != LayerRole::Mask) {
                if (!firstPaintLayer)
                    firstPaintLayer = paintLayer;
                if (paintLayer->IsAnimated() && !onTracks.contains(paintLayer->Id())) {
                    // Only depth 0 is told apart: a layer nested one or three levels deep gets the
                    // same single bullet before its name.
                    const QString name = depth == 0 ? paintLayer->Name()
                                                    : QStringLiteral("%1 %2").arg(QChar(0x2022), paintLayer->Name());
                    m_rows.append({.name = name, .layer = paintLayer, .layers = {paintLayer}});
                }
            }
            self(self, layer->Children(), depth + 1);
        }
    };
    walk(walk, m_document->RootLayers(), 0);

    // With no track and no animated layer, one row stands for the active layer, or for the first
    // paint layer when the active one is null or a mask.
    if (m_rows.isEmpty()) {
        PaintLayer* candidate = m_document->ActiveLayer();
        if (!candidate || candidate->Role() == LayerRole::Mask)
            candidate = firstPaintLayer;
        if (candidate)
            m_rows.append({.name = candidate->Name(), .layer = candidate, .layers = {candidate}});
    }

    KeepGesturesOnSameRows(previous);
    PruneKeySelection();
    SyncRangeControls();
    SyncActiveTag();
    UpdateVerticalScrollRange();
    m_surface->update();
}

QList<PaintLayer*> TimelineWidget::AllRowLayers() const
{
    QList<PaintLayer*> layers;
    for (const Row& row : m_rows)
        layers += row.layers;
    return layers;
}

QList<PaintLayer*> TimelineWidget::ActiveTrackLayers() const
{
    if (!m_document)
        return {};
    // An active track without layers falls through to the active layer.
    if (PaintTrack* track = m_document->ActiveTrack()) {
        for (const Row& row : m_rows) {
            if (row.track == track && !row.layers.isEmpty())
                return row.layers;
        }
    }
    if (PaintLayer* layer = m_document->ActiveLayer())
        return {layer};
    return {};
}

void TimelineWidget::SelectRow(int row)
{
    if (!m_document || !IsValidRow(row))
        return;
    // This is a copy because activating the track or layer can make the document signal, and
    // RebuildRows then replaces m_rows while the row is still in use.
    const Row selected = m_rows[row];
    if (selected.track)
        m_document->SetActiveTrack(selected.track);
    if (selected.layer)
        m_document->SetActiveLayer(selected.layer);
    m_surface->update();
}

void TimelineWidget::AddTrack()
{
    if (!m_document)
        return;
    PaintTrack* track =
        m_document->AddTrackUndoable(tr("Track %1").arg(m_document->Tracks().size() + 1), PaintTrackType::Standard);
    if (!track)
        return;
    QSet<QUuid> onOtherTracks;
    for (PaintTrack* other : m_document->Tracks()) {
        if (other != track) {
            for (const QUuid& id : other->LayerIds())
                onOtherTracks.insert(id);
        }
    }
    // The new track takes the active layer if no other track has it. Otherwise it gets a new
    // layer, named "Track 3 Layer" for "Track 3"; if none can be added, the track stays empty.
    PaintLayer* layer = m_document->ActiveLayer();
    if (!layer || onOtherTracks.contains(layer->Id()))
        layer = m_document->AddPaintLayerUndoable(tr("%1 Layer").arg(track->Name()), nullptr, -1);
    if (layer)
        m_document->AssignLayerToTrackUndoable(track, layer);
    m_document->SetActiveTrack(track);
    if (layer)
        m_document->SetActiveLayer(layer);
    RebuildRows();
}

void TimelineWidget::DeleteRowTrack(int row)
{
    if (m_document && IsValidRow(row) && m_rows[row].track)
        m_document->RemoveTrackUndoable(m_rows[row].track);
}

void TimelineWidget::keyPressEvent(QKeyEvent* event)
{
    if (!m_document) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        ClearKeySelection();
        break;
    case Qt::Key_Up:
        // Up and Down step through the keys of all rows, unlike GoToPreviousKey and GoToNextKey,
        // which keep to the active track or layer.
        GoToPreviousKeyOf(AllRowLayers());
        break;
    case Qt::Key_Down:
        GoToNextKeyOf(AllRowLayers());
        break;
    default:
        // The base class ignores the key, so that it can travel on to the parent widget.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TimelineWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    QWidget::changeEvent(event);
}

} // namespace hx::paint
