#pragma once

#include <QJsonObject>
#include <QString>

/// The small JSON store that each plug-in keeps in its data folder, "storage.json". The file is outside input: what it
/// holds is read as an object or not at all.
namespace tessary::scripting {

/// What the store in the data folder `folder` holds; empty when there is none or it is no JSON object.
QJsonObject ReadPluginStorage(const QString& folder);

/// Puts `object` whole in place of the store in `folder`, which must exist; a store that cannot be read is first kept
/// aside (UnreadableFileAsideName()). False with the reason when the file could not be written, and the old one is
/// then as it was.
bool WritePluginStorage(const QString& folder, const QJsonObject& object, QString* error = nullptr);

} // namespace tessary::scripting
