#pragma once

#include "framework/paint/AnimationTag.h"
#include "framework/ui/widgets/media/PlaybackControls.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QUuid>
#include <QWidget>

#include <memory>
#include <optional>

class QSpinBox;
class QUndoStack;

namespace hx::paint {

class KeyPropertiesDialog;
class PaintCanvas;
class PaintCanvasView;
class PaintLayer;
class PaintTrack;
class TagPropertiesDialog;

/// The animation timeline of one painting document: rows of drawing keys under a frame ruler and a strip of tags, with
/// the playback clock, the key selection and a key clipboard. Every edit goes through the document's undo stack, and
/// does nothing without a document. Points are in the coordinates of the surface on which the rows are drawn.
class TimelineWidget : public QWidget
{
    Q_OBJECT

public:
    /// A track, or an animated layer that is on no track.
    struct Row {
        QString name;
        PaintLayer* layer = nullptr; ///< Becomes active with the row. Null for an empty track.
        QList<PaintLayer*> layers;
        PaintTrack* track = nullptr;
    };

    struct KeyRef {
        PaintLayer* layer = nullptr;
        int frame = 0;

        bool operator==(const KeyRef&) const = default;
    };

    struct TagLayout {
        int tagIndex = -1;
        int lane = 0;
    };

    enum class TagHandle { None, Body, StartEdge, EndEdge };
    enum class MenuTarget { None, TagStrip, RowHeader, Grid };

    /// `playAction` toggles playback; without one the timeline makes its own.
    explicit TimelineWidget(QAction* playAction = nullptr, QWidget* parent = nullptr);
    ~TimelineWidget() override;

    // Document and rows (TimelineWidget.cpp)
    /// Null detaches. A `view` that is a PaintCanvasView receives the onion settings. The host owns both.
    void AttachDocument(PaintCanvas* document, QWidget* view);
    const QList<Row>& Rows() const { return m_rows; }
    bool HasTimelineFocus() const;
    QWidget* DialogParent() const { return window(); }

    // Controls (TimelineWidgetControls.cpp)
    /// The last frame that is shown when no key, hold or tag reaches further.
    int TimelineLength() const { return m_length; }
    void SetTimelineLength(int length);
    void SetTimelineLengthLocked(bool locked);
    int FrameRate() const;
    void SetFrameRate(int fps);
    void SetFrameRateLocked(bool locked);
    void SetAddTrackVisible(bool visible);
    bool IsGhostEnabled() const;
    void SetGhostEnabled(bool on);
    int GhostBefore() const;
    int GhostAfter() const;
    void SetGhostRange(int before, int after);
    void SetGhostOpacity(double opacity);
    void SyncOnionToView();
    void Translate();

    // Geometry, scrolling and hit tests (TimelineWidgetGeometry.cpp)
    int XFromFrame(int frame) const;
    int FrameFromX(int x) const;
    int RowsTop() const;
    QPoint KeyCenter(int row, int frame) const;
    QList<AnimationTag> Tags() const;
    /// Each tag in the first lane that is free on all its frames, in the order of their start frames.
    QList<TagLayout> LayoutTags() const;
    /// The highest frame that the length, a key, a hold or a tag reaches; the length itself once the host fixed it.
    int TimelineExtent() const;
    /// The extent, or the end of the enabled playback range when that lies beyond.
    int LastFrame() const;
    /// Keeps the frame under `anchorX` in place, unless that lies left of the grid.
    void SetFrameZoom(int width, int anchorX);
    TagHandle HitTestTagHandle(const QPoint& point, int* tagIndex = nullptr) const;
    /// An index into Tags(), or -1.
    int TagAtPoint(const QPoint& point) const;
    /// The key whose hold ends at the point's x.
    std::optional<KeyRef> HoldEdgeAtPoint(const QPoint& point, int row) const;
    /// The frame of the key whose diamond or hold is under the point, or -1.
    int KeyAtPoint(const QPoint& point, int row) const;
    MenuTarget ContextMenuTargetAt(const QPoint& point) const;

    // Playback range and active tag (TimelineWidgetRange.cpp)
    bool IsRangeEnabled() const;
    /// The values of the range controls, also while the range is off.
    int PlaybackStart() const;
    int PlaybackEnd() const;
    /// The frames that playback loops over.
    int EffectiveStart() const;
    int EffectiveEnd() const;
    /// The tag's frames and direction drive playback until the range is edited by hand. A null id activates none.
    void SetActiveTag(const QUuid& id);

public slots:
    // Keys (TimelineWidgetKeys.cpp)
    void DeleteKeyAtCurrent();
    /// Copies the selected keys, or without a selection one key of the current frame.
    void CopyKeyAtCurrent();
    void PasteKeyAtCurrent();
    void DeleteKeysInRange();
    bool HasCopiedKey() const { return !m_keyClipboard.isEmpty(); }

    // Playback and navigation (TimelineWidgetPlayback.cpp)
    void TogglePlayback();
    /// Also returns to the start of the range, which pausing does not.
    void StopPlayback();
    bool IsPlaying() const { return m_playTimer.isActive(); }
    void GoToFrame(int frame);
    void StepFrame(int delta);
    void GoToStart();
    void GoToEnd();
    /// Among the keys of the active track, or else of the active layer.
    void GoToPreviousKey();
    void GoToNextKey();
    /// One tick of the clock.
    void AdvancePlayback();

    // Key selection (TimelineWidgetSelection.cpp)
    void ClearKeySelection();
    bool IsKeySelected(const hx::paint::PaintLayer* layer, int frame) const;
    int SelectedKeyCount() const;
    void SelectKeysInRect(int startFrame, int endFrame, int firstRow, int lastRow, bool additive);
    void SelectKeysInRange(int startFrame, int endFrame);
    void SelectAllKeys();
    /// False when no key could move. A key whose target is taken stays where it is.
    bool MoveSelectedKeys(int delta);
    void DeleteSelectedKeys();

    void RebuildRows();

signals:
    void playbackActiveChanged(bool playing);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class Surface;
    struct Controls;

    struct ClipboardKey {
        QUuid layerId;
        int frameOffset = 0; ///< From the earliest copied key.
        QImage image;
        QPoint position;
        bool holdEnabled = false;
        int holdFrames = 0;
    };

    static constexpr int kHeaderWidthPx = 150;
    static constexpr int kRulerHeightPx = 26;
    static constexpr int kRowHeightPx = 22;
    static constexpr int kTagLaneHeightPx = 16;

    // Document and rows
    bool IsValidRow(int row) const { return row >= 0 && row < m_rows.size(); }
    QList<PaintLayer*> AllRowLayers() const;
    QList<PaintLayer*> ActiveTrackLayers() const;
    void SelectRow(int row);
    /// The gestures that act on rows end when the rows change under them.
    void EndRowGestures();
    void KeepGesturesOnSameRows(const QList<Row>& previous);
    void AddTrack();
    void DeleteRowTrack(int row);

    // Controls
    QLayout* BuildControlRow();
    QLayout* BuildTimelineRow();
    void BuildPlaybackBar();
    void ConnectControls();
    void SyncHoldButton();
    void SyncFrameSpin();
    PaintCanvasView* OnionView() const;
    void ApplyOnionEnabled();
    void ApplyOnionRange();
    void ApplyOnionOpacity();

    // Geometry and scrolling
    /// The last frame that keys and tags may reach. A host fixes the length to its media's frames, and keeps nothing
    /// beyond them.
    int FrameLimit() const;
    int TagStripHeight() const;
    /// Not necessarily a valid row.
    int RowAtY(int y) const;
    int VisibleRowsHeight() const;
    int MaxVerticalScroll() const;
    void SetVerticalScroll(int scroll);
    void UpdateVerticalScrollRange();
    void ClampScroll();
    void EnsureFrameVisible(int frame);

    // Playback range and active tag
    void SetRangeControls(int start, int end);
    /// Clamps the range to the timeline and keeps its start at or before its end; when they cross, `edited` keeps its
    /// value, or else the field that has the focus.
    void SyncRangeControls(const QSpinBox* edited = nullptr);
    void ClampCurrentToRange();
    void OnRangeEdited();
    void DetachActiveTagFromRange();
    void SyncActiveTag();
    AnimationDirection PlaybackDirection() const;

    // Playback and navigation
    void OnPlaybackStateChanged(ui::widgets::PlaybackControls::PlaybackState state);
    void OnPlaybackSpeedChanged(float speed);
    void OnSeekPositionChangedNormalized(float position);
    void StartPlayback();
    void StopIfPlaying();
    void RestartPlayTimer();
    int NextPlaybackFrame();
    void SyncPlaybackState();
    void UpdatePlaybackActive();
    void UpdateSeekSlider();
    void GoToPreviousKeyOf(const QList<PaintLayer*>& layers);
    void GoToNextKeyOf(const QList<PaintLayer*>& layers);
    void ScrubFromPoint(const QPoint& point);

    // Key selection
    /// The keys that the row's diamond on this frame stands for.
    QList<KeyRef> KeysAt(int row, int frame) const;
    bool IsDiamondSelected(int row, int frame) const;
    void SetKeySelectedAt(int row, int frame, bool selected);
    void AddKeyToSelection(PaintLayer* layer, int frame);
    void RemoveKeyFromSelection(const PaintLayer* layer, int frame);
    /// The selected keys that still exist.
    QList<KeyRef> LiveKeySelection() const;
    /// `delta`, or as much of it as takes no selected key before frame 0 or past the frame limit.
    int LimitSelectionShift(int delta) const;
    void ReplaceKeySelection(const QList<KeyRef>& keys);
    void PruneKeySelection();

    // Keys
    /// The document's undo stack while the document takes edits, else null: during playback every edit is refused,
    /// and a macro opened then would stay on the stack as an empty step.
    QUndoStack* EditStack() const;
    bool CopyKey(const PaintLayer* layer, int frame, int frameOffset);
    void ToggleKeyAt(const QPoint& point);
    void ApplyKeyHold(int row, int frame, bool enabled, int holdFrames);

    // Menus and dialogs (TimelineWidgetMenus.cpp)
    void ShowContextMenu(const QPoint& point);
    void ShowTagContextMenu(const QPoint& point);
    void ShowRowContextMenu(int row, const QPoint& globalPoint);
    void ShowGridContextMenu(const QPoint& point);
    void RenameRow(int row);
    void ShowKeyProperties(int row, PaintLayer* layer, int frame);
    void CreateTagFromRange();
    void EditTag(const QUuid& id);
    void DeleteTag(const QUuid& id);
    /// Nothing when the user cancels, or when the timeline or its document went away meanwhile.
    std::optional<AnimationTag> AskForTag(const QString& title, const AnimationTag& tag);
    TagPropertiesDialog* EnsureTagDialog();
    KeyPropertiesDialog* EnsureKeyPropertiesDialog();

    QPointer<PaintCanvas> m_document;
    QPointer<QWidget> m_view;
    QList<QMetaObject::Connection> m_documentConnections;
    QList<Row> m_rows;

    const std::unique_ptr<Controls> m_controls;
    Surface* m_surface = nullptr;
    QAction* m_playAction;
    QPointer<TagPropertiesDialog> m_tagDialog;
    QPointer<KeyPropertiesDialog> m_keyDialog;

    int m_length = 120;
    int m_frameWidth = 10;
    int m_scrollX = 0;
    int m_scrollY = 0;
    double m_onionOpacity = 0.35;

    QTimer m_playTimer;
    float m_playbackSpeed = 1.0f;
    bool m_playbackActive = false; ///< As last announced.
    QUuid m_activeTagId;
    bool m_pingPongForward = true;

    QList<KeyRef> m_selectedKeys;
    int m_selectionAnchorRow = -1;
    int m_selectionAnchorFrame = -1;
    QList<ClipboardKey> m_keyClipboard;

    // Gestures of the surface: each starts on a press, shows a preview and commits once on release.
    struct Gestures {
        bool rulerDrag = false;
        int rulerDragFrame = 0;
        bool pan = false;
        QPoint panPressPoint;
        int panStartScrollX = 0;
        int panStartScrollY = 0;
        bool tagPress = false;
        bool tagClicked = false;
        bool tagDragMoved = false;
        TagHandle tagDragMode = TagHandle::None;
        QPoint tagPressPoint;
        QUuid tagDragId;
        AnimationTag tagDragBefore;
        AnimationTag tagDragPreview;
        bool holdDrag = false;
        PaintLayer* holdDragLayer = nullptr;
        int holdDragKey = -1;
        int holdDragFrames = 0;
        bool holdDragHadHold = false;
        int holdDragStartFrames = 0;
        bool keyDrag = false;
        int keyDragStartFrame = -1;
        int keyDragCurrentFrame = -1;
        bool marquee = false;
        QPoint marqueeStart;
        QPoint marqueeEnd;
        bool marqueeAdditive = false;
    };
    Gestures m_gesture;
};

} // namespace hx::paint
