#pragma once

#include "framework/paint/selection/SelectionOp.h"

#include <QImage>
#include <QObject>
#include <QPainterPath>
#include <QRegion>

#include <optional>

namespace hx::paint {

/// A soft mask with one byte for each pixel of the canvas: 0 is not selected, 255 fully.
class Selection : public QObject
{
    Q_OBJECT

public:
    explicit Selection(const QSize& size, QObject* parent = nullptr);

    /// 8-bit greyscale.
    const QImage& Mask() const { return m_mask; }
    QSize Size() const { return m_size; }
    /// Grows with every change, for whoever caches something derived from the mask.
    quint64 Revision() const { return m_revision; }
    bool IsEmpty() const { return Bounds().isEmpty(); }
    /// Of everything that is selected at all.
    QRect Bounds() const;
    int PixelAt(const QPoint& point) const;
    /// The pixels at or above `threshold`.
    QRegion Region(int threshold) const;

    /// These two keep the top-left corner in place, cropping or padding the rest.
    void Resize(const QSize& size);
    void Replace(const QImage& mask);
    /// Changes only the pixels that `mask` overlaps, whatever the operation.
    void ApplyMask(const QImage& mask, SelectionOp op, const QPoint& offset = {});

    void SetRect(const QRect& rect);
    void AddRect(const QRect& rect);
    void SubtractRect(const QRect& rect);
    void IntersectRect(const QRect& rect);
    void AddEllipse(const QRect& rect);
    void AddPolygon(const QPolygonF& polygon);
    void AddPath(const QPainterPath& path);

    void Invert();
    void Clear();
    void SelectAll();
    void Feather(int radius);
    /// These two leave a hard mask.
    void Expand(int radius);
    void Shrink(int radius);

signals:
    void changed();

private:
    void ApplyRect(const QRect& rect, SelectionOp op);
    void MarkChanged();

    QSize m_size;
    QImage m_mask;
    quint64 m_revision = 0;
    mutable std::optional<QRect> m_bounds = QRect();
};

} // namespace hx::paint
