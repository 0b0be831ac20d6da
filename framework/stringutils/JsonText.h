#pragma once

#include <QByteArray>
#include <QJsonObject>

/// JSON text written in one growing buffer, safe on any thread.
namespace hx::jsontext {

/// The same bytes as `QJsonDocument(object).toJson(QJsonDocument::Indented)`, at a fraction of its cost on large
/// documents: files written by either read back alike, and a file saved again without a change keeps every byte.
QByteArray Indented(const QJsonObject& object);

} // namespace hx::jsontext
