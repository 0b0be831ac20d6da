#pragma once

#include "app/items/structure/EdgeUtils.h"
#include "app/items/structure/LineItem.h"
#include "framework/ui/components/containers/Panel.h"
#include "framework/ui/widgets/media/PlaybackControls.h"

#include <QColor>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QSet>
#include <QTextCharFormat>
#include <QUuid>
#include <QWeakPointer>

#include <functional>

class AnimationTagDropdown;
class ArrowItemsEditor;
class BaseRectItem;
class Canvas;
class ColorSwatchItemEditor;
class EdgeItemsEditor;
class GifItemEditor;
class GroupItemEditor;
class IMediaPlayback;
class ImageItem;
class ImageTaggingSubsystem;
class ImageItemEditor;
class MixedItemsEditor;
class NoteItemEditor;
class NoteStorage;
class PlaybackControlsPanel;
class QHBoxLayout;
class QTimer;
class SvgItemEditor;
class VideoItemEditor;
class WebLinkItem;
class WebLinkItemEditor;

namespace hx::ui::components {
class Button;
class IconButton;
} // namespace hx::ui::components
namespace hx::ui::widgets {
class BorderEditor;
class MessageBoxDialog;
class TagsEditor;
class TextEdit;
class TextFormatEditor;
} // namespace hx::ui::widgets

/// The floating row of controls that a canvas shows over its selection: one editor section for the kind of items
/// selected, the playback bar for media, and buttons that act on the selection. Every change it makes to items is
/// one undo step on the canvas's stack; on a read-only board it changes nothing but the playback of media.
///
/// Each group of members below is implemented in the file named in its heading.
class PropertiesWidget : public hx::ui::components::Panel
{
    Q_OBJECT

public:
    // Construction, read-only mode and translation (PropertiesWidget.cpp)

    explicit PropertiesWidget(QWidget* parent);
    ~PropertiesWidget() override;

    /// The panel follows the board: after every change that it did not make itself it is filled again.
    void SetCanvas(Canvas* canvas);
    void SetNoteStorage(NoteStorage* storage) { note_storage_ = storage; }
    void SetPlaybackControlsPanel(PlaybackControlsPanel* panel) { playback_controls_panel_ = panel; }
    void SetReadOnly(bool readOnly);
    void Translate();

    // Filling, placement and auto-hide (PropertiesWidgetFill.cpp)

    /// Rebuilds the sections unless the same items are shown already.
    void FillProperties(const QList<QWeakPointer<BaseRectItem>>& items);
    void Refill();
    void Clear();
    static void ClearLastItemsHash();
    /// Independent of the order; 0 for no live item.
    quint32 GetItemsHash(const QList<QWeakPointer<BaseRectItem>>& items) const;
    void Invalidate();
    void UpdatePosition();
    void UpdateVisibility();
    /// The canvas reports every press, move and wheel: the panel comes back after an auto-hide.
    void NotifyMouseActivity();
    bool IsAnyTextItemEditing() const;
    /// The last listed item when it is a live web link.
    WebLinkItem* FirstSelectedWebLinkItem() const;
    static void RemoveWidgetFromItsLayout(QWidget* widget);
    bool IsAutoHideEnabled() const;
    int GetAutoHideDelayMs() const;
    void StartAutoHideTimer();
    bool ShouldDeferAutoHide() const;

    // Playback (PropertiesWidgetPlayback.cpp)

    void SetPlaybackControlsStateFromItem(const IMediaPlayback* playback);
    void SetPlaybackControlsSeekPositionNormalized(float position);
    void AddPlaybackWidgetToHost(QWidget* widget);
    void ConnectPositionSync(IMediaPlayback* playback);
    void FillPlaybackTagDropdown(ImageItem* item);
    /// On a read-only board it seeks but never records.
    void ApplySeekPositionToItems(float position, bool record, bool seek);
    bool IsDedicatedPlaybackPanelEnabled() const;

    // Text formatting (PropertiesWidgetText.cpp)

    /// Shows in the format bar what lies under the cursor of the text item being edited.
    void ApplyFormatFromItemToTextEditor(const QTextCharFormat& format);

signals:
    void nextFrameRequested();
    void previousFrameRequested();
    void wheelStepRequested(int direction);
    void goToStartRequested();
    void goToEndRequested();
    void playbackStateRequested(bool play);
    void jumpBackward10Requested();
    void jumpForward10Requested();
    void aiEditRequested();
    void relinkFileRequested();
    void teleportRequested();
    void updatePortalZoomRequested();

protected:
    // PropertiesWidgetFill.cpp
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    /// Sections settle their size only once shown: the panel is placed again so that it stays inside the canvas.
    void resizeEvent(QResizeEvent* event) override;
    // PropertiesWidget.cpp
    void changeEvent(QEvent* event) override;

private:
    using ItemList = QList<QWeakPointer<BaseRectItem>>;

    // PropertiesWidget.cpp
    void CreateSections();
    void CreateButtons();
    void ConnectSections();
    void ConnectButtons();
    void OnNoteEditClicked();
    /// False on a read-only board, where only playback is offered.
    bool CanEdit() const;
    /// For a change made in a section: true on a read-only board, where the sections are then filled again from the
    /// items, so that no control goes on showing the value that was refused.
    bool EditRefused();

    // PropertiesWidgetFill.cpp
    void AppendToRow(QWidget* widget);
    void FillForTextEditing(const ItemList& items);
    void FillForLineEditing(const ItemList& items);
    void FillForEdgeEditing(const ItemList& items);
    void FillForImageEditing(const ItemList& items);
    void FillForGroupEditing(const ItemList& items);
    void FillForGifEditing(const ItemList& items);
    void FillForVideoEditing(const ItemList& items);
    void FillForAudioEditing(const ItemList& items);
    void FillForPdfEditing(const ItemList& items);
    void FillForSvgEditing(const ItemList& items);
    void FillForShapeEditing(const ItemList& items);
    void FillForColorSwatchEditing(const ItemList& items);
    void FillForNoteEditing(const ItemList& items);
    void FillForTodoEditing(const ItemList& items);
    void FillForPortalEditing(const ItemList& items);
    void FillForWebLinkEditing(const ItemList& items);
    void FillForMixedItemsEditing(const ItemList& items);
    /// Clears the panel, takes the items and appends `section` (when given); the last item, or null when it is gone.
    BaseRectItem* BeginFill(const ItemList& items, QWidget* section);
    void AppendCommonButtons(const ItemList& items);
    void OnAutoHideTimeout();
    void OnAutoHideSettingChanged();
    void OnSettingChanged(const QString& category, const QString& key, const QVariant& newValue);
    /// An undo, a redo or another change of the board: the shown values may be stale.
    void OnBoardChanged();
    void RefillAfterBoardChange();
    /// A click or a drag fills the panel as the button goes up; a key, a menu or a script that changes the selection
    /// has it follow too, or it would go on editing items that are no longer selected.
    void OnSelectionChanged();
    void FollowSelection();

    /// Held while the panel records a change of its own, which its sections show already: rebuilding them for it would
    /// take the control that is being dragged away from under the pointer.
    class OwnEdit
    {
    public:
        explicit OwnEdit(PropertiesWidget* panel)
            : m_panel(panel)
        {
            ++m_panel->own_edits_;
        }
        ~OwnEdit() { --m_panel->own_edits_; }
        Q_DISABLE_COPY_MOVE(OwnEdit)

    private:
        PropertiesWidget* m_panel;
    };

    // PropertiesWidgetPlayback.cpp
    void SetUpPlaybackFor(IMediaPlayback* playback, int itemType);
    void OnDedicatedPlaybackPanelSettingChanged();
    void OnPlaybackControlsStateChanged(hx::ui::widgets::PlaybackControls::PlaybackState newState);
    void OnPlaybackControlsNextFrameClicked();
    void OnPlaybackControlsPreviousFrameClicked();
    void OnPlaybackControlsSeekPositionChanged(float normalizedPos);
    void OnPlaybackSpeedChanged(float newSpeed);
    void OnPlaybackControlsGoToStartClicked();
    void OnPlaybackControlsGoToEndClicked();
    void OnPlaybackControlsJumpBackward10Clicked();
    void OnPlaybackControlsJumpForward10Clicked();
    void OnPlaybackControlsVolumeChanged(float volume);
    void OnPlaybackControlsMuteToggled(bool muted);
    /// One step that sets the sound property `property` ("volume" or "muted") of the selected videos and audio items.
    void SetSoundOfItems(const char* property, const QVariant& value);
    void OnScrubbingStarted();
    void OnScrubbingEnded();
    void OnPlaybackTagSelected(const QUuid& tagId);

    // Property changes (PropertiesWidgetEdits.cpp)
    /// One undo step that sets `property` to `value` on the live items of the kind `type` (0 for any) that `keep`
    /// accepts. False when no item was changed.
    bool SetOnItems(int type, const char* property, const QVariant& value, const QString& text,
                    const std::function<bool(const BaseRectItem&)>& keep = {});
    void OnArrowOpacityChanged(float newOpacity);
    void OnArrowColorChanged(const QColor& color);
    void OnArrowLhsHeadChanged(LineItem::ArrowHeadType type);
    void OnArrowRhsHeadChanged(LineItem::ArrowHeadType type);
    void SetArrowHeads(const char* property, LineItem::ArrowHeadType type, const QString& text);
    void OnEdgeColorChanged(const QColor& color);
    void OnEdgeDirectionChanged(edgeutils::EdgeDirection direction);
    void OnImageItemOpacityChanged(float opacity);
    void OnImageItemColorChanged(const QColor& color);
    void OnGroupItemOpacityChanged(float opacity);
    void OnGroupItemColorChanged(const QColor& color);
    void OnGifItemOpacityChanged(float opacity);
    void OnGifItemColorChanged(const QColor& color);
    void OnVideoItemOpacityChanged(float opacity);
    void OnVideoItemColorChanged(const QColor& color);
    void OnGenericItemOpacityChanged(float opacity);
    void OnGenericItemColorChanged(const QColor& color);
    void OnSvgStrokeColorChanged(const QColor& color);
    void OnSvgStrokeColorDebounceTimeout();
    void OnCornerRadiusChanged(int radius);
    void OnBorderWidthChanged(int width);
    void OnShapeColorChanged(const QColor& color);
    void OnBorderStyleChanged(Qt::PenStyle style);
    void OnBorderResetRequested();
    void OnColorSwatchColorChanged(const QColor& color);
    void OnColorSwatchFormatChanged(int format);
    void OnColorSwatchCaptionToggled(bool show);
    void OnNoteColorChanged(const QColor& color);

    // Text formatting (PropertiesWidgetText.cpp)
    void ApplyFormatFromEditorToSelectedItems(const QTextCharFormat& newFormat);
    void ApplyFillColorToSelectedItems(const QColor& newColor);
    void OnResetFormatRequested();
    void OnTextHorizontalAlignmentChanged(Qt::Alignment alignment);

    // Popups for align, arrange, rating and tags (PropertiesWidgetPopups.cpp)
    void OnSpawnItemsAlignPopup();
    void OnSpawnItemsArrangePopup();
    void OnSpawnRatingPopup();
    void OnRatingChosen(int rating);
    void OnSpawnTagsDialog();
    /// The editor's auto-tag button asks `subsystem` for tags of `image` and appends what comes back.
    void ConnectTagSuggestions(hx::ui::widgets::TagsEditor* editor, ImageTaggingSubsystem* subsystem, ImageItem* image);
    /// Centres `popup` over `anchor`, 5 px above the panel.
    void PlacePopup(QWidget* popup, const QWidget* anchor) const;

    // Labels and captions (PropertiesWidgetLabels.cpp)
    void OnEditLabelClicked();
    void OnGenerateCaptionForLabel();
    void OnLabelCaptionFinished(const QUuid& requestId, const QString& caption);
    void OnLabelCaptionFailed(const QUuid& requestId, const QString& message);
    void OnStartGroupLabelEditingRequested();
    void OnStartAudioDisplayNameEditingRequested();
    void CreateLabelDialog();

    // Item actions (PropertiesWidgetActions.cpp)
    void OnWebLinkOpenClicked();
    void OnWebLinkCopyClicked();
    void OnWebLinkRefreshClicked();
    void OnWebLinkEditClicked();
    void OnWebLinkReplaceImageClicked();
    void OnWebLinkFooterToggled(bool on);
    void OnRelinkFileClicked();
    void OnRedownloadFileClicked();
    void OnMissingFileDownloadFinished();
    void OnMissingFileDownloadFailed(const QString& message);
    void OnPdfPageSelectorButtonClicked();
    void OnPortalTeleportClicked();
    void OnPortalZoomClicked();
    void OnToggleLockedClicked();
    void OnMergeDrawingsClicked();
    void OnSpawnVideoTrimEditor();
    void OnSpawnAiEdit();
    void OnGroupAudioCyclingChanged(bool on);

    // The items shown, the row and the canvas
    ItemList items_;
    QHBoxLayout* layout_ = nullptr;
    Canvas* canvas_ = nullptr;

    // Sections
    hx::ui::widgets::TextFormatEditor* text_format_editor_ = nullptr;
    hx::ui::widgets::PlaybackControls* playback_controls_ = nullptr;
    PlaybackControlsPanel* playback_controls_panel_ = nullptr;
    ArrowItemsEditor* arrow_items_editor_ = nullptr;
    EdgeItemsEditor* edge_items_editor_ = nullptr;
    hx::ui::components::Button* edit_label_button_ = nullptr;
    ImageItemEditor* image_item_editor_ = nullptr;
    GroupItemEditor* group_item_editor_ = nullptr;
    GifItemEditor* gif_item_editor_ = nullptr;
    VideoItemEditor* video_item_editor_ = nullptr;
    SvgItemEditor* svg_item_editor_ = nullptr;
    SvgItemEditor* todo_item_editor_ = nullptr;
    MixedItemsEditor* mixed_items_editor_ = nullptr;
    ColorSwatchItemEditor* color_swatch_item_editor_ = nullptr;
    hx::ui::widgets::BorderEditor* border_editor_ = nullptr;
    NoteItemEditor* note_item_editor_ = nullptr;
    WebLinkItemEditor* web_link_item_editor_ = nullptr;
    /// The tag range that the selected GIF or video plays; shown only when its annotation has tags.
    AnimationTagDropdown* animation_tag_dropdown_ = nullptr;

    // The link dialog
    hx::ui::widgets::MessageBoxDialog* web_link_edit_dialog_ = nullptr;
    hx::ui::widgets::TextEdit* web_link_title_edit_ = nullptr;
    hx::ui::widgets::TextEdit* web_link_description_edit_ = nullptr;
    bool web_link_edit_accepted_ = false;

    // The label dialog
    hx::ui::widgets::MessageBoxDialog* label_dialog_ = nullptr;
    hx::ui::widgets::TextEdit* label_text_edit_ = nullptr;
    hx::ui::components::IconButton* label_caption_button_ = nullptr;
    bool label_dialog_accepted_ = false;
    QPointer<BaseRectItem> label_target_item_;
    QUuid label_caption_request_id_;
    QMetaObject::Connection label_caption_finished_connection_;
    QMetaObject::Connection label_caption_failed_connection_;

    // Buttons
    hx::ui::components::IconButton* align_button_ = nullptr;
    hx::ui::components::IconButton* arrange_button_ = nullptr;
    hx::ui::components::IconButton* merge_drawings_button_ = nullptr;
    hx::ui::components::IconButton* rating_button_ = nullptr;
    hx::ui::components::IconButton* tags_button_ = nullptr;
    hx::ui::components::IconButton* trim_video_button_ = nullptr;
    hx::ui::components::IconButton* ai_edit_button_ = nullptr;
    hx::ui::components::Button* relink_button_ = nullptr;
    hx::ui::components::Button* redownload_button_ = nullptr;
    hx::ui::components::IconButton* portal_teleport_button_ = nullptr;
    hx::ui::components::IconButton* portal_zoom_button_ = nullptr;
    hx::ui::components::IconButton* rename_button_ = nullptr;
    hx::ui::components::IconButton* lock_button_ = nullptr;

    // State
    NoteStorage* note_storage_ = nullptr;
    QSet<QUuid> scrub_paused_items_;
    bool resume_after_scrub_ = false;
    bool read_only_ = false;
    QTimer* svg_stroke_debounce_timer_ = nullptr;
    QColor pending_svg_stroke_color_;
    quint64 pending_svg_stroke_gesture_ = 0;
    QTimer* auto_hide_timer_ = nullptr;
    bool hidden_by_auto_hide_ = false;
    int own_edits_ = 0;
    /// Set while the panel fills its sections, whose setters a refused edit must not answer with another fill.
    bool filling_ = false;
    /// Fills the panel again once the change that started it is over, as an undo may go on to change the selection.
    QTimer* refill_timer_ = nullptr;
    QTimer* selection_timer_ = nullptr;
};
