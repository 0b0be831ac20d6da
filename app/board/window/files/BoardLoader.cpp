#include "app/board/window/files/BoardLoader.h"

#include "app/board/window/files/BoardFile.h"
#include "app/projects/JsonFile.h"
#include "app/shell/services/BoardMigration.h"
#include "framework/async/Background.h"
#include "framework/fileutils/FileUtils.h"

#include <QFile>
#include <QJsonDocument>

#include <future>

BoardLoader::Result BoardLoader::Read(const QString& path, int currentVersion)
{
    const auto failure = [](const QString& error) { return Result{false, error, {}}; };

    // What cut-off saves left beside the file stays: a board opened read-only leaves its folder as it is. The window
    // removes it once the board is writable.
    bool tooLarge = false;
    const std::optional<QByteArray> text = hx::fileutils::ReadWholeFile(path, kMaxJsonFileBytes, &tooLarge);
    if (!text) {
        qDebug("Failed to open file");
        return failure(tooLarge ? tr("The board file is too large to open.") : tr("Could not open the board file."));
    }
    QJsonParseError parseError;
    const QJsonDocument parsed = QJsonDocument::fromJson(*text, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        qDebug("Failed to parse file");
        return failure(tr("Could not parse the board file: %1").arg(parseError.errorString()));
    }
    if (!parsed.isObject())
        return failure(tr("The board file does not contain an object."));

    QJsonObject document = parsed.object();
    if (!document.value(boardfile::kBoardKey).isObject())
        return failure(tr("The board file does not contain a board."));
    const int version = boardfile::StoredVersion(document.value(boardfile::kVersionKey));
    if (version < currentVersion) {
        qDebug("Apply file upgrade");
        RunMigrations(document, version, currentVersion);
    }
    return {true, {}, document.value(boardfile::kBoardKey).toObject(), version};
}

BoardLoader::Result BoardLoader::ReadAside(const QString& path, int currentVersion)
{
    // A thread of its own rather than one of a pool, which may run the work on the waiting thread.
    return std::async(std::launch::async, [&] { return Read(path, currentVersion); }).get();
}

void BoardLoader::Start(const QString& path, int currentVersion, std::function<void(const Result&)> done)
{
    hx::RunInBackground(
        this, [path, currentVersion] { return Read(path, currentVersion); },
        [this, generation = ++m_generation, done = std::move(done)](const Result& result) {
            if (generation == m_generation && done)
                done(result);
        });
}
