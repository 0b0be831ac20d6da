#pragma once

#include "app/shell/patterns/PixmapBuilder.h"

/// A checkerboard tile of two by two cells. Patterns of one cell size share a cached tile until they are marked dirty.
class CheckerPattern : public PixmapBuilder
{
    Q_OBJECT

public:
    /// `second` colours the top-left and bottom-right cells.
    CheckerPattern(QObject* parent, int cellSize, const QColor& first, const QColor& second);

    QPixmap Draw() override;
    void ResetCache() override { SetDirty(); }

    void SetColors(const QColor& first, const QColor& second);
    /// From now on every Draw() builds the tile afresh.
    void SetDirty() { m_dirty = true; }

private:
    int m_cellSize;
    QColor m_checkColor;
    bool m_dirty = false;
};
