#pragma once

#include <QColor>
#include <QPointF>
#include <QString>

namespace hx::paint {

/// A block of rich text and where it goes.
struct TextContent {
    QString text; ///< HTML, which carries the fonts and colours.
    Qt::Alignment alignment = Qt::AlignLeft;
    QColor background = Qt::transparent;
    QPointF position; ///< The block's top-left corner in the image it is rendered into.

    bool operator==(const TextContent&) const = default;
};

} // namespace hx::paint
