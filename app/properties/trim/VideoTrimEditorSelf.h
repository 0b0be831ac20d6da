#pragma once

// The fields of VideoTrimEditor, shared by its source files.

#include "app/media/VideoInfo.h"
#include "app/properties/trim/TrimFrames.h"
#include "app/properties/trim/VideoTrimEditor.h"
#include "framework/media/VideoFrame.h"

#include <QImage>
#include <QKeySequence>
#include <QPointer>
#include <QWidget>

class QLabel;
class QSpinBox;
class QTimer;

namespace hx::media {
class AudioOutput;
class MediaPlayer;
class VideoSink;
} // namespace hx::media

namespace hx::ui::components {
class Button;
class Dropdown;
class IconButton;
} // namespace hx::ui::components

namespace hx::ui::widgets {
class SeekSlider;
class TimecodeEdit;
class VideoTrimTimeline;
} // namespace hx::ui::widgets

/// Shows the player's current frame on black, with its aspect ratio kept.
class VideoViewportWidget : public QWidget
{
public:
    explicit VideoViewportWidget(QWidget* parent);

    hx::media::VideoFrame frame;
    /// Drawn in place of `frame` when set: a frame decoded here, for a player that cannot seek.
    QImage still;
    hx::media::FramePaintOptions paintOptions{Qt::transparent, Qt::KeepAspectRatio};
    /// The clockwise turn that stands the file's frames upright, as the file stores them.
    int uprightTurn = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
};

struct VideoTrimEditor::Self {
    explicit Self(VideoTrimEditor* owner)
        : editor(owner)
    {
    }

    // Time. Positions and trims are fractions of the player's duration, times are milliseconds.

    bool HasDuration() const;
    /// The player's, or the file's own where the media back end reads none, as some do for a WebM.
    qint64 Duration() const;
    /// Whether the player can be sent to a position: it cannot beyond the duration that it knows.
    bool PlayerSeeks() const;
    /// From the medium, or 30 when it gives none.
    double FrameRate() const;
    /// The frame in the viewport, or the one at the playback position before any has arrived.
    qint64 ShownFrame() const;
    qint64 LastFrame() const;
    trimframes::FrameRange TrimFrames() const;
    qint64 AbsStartTrimTime() const;
    qint64 AbsEndTrimTime() const;
    /// The playback position moved to the nearest frame boundary, normalised.
    double GetNormalizedPlaybackTime() const;
    trimframes::EHandle DraggedHandle() const;

    // Moving the player

    /// To the frame shown at `ms`.
    void SeekToMs(qint64 ms);
    /// To the first frame of a range that a cut at `ms` starts.
    void SeekToCut(qint64 ms);
    /// To where the picture of `frame` shows, whether playing or paused.
    void SeekToFrame(qint64 frame);
    void JumpToPreviousFrame();
    void JumpToNextFrame();
    /// To the first and the last frame of the range.
    void GoToStart();
    void GoToEnd();
    void CheckPositionForLooping(qint64 position);

    // Loading
    void ApplyLoadedMedia();
    /// What the file says of itself, which stands in for what the player does not know.
    void AdoptVideoInfo(const VideoInfo& info);
    /// Offers the width of the upright picture, which exports are made at.
    void OfferVideoWidth();
    /// Shows `frame` decoded from the file, for a player that cannot seek to it.
    void ShowDecodedFrame(qint64 frame);

    void RenderThumbnails();

    VideoTrimEditor* const editor;

    bool startHandleActive = false;
    bool looping = false;
    qint64 loopStart = 0;
    qint64 loopEnd = -1;
    QString videoPath;
    qint64 fileDurationMs = 0;
    double fileFrameRate = 0;
    bool mediaApplied = false;
    /// Counts decodes of ShowDecodedFrame(), so that a slow old one cannot replace the frame of a newer one.
    int decodedFrameRequest = 0;
    QPointer<Canvas> canvas;
    hx::ui::widgets::VideoTrimTimeline* timeline = nullptr;
    hx::ui::widgets::SeekSlider* seekSlider = nullptr;
    hx::media::VideoSink* videoSink = nullptr;
    hx::media::MediaPlayer* player = nullptr;
    hx::media::AudioOutput* audioOutput = nullptr;
    hx::ui::widgets::PlaybackControls* playbackControls = nullptr;
    VideoViewportWidget* viewport = nullptr;
    hx::ui::components::Button* commitButton = nullptr;
    hx::ui::components::IconButton* trimStartButton = nullptr;
    hx::ui::components::IconButton* trimEndButton = nullptr;
    QSpinBox* widthSpinBox = nullptr;
    hx::ui::components::Dropdown* exportModeDropdown = nullptr;
    QSpinBox* frameCountSpinBox = nullptr;
    QWidget* frameCountGroup = nullptr;
    hx::ui::components::Button* originalWidthButton = nullptr;
    hx::ui::components::Button* halfWidthButton = nullptr;
    hx::ui::components::Button* quarterWidthButton = nullptr;
    int videoWidth = 1920;
    int probedWidth = 0; ///< Upright.
    QTimer* thumbnailTimer = nullptr;
    QLabel* timecodeLabel = nullptr;
    QLabel* targetWidthLabel = nullptr;
    QLabel* frameCountLabel = nullptr;
    QLabel* jumpToLabel = nullptr;
    hx::ui::widgets::TimecodeEdit* timecodeEdit = nullptr;
    quint8 thumbnailCount = 6;
    /// Where to open once the media is loaded, in milliseconds; negative for none.
    qint64 pendingStartMs = -1;
    /// The frame in the viewport, or the one asked for since; negative before the first.
    qint64 currentFrame = -1;
    /// The frame of the last paused seek until the player shows it. Frames of earlier seeks can still arrive, and
    /// must not count as the frame in view: a step from one of them would land elsewhere.
    qint64 seekingToFrame = -1;
    /// Keeps a snapped range from being snapped again while the timeline reports it.
    bool snappingRange = false;
    /// Counts thumbnail renders, so that a slow old one cannot replace the strip of a newer one.
    int thumbnailRender = 0;

    QKeySequence goToStartKeys;
    QKeySequence nextFrameKeys;
    QKeySequence previousFrameKeys;
    QKeySequence goToEndKeys;
    QKeySequence togglePlayPauseKeys;
    QKeySequence addVolumeKeys;
    QKeySequence reduceVolumeKeys;
};
