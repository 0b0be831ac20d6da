#pragma once

// What the rest of the program sees of the zip library. Everything that calls it lives in a module of its own,
// loaded the first time a package is packed or unpacked, so that a start does not pay for loading the library and
// the cryptography and compression libraries behind it. Only plain values and these interfaces cross between the two.

#include <QString>

#include <memory>
#include <optional>

class QIODevice;

namespace ziparchive {

enum class ECopyResult { Copied, ReadFailed, WriteFailed };

/// Reads a zip archive without trusting it. Entries are counted from 0 in the archive's order.
class IReader
{
public:
    virtual ~IReader() = default;

    virtual bool IsOpen() const = 0;
    /// Lets go of the archive, which it leaves as it was.
    virtual bool Close() = 0;

    /// Why the last operation failed, opening included.
    virtual QString GetError() const = 0;

    virtual quint64 GetEntryCount() const = 0;
    /// Looks up an exact UTF-8 name.
    virtual std::optional<quint64> FindEntry(const char* name) const = 0;
    virtual std::optional<QString> GetEntryName(quint64 index) const = 0;
    /// True for a symbolic link made on Unix.
    virtual bool IsSymlinkEntry(quint64 index) const = 0;
    /// The uncompressed size, as the archive declares it.
    virtual std::optional<quint64> GetEntrySize(quint64 index) = 0;

    /// Streams an entry into `target`. Never writes more than its declared size: an entry that holds more fails.
    virtual ECopyResult CopyEntry(quint64 index, QIODevice& target) = 0;
};

/// Collects the entries of a zip archive. Nothing is read or written before Finalize(), and an archive that is not
/// finalized leaves the disk as it was.
class IWriter
{
public:
    virtual ~IWriter() = default;

    virtual bool IsOpen() const = 0;

    /// An entry replaces an earlier one of its name. The name is stored as UTF-8, and the entry deflated.
    virtual bool AddBuffer(const QString& name, const QByteArray& bytes) = 0;
    /// Keeps the file's modification time. Without `compress` the entry is stored as it is.
    virtual bool AddFile(const QString& name, const QString& path, bool compress) = 0;

    /// Writes the archive beside its path and renames it into place.
    virtual bool Finalize() = 0;

    /// Why the last operation on an open archive failed.
    virtual QString GetError() const = 0;
};

class Module
{
public:
    /// A reader of the archive at `path`; when that cannot be opened, one that is not open and says why.
    virtual std::unique_ptr<IReader> OpenReader(const QString& path) const = 0;
    /// A writer of a new archive at `path`, which will replace a file there; not open when it cannot be made.
    virtual std::unique_ptr<IWriter> OpenWriter(const QString& path) const = 0;

protected:
    virtual ~Module() = default;
};

/// Loads the module on the first call; null, after one warning that says why, when it cannot be loaded. It is never
/// unloaded: what it made may outlive the call that made it.
const Module* LoadModule();

/// These give null when the module cannot be loaded.
std::unique_ptr<IReader> OpenReader(const QString& path);
std::unique_ptr<IWriter> OpenWriter(const QString& path);

/// What to tell the user of an archive that could not be read or written since the module did not load.
QString ModuleMissingText();

/// The name of the function, a `const Module* ()`, that the module exports: it gives its one instance of Module.
inline constexpr const char* kModuleEntryName = "TessaryZipModule";

} // namespace ziparchive
