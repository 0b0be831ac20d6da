#pragma once

#include <QLatin1String>
#include <QStringView>

#include <algorithm>
#include <array>

/// The layout of an item record: {"type": class name, "properties": [{"type", "name", "action", "value"}, ...]}.
namespace itemrecord {

inline constexpr QLatin1String kType("type");
inline constexpr QLatin1String kProperties("properties");
inline constexpr QLatin1String kName("name");
inline constexpr QLatin1String kAction("action");
inline constexpr QLatin1String kValue("value");

inline constexpr int kActionNone = 0;
/// On the uid's entry: whoever copies the record gives the copy a fresh uid.
inline constexpr int kActionRenewUid = 1;

inline constexpr QLatin1String kUidProperty("uid");
inline constexpr QLatin1String kTransformProperty("itemTransform");

/// The properties that may hold a path into the content folder.
inline constexpr std::array kContentPathProperties{QLatin1String("filePath"), QLatin1String("svgPath"),
                                                   QLatin1String("previewImagePath"), QLatin1String("faviconPath"),
                                                   QLatin1String("annotationPath")};

inline bool IsContentPathProperty(QStringView name)
{
    return std::ranges::any_of(kContentPathProperties, [name](QLatin1String known) { return name == known; });
}

} // namespace itemrecord
