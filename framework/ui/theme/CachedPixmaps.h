#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

namespace hx::ui {

/// The image at `path`, kept in QPixmapCache under that path. Null when it cannot be read.
QPixmap GetPixmapCached(const QString& path);

/// A tile of 2 x 2 cells whose top-left and bottom-right ones have the colour `cells`, cached by cell size and colours.
/// `force` builds the tile afresh.
QPixmap GetCheckerPixmap(int cellSize, const QColor& background, const QColor& cells, bool force = false);

} // namespace hx::ui
