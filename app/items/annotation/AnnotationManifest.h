#pragma once

#include "app/items/annotation/AnnotationFileData.h"

#include <QJsonObject>

#include <optional>

/// The format of an annotation file: the magic, the manifest's length as four little-endian bytes, the manifest as
/// JSON, then one PNG for each entry of its display frames and of its source frames, back to back.
namespace annotationmanifest {

inline constexpr char kMagic[] = "TSANNOT1";
inline constexpr qint64 kMagicBytes = sizeof(kMagic) - 1;
inline constexpr qint64 kHeaderBytes = kMagicBytes + sizeof(quint32);
inline constexpr qint64 kMaxManifestBytes = qint64{64} * 1024 * 1024;

// The two lists of images, and the members of their entries.
inline constexpr QLatin1String kDisplayFrames("frames");
inline constexpr QLatin1String kSourceFrames("source_frames");
inline constexpr QLatin1String kFrame("frame");
inline constexpr QLatin1String kSize("size");

/// Everything but the lists of images.
QJsonObject WriteSettings(const AnnotationFileData& data);
/// Nothing for an unknown version or without a canvas size.
std::optional<AnnotationFileData> ReadSettings(const QJsonObject& manifest);

} // namespace annotationmanifest
