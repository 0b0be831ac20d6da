/*
 * Links one playback bar to the listed media items in both directions. Item state is copied to the
 * bar with its signals blocked, and position signals move the slider unless the user is scrubbing.
 * Seeking, speed, volume and mute are applied here to the playable items, while play state, frame
 * steps and jumps are passed on as signals. Values kept with the board are pushed as changes or
 * commands, and only where editing is allowed. A scrub pauses the playing items and remembers
 * their ids, so that its end can resume them.
 */
#include "app/properties/PropertiesWidget.h"

#include "app/board/widgets/AnimationTagDropdown.h"
#include "app/canvas/Canvas.h"
#include "app/canvas/editing/PropertyChanges.h"
#include "app/identifiers/Settings.h"
#include "app/items/ItemType.h"
#include "app/items/interfaces/ITagPlaybackRange.h"
#include "app/items/media/GifItem.h"
#include "app/items/media/PdfItem.h"
#include "app/items/media/audio/AudioItem.h"
#include "app/items/media/video/VideoItem.h"
#include "app/items/undo/BatchSetCurrentFrameCommand.h"
#include "app/items/undo/SetPropertyCommand.h"
#include "app/properties/PlaybackControlsPanel.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/widgets/media/SeekSlider.h"

#include <QHBoxLayout>
#include <QSignalBlocker>

namespace {

/// The live listed items that play, of the kinds in `types` or of any kind when it is empty.
QList<std::pair<BaseRectItem*, IMediaPlayback*>> Playables(const QList<QWeakPointer<BaseRectItem>>& items,
                                                           std::initializer_list<int> types = {})
{
    // The pairs hold raw pointers and do not keep the items alive, so use the list at once and do
    // not store it. Its order is that of the listed items.
    QList<std::pair<BaseRectItem*, IMediaPlayback*>> playables;
    for (const QWeakPointer<BaseRectItem>& entry : items) {
        BaseRectItem* item = entry.lock().data();
        // For a GIF and a video, the kinds {kVideo, kAudio} leave only the video, while an empty
        // list of kinds leaves both.
        if (!item || (types.size() > 0 && std::ranges::find(types, item->type()) == types.end()))
            continue;
        if (auto* playback = dynamic_cast<IMediaPlayback*>(item))
            playables.append({item, playback});
    }
    return playables;
}

} // namespace

bool PropertiesWidget::IsDedicatedPlaybackPanelEnabled() const
{
    // The last argument is the fallback, so the dedicated panel counts as enabled when no
    // preference is found.
    return hx::ui::PreferenceOr(Settings::Categories::APPEARANCE, Settings::Appearance::DEDICATED_PLAYBACK_PANEL, true);
}

void PropertiesWidget::AddPlaybackWidgetToHost(QWidget* widget)
{
    if (!widget)
        return;
    // The preference alone is not enough: as long as the panel does not exist, widgets go into
    // this widget's own layout.
    if (IsDedicatedPlaybackPanelEnabled() && playback_controls_panel_)
        playback_controls_panel_->AddWidget(widget);
    else
        layout_->addWidget(widget);
}

void PropertiesWidget::OnDedicatedPlaybackPanelSettingChanged()
{
    // With no items there are no controls to place again, so hiding the panel is enough.
    if (items_.isEmpty()) {
        if (playback_controls_panel_)
            playback_controls_panel_->hide();
        return;
    }
    Refill();
}

// Expects a playback object that is also a BaseRectItem, since the speed is read from the item's
// property. A PDF uses the bar as a page selector: it gets a seek position, but no play state,
// speed or play button.
void PropertiesWidget::SetUpPlaybackFor(IMediaPlayback* playback, int itemType)
{
    const bool pdf = itemType == itemtype::kPdf;
    AddPlaybackWidgetToHost(playback_controls_);
    ConnectPositionSync(playback);
    {
        auto* bar = playback_controls_;
        // Without the blocker, the values set here could come back through the change handlers as
        // if the user had chosen them, and be recorded as edits.
        const QSignalBlocker blocker(bar);
        bar->show();
        if (!pdf)
            bar->SetPlaybackState(playback->IsPlaying() ? hx::ui::widgets::PlaybackControls::Playing
                                                        : hx::ui::widgets::PlaybackControls::Paused);
        bar->SetSeekPositionNormalized(playback->GetNormalizedSeekPosition());
        if (!pdf) {
            const auto* item = dynamic_cast<const BaseRectItem*>(playback);
            bar->SetPlaybackSpeed(item->property("playbackRate").toFloat());
        }
        bar->SetPlaybackRateControlVisible(!pdf);
        bar->SetStopButtonVisible(false);
        bar->SetPlayButtonVisible(!pdf);
        bar->SetPdfPageSelectorButtonVisible(pdf);
        const bool sound = itemType == itemtype::kVideo || itemType == itemtype::kAudio;
        bar->SetAudioControlsVisible(sound);
        // GIFs and PDFs have their sound controls hidden, so volume and mute are left alone for
        // them.
        if (sound) {
            bar->SetVolume(playback->GetVolume());
            bar->SetMuted(playback->IsMuted());
        }
        if (itemType == itemtype::kAudio) {
            bar->SetGoToStartButtonVisible(true);
            bar->SetGoToEndButtonVisible(true);
        }
    }
    // Sized last, because the buttons shown or hidden above change the space the bar needs.
    playback_controls_->adjustSize();
}

void PropertiesWidget::ConnectPositionSync(IMediaPlayback* playback)
{
    // The signal is connected through each concrete class, as the playback interface is not itself
    // a QObject. Other kinds of item get no connection, and the slider does not follow them.
    auto* object = dynamic_cast<QObject*>(playback);
    if (!object)
        return;
    const auto follow = [this](float position) {
        // During a drag the slider belongs to the user; following the media would pull the handle
        // away from the pointer.
        if (!playback_controls_ || playback_controls_->GetSeekSlider()->IsScrubbing())
            return;
        playback_controls_->SetSeekPositionNormalized(position);
    };
    if (auto* video = qobject_cast<VideoItem*>(object))
        connect(video, &VideoItem::NormalizedPositionChanged, this, follow);
    else if (auto* audio = qobject_cast<AudioItem*>(object))
        connect(audio, &AudioItem::NormalizedPositionChanged, this, follow);
    else if (auto* gif = qobject_cast<GifItem*>(object))
        connect(gif, &GifItem::NormalizedPositionChanged, this, follow);
    else if (auto* pdf = qobject_cast<PdfItem*>(object))
        connect(pdf, &PdfItem::NormalizedPositionChanged, this, follow);
}

void PropertiesWidget::FillPlaybackTagDropdown(ImageItem* item)
{
    auto* range = dynamic_cast<ITagPlaybackRange*>(item);
    if (!range)
        return;
    const QList<hx::paint::AnimationTag> tags = item->GetAnnotationTags();
    // Without tags there is nothing to choose, so the dropdown is neither filled nor shown.
    if (tags.isEmpty())
        return;
    // The item reads the tag's frame range again from its present tags.
    if (const QUuid tagId = range->GetTagPlaybackTagId(); !tagId.isNull())
        range->SetTagPlaybackTagId(tagId);
    // Asks the item for its tag id again, so the dropdown selects what the item holds after the
    // refresh above.
    animation_tag_dropdown_->SetTags(tags, range->GetTagPlaybackTagId());
    AddPlaybackWidgetToHost(animation_tag_dropdown_);
    animation_tag_dropdown_->show();
}

void PropertiesWidget::SetPlaybackControlsStateFromItem(const IMediaPlayback* playback)
{
    // OnPlaybackTagSelected passes the result of a cast, which may be null.
    if (!playback)
        return;
    const QSignalBlocker blocker(playback_controls_);
    playback_controls_->SetPlaybackState(playback->IsPlaying() ? hx::ui::widgets::PlaybackControls::Playing
                                                               : hx::ui::widgets::PlaybackControls::Paused);
    playback_controls_->SetSeekPositionNormalized(playback->GetNormalizedSeekPosition());
    // Muted last: muting parks the slider at 0 and keeps the volume for unmuting, where a later volume would move it.
    playback_controls_->SetVolume(playback->GetVolume());
    playback_controls_->SetMuted(playback->IsMuted());
}

void PropertiesWidget::SetPlaybackControlsSeekPositionNormalized(float position)
{
    playback_controls_->SetSeekPositionNormalized(position);
}

// With `seek` the items move to the position, and with `record` the position is also stored in
// "seekTime". A board that must not change still lets its media seek, but drops the recording.
void PropertiesWidget::ApplySeekPositionToItems(float position, bool record, bool seek)
{
    const bool editable = canvas_ && !canvas_->IsReadOnly() && !read_only_;
    record = record && editable;
    PropertyChanges changes;
    BatchSetCurrentFrameCommand::Frames pages;
    for (const auto& [item, playback] : Playables(items_)) {
        // Another page takes the crop away and is saved: a step of the history, as from the keys.
        if (const auto* pdf = qobject_cast<const PdfItem*>(item); pdf && seek && editable && pdf->GetNumFrames() > 0) {
            // Pages are gathered by item id and pushed together below, in place of a direct seek.
            // On a board that is not editable, or for a PDF without pages, the code falls through
            // to the plain Seek.
            pages.insert(pdf->GetUID(), pdf->PageAtSeekPosition(position));
            continue;
        }
        if (seek)
            playback->Seek(double(position));
        // Stores the position as it was given: a slider at 0.25 is recorded as 0.25, not as a time
        // in seconds.
        if (record)
            changes.Set(*item, "seekTime", position);
    }
    const OwnEdit own(this);
    // Without a canvas the items have still moved, but there is nowhere to push a step.
    if (canvas_) {
        changes.Push(canvas_);
        BatchSetCurrentFrameCommand::Push(canvas_, pages);
    }
}

void PropertiesWidget::OnPlaybackControlsStateChanged(hx::ui::widgets::PlaybackControls::PlaybackState newState)
{
    // Any state other than Playing is requested as false. Like the frame, go-to and jump handlers
    // below, this leaves the items to whoever receives the signal.
    emit playbackStateRequested(newState == hx::ui::widgets::PlaybackControls::Playing);
}

void PropertiesWidget::OnPlaybackControlsNextFrameClicked()
{
    emit nextFrameRequested();
}

void PropertiesWidget::OnPlaybackControlsPreviousFrameClicked()
{
    emit previousFrameRequested();
}

void PropertiesWidget::OnPlaybackControlsGoToStartClicked()
{
    emit goToStartRequested();
}

void PropertiesWidget::OnPlaybackControlsGoToEndClicked()
{
    emit goToEndRequested();
}

void PropertiesWidget::OnPlaybackControlsJumpBackward10Clicked()
{
    emit jumpBackward10Requested();
}

void PropertiesWidget::OnPlaybackControlsJumpForward10Clicked()
{
    emit jumpForward10Requested();
}

void PropertiesWidget::OnPlaybackControlsSeekPositionChanged(float normalizedPos)
{
    // Moving the slider seeks without recording "seekTime". On an editable board a PDF's page
    // change is still pushed as a step.
    ApplySeekPositionToItems(normalizedPos, false, true);
}

void PropertiesWidget::OnPlaybackSpeedChanged(float newSpeed)
{
    // PDFs have no speed and are left out, so a mixed selection changes only its GIFs, videos and
    // audio items.
    const auto playables = Playables(items_, {itemtype::kGif, itemtype::kVideo, itemtype::kAudio});
    if (!canvas_)
        return;
    // The speed is stored with the board: a board that must not change still plays at the chosen speed, unrecorded.
    if (!CanEdit()) {
        for (const auto& [item, playback] : playables)
            playback->SetPlaybackRate(newSpeed);
        return;
    }
    // Goes through the same "playbackRate" property that SetUpPlaybackFor reads, with one push for
    // the whole selection.
    PropertyChanges changes;
    for (const auto& [item, playback] : playables)
        changes.Set(*item, "playbackRate", newSpeed);
    const OwnEdit own(this);
    changes.Push(canvas_);
}

void PropertiesWidget::OnPlaybackControlsVolumeChanged(float volume)
{
    SetSoundOfItems("volume", volume);
}

void PropertiesWidget::OnPlaybackControlsMuteToggled(bool muted)
{
    SetSoundOfItems("muted", muted);
}

void PropertiesWidget::SetSoundOfItems(const char* property, const QVariant& value)
{
    // Volume and mute are stored with the board, as the Edit menu's sound steps record them: a board that must not
    // change refuses them, or the next save would write what no step recorded.
    if (EditRefused())
        return;
    const auto playables = Playables(items_, {itemtype::kVideo, itemtype::kAudio});
    // Unmuting also reports the volume it comes back to: that is no change, and no step of its own.
    PropertyChanges changes;
    for (const auto& [item, playback] : playables) {
        // Compared item by item: with videos at 0.5 and 0.8, a new volume of 0.5 records a change
        // for the second alone.
        if (item->property(property) != value)
            changes.Set(*item, property, value);
    }
    const OwnEdit own(this);
    changes.Push(canvas_);
}

void PropertiesWidget::OnScrubbingStarted()
{
    // Starts empty, so that ids left from an earlier scrub cannot start items that were paused
    // before this one.
    scrub_paused_items_.clear();
    for (const auto& [item, playback] : Playables(items_)) {
        if (!playback->IsPlaying())
            continue;
        // Ids are kept instead of pointers, so an item deleted during the scrub simply finds no
        // match at its end. Items already paused are not noted and stay paused.
        scrub_paused_items_.insert(item->GetUID());
        // Called while the item still plays, ahead of whichever pause follows.
        playback->StorePausePosition();
        // Media that keep their decoder seek without reopening their file.
        if (auto* video = qobject_cast<VideoItem*>(item))
            video->PauseKeepDecoder();
        else if (auto* audio = qobject_cast<AudioItem*>(item))
            audio->PauseKeepDecoder();
        else
            playback->Pause();
    }
    resume_after_scrub_ = !scrub_paused_items_.isEmpty();
}

void PropertiesWidget::OnScrubbingEnded()
{
    // False when nothing was playing at the start, and after a scrub has ended, so a repeated end
    // does nothing.
    if (!resume_after_scrub_)
        return;
    for (const auto& [item, playback] : Playables(items_)) {
        if (scrub_paused_items_.contains(item->GetUID()))
            playback->Play();
    }
    scrub_paused_items_.clear();
    resume_after_scrub_ = false;
}

void PropertiesWidget::OnPlaybackTagSelected(const QUuid& tagId)
{
    if (items_.isEmpty())
        return;
    BaseRectItem* item = items_.last().lock().data();
    auto* range = dynamic_cast<ITagPlaybackRange*>(item);
    // Choosing the tag that is already set returns here, before it could add a step that changes
    // nothing.
    if (!range || tagId == range->GetTagPlaybackTagId())
        return;
    // The range is stored with the board: where the board must not change, the choice goes back to the item's own.
    if (!CanEdit()) {
        const QSignalBlocker blocker(animation_tag_dropdown_);
        const int own = animation_tag_dropdown_->findData(QVariant::fromValue(range->GetTagPlaybackTagId()));
        // findData gives -1 for an id that is not in the list, and max(0, -1) then selects the
        // first entry.
        animation_tag_dropdown_->setCurrentIndex(std::max(0, own));
        return;
    }
    const OwnEdit own(this);
    // The old tag id is read from the item while the command is being built, before the new one
    // can take effect.
    canvas_->PushCommand(new SetPropertyCommand(canvas_, item->GetUID(), QStringLiteral("playbackTagId"),
                                                QVariant::fromValue(range->GetTagPlaybackTagId()),
                                                QVariant::fromValue(tagId)));
    auto* playback = dynamic_cast<IMediaPlayback*>(item);
    // Choosing a tag starts playback; a null id changes the range but leaves the play state as it
    // was.
    if (!tagId.isNull() && playback)
        playback->Play();
    // Comes after Play(), so that the bar shows the state the item ends up in.
    SetPlaybackControlsStateFromItem(playback);
}
