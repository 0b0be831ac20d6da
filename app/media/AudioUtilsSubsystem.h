#pragma once

#include "app/shell/subsystems/ProjectSubsystem.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

/// A project's audio service: coarse waveforms, kept in memory and in small files beside the media. GUI thread only,
/// except for DecodeWaveformSync().
class AudioUtilsSubsystem : public ProjectSubsystem
{
    Q_OBJECT

public:
    static constexpr int kWaveformBuckets = 60;

    using ProjectSubsystem::ProjectSubsystem;

    QString GetSubsystemName() const override { return QStringLiteral("AudioUtilsSubsystem"); }
    void Deinitialize() override;
    void OnProjectClosing() override;
    /// Forgets what it knows of files; the work it was given goes on.
    void OnProjectChanged() override;

    /// The loudness, 0 to 1, of each equal part of the clip. The duration only enters the cache key.
    /// A cached waveform and an invalid argument answer before this returns; a decode answers later, even if the
    /// service is gone by then, and answers every request for the same file that came while it ran. `onError` may be
    /// empty. The cache file is in `cacheDir`, else in GetWaveformCacheDir().
    void GetWaveform(const QString& path, double durationSecs, std::function<void(QList<float>)> onReady,
                     std::function<void(QString)> onError = {}, const QString& cacheDir = {});
    /// The cache files stay.
    void ClearCache();

    /// Empty when the file cannot be opened as audio.
    static QList<float> DecodeWaveformSync(const QString& path);
    /// Whether the file holds a sound track; nothing when that cannot be told, as when the file cannot be read. Blocks
    /// for as long as reading the file's header takes.
    static std::optional<bool> HasSoundTrack(const QString& path);

    /// Also of the file's size and modification time, so that a file rewritten at the same length is decoded again.
    static QString MakeCacheKey(const QString& path, double durationSecs);
    /// Empty when the file is missing or damaged, or holds a value that no decode gives.
    static QList<float> ReadCacheFile(const QString& cacheFile);
    /// A failure only costs another decode in the next run.
    static void WriteCacheFile(const QString& cacheFile, const QList<float>& samples);
    /// In the user's cache, shared by every project. Created when missing.
    static QString GetWaveformCacheDir();

private:
    struct CachedWaveform {
        QList<float> samples;
    };
    struct Waiter {
        std::function<void(QList<float>)> onReady;
        std::function<void(QString)> onError;
    };
    using Waiters = QList<Waiter>;

    QHash<QString, CachedWaveform> m_cache;
    /// The requests that wait for each decode that runs, by key.
    QHash<QString, std::shared_ptr<Waiters>> m_decoding;
};
