#include "app/compare/MediaComparisonWindow.h"

#include "app/TessaryApplication.h"
#include "app/board/window/BoardWindow.h"
#include "app/canvas/Canvas.h"
#include "app/compare/VideoFrameSource.h"
#include "app/identifiers/LastUsedValue.h"
#include "app/shell/events/PausePlaybackEvent.h"
#include "framework/compare/ComparisonController.h"
#include "framework/settings/SettingsKeys.h"
#include "framework/settings/UserPreferences.h"

#include <QCoreApplication>

namespace compare {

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
        connect(preferences, &hx::ui::UserPreferences::settingChanged, this,
                [this](const QString& category, const QString& key, const QVariant& value) {
                    if (category == Settings::Categories::APPEARANCE && key == Settings::Appearance::SEEK_SLIDER_SIZE)
                        SetSeekSliderPreferredSize(static_cast<hx::ui::EUIElementSize>(value.toInt()));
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
    return hx::compare::MediaComparisonWindow::CreateSource(path, kind);
}

void MediaComparisonWindow::ApplySeekSliderSize()
{
    auto size = hx::ui::EUIElementSize::Small;
    if (const auto preferences = hx::ui::UserPreferences::Get()) {
        const QVariant value = preferences->GetSettingValue(Settings::Categories::APPEARANCE,
                                                            Settings::Appearance::SEEK_SLIDER_SIZE, false);
        if (value.isValid())
            size = static_cast<hx::ui::EUIElementSize>(value.toInt());
    }
    SetSeekSliderPreferredSize(size);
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
    // Synchronously, so the board is quiet before the comparison clock runs.
    PausePlaybackEvent pause({});
    pause.SetPauseAll(true);
    QCoreApplication::sendEvent(canvas, &pause);
}

} // namespace compare
