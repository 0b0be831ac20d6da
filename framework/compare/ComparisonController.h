#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QPair>
#include <QTimer>

namespace hx::compare {

class MediaFrameSource;

/// The shared playback clock of a comparison. Owns sources A and B, keeps one position on the time line of the
/// master source (the first animated one), maps it to a frame of each side and holds the clock while a side
/// still decodes the frame it needs. GUI thread only.
class ComparisonController : public QObject
{
    Q_OBJECT

public:
    enum class Playback { Stopped = 0, Playing = 1, Paused = 2 };
    Q_ENUM(Playback)

    explicit ComparisonController(QObject* parent = nullptr);

    /// Takes ownership of both; sources set before are deleted later. Position and state are kept.
    void SetSources(MediaFrameSource* a, MediaFrameSource* b);
    void SwapSources();

    MediaFrameSource* SourceA() const { return sourceA; }
    MediaFrameSource* SourceB() const { return sourceB; }
    MediaFrameSource* MasterSource() const;

    int FrameIndexA() const { return FrameIndexForSource(sourceA); }
    int FrameIndexB() const { return FrameIndexForSource(sourceB); }
    QImage FrameImageA() const;
    QImage FrameImageB() const;
    int FrameIndexForSource(const MediaFrameSource* source) const;
    int FrameIndexForSourceAt(const MediaFrameSource* source, int master) const;

    int MasterFrame() const { return masterFrame; }
    int MasterFrameCount() const { return masterFrameCount; }
    double MasterFps() const { return masterFps; }
    double Speed() const { return speed; }
    Playback GetPlaybackState() const { return state; }
    bool IsBuffering() const { return buffering; }
    bool CanPlay() const;

    /// The stretch of the time line that both sides hold, as fractions for the seek slider; (-1, -1) for none.
    QPair<float, float> BufferedRangeNormalized() const;

signals:
    void FramesChanged();
    void PositionChanged();
    void StateChanged();
    void BufferingChanged(bool buffering);
    void SourcesChanged();
    void PlaybackStarted();
    void SourceFailed(QString error);

public slots:
    void Play();
    void Pause();
    void TogglePlayPause();
    void Stop();
    void StepFrames(int delta);
    void SeekMasterFrame(int frame);
    void SeekNormalized(float position);
    void SetSpeed(double speed);

private:
    void OnTick();
    void FollowNewMaster();
    void RefreshTimeline();
    void UpdateFrames();
    void RestartClock();
    void SetBuffering(bool waiting);
    void Connect(MediaFrameSource* source);
    void Release(MediaFrameSource* source);

    MediaFrameSource* sourceA = nullptr;
    MediaFrameSource* sourceB = nullptr;
    QTimer tickTimer;
    QElapsedTimer clock;
    int anchorFrame = 0;
    qint64 stalledMs = 0;
    qint64 lastTickMs = 0;
    /// The master whose frames `masterFrame` counts, as of the last refresh: one of the two sources, or null.
    const MediaFrameSource* timelineMaster = nullptr;
    Playback state = Playback::Stopped;
    int masterFrame = 0;
    int masterFrameCount = 0;
    double masterFps = 24.0;
    double speed = 1.0;
    bool buffering = false;
    QImage frameImageA;
    QImage frameImageB;
    int frameIndexA = -1;
    int frameIndexB = -1;
};

/// Whether `source` can show frame `index` now or never will get it: it holds the frame, it decoded past the
/// frame (a gap in the stream's time stamps), or its stream ended before it (a stream shorter than its count).
/// Waiting on any of the latter would hold the clock for ever.
bool SourceSettledAt(const MediaFrameSource& source, int index);

} // namespace hx::compare
