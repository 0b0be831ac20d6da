#pragma once

#include <QByteArray>
#include <QDir>

#include <span>

/// The readers of what comes from outside: files, packages, the clipboard, web pages, plug-in manifests, scripts and
/// the MCP server's requests. Each entry takes the bytes of one input through its reader and through what the program
/// then does with the result, and aborts the process when the reader breaks a promise that a crash would not show,
/// such as a success with a result it cannot have.
///
/// The fuzz targets run them under the sanitizers; the test suite runs them on the inputs that once broke them.
/// They need the product's application object and a home of their own: they write in the temporary folder.
namespace readers {

struct Reader {
    /// Names the fuzz target, its seeds and its cases.
    const char* name;
    void (*read)(const QByteArray& input);
    /// Valid inputs, written by the program's own writers where it has them, as files in `folder`.
    void (*writeSeeds)(const QDir& folder);
};

std::span<const Reader> All();
/// Null for an unknown name.
const Reader* Find(const QString& name);

/// Releases what the readers keep between inputs, while the application object still exists.
void Shutdown();

} // namespace readers
