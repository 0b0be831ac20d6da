/*
 * Joins the framework's comparison window to the application around it. The constructor hands the
 * base its settings callbacks, applies the slider size once and then follows changes by signal.
 * When the controller reports that playback started, PauseBoardPlayback goes from the application
 * to its main window and on to the active canvas, giving up quietly where one is absent.
 */
#include "app/compare/MediaComparisonWindow.h"

#include "app/TessaryApplication.h"
#include "app/board/window/BoardWindow.h"
#include "app/canvas/Canvas.h"
#include "app/canvas/editing/PropertyChanges.h"
#include "app/compare/VideoFrameSource.h"
#include "app/identifiers/LastUsedValue.h"
#include "app/items/BaseRectItem.h"
#include "app/items/interfaces/IMediaPlayback.h"
#include "app/items/media/audio/AudioItem.h"
#include "app/items/media/video/VideoItem.h"
#include "app/shell/events/PausePlaybackEvent.h"
#include "framework/compare/ComparisonController.h"
#include "framework/settings/SettingsKeys.h"
#include "framework/settings/UserPreferences.h"

#include <QCoreApplication>

namespace compare {

namespace {

/// The preferences file holds the size by its name, a change may come as its number; `Small` for anything else.
hx::ui::EUIElementSize SeekSliderSize(QVariant value)
{
    // `value` is taken by copy because convert() rewrites it in place; a failed conversion falls
    // through to `Small`.
    return value.isValid() && value.convert(QMetaType::fromType<hx::ui::EUIElementSize>())
               ? value.value<hx::ui::EUIElementSize>()
               : hx::ui::EUIElementSize::Small;
}

} // namespace

MediaComparisonWindow::MediaComparisonWindow(QWidget* parent)
    : hx::compare::MediaComparisonWindow(parent)
{
    SetSettingsStore(
        [](const QString& key, const QVariant& fallback) {
            return LastUsedValue::GetLastUsedValueFromSettings(key, fallback);
        },
        [](const QString& key, const QVariant& value) { LastUsedValue::StoreLastUsedValueToSettings(key, value); });
    ApplySeekSliderSize();
    if (auto preferences = hx::ui::UserPreferences::Get()) {
        // Passing `this` as context ends the connection with the window; the lambda would
        // otherwise outlive the object it captures.
        connect(preferences, &hx::ui::UserPreferences::settingChanged, this,
                [this](const QString& category, const QString& key, const QVariant& value) {
                    // The signal carries changes of other settings too, so both category and key
                    // have to match.
                    if (category == Settings::Categories::APPEARANCE && key == Settings::Appearance::SEEK_SLIDER_SIZE)
                        SetSeekSliderPreferredSize(SeekSliderSize(value));
                });
    }
    if (Controller()) {
        connect(Controller(), &hx::compare::ComparisonController::PlaybackStarted, this,
                &MediaComparisonWindow::PauseBoardPlayback);
    }
}

MediaComparisonWindow* MediaComparisonWindow::Open(const QString& pathA, const QString& pathB, QWidget* parent)
{
    auto* window = new MediaComparisonWindow(parent);
    return ShowNew(window, pathA, pathB) ? window : nullptr;
}

hx::compare::MediaFrameSource* MediaComparisonWindow::CreateSource(const QString& path, hx::compare::MediaKind kind)
{
    if (kind == hx::compare::MediaKind::Video)
        return new hx::compare::VideoFrameSource(path);
    // The qualified name calls the base version; unqualified, the call would come back here
    // without end.
    return hx::compare::MediaComparisonWindow::CreateSource(path, kind);
}

void MediaComparisonWindow::ApplySeekSliderSize()
{
    QVariant value;
    if (const auto preferences = hx::ui::UserPreferences::Get())
        value = preferences->GetSettingValue(Settings::Categories::APPEARANCE, Settings::Appearance::SEEK_SLIDER_SIZE,
                                             false);
    // Without preferences `value` is still an invalid QVariant, which gives `Small`.
    SetSeekSliderPreferredSize(SeekSliderSize(value));
}

void MediaComparisonWindow::PauseBoardPlayback()
{
    TessaryApplication* application = TessaryApplication::Get();
    if (!application)
        return;
    auto* board = qobject_cast<BoardWindow*>(application->GetMainWindow());
    if (!board)
        return;
    Canvas* canvas = board->GetActiveCanvas();
    if (!canvas)
        return;
    // The pause is a step, as the play toggle's is: the record tells where each item stopped, and an undo plays on.
    PropertyChanges changes;
    // A read-only canvas skips just the recording; the pause event below is sent to it all the
    // same.
    if (!canvas->IsReadOnly()) {
        for (const BaseRectItem* item : canvas->GetCanvasItems<BaseRectItem>(false)) {
            const auto* media = dynamic_cast<const IMediaPlayback*>(item);
            // The event pauses videos and sounds; a GIF plays on.
            const bool pausable = qobject_cast<const VideoItem*>(item) || qobject_cast<const AudioItem*>(item);
            // Has to be read before the event goes out, since afterwards nothing would still count
            // as playing. Items already stopped get no entry, so an undo does not start them.
            if (pausable && media && media->IsPlaying())
                changes.Set(*item, "playing", false);
        }
    }
    // Synchronously, so the board is quiet before the comparison clock runs.
    PausePlaybackEvent pause({});
    pause.SetPauseAll(true);
    QCoreApplication::sendEvent(canvas, &pause);
    // Comes after the event, when the items have stopped, so that the step can hold their final
    // positions.
    changes.Push(canvas);
}

} // namespace compare
