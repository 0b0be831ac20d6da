#include "framework/fileutils/AtomicFile.h"

#include "framework/fileutils/FileUtils.h"
#include "framework/platform/FolderLock.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <system_error>
#include <utility>

namespace hx::fileutils {
namespace {

constexpr qint64 kCopyChunkBytes = 1 << 20;
/// A note of a save names the file and the copies beside it, which a person keeps to a handful.
constexpr qint64 kMaxSaveNoteBytes = 1 << 20;
const QString kCopiesBeforeKey = QStringLiteral("copiesBefore");

using hx::platform::FolderLock;

/// Wildcards in a file name, made to match themselves in a name filter.
QString EscapedForNameFilter(QString name)
{
    static const QRegularExpression kWildcard(QStringLiteral("([*?\\[])"));
    return name.replace(kWildcard, QStringLiteral("[\\1]"));
}

/// Whether six characters after a file's name read as a word that a person would add, as in "board.backup" or
/// "board.Before": letters only, of one case or capitalised. The random letters of a copy's name are mixed.
bool ReadsAsWord(QStringView letters)
{
    if (!std::ranges::all_of(letters, [](QChar c) { return c.isLetter(); }))
        return false;
    const QStringView rest = letters.sliced(1);
    const bool restLower = std::ranges::all_of(rest, [](QChar c) { return c.isLower(); });
    return restLower || std::ranges::all_of(letters, [](QChar c) { return c.isUpper(); });
}

/// Where the saves under way are noted, one small file for each, named after the file saved, with the names of the
/// copies that were beside the file when the save began: only a save that was noted and never ended can have left a
/// copy, and only one that was not there before it, so that a person's copy beside a file, named as a save might name
/// one ("board.251230"), is no dead copy.
QDir SaveNotesFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
                QStringLiteral("/saves-under-way"));
}

/// The start of the names of the notes of saves of `path`.
QString SaveNoteKey(const QString& path)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(QFile::encodeName(QFileInfo(path).absoluteFilePath()), QCryptographicHash::Sha1)
            .toHex());
}

/// The keys of every save noted and not ended, in any folder.
QSet<QString> NotedSaves()
{
    QSet<QString> keys;
    for (const QString& note : SaveNotesFolder().entryList(QDir::Files))
        keys.insert(note.section(u'.', 0, 0));
    return keys;
}

/// For each noted save of the file of `key`, the copies that were beside the file when it began. A note that cannot be
/// read, as one cut off while it was written, vouches for no copy.
QList<QSet<QString>> CopiesBeforeNotedSaves(const QString& key)
{
    const QDir notes = SaveNotesFolder();
    QList<QSet<QString>> saves;
    for (const QString& note : notes.entryList({key + QStringLiteral(".*")}, QDir::Files)) {
        const std::optional<QByteArray> bytes = ReadWholeFile(notes.filePath(note), kMaxSaveNoteBytes);
        const QJsonValue before =
            bytes ? QJsonDocument::fromJson(*bytes).object().value(kCopiesBeforeKey) : QJsonValue();
        if (!before.isArray())
            continue;
        QSet<QString> names;
        for (const QJsonValue name : before.toArray())
            names.insert(name.toString());
        saves.append(std::move(names));
    }
    return saves;
}

void RemoveSaveNotes(const QString& key)
{
    const QDir notes = SaveNotesFolder();
    for (const QString& note : notes.entryList({key + QStringLiteral(".*")}, QDir::Files))
        QFile::remove(notes.filePath(note));
}

/// QSaveFile, like the archive library, puts six letters or digits after the name; newer versions of the archive
/// library add ".part" to that. The names in `folder` that read so for the files that `patterns` name, as wildcards of
/// the folder's listing.
QStringList CopiesIn(const QDir& folder, const QStringList& patterns)
{
    QStringList filters;
    for (const QString& pattern : patterns)
        filters << pattern + QStringLiteral(".??????") << pattern + QStringLiteral(".??????.part");
    return folder.entryList(filters, QDir::Files | QDir::Hidden);
}

/// Call it with the folder locked exclusively, when no save in it is under way. A copy goes only when a save of its
/// file was noted and never ended, and the copy was not there when that save began; even then a name that reads as a
/// word is a person's copy. The copies of the files that `patterns` name go when `isOriginal` takes the name they were
/// copied for; the notes of their saves go with them. Returns the copies that stay.
QStringList RemoveCopiesIn(const QDir& folder, const QStringList& patterns,
                           const std::function<bool(QStringView)>& isOriginal)
{
    static const QRegularExpression kCopySuffix(QStringLiteral("^(.+)\\.([A-Za-z0-9]{6})(\\.part)?$"));
    const QStringList copies = CopiesIn(folder, patterns);
    if (copies.isEmpty())
        return {};
    const QSet<QString> noted = NotedSaves();
    QHash<QString, QList<QSet<QString>>> saves;
    QStringList kept;
    for (const QString& copy : copies) {
        const QRegularExpressionMatch match = kCopySuffix.match(copy);
        const QString key = match.hasMatch() ? SaveNoteKey(folder.filePath(match.captured(1))) : QString();
        if (key.isEmpty() || !noted.contains(key) || !isOriginal(match.capturedView(1)) ||
            ReadsAsWord(match.capturedView(2))) {
            kept.append(copy);
            continue;
        }
        auto known = saves.find(key);
        if (known == saves.end())
            known = saves.insert(key, CopiesBeforeNotedSaves(key));
        const bool leftByASave =
            std::ranges::any_of(*known, [&](const QSet<QString>& before) { return !before.contains(copy); });
        if (!leftByASave || !QFile::remove(folder.filePath(copy)))
            kept.append(copy);
    }
    for (auto save = saves.cbegin(); save != saves.cend(); ++save)
        RemoveSaveNotes(save.key());
    return kept;
}

/// Returns the copies that stay.
QStringList RemoveCopiesBeside(const QFileInfo& file)
{
    const QString name = file.fileName();
    const QStringList kept = RemoveCopiesIn(file.absoluteDir(), {EscapedForNameFilter(name)},
                                            [&](QStringView original) { return original == name; });
    // Also the notes of saves cut off before they made a copy.
    RemoveSaveNotes(SaveNoteKey(file.absoluteFilePath()));
    return kept;
}

/// A note, named after `path`, of a save that is under way for as long as it lives. `copiesBefore` are the names of
/// the copies beside the file now, before the save writes its own.
QString NoteSave(const QString& path, const QStringList& copiesBefore)
{
    static std::atomic<quint64> count = 0;
    const QDir notes = SaveNotesFolder();
    const QString note = notes.filePath(
        QStringLiteral("%1.%2-%3").arg(SaveNoteKey(path)).arg(QCoreApplication::applicationPid()).arg(++count));
    QFile file(note);
    if (!notes.mkpath(QStringLiteral(".")) || !file.open(QIODevice::WriteOnly))
        return {};
    const QJsonObject record{{QStringLiteral("path"), QFileInfo(path).absoluteFilePath()},
                             {kCopiesBeforeKey, QJsonArray::fromStringList(copiesBefore)}};
    file.write(QJsonDocument(record).toJson(QJsonDocument::Compact));
    return note;
}

bool FailWith(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return false;
}

/// The system takes a name only up to a NUL: with one, the name would stand for another file.
bool IsUnnameable(const QString& path)
{
    return path.contains(QChar(0));
}

bool FailWithUnnameable(QString* error)
{
    return FailWith(error, QString::fromStdString(std::make_error_code(std::errc::invalid_argument).message()));
}

std::filesystem::path NativePath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

} // namespace

SaveInProgress::SaveInProgress(const QString& path)
    : m_lock(std::make_unique<FolderLock>(QFileInfo(path).absolutePath(), FolderLock::EMode::Exclusive))
{
    // Alone in the folder, nobody's copy is half-written; then stay, shared, so that no clean-up takes the new one.
    const QFileInfo file(path);
    if (m_lock->IsHeld()) {
        m_note = NoteSave(path, RemoveCopiesBeside(file));
        m_lock->Share();
    } else {
        m_lock = std::make_unique<FolderLock>(file.absolutePath(), FolderLock::EMode::Shared);
        m_note = NoteSave(path, CopiesIn(file.absoluteDir(), {EscapedForNameFilter(file.fileName())}));
    }
}

SaveInProgress::~SaveInProgress()
{
    if (!m_note.isEmpty())
        QFile::remove(m_note);
}

void RemoveUnfinishedCopies(const QString& path)
{
    const QFileInfo file(path);
    if (const FolderLock lock(file.absolutePath(), FolderLock::EMode::Exclusive); lock.IsHeld())
        RemoveCopiesBeside(file);
}

bool RemoveUnfinishedCopiesOfFiles(const QString& folder, const QString& suffix)
{
    const FolderLock lock(folder, FolderLock::EMode::Exclusive);
    if (!lock.IsHeld())
        return false;
    RemoveCopiesIn(QDir(folder), {'*' + EscapedForNameFilter(suffix)},
                   [&](QStringView original) { return original.size() > suffix.size() && original.endsWith(suffix); });
    return true;
}

void UnfinishedCopiesOfFiles::RemoveFor(const QString& path, const QString& suffix)
{
    const QFileInfo file(path);
    if (suffix.isEmpty() || file.fileName().size() <= suffix.size() || !file.fileName().endsWith(suffix)) {
        RemoveUnfinishedCopies(path);
        return;
    }
    // Looked through again next time when a save kept it from looking now.
    std::pair key(file.absolutePath(), suffix);
    if (!m_done.contains(key) && RemoveUnfinishedCopiesOfFiles(key.first, suffix))
        m_done.insert(std::move(key));
}

void UnfinishedCopiesOfFiles::HoldBack(const QString& path, const QString& suffix)
{
    const QFileInfo file(path);
    const bool ofKind = !suffix.isEmpty() && file.fileName().size() > suffix.size() && file.fileName().endsWith(suffix);
    m_heldBack.insert(ofKind ? std::pair(file.absolutePath(), suffix) : std::pair(path, QString()), {path, suffix});
}

void UnfinishedCopiesOfFiles::RemoveHeldBack()
{
    for (const auto& [path, suffix] : std::exchange(m_heldBack, {}))
        RemoveFor(path, suffix);
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    return WriteFileAtomically(
        path, [&bytes](QIODevice& device) { return device.write(bytes) == bytes.size(); }, error);
}

bool WriteFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write, QString* error)
{
    if (IsUnnameable(path))
        return FailWithUnnameable(error);
    const SaveInProgress saving(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return FailWith(error, file.errorString());

    if (!write(file) && file.error() == QFileDevice::NoError)
        return FailWith(error, QCoreApplication::translate("hx::fileutils", "The content could not be written"));

    // Older versions of commit() overlook a failure to write out what is still buffered.
    if (file.error() != QFileDevice::NoError || !file.flush() || !file.commit())
        return FailWith(error, file.errorString());
    return true;
}

bool CopyFileAtomically(const QString& source, const QString& target, QString* error)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return FailWith(error, input.errorString());

    const auto copy = [&input](QIODevice& output) {
        QByteArray chunk(kCopyChunkBytes, Qt::Uninitialized);
        for (;;) {
            const qint64 count = input.read(chunk.data(), chunk.size());
            if (count <= 0)
                return count == 0;
            if (output.write(chunk.constData(), count) != count)
                return false;
        }
    };
    if (WriteFileAtomically(target, copy, error))
        return true;
    return input.error() == QFileDevice::NoError ? false : FailWith(error, input.errorString());
}

bool ReplaceFile(const QString& source, const QString& target, QString* error)
{
    if (IsUnnameable(source) || IsUnnameable(target))
        return FailWithUnnameable(error);
    // QFile::rename() refuses an existing target, and removing that first would leave a moment with no file at all.
    std::error_code code;
    std::filesystem::rename(NativePath(source), NativePath(target), code);
    if (!code)
        return true;
    if (code != std::errc::cross_device_link)
        return FailWith(error, QString::fromStdString(code.message()));

    if (!CopyFileAtomically(source, target, error))
        return false;
    QFile::remove(source);
    return true;
}

bool RenameWithoutReplacing(const QString& source, const QString& target, QString* error)
{
    if (IsUnnameable(source) || IsUnnameable(target))
        return FailWithUnnameable(error);
    // rename() itself would put a folder in the place of an empty one.
    if (const QFileInfo existing(target); existing.exists() || existing.isSymLink())
        return FailWith(error, QString::fromStdString(std::make_error_code(std::errc::file_exists).message()));
    std::error_code code;
    std::filesystem::rename(NativePath(source), NativePath(target), code);
    return !code || FailWith(error, QString::fromStdString(code.message()));
}

bool IsSameFile(const QString& path, const QString& other)
{
    std::error_code code;
    return std::filesystem::equivalent(NativePath(path), NativePath(other), code) && !code;
}

} // namespace hx::fileutils
