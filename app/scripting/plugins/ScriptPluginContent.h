#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

/// What the user's trust in a plug-in covers. A plug-in runs only after the user agreed to one exact content, named by
/// a digest of its manifest and of its source and data files; every file that the plug-in later runs must be one of
/// those files, still holding the bytes that entered the digest.
namespace tessary::scripting {

struct ScriptPluginContent {
    /// SHA-256, as 64 lower-case hexadecimal digits, of the SHA-256 of the manifest bytes and then, for every ".luau",
    /// ".lua" and ".json" file under the folder (any case; hidden files and folders left out; links to files
    /// followed, links to folders not) in the order of their paths, its path relative to the folder in UTF-8, a zero
    /// byte and the SHA-256 of its bytes.
    QString hash;
    /// The SHA-256 of each of those files, by its canonical path.
    QHash<QString, QByteArray> files;

    /// Whether `bytes`, read from the file at `canonicalPath`, are what the digest took in from it.
    bool Covers(const QString& canonicalPath, const QByteArray& bytes) const;
};

/// Reads the folder's files for their digest. A file that cannot be opened adds nothing and is not covered.
ScriptPluginContent ScanPluginContent(const QString& folder, const QByteArray& manifest);

/// The digest of `ScanPluginContent`: what a trust record holds.
QString ComputePluginHash(const QString& folder, const QByteArray& manifest);

/// The canonical path of `path` when it names a file inside `folder`, also after links are followed; "" otherwise.
QString ContainedFilePath(const QString& folder, const QString& path);

} // namespace tessary::scripting
