#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QVector2D>

#include <array>
#include <optional>

/// The geometry of an edge for one position of its ends and one zoom. The dearer parts are worked out on first use.
class EdgeCurve
{
public:
    struct End {
        QPointF point;
        int side = 0;
        bool operator==(const End&) const = default;
    };
    struct Layout {
        std::array<End, 2> ends;
        float viewScale = 1;
        bool operator==(const Layout&) const = default;
    };
    struct Arrow {
        QPointF tip;
        QVector2D direction;
    };

    explicit EdgeCurve(const Layout& layout);

    const Layout& GetLayout() const { return m_layout; }
    const QPainterPath& GetPath() const { return m_path; }
    /// With room for the arrow heads.
    const QRectF& GetBounds() const { return m_bounds; }
    /// The clickable band around the curve.
    const QPainterPath& GetHitShape();
    /// `end` is 0 or 1.
    const Arrow& GetArrow(int end);
    const QPointF& GetMidpoint();

private:
    Layout m_layout;
    QPainterPath m_path;
    QRectF m_bounds;
    std::optional<QPainterPath> m_hitShape;
    std::array<std::optional<Arrow>, 2> m_arrows;
    std::optional<QPointF> m_midpoint;
};
