#include "app/board/canvas/BoardCanvas.h"
#include "app/board/canvas/media/MediaCommandSupport.h"
#include "app/canvas/editing/PropertyChanges.h"
#include "app/identifiers/Settings.h"
#include "app/items/interfaces/IFileItem.h"
#include "app/items/media/GifItem.h"
#include "app/items/media/audio/AudioItem.h"
#include "app/items/media/video/VideoItem.h"
#include "app/items/undo/BatchSetCurrentFrameCommand.h"
#include "app/properties/PropertiesWidget.h"
#include "app/shell/events/PausePlaybackEvent.h"
#include "framework/settings/UserPreferences.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace {

constexpr float kVolumeStep = 0.1f;

enum class MediaClass { None, Video, Audio, Gif };

struct MediaEntry {
    BaseRectItem* item;
    IMediaPlayback* playback;
    MediaClass mediaClass;
    bool selected;
};

MediaClass GetMediaClass(const BaseRectItem* item)
{
    switch (item->type()) {
    case itemtype::kVideo:
        return MediaClass::Video;
    case itemtype::kAudio:
        return MediaClass::Audio;
    case itemtype::kGif:
        return MediaClass::Gif;
    default:
        return MediaClass::None;
    }
}

/// Topmost first.
QList<MediaEntry> PlayableItems(const Canvas& canvas, bool selectedOnly)
{
    QList<MediaEntry> entries;
    for (BaseRectItem* item : canvas.GetCanvasItems<BaseRectItem>(selectedOnly)) {
        if (const MediaClass mediaClass = GetMediaClass(item); mediaClass != MediaClass::None)
            entries.append({item, dynamic_cast<IMediaPlayback*>(item), mediaClass, item->isSelected()});
    }
    return entries;
}

/// The classes of which only one item may play at a time.
QList<MediaClass> ExclusiveMediaClasses()
{
    using namespace Settings;
    QList<MediaClass> classes;
    if (hx::ui::PreferenceOr(Categories::PERFORMANCE, Performance::PLAY_ONE_VIDEO_AT_A_TIME, false))
        classes.append(MediaClass::Video);
    if (hx::ui::PreferenceOr(Categories::PERFORMANCE, Performance::PLAY_ONE_AUDIO_AT_A_TIME, false))
        classes.append(MediaClass::Audio);
    return classes;
}

/// A file that is gone or cannot be read would take the one place to play, and never use it; asked to play, its item
/// fails at once, and the step that asked would change nothing.
bool CanPlay(const MediaEntry& entry)
{
    if (const auto* file = dynamic_cast<const IFileItem*>(entry.item); file && file->IsFileMissing())
        return false;
    if (const auto* video = qobject_cast<const VideoItem*>(entry.item))
        return !video->IsUnreadable();
    if (const auto* audio = qobject_cast<const AudioItem*>(entry.item))
        return !audio->IsUnreadable();
    const auto* gif = qobject_cast<const GifItem*>(entry.item);
    return !gif || !gif->IsUnreadable();
}

/// Whether each entry of the board should play once `play` has been asked of the selection: what is not selected keeps
/// its state unless it is of a class of which only one may play.
QList<std::pair<MediaEntry, bool>> PlanPlayback(const Canvas& canvas, bool play)
{
    const QList<MediaClass> exclusive = play ? ExclusiveMediaClasses() : QList<MediaClass>();
    QList<MediaClass> taken;
    QList<std::pair<MediaEntry, bool>> plan;
    for (const MediaEntry& entry : PlayableItems(canvas, false)) {
        const bool isExclusive = exclusive.contains(entry.mediaClass);
        if (!entry.selected && !isExclusive)
            continue;
        const bool wanted = play && entry.selected && !taken.contains(entry.mediaClass) && CanPlay(entry);
        if (wanted && isExclusive)
            taken.append(entry.mediaClass);
        plan.append({entry, wanted});
    }
    return plan;
}

QList<MediaEntry> SelectedItemsWithSound(const Canvas& canvas)
{
    QList<MediaEntry> entries = PlayableItems(canvas, true);
    entries.removeIf([](const MediaEntry& entry) { return !entry.item->HasAttribute(QStringLiteral("volume")); });
    return entries;
}

bool IsEntryMuted(const MediaEntry& entry)
{
    return entry.playback->IsMuted();
}

/// Takes each selected item to the frame that `target` names, or to its nearest. The items that are there already
/// are left out, so that a seek where nothing moves leaves no step.
void MoveSelectionToFrames(Canvas* canvas, const std::function<qint64(const IMediaPlayback&)>& target)
{
    BatchSetCurrentFrameCommand::Frames oldFrames;
    BatchSetCurrentFrameCommand::Frames newFrames;
    for (const BaseRectItem* item : SelectedItemsOf<BaseRectItem>(*canvas)) {
        const auto* media = dynamic_cast<const IMediaPlayback*>(item);
        if (!media || !media->IsSeekable() || media->GetNumFrames() <= 0)
            continue;
        const int frame = int(std::clamp<qint64>(target(*media), 0, media->GetNumFrames() - 1));
        if (frame == media->GetCurrentFrame())
            continue;
        oldFrames.insert(item->GetUID(), media->GetCurrentFrame());
        newFrames.insert(item->GetUID(), frame);
    }
    if (!newFrames.isEmpty())
        canvas->PushCommand(new BatchSetCurrentFrameCommand(canvas, oldFrames, newFrames));
}

} // namespace

void BoardCanvas::ConnectPropertiesPanel()
{
    const PropertiesWidget* panel = GetPropertiesWidget();
    connect(panel, &PropertiesWidget::nextFrameRequested, this, &BoardCanvas::OnGoToNextFrame);
    connect(panel, &PropertiesWidget::previousFrameRequested, this, &BoardCanvas::OnGoToPreviousFrame);
    connect(panel, &PropertiesWidget::wheelStepRequested, this, &BoardCanvas::OnWheelStepFrames);
    connect(panel, &PropertiesWidget::goToStartRequested, this, &BoardCanvas::OnGoToStart);
    connect(panel, &PropertiesWidget::goToEndRequested, this, &BoardCanvas::OnGoToEnd);
    connect(panel, &PropertiesWidget::playbackStateRequested, this, &BoardCanvas::OnPlaybackStateRequested);
    connect(panel, &PropertiesWidget::jumpBackward10Requested, this, &BoardCanvas::OnJumpBack10Frames);
    connect(panel, &PropertiesWidget::jumpForward10Requested, this, &BoardCanvas::OnJumpForward10Frames);
}

void BoardCanvas::OnGoToNextFrame()
{
    MoveSelectionToFrames(this, &IMediaPlayback::GetNextFrame);
}

void BoardCanvas::OnGoToPreviousFrame()
{
    MoveSelectionToFrames(this, &IMediaPlayback::GetPreviousFrame);
}

void BoardCanvas::OnGoToStart()
{
    MoveSelectionToFrames(this, [](const IMediaPlayback&) { return 0; });
}

void BoardCanvas::OnGoToEnd()
{
    MoveSelectionToFrames(this, [](const IMediaPlayback& media) { return media.GetNumFrames() - 1; });
}

void BoardCanvas::OnJumpBack10Frames()
{
    MoveSelectionToFrames(
        this, [](const IMediaPlayback& media) { return qint64(media.GetCurrentFrame()) - media.LongJumpNumFrames(); });
}

void BoardCanvas::OnJumpForward10Frames()
{
    MoveSelectionToFrames(
        this, [](const IMediaPlayback& media) { return qint64(media.GetCurrentFrame()) + media.LongJumpNumFrames(); });
}

void BoardCanvas::OnWheelStepFrames(int steps)
{
    if (steps == 0)
        return;
    const auto target = [steps](const IMediaPlayback& media) {
        return media.GetCurrentFrame() + qint64(steps) * media.WheelJumpNumFrames();
    };
    MoveSelectionToFrames(this, target);
}

void BoardCanvas::OnGoToTime(qint64 ms)
{
    PropertyChanges changes;
    for (const VideoItem* video : SelectedItemsOf<VideoItem>(*this)) {
        if (video->IsSeekable())
            changes.Set(*video, "positionMs", std::max<qint64>(ms, 0));
    }
    changes.Push(this, tr("Go to time"));
}

void BoardCanvas::OnTogglePlayPause()
{
    if (PlayableItems(*this, true).isEmpty())
        return;
    // Asked only of the items that play would start: where one video plays at a time, the other selected ones never
    // do, and the toggle would never pause.
    const QList<std::pair<MediaEntry, bool>> plan = PlanPlayback(*this, true);
    SetMediaPlayback(std::ranges::any_of(plan, [](const auto& step) {
        const auto& [entry, wanted] = step;
        return wanted && !entry.playback->IsPlaying();
    }));
}

void BoardCanvas::SetMediaPlayback(bool play)
{
    PropertyChanges changes;
    QSet<QUuid> paused;
    for (const auto& [entry, wanted] : PlanPlayback(*this, play)) {
        if (wanted == entry.playback->IsPlaying())
            continue;
        changes.Set(*entry.item, "playing", wanted);
        if (!wanted)
            paused.insert(entry.item->GetUID());
    }

    // Ahead of the command, so that videos note where they stopped.
    if (!paused.isEmpty()) {
        PausePlaybackEvent pause(paused);
        QCoreApplication::sendEvent(this, &pause);
    }
    changes.Push(this);
    if (const QList<MediaEntry> selected = PlayableItems(*this, true); !changes.IsEmpty() && !selected.isEmpty())
        SetPlaybackStateFromItem(selected.first().playback);
}

void BoardCanvas::OnToggleMuted()
{
    const QList<MediaEntry> entries = SelectedItemsWithSound(*this);
    const bool mute = !std::ranges::all_of(entries, IsEntryMuted);
    PropertyChanges changes;
    for (const MediaEntry& entry : entries)
        changes.Set(*entry.item, "muted", mute);
    changes.Push(this);
    if (!entries.isEmpty())
        SetPlaybackStateFromItem(entries.last().playback);
}

void BoardCanvas::OnAddVolume()
{
    ChangeVolume(kVolumeStep);
}

void BoardCanvas::OnReduceVolume()
{
    ChangeVolume(-kVolumeStep);
}

void BoardCanvas::ChangeVolume(float delta)
{
    PropertyChanges changes;
    const QList<MediaEntry> entries = SelectedItemsWithSound(*this);
    for (const MediaEntry& entry : entries) {
        changes.Set(*entry.item, "volume", std::clamp(entry.playback->GetVolume() + delta, 0.0f, 1.0f));
        // Turning the volume either way is meant to be heard: what was muted sounds again, in the same step, while
        // what was playing keeps playing. With nothing to change, the step drops itself and the history is kept.
        if (entry.playback->IsMuted())
            changes.Set(*entry.item, "muted", false);
    }
    changes.Push(this);
    if (!entries.isEmpty())
        SetPlaybackStateFromItem(entries.last().playback);
}

bool BoardCanvas::event(QEvent* event)
{
    if (event->type() == PausePlaybackEvent::type())
        PauseMedia(*static_cast<PausePlaybackEvent*>(event));
    return Canvas::event(event);
}

void BoardCanvas::PauseMedia(const PausePlaybackEvent& request)
{
    for (const MediaEntry& entry : PlayableItems(*this, false)) {
        const bool named = request.ShouldPauseAll() || request.items().contains(entry.item->GetUID());
        if (!named || !entry.playback->IsPlaying())
            continue;
        if (auto* video = qobject_cast<VideoItem*>(entry.item)) {
            video->BeforePausePlaybackEvent();
            video->Pause();
            video->AfterPausePlaybackEvent();
        } else if (entry.mediaClass == MediaClass::Audio) {
            entry.playback->Pause();
        }
    }
}
