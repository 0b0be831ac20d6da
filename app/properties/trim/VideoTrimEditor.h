#pragma once

#include "app/board/canvas/media/TrimExportMode.h"
#include "framework/ui/components/containers/PanelWithHeader.h"
#include "framework/ui/widgets/media/PlaybackControls.h"

#include <memory>

class Canvas;

namespace hx::media {
class VideoFrame;
}

/// The floating, application-modal panel in which the user cuts a range out of a video file: it plays the video,
/// loops inside the range, steps frame by frame, shows thumbnails along a zoomable timeline, and asks how the range is
/// exported. The trim handles stand on frame boundaries, so the range is a whole number of frames.
///
/// It writes no file: Commit emits finished() and closes the panel, which deletes it. Closing it any other way emits
/// nothing.
class VideoTrimEditor : public hx::ui::components::PanelWithHeader
{
    Q_OBJECT

public:
    /// The index of the choice in the export drop-down.
    using ExportMode = ETrimExportMode;

    explicit VideoTrimEditor(QWidget* parent = nullptr);
    ~VideoTrimEditor() override;

    /// Only the first call counts.
    void SetCanvas(Canvas* canvas);
    /// Opens on the frame shown at `startMs`, or at the start for a negative time. A frame's start rounded to whole
    /// milliseconds, as a video item tells its place, gives that frame. A start before the end handle also becomes the
    /// start of the range.
    void SetVideoPath(const QString& path, qint64 startMs);
    /// A volume of exactly 0 also shows the playback bar as muted.
    void SetVolume(float volume);
    void SetNormalizedSeekPosition(double position);
    hx::ui::widgets::PlaybackControls* GetPlaybackControls() const;

    // The loop range in milliseconds; an end of 0 or less means no loop yet.
    void SetLoopRange(qint64 start, qint64 end);
    void SetLoopStart(qint64 start);
    void SetLoopEnd(qint64 end);
    void EnableLooping(bool enabled);

signals:
    /// `frameCount` is meant for ExportMode::Images, but comes with every mode.
    void finished(QString videoFilePath, qint64 start_ms, qint64 end_ms, int targetWidth,
                  VideoTrimEditor::ExportMode mode, int frameCount);

public slots:
    void OnPlaybackStateChanged(hx::ui::widgets::PlaybackControls::PlaybackState newState);
    void OnPrevFrameClicked();
    void OnNextFrameClicked();
    void OnGoToStartClicked();
    void OnGoToEndClicked();
    void OnSetPlaybackSpeed(float speed);
    void OnVideoFrameChanged(const hx::media::VideoFrame& frame);
    void OnTrimRangeChanged(double start, double end);
    void OnComit();
    void OnExportModeChanged(int index);

    void SetStartTrimTimeToPlaybackPosition();
    void SetEndTrimTimeToPlaybackPosition();
    void UpdateTimecodeDisplay();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Translate();
    void BuildHeader();
    void BuildBody();
    void ReadShortcuts();
    void ConnectControls();
    void OnPositionChanged(qint64 position);
    void OnSeekSliderMoved();
    void OnMediaStatusChanged();

    struct Self;
    std::unique_ptr<Self> m_self;
};
