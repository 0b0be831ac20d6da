#pragma once

#include <QColor>
#include <QString>
#include <QUuid>

#include <algorithm>
#include <utility>

namespace hx::paint {

enum class AnimationDirection { Forward = 0, Reverse = 1, PingPong = 2 };

/// A named range of frames, with the direction in which it plays.
struct AnimationTag {
    QUuid id;
    QString name;
    QColor color{120, 200, 255};
    int start = 0;
    int end = 0; ///< Inclusive.
    AnimationDirection direction = AnimationDirection::Forward;

    bool operator==(const AnimationTag&) const = default;
};

/// The tag as a document stores it: with a name, and with 0 <= start <= end.
[[nodiscard]] inline AnimationTag NormalizeTag(AnimationTag tag)
{
    if (tag.name.trimmed().isEmpty())
        tag.name = QStringLiteral("Tag");
    if (tag.end < tag.start)
        std::swap(tag.start, tag.end);
    tag.start = std::max(0, tag.start);
    tag.end = std::max(0, tag.end);
    return tag;
}

} // namespace hx::paint
