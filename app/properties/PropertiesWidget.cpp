/*
 * Builds the row of editor sections and buttons once, hidden, and wires each control's signal to
 * the handler that carries it out. SetCanvas then ties the panel to a board: its undo stack,
 * changes made outside that stack, gestures taken back and the scene's selection all report here.
 * Zero-delay timers put off the refill and the change of selection until the event loop runs
 * again. Whether the board may be changed is decided in one place, CanEdit, from the panel's own
 * flag and the canvas's; EditRefused adds the refill that puts a control back to its item's value.
 * The texts are set apart from construction, so that a change of language can set them again.
 */
#include "app/properties/PropertiesWidget.h"

#include "app/board/widgets/AnimationTagDropdown.h"
#include "app/canvas/Canvas.h"
#include "app/items/ItemType.h"
#include "app/items/content/TextItem.h"
#include "app/items/undo/SetPropertyCommand.h"
#include "app/notes/NoteItem.h"
#include "app/notes/NoteStorage.h"
#include "app/properties/PanelPlacement.h"
#include "app/properties/editors/ItemEditors.h"
#include "framework/input/GestureStep.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/components/buttons/Button.h"
#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/components/inputs/TextEdit.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "framework/ui/theme/UIComponent.h"
#include "framework/ui/widgets/editors/BorderEditor.h"
#include "framework/ui/widgets/text/TextFormatEditor.h"

#include <QEvent>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QTimer>
#include <QUndoStack>

namespace {

// Wait in milliseconds of the single-shot stroke colour timer. Starting a running QTimer begins
// its wait anew, so starts at 0, 100 and 200 ms would give one timeout, at 450 ms.
constexpr int kStrokeColorDebounceMs = 250;

} // namespace

PropertiesWidget::PropertiesWidget(QWidget* parent)
    : Panel(parent)
{
    layout_ = panelplacement::SetUpControlRow(*this);

    // Both Create calls come before both Connect calls: the members are null until then, and
    // connect makes no connection from a null sender.
    CreateSections();
    CreateButtons();
    ConnectSections();
    ConnectButtons();

    connect(hx::ui::UserPreferences::Get(), &hx::ui::UserPreferences::settingChanged, this,
            &PropertiesWidget::OnSettingChanged);
    // Gets no interval here, unlike the two timers below. A QTimer's interval is 0 by default, so
    // the delay has to be given when this one is started, or it would fire at the next pass of the
    // event loop.
    auto_hide_timer_ = new QTimer(this);
    auto_hide_timer_->setSingleShot(true);
    connect(auto_hide_timer_, &QTimer::timeout, this, &PropertiesWidget::OnAutoHideTimeout);
    // Zero interval and single shot merge requests: three starts before control returns to the
    // event loop give one refill, and it runs after the code that asked for it has returned.
    refill_timer_ = new QTimer(this);
    refill_timer_->setSingleShot(true);
    refill_timer_->setInterval(0);
    connect(refill_timer_, &QTimer::timeout, this, &PropertiesWidget::RefillAfterBoardChange);
    // A timer of its own, so that a pending refill and a pending change of selection neither
    // restart nor replace each other.
    selection_timer_ = new QTimer(this);
    selection_timer_->setSingleShot(true);
    selection_timer_->setInterval(0);
    connect(selection_timer_, &QTimer::timeout, this, &PropertiesWidget::FollowSelection);
    // Needs the buttons and sections to exist, since it uses most of them without a null check.
    // The dialogs are still null at this point and are skipped.
    Translate();
    hide();
}

// Nothing is freed by hand: the sections, buttons and timers are created with this panel as their
// parent, and Qt deletes children with it.
PropertiesWidget::~PropertiesWidget() = default;

// The canvas must not be null and must already have its undo stack and its scene, as all of them
// are used at once. Until this has been called CanEdit is false, so the panel refuses edits.
void PropertiesWidget::SetCanvas(Canvas* canvas)
{
    canvas_ = canvas;
    // QUndoStack emits indexChanged for a push as well as for an undo or a redo, so the panel's
    // own commands arrive here too. OwnEdit is held around those to tell them apart.
    connect(canvas->GetUndoStack(), &QUndoStack::indexChanged, this, &PropertiesWidget::OnBoardChanged);
    // Covers the changes that never reach the undo stack and so move no index.
    connect(canvas, &Canvas::modifiedWithoutUndo, this, &PropertiesWidget::OnBoardChanged);
    // Escape in a drag of one of its sliders puts the items back, and the slider where they are.
    hx::input::WhenGestureStepTakenBack(*canvas->GetUndoStack(), this, [this] { OnBoardChanged(); });
    connect(canvas->scene(), &QGraphicsScene::selectionChanged, this, &PropertiesWidget::OnSelectionChanged);
}

void PropertiesWidget::CreateSections()
{
    text_format_editor_ = new hx::ui::widgets::TextFormatEditor(this);
    // The default comes from TextItem itself, so that the format bar and the text items share one
    // definition of it.
    text_format_editor_->SetDefaultCharFormat(TextItem::GetDefaultCharFormat());
    playback_controls_ = new hx::ui::widgets::PlaybackControls(this);
    playback_controls_->SetStopButtonVisible(false);
    animation_tag_dropdown_ = new AnimationTagDropdown(this);
    arrow_items_editor_ = new ArrowItemsEditor(this);
    edge_items_editor_ = new EdgeItemsEditor(this);
    edit_label_button_ = new hx::ui::components::Button(this);
    edit_label_button_->GetUIComponent()->SetRole(hx::ui::PRIMARY);
    image_item_editor_ = new ImageItemEditor(this);
    group_item_editor_ = new GroupItemEditor(this);
    gif_item_editor_ = new GifItemEditor(this);
    video_item_editor_ = new VideoItemEditor(this);
    svg_item_editor_ = new SvgItemEditor(this);
    // The same class as svg_item_editor_ but a second instance, because their colour signals go to
    // different handlers: this one's to the generic handler, the other's to the stroke colour
    // handler.
    todo_item_editor_ = new SvgItemEditor(this);
    svg_stroke_debounce_timer_ = new QTimer(this);
    svg_stroke_debounce_timer_->setSingleShot(true);
    svg_stroke_debounce_timer_->setInterval(kStrokeColorDebounceMs);
    mixed_items_editor_ = new MixedItemsEditor(this);
    border_editor_ = new hx::ui::widgets::BorderEditor(this);
    color_swatch_item_editor_ = new ColorSwatchItemEditor(this);

    // Qt shows a child along with its parent unless the child was hidden explicitly, so without
    // this loop every section would appear when the panel is first shown. A section created above
    // has to be added here as well. The element type is spelled out because the pointers have
    // different types and no common one could be deduced.
    for (QWidget* section : std::initializer_list<QWidget*>{
             text_format_editor_, playback_controls_, animation_tag_dropdown_, arrow_items_editor_, edge_items_editor_,
             edit_label_button_, image_item_editor_, group_item_editor_, gif_item_editor_, video_item_editor_,
             svg_item_editor_, todo_item_editor_, mixed_items_editor_, border_editor_, color_swatch_item_editor_})
        section->hide();
}

// The buttons start hidden for the same reason as the sections, each one where it is made.
void PropertiesWidget::CreateButtons()
{
    const auto iconButton = [this](const char* icon) {
        auto* button = new hx::ui::components::IconButton(QString::fromLatin1(icon), this);
        button->hide();
        return button;
    };
    // The object name gives each of these buttons a fixed handle for findChild or a style sheet,
    // one that does not change with the translated text.
    const auto textButton = [this](const char* objectName) {
        auto* button = new hx::ui::components::Button(this);
        button->setObjectName(QString::fromLatin1(objectName));
        button->GetUIComponent()->SetRole(hx::ui::PRIMARY);
        button->hide();
        return button;
    };
    align_button_ = iconButton(":/resources/icons/layout.svg");
    arrange_button_ = iconButton(":/resources/icons/arrange.svg");
    merge_drawings_button_ = iconButton(":/resources/icons/merge.svg");
    rating_button_ = iconButton(":/resources/icons/staron.svg");
    tags_button_ = iconButton(":/resources/icons/tag.svg");
    trim_video_button_ = iconButton(":/resources/icons/videocut.svg");
    ai_edit_button_ = iconButton(":/resources/icons/wand.svg");
    relink_button_ = textButton("relink_file_button");
    redownload_button_ = textButton("redownload_file_button");
    portal_teleport_button_ = iconButton(":/resources/icons/portal-b.svg");
    portal_zoom_button_ = iconButton(":/resources/icons/focus-centered.svg");
    rename_button_ = iconButton(":/resources/icons/edit.svg");

    // These two sections are created after the loop in CreateSections has run, so they are hidden
    // one by one.
    note_item_editor_ = new NoteItemEditor(this);
    note_item_editor_->hide();
    web_link_item_editor_ = new WebLinkItemEditor(this);
    web_link_item_editor_->hide();

    lock_button_ = iconButton(":/resources/icons/lock.svg");
    lock_button_->SetCheckedIcon(QStringLiteral(":/resources/icons/lock-filled.svg"));
    // A checkable button flips its checked state before it emits clicked. The handler therefore
    // runs with the new state already showing, and if the lock is not changed the button has to be
    // set back from the items.
    lock_button_->setCheckable(true);
}

void PropertiesWidget::ConnectSections()
{
    using hx::ui::widgets::PlaybackControls;
    auto* text = text_format_editor_;
    connect(text, &hx::ui::widgets::TextFormatEditor::charFormatChanged, this,
            &PropertiesWidget::ApplyFormatFromEditorToSelectedItems);
    connect(text, &hx::ui::widgets::TextFormatEditor::fillColorChanged, this,
            &PropertiesWidget::ApplyFillColorToSelectedItems);
    connect(text, &hx::ui::widgets::TextFormatEditor::resetFormatRequested, this,
            &PropertiesWidget::OnResetFormatRequested);
    connect(text, &hx::ui::widgets::TextFormatEditor::textHorizontalAlignmentChanged, this,
            &PropertiesWidget::OnTextHorizontalAlignmentChanged);

    auto* bar = playback_controls_;
    connect(bar, &PlaybackControls::stateChanged, this, &PropertiesWidget::OnPlaybackControlsStateChanged);
    connect(bar, &PlaybackControls::nextFrameClicked, this, &PropertiesWidget::OnPlaybackControlsNextFrameClicked);
    connect(bar, &PlaybackControls::previousFrameClicked, this,
            &PropertiesWidget::OnPlaybackControlsPreviousFrameClicked);
    connect(bar, &PlaybackControls::seekPositionChangedNormalized, this,
            &PropertiesWidget::OnPlaybackControlsSeekPositionChanged);
    connect(bar, &PlaybackControls::playbackSpeedChanged, this, &PropertiesWidget::OnPlaybackSpeedChanged);
    connect(bar, &PlaybackControls::goToStartClicked, this, &PropertiesWidget::OnPlaybackControlsGoToStartClicked);
    connect(bar, &PlaybackControls::goToEndClicked, this, &PropertiesWidget::OnPlaybackControlsGoToEndClicked);
    connect(bar, &PlaybackControls::jumpBackward10Clicked, this,
            &PropertiesWidget::OnPlaybackControlsJumpBackward10Clicked);
    connect(bar, &PlaybackControls::jumpForward10Clicked, this,
            &PropertiesWidget::OnPlaybackControlsJumpForward10Clicked);
    connect(bar, &PlaybackControls::volumeChanged, this, &PropertiesWidget::OnPlaybackControlsVolumeChanged);
    connect(bar, &PlaybackControls::muteToggled, this, &PropertiesWidget::OnPlaybackControlsMuteToggled);
    connect(bar, &PlaybackControls::scrubbingStarted, this, &PropertiesWidget::OnScrubbingStarted);
    connect(bar, &PlaybackControls::scrubbingEnded, this, &PropertiesWidget::OnScrubbingEnded);
    // Signal to signal: the panel does nothing with a wheel step itself and passes it on, with its
    // direction, to whoever listens to the panel.
    connect(bar, &PlaybackControls::wheelStepRequested, this, &PropertiesWidget::wheelStepRequested);
    connect(bar, &PlaybackControls::pdfPageSelectionButtonClicked, this,
            &PropertiesWidget::OnPdfPageSelectorButtonClicked);
    connect(animation_tag_dropdown_, &AnimationTagDropdown::tagSelected, this,
            &PropertiesWidget::OnPlaybackTagSelected);

    connect(arrow_items_editor_, &ArrowItemsEditor::opacityChanged, this, &PropertiesWidget::OnArrowOpacityChanged);
    connect(arrow_items_editor_, &ArrowItemsEditor::colorChanged, this, &PropertiesWidget::OnArrowColorChanged);
    connect(arrow_items_editor_, &ArrowItemsEditor::lhsHeadChanged, this, &PropertiesWidget::OnArrowLhsHeadChanged);
    connect(arrow_items_editor_, &ArrowItemsEditor::rhsHeadChanged, this, &PropertiesWidget::OnArrowRhsHeadChanged);
    // Edges share the arrows' opacity handler, while colour and direction have handlers of their
    // own.
    connect(edge_items_editor_, &EdgeItemsEditor::opacityChanged, this, &PropertiesWidget::OnArrowOpacityChanged);
    connect(edge_items_editor_, &EdgeItemsEditor::colorChanged, this, &PropertiesWidget::OnEdgeColorChanged);
    connect(edge_items_editor_, &EdgeItemsEditor::directionChanged, this, &PropertiesWidget::OnEdgeDirectionChanged);
    connect(edit_label_button_, &QAbstractButton::clicked, this, &PropertiesWidget::OnEditLabelClicked);
    connect(image_item_editor_, &ImageItemEditor::opacityChanged, this, &PropertiesWidget::OnImageItemOpacityChanged);
    connect(image_item_editor_, &ImageItemEditor::colorChanged, this, &PropertiesWidget::OnImageItemColorChanged);
    connect(group_item_editor_, &GroupItemEditor::opacityChanged, this, &PropertiesWidget::OnGroupItemOpacityChanged);
    connect(group_item_editor_, &GroupItemEditor::colorChanged, this, &PropertiesWidget::OnGroupItemColorChanged);
    connect(group_item_editor_, &GroupItemEditor::startLabelEditingRequested, this,
            &PropertiesWidget::OnStartGroupLabelEditingRequested);
    connect(group_item_editor_, &GroupItemEditor::audioCyclingChanged, this,
            &PropertiesWidget::OnGroupAudioCyclingChanged);
    connect(gif_item_editor_, &GifItemEditor::opacityChanged, this, &PropertiesWidget::OnGifItemOpacityChanged);
    connect(gif_item_editor_, &GifItemEditor::colorChanged, this, &PropertiesWidget::OnGifItemColorChanged);
    connect(video_item_editor_, &VideoItemEditor::opacityChanged, this, &PropertiesWidget::OnVideoItemOpacityChanged);
    connect(video_item_editor_, &VideoItemEditor::colorChanged, this, &PropertiesWidget::OnVideoItemColorChanged);
    connect(svg_item_editor_, &SvgItemEditor::opacityChanged, this, &PropertiesWidget::OnGenericItemOpacityChanged);
    // The only colour signal here with a timer behind it: its handler works together with the
    // timeout connected below, whereas the to-do editor's colour goes straight to the generic
    // handler.
    connect(svg_item_editor_, &SvgItemEditor::colorChanged, this, &PropertiesWidget::OnSvgStrokeColorChanged);
    connect(todo_item_editor_, &SvgItemEditor::opacityChanged, this, &PropertiesWidget::OnGenericItemOpacityChanged);
    connect(todo_item_editor_, &SvgItemEditor::colorChanged, this, &PropertiesWidget::OnGenericItemColorChanged);
    connect(svg_stroke_debounce_timer_, &QTimer::timeout, this, &PropertiesWidget::OnSvgStrokeColorDebounceTimeout);
    connect(mixed_items_editor_, &MixedItemsEditor::opacityChanged, this,
            &PropertiesWidget::OnGenericItemOpacityChanged);
    connect(mixed_items_editor_, &MixedItemsEditor::colorChanged, this, &PropertiesWidget::OnGenericItemColorChanged);

    using hx::ui::widgets::BorderEditor;
    connect(border_editor_, &BorderEditor::cornerRadiusChanged, this, &PropertiesWidget::OnCornerRadiusChanged);
    connect(border_editor_, &BorderEditor::borderWidthChagned, this, &PropertiesWidget::OnBorderWidthChanged);
    connect(border_editor_, &BorderEditor::colorChanged, this, &PropertiesWidget::OnShapeColorChanged);
    connect(border_editor_, &BorderEditor::borderStyleChanged, this, &PropertiesWidget::OnBorderStyleChanged);
    connect(border_editor_, &BorderEditor::onResetRequested, this, &PropertiesWidget::OnBorderResetRequested);
    connect(color_swatch_item_editor_, &ColorSwatchItemEditor::colorChanged, this,
            &PropertiesWidget::OnColorSwatchColorChanged);
    connect(color_swatch_item_editor_, &ColorSwatchItemEditor::displayFormatChanged, this,
            &PropertiesWidget::OnColorSwatchFormatChanged);
    connect(color_swatch_item_editor_, &ColorSwatchItemEditor::showCaptionChanged, this,
            &PropertiesWidget::OnColorSwatchCaptionToggled);

    connect(note_item_editor_, &NoteItemEditor::editClicked, this, &PropertiesWidget::OnNoteEditClicked);
    connect(note_item_editor_, &NoteItemEditor::colorChanged, this, &PropertiesWidget::OnNoteColorChanged);
    auto* link = web_link_item_editor_;
    connect(link, &WebLinkItemEditor::openRequested, this, &PropertiesWidget::OnWebLinkOpenClicked);
    connect(link, &WebLinkItemEditor::copyLinkRequested, this, &PropertiesWidget::OnWebLinkCopyClicked);
    connect(link, &WebLinkItemEditor::refreshRequested, this, &PropertiesWidget::OnWebLinkRefreshClicked);
    connect(link, &WebLinkItemEditor::editTextRequested, this, &PropertiesWidget::OnWebLinkEditClicked);
    connect(link, &WebLinkItemEditor::replaceImageRequested, this, &PropertiesWidget::OnWebLinkReplaceImageClicked);
    connect(link, &WebLinkItemEditor::footerToggled, this, &PropertiesWidget::OnWebLinkFooterToggled);
}

void PropertiesWidget::ConnectButtons()
{
    // Each row pairs a button with a handler that takes no arguments; connect drops the checked
    // flag that clicked carries. The pointers are copied when the table is built, so CreateButtons
    // must have run. QAbstractButton is the common base that lets icon buttons and text buttons
    // share the table.
    const struct {
        QAbstractButton* button;
        void (PropertiesWidget::*handler)();
    } rows[] = {
        {align_button_, &PropertiesWidget::OnSpawnItemsAlignPopup},
        {arrange_button_, &PropertiesWidget::OnSpawnItemsArrangePopup},
        {merge_drawings_button_, &PropertiesWidget::OnMergeDrawingsClicked},
        {rating_button_, &PropertiesWidget::OnSpawnRatingPopup},
        {tags_button_, &PropertiesWidget::OnSpawnTagsDialog},
        {trim_video_button_, &PropertiesWidget::OnSpawnVideoTrimEditor},
        {ai_edit_button_, &PropertiesWidget::OnSpawnAiEdit},
        {relink_button_, &PropertiesWidget::OnRelinkFileClicked},
        {redownload_button_, &PropertiesWidget::OnRedownloadFileClicked},
        {portal_teleport_button_, &PropertiesWidget::OnPortalTeleportClicked},
        {portal_zoom_button_, &PropertiesWidget::OnPortalZoomClicked},
        {rename_button_, &PropertiesWidget::OnStartAudioDisplayNameEditingRequested},
        {lock_button_, &PropertiesWidget::OnToggleLockedClicked},
    };
    // The last row, for example, becomes a connection from lock_button_'s clicked to
    // OnToggleLockedClicked.
    for (const auto& [button, handler] : rows)
        connect(button, &QAbstractButton::clicked, this, handler);
}

// Both flags are read at each call, so a canvas that turns read-only is noticed without a call to
// SetReadOnly. With read_only_ false and the canvas read-only, the answer is still false.
bool PropertiesWidget::CanEdit() const
{
    return canvas_ && !read_only_ && !canvas_->IsReadOnly();
}

// A handler asks this before it writes and returns when the answer is true. While filling_ is set
// no refill is started: a section's setter can emit its change signal during a fill, and answering
// that with another fill would repeat without end.
bool PropertiesWidget::EditRefused()
{
    if (CanEdit())
        return false;
    // After the control's own signal has run its course.
    if (!filling_)
        refill_timer_->start(0);
    // Also true during a fill, so a signal from a setter cannot write to the items of a read-only
    // board either.
    return true;
}

// Disables only the controls named here. Edits made in the other sections are stopped when they
// are attempted, through CanEdit and EditRefused. The canvas's own read-only state is not touched.
void PropertiesWidget::SetReadOnly(bool readOnly)
{
    read_only_ = readOnly;
    note_item_editor_->SetEditingEnabled(!readOnly);
    web_link_item_editor_->SetDiskWritesEnabled(!readOnly);
    ai_edit_button_->setEnabled(!readOnly);
    relink_button_->setEnabled(!readOnly);
    redownload_button_->setEnabled(!readOnly);
}

void PropertiesWidget::OnNoteEditClicked()
{
    if (!note_storage_ || items_.isEmpty())
        return;
    // Of several selected items the last one counts. The list holds weak pointers: locking gives
    // null when the item is gone, and otherwise keeps it alive until this method returns.
    const QSharedPointer<BaseRectItem> last = items_.last().lock();
    // The condition covers both tests, so a dead item or one of another kind gives a null card and
    // the click does nothing.
    auto* card = last && last->type() == itemtype::kNote ? qobject_cast<NoteItem*>(last.data()) : nullptr;
    if (!card)
        return;
    // A card without a note gets one. Where the board must not change it has none to open.
    if (card->GetNoteId().isNull()) {
        // Checked only for a card without a note: one that already has a note can still be opened
        // on a read-only board.
        if (!CanEdit())
            return;
        // The note is created in the storage first, because the command needs its id. The command
        // holds only the card's link to it, so an undo takes back the link and not the note.
        const QUuid noteId = note_storage_->CreateNote(QObject::tr("Untitled Note"));
        // Through the undo stack, or the board would count as unchanged and close without keeping the link.
        const OwnEdit own(this);
        // The old value can be written as a null id because this branch runs only when the card
        // has none. The guard lives until the end of the block: own_edits_ goes from 0 to 1 for
        // the push and is back at 0 before the note is opened.
        canvas_->PushCommand(new SetPropertyCommand(canvas_, card->GetUID(), QStringLiteral("noteId"),
                                                    QVariant::fromValue(QUuid()), QVariant::fromValue(noteId)));
    }
    card->OpenNote(note_storage_);
}

// Qt sends LanguageChange when a translator is installed or removed. The event goes on to the base
// class whatever its type, so that the panel's own handling of style, font and similar changes
// still takes place.
void PropertiesWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    Panel::changeEvent(event);
}

// May be called any number of times, since it only sets texts again. A control whose text comes
// from tr() needs its line here, or it keeps the old language after a switch.
void PropertiesWidget::Translate()
{
    rating_button_->setToolTip(tr("Rating"));
    tags_button_->setToolTip(tr("Tags"));
    align_button_->setToolTip(tr("Align"));
    arrange_button_->setToolTip(tr("Arrange"));
    merge_drawings_button_->setToolTip(tr("Merge drawings"));
    trim_video_button_->setToolTip(tr("Trim video"));
    ai_edit_button_->setToolTip(tr("AI edit"));
    relink_button_->setText(tr("Relink missing file"));
    relink_button_->setToolTip(tr("Relink missing file"));
    redownload_button_->setText(tr("Redownload"));
    redownload_button_->setToolTip(tr("Redownload the missing file from the web"));
    portal_teleport_button_->setToolTip(tr("Teleport to connected portal"));
    portal_zoom_button_->setToolTip(tr("Update portal zoom (uses current canvas zoom for teleporting)"));
    rename_button_->setToolTip(tr("Rename"));
    lock_button_->setToolTip(tr("Lock item transform"));
    edit_label_button_->setText(tr("Edit label"));
    animation_tag_dropdown_->setToolTip(tr("Playback range"));
    // Null until the button has been made. A non-null request id means a caption is still being
    // generated, so a change of language in the meantime keeps the busy text.
    if (label_caption_button_)
        label_caption_button_->setToolTip(label_caption_request_id_.isNull() ? tr("Generate caption")
                                                                             : tr("Generating…"));
    // The dialogs are made once and kept.
    if (label_dialog_) {
        // Only the dialog is tested for null, so the text field must be created together with it.
        // The same holds for the link dialog and its two fields below.
        label_dialog_->SetTitle(tr("Label"));
        label_text_edit_->setPlaceholderText(tr("type text..."));
    }
    if (web_link_edit_dialog_) {
        web_link_edit_dialog_->SetTitle(tr("Edit link"));
        web_link_title_edit_->setPlaceholderText(tr("Title"));
        web_link_description_edit_->setPlaceholderText(tr("Description"));
    }
    // The arrange popup's buttons copy the texts of the window's actions: made again at the next opening, they take
    // them in the new language.
    if (auto* arrange = findChild<QWidget*>(QStringLiteral("ItemsArrangePopup"))) {
        // deleteLater leaves the popup alive until the event loop runs. Clearing its name first
        // keeps a lookup by that name from finding the dying popup in the meantime.
        arrange->setObjectName(QString());
        arrange->deleteLater();
    }
    web_link_item_editor_->Translate();
}
