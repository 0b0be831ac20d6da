#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

/// None when the file cannot be read or holds anything but a JSON object.
std::optional<QJsonObject> ReadJsonObjectFile(const QString& path);

/// Writes indented JSON; the file is replaced whole or not at all.
bool WriteJsonObjectFile(const QString& path, const QJsonObject& object, QString* error = nullptr);
