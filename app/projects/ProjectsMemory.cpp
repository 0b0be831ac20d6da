/*
 * Keeps two sets of paths as small files under the application data folder: known boards, and in a
 * sub-folder the markers of forgotten project folders. Each file is named by a hash of its path,
 * so a membership test only checks that a file exists, while a listing reads the paths back from
 * the contents. Nothing is held in memory between calls.
 */
#include "app/projects/ProjectsMemory.h"

#include "app/shell/services/FastHash.h"
#include "framework/fileutils/AtomicFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace projects_memory {
namespace {

QDir GetOrCreateDataDir(const QString& relativePath)
{
    const QDir folder(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(relativePath));
    folder.mkpath(".");
    return folder;
}

QDir GetOrCreateMemoryDir()
{
    return GetOrCreateDataDir("projects_memory");
}

QDir GetOrCreateForgottenDir()
{
    return GetOrCreateDataDir("projects_memory/forgotten");
}

QString GetProjectHashedFilePath(const QString& boardFilePath)
{
    return GetOrCreateMemoryDir().filePath(QStringLiteral("%1.project").arg(FastHash(boardFilePath)));
}

QString GetForgottenMarkerFileName(const QString& folderPath)
{
    return QStringLiteral("%1.forgotten").arg(FastHash(folderPath));
}

QString ForgottenMarkerPath(const QString& folderPath)
{
    return GetOrCreateForgottenDir().filePath(GetForgottenMarkerFileName(folderPath));
}

void WritePathFile(const QString& file, const QString& path)
{
    if (QString error; !hx::fileutils::WriteFileAtomically(file, path.toUtf8(), &error))
        qWarning() << "[ProjectsMemory] Could not remember" << path << error;
}

QFileInfoList ListKnownFiles()
{
    // Files only, which keeps the sub-folder of forgotten markers out of the list.
    return GetOrCreateMemoryDir().entryInfoList(QDir::Files, QDir::Unsorted);
}

QFileInfo ReadProjectPathFromKnownFile(const QFileInfo& knownFile)
{
    QFile file(knownFile.filePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // An empty record gives an empty path, as does one that cannot be opened. Such a path never
    // exists, so GetKnownProjects() skips it.
    return QFileInfo(QString::fromUtf8(file.readLine()).remove('\n'));
}

} // namespace

void AddKnownProject(const QString& boardFilePath)
{
    // Markers are keyed by folder and not by board: adding /p/A/x.board clears the marker of /p/A,
    // even when the board is already known.
    QFile::remove(ForgottenMarkerPath(QFileInfo(boardFilePath).absoluteDir().absolutePath()));
    if (!IsKnownProject(boardFilePath))
        WritePathFile(GetProjectHashedFilePath(boardFilePath), boardFilePath);
}

bool IsKnownProject(const QString& boardFilePath)
{
    return QFileInfo::exists(GetProjectHashedFilePath(boardFilePath));
}

void RemoveKnownProject(const QString& boardFilePath)
{
    QFile::remove(GetProjectHashedFilePath(boardFilePath));
}

QList<QString> GetKnownProjects()
{
    QList<QString> boardFiles;
    for (const QFileInfo& knownFile : ListKnownFiles()) {
        if (const QFileInfo board = ReadProjectPathFromKnownFile(knownFile); board.exists())
            boardFiles.append(board.absoluteFilePath());
    }
    return boardFiles;
}

void RemoveMissingProjects()
{
    for (const QFileInfo& knownFile : ListKnownFiles()) {
        const QFileInfo board = ReadProjectPathFromKnownFile(knownFile);
        // A board on a disk that is away, unplugged or not mounted yet, is kept for when it is back: only one whose
        // project went from a place that is there is forgotten.
        const bool placeIsThere = board.filePath().isEmpty() || IsPlaceOfProjectThere(board.absolutePath());
        // A record without a path names no place to wait for, so it is dropped at once.
        if (!board.exists() && placeIsThere)
            QFile::remove(knownFile.filePath());
    }
}

// `folderPath` must have no trailing slash, or QFileInfo takes the project folder for its own
// parent. For /media/usb/A the folder tested is /media/usb.
bool IsPlaceOfProjectThere(const QString& folderPath)
{
    // An empty folder may be the mount point of a disk that is away.
    const QDir place = QFileInfo(folderPath).dir();
    return place.exists() && !place.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

void ForgetProject(const QString& folderPath)
{
    // The board's known record stays, so GetKnownProjects() still lists it.
    WritePathFile(ForgottenMarkerPath(folderPath), folderPath);
}

bool IsProjectForgotten(const QString& folderPath)
{
    return QFileInfo::exists(ForgottenMarkerPath(folderPath));
}

} // namespace projects_memory
