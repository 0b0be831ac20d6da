#pragma once

#include <QColor>
#include <QObject>
#include <QPixmap>
#include <QSize>

/// Makes a tile that a view repeats as its background. A changed colour shows only after ResetCache().
class PixmapBuilder : public QObject
{
    Q_OBJECT

public:
    PixmapBuilder(QObject* parent, const QSize& size, const QColor& bgColor)
        : QObject(parent)
        , m_size(size)
        , m_bgColor(bgColor)
    {
    }

    virtual QPixmap Draw() = 0;
    virtual void ResetCache() {}

    void SetBgColor(const QColor& color) { m_bgColor = color; }

protected:
    QSize GetSize() const { return m_size; }
    QColor GetBgColor() const { return m_bgColor; }

private:
    QSize m_size;
    QColor m_bgColor;
};
