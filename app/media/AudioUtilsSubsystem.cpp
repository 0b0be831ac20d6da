/*
 * Answers a waveform request from the first source that has it: memory, a cache file, or a decode
 * in the background. Requests for a key that is being decoded join that decode's list of waiters,
 * so one decode answers them all. The background part works on copied strings and static
 * functions, and the answer checks a QPointer before it touches the caches, so neither needs the
 * service to be alive.
 */
#include "app/media/AudioUtilsSubsystem.h"

#include "app/media/av/AvModule.h"
#include "app/media/jobs/JobCallbacks.h"
#include "app/projects/Project.h"
#include "framework/async/Background.h"
#include "framework/fileutils/AtomicFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>

#include <utility>

namespace {

// A cache file is a 32-bit count and that many doubles, little-endian.
constexpr quint32 kMaxStoredWaveformValues = 100'000;

} // namespace

void AudioUtilsSubsystem::Deinitialize()
{
    ClearCache();
    ProjectSubsystem::Deinitialize();
}

void AudioUtilsSubsystem::OnProjectClosing()
{
    ClearCache();
}

void AudioUtilsSubsystem::OnProjectChanged()
{
    ClearCache();
}

void AudioUtilsSubsystem::ClearCache()
{
    m_cache.clear();
    // The decodes that run still answer their requests; a new request starts its own.
    m_decoding.clear();
}

void AudioUtilsSubsystem::GetWaveform(const QString& path, double durationSecs,
                                      std::function<void(QList<float>)> onReady, std::function<void(QString)> onError,
                                      const QString& cacheDir)
{
    if (path.isEmpty() || durationSecs <= 0)
        return mediajob::Notify(onError, tr("Invalid file path or duration"));

    const QString key = MakeCacheKey(path, durationSecs);
    if (m_cache.contains(key))
        return onReady(m_cache.value(key).samples);

    // Settled now: by the time a decode ends, another project may be the current one.
    const QString cacheFile = QDir(cacheDir.isEmpty() ? GetWaveformCacheDir() : cacheDir).filePath(key + ".wfm");
    if (const QList<float> stored = ReadCacheFile(cacheFile); !stored.isEmpty()) {
        m_cache.insert(key, {stored});
        return onReady(stored);
    }

    // The list is the one the running decode's answer holds, so a request appended here is
    // answered with it. Only the first request's cache file is written, whatever folder the later
    // ones named.
    if (const std::shared_ptr<Waiters> running = m_decoding.value(key)) {
        running->append({std::move(onReady), std::move(onError)});
        return;
    }
    const auto waiters = std::make_shared<Waiters>(Waiters{{std::move(onReady), std::move(onError)}});
    m_decoding.insert(key, waiters);

    const auto decode = [path, cacheFile] {
        QList<float> samples = DecodeWaveformSync(path);
        if (!samples.isEmpty())
            WriteCacheFile(cacheFile, samples);
        return samples;
    };
    const auto answer = [service = QPointer<AudioUtilsSubsystem>(this), key, waiters](const QList<float>& samples) {
        // After ClearCache() a second decode for the same key may be running with a list of its
        // own. Comparing the lists keeps the older answer from removing the newer one's entry.
        if (service && service->m_decoding.value(key) == waiters)
            service->m_decoding.remove(key);
        // Stored before the waiters are called, so that a callback asking for the same file again
        // is answered from memory. A failed decode is not stored, and the next request tries
        // again.
        if (service && !samples.isEmpty())
            service->m_cache.insert(key, {samples});
        // A callback may ask again, or end the service.
        for (const Waiter& waiter : std::exchange(*waiters, {})) {
            if (samples.isEmpty())
                mediajob::Notify(waiter.onError, tr("Failed to decode waveform"));
            else
                waiter.onReady(samples);
        }
    };
    hx::RunInBackground(qApp, decode, answer);
}

QList<float> AudioUtilsSubsystem::DecodeWaveformSync(const QString& path)
{
    // Without the module the list is empty, which GetWaveform() reports as a failed decode.
    const av::Module* module = av::LoadModule();
    return module ? module->Waveform(path, kWaveformBuckets) : QList<float>();
}

std::optional<bool> AudioUtilsSubsystem::HasSoundTrack(const QString& path)
{
    const av::Module* module = av::LoadModule();
    return module ? module->HasAudioStream(path) : std::nullopt;
}

QList<float> AudioUtilsSubsystem::ReadCacheFile(const QString& cacheFile)
{
    QFile file(cacheFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QDataStream stream(&file);
    stream.setByteOrder(QDataStream::LittleEndian);
    quint32 count = 0;
    stream >> count;
    // Checked before the list is allocated: a damaged header could otherwise ask for up to
    // 4,294,967,295 values.
    if (count > kMaxStoredWaveformValues)
        return {};
    QList<float> samples(count);
    for (float& sample : samples) {
        stream >> sample;
        // Also false for NaN.
        if (!(sample >= 0 && sample <= 1))
            return {};
    }
    // In a file cut short the missing values read as 0, which passes the range check above; only
    // the stream's status gives it away.
    return stream.status() == QDataStream::Ok ? samples : QList<float>();
}

void AudioUtilsSubsystem::WriteCacheFile(const QString& cacheFile, const QList<float>& samples)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // Byte order and precision must match ReadCacheFile(). At QDataStream's default precision a
    // float takes 8 bytes, so 60 samples make 4 + 60 * 8 = 484 bytes.
    stream.setByteOrder(QDataStream::LittleEndian);
    stream << quint32(samples.size());
    for (const float sample : samples)
        stream << sample;
    (void)hx::fileutils::WriteFileAtomically(cacheFile, bytes);
}

QString AudioUtilsSubsystem::MakeCacheKey(const QString& path, double durationSecs)
{
    // Three decimals make 2.5 and 2.5004 seconds share a key, both as "2.500". The hash turns the
    // text, path separators included, into 64 hex digits that can serve as a file name.
    const QFileInfo file(path);
    const QString text = path + ':' + QString::number(durationSecs, 'f', 3) + ':' + QString::number(file.size()) + ':' +
                         QString::number(file.lastModified().toMSecsSinceEpoch());
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString AudioUtilsSubsystem::GetWaveformCacheDir()
{
    // The user's cache rather than the project's content folder: a waveform can always be decoded again, and one kept
    // among the content stayed there after its sound left the board.
    QString folder =
        QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).absoluteFilePath("audio_waveforms");
    QDir().mkpath(folder);
    return folder;
}
