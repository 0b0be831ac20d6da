/*
 * Turns the text of a "d" attribute into a painter path in a single pass. For each command letter
 * the reader draws segments for as long as a full set of numbers follows, and each segment moves
 * the current point, from which relative coordinates and mirrored control points are worked out.
 * Elliptical arcs are converted to cubic curves. Reading stops at the first thing it cannot
 * interpret and keeps what was drawn before it.
 */
#include "framework/drawing/SvgValues.h"

#include <QDebug>
#include <QTransform>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace hx::drawing {
namespace {

constexpr qsizetype kLoggedTailLength = 80;

struct EllipticalArc {
    double rx = 0;
    double ry = 0;
    double rotationDegrees = 0;
    bool largeArc = false;
    bool sweep = false;
};

/// Follows the endpoint-to-centre conversion of the SVG implementation notes, on the unit circle.
void AppendArcAsCubics(QPainterPath& path, const QPointF& start, const QPointF& end, const EllipticalArc& arc)
{
    using std::numbers::pi;
    if (start == end)
        return;
    // Half the chord, turned into the ellipse's own axes.
    const QPointF chord = QTransform().rotate(-arc.rotationDegrees).map((start - end) / 2);
    // Half the chord's length measured in radii: a circle of radius 5 and a chord of 6 give 0.6.
    // Above 1 the ellipse cannot span the chord.
    const double reach = std::hypot(chord.x() / arc.rx, chord.y() / arc.ry);
    if (!std::isnormal(reach)) { // A radius of 0, or numbers beyond all measure.
        path.lineTo(end);
        return;
    }

    // Radii that are too small to span the chord grow until they do.
    const double growth = std::max(reach, 1.0);
    const QPointF half(chord.x() / (arc.rx * growth), chord.y() / (arc.ry * growth));
    const double halfLength = reach / growth;
    // The centre's distance from the chord's middle, as a multiple of `half`: for 0.6 it is 0.8 /
    // 0.6. With grown radii it is 0, as the chord is then a diameter.
    const double offset = std::sqrt(1 - halfLength * halfLength) / halfLength;
    const QPointF centre = QPointF(half.y(), -half.x()) * (arc.largeArc != arc.sweep ? offset : -offset);
    const QPointF from = half - centre;
    const QPointF to = -half - centre;

    const double startAngle = std::atan2(from.y(), from.x());
    // atan2 gives the shorter way round, between -pi and pi. The sweep flag asks for a positive
    // angle, so with it -90 degrees becomes 270.
    double span = std::atan2(from.x() * to.y() - from.y() * to.x(), QPointF::dotProduct(from, to));
    if (arc.sweep ? span < 0 : span > 0)
        span += arc.sweep ? 2 * pi : -2 * pi;

    const QPointF middle = (start + end) / 2;
    QTransform toPath = QTransform::fromTranslate(middle.x(), middle.y());
    // The last call applies to a point first: it is shifted by the centre, then scaled to the
    // radii, rotated, and moved to the chord's middle.
    toPath.rotate(arc.rotationDegrees).scale(arc.rx * growth, arc.ry * growth).translate(centre.x(), centre.y());
    const auto along = [&toPath](double angle, double tangent) {
        const QPointF point(std::cos(angle), std::sin(angle));
        return toPath.map(point + tangent * QPointF(-point.y(), point.x()));
    };

    // One cubic covers at most a quarter turn, so 270 degrees take three. The minimum of 1 keeps
    // the division below from being by zero.
    const int segments = std::max(1, qCeil(std::abs(span) / (pi / 2)));
    const double step = span / segments;
    // The usual handle length for a circular arc, about 0.552 radii for a quarter turn. It is
    // negative when the step is, so the handles follow the direction of travel.
    const double handle = 4.0 / 3 * std::tan(step / 4);
    for (int i = 0; i < segments; ++i) {
        const double angle = startAngle + i * step;
        path.cubicTo(along(angle, handle), along(angle + step, -handle), along(angle + step, 0));
    }
}

// Used for one Read() only, since position and path carry on from where they are. It holds a view,
// so the text must outlive it.
class PathDataReader
{
public:
    explicit PathDataReader(QStringView data)
        : m_data(data)
    {
    }

    QPainterPath Read()
    {
        QChar letter;
        while (SkipSeparators(m_position)) {
            if (!m_data[m_position].isLetter()) {
                if (!letter.isNull()) {
                    qWarning() << "PathFromD stuck: pos" << m_position << "cmd" << letter << "tail"
                               << m_data.sliced(m_position).left(kLoggedTailLength);
                }
                break;
            }
            letter = m_data[m_position++];
            m_relative = letter.isLower();
            // The range test comes before toUpper(), which maps some letters outside ASCII to
            // command letters, such as the long s to S.
            if (letter.unicode() > 0x7f || !ReadCommand(letter.toUpper().toLatin1()))
                break;
        }
        return m_path;
    }

private:
    /// False at the end of the data.
    bool SkipSeparators(qsizetype& position) const
    {
        while (position < m_data.size() && (m_data[position].isSpace() || m_data[position] == u','))
            ++position;
        return position < m_data.size();
    }

    bool NumbersFollow(int count) const
    {
        // Works on a copy, so an incomplete set is left unread: "L 1 2 3" draws one line, and
        // Read() then stops at the 3.
        qsizetype position = m_position;
        for (int i = 0; i < count; ++i) {
            SkipSeparators(position);
            // Separators are passed before the start is noted, because ParseNumber() skips them
            // too and would seem to have found a number.
            const qsizetype start = position;
            ParseNumber(m_data, position);
            if (position == start)
                return false;
        }
        return true;
    }

    double Number()
    {
        SkipSeparators(m_position);
        return ParseNumber(m_data, m_position);
    }

    QPointF Origin() const { return m_relative ? m_point : QPointF(); }
    // Braces make sure that x is read before y.
    QPointF Point() { return Origin() + QPointF{Number(), Number()}; }

    /// The first control point of a smooth segment, which mirrors the last one of a curve of the same kind.
    QPointF Mirrored(const std::optional<QPointF>& control) const { return control ? 2 * m_point - *control : m_point; }

    /// False for an unknown command.
    bool ReadCommand(char command)
    {
        if (command == 'M' || command == 'Z') {
            m_cubicControl = m_quadControl = std::nullopt;
            if (command == 'Z') {
                m_path.closeSubpath();
                m_point = m_subpathStart;
                return true;
            }
            // Point() runs before the assignments, so a relative move is measured from the old
            // current point.
            m_path.moveTo(m_subpathStart = m_point = Point());
            // Further pairs after a move are lines: "M 0 0 10 0 10 10" is one move and two lines.
            command = 'L';
        }

        static constexpr std::pair<char, int> kArgumentCounts[] = {{'L', 2}, {'H', 1}, {'V', 1}, {'C', 6},
                                                                   {'S', 4}, {'Q', 4}, {'T', 2}, {'A', 7}};
        const auto* entry = std::ranges::find(kArgumentCounts, command, &std::pair<char, int>::first);
        if (entry == std::end(kArgumentCounts))
            return false;
        while (NumbersFollow(entry->second))
            ReadSegment(command);
        return true;
    }

    void ReadSegment(char command)
    {
        // Both controls are cleared and only a curve sets its own kind again, so a T after a C has
        // nothing to mirror and uses the current point.
        const std::optional<QPointF> lastCubicControl = std::exchange(m_cubicControl, std::nullopt);
        const std::optional<QPointF> lastQuadControl = std::exchange(m_quadControl, std::nullopt);
        if (command == 'C' || command == 'S') {
            const QPointF first = command == 'C' ? Point() : Mirrored(lastCubicControl);
            m_cubicControl = Point();
            // The current point changes only with the last of the three, so all relative points of
            // a segment count from its start. For S after a control at (4,6) and an end at
            // (10,10), `first` is (16,14).
            m_path.cubicTo(first, *m_cubicControl, m_point = Point());
        } else if (command == 'Q' || command == 'T') {
            m_quadControl = command == 'Q' ? Point() : Mirrored(lastQuadControl);
            m_path.quadTo(*m_quadControl, m_point = Point());
        } else if (command == 'A') {
            const EllipticalArc arc{std::abs(Number()), std::abs(Number()), Number(), Number() != 0, Number() != 0};
            // The end point is read before the exchange stores it, so a relative one still counts
            // from the start.
            const QPointF start = std::exchange(m_point, Point());
            AppendArcAsCubics(m_path, start, m_point, arc);
        } else {
            if (command == 'H')
                m_point.setX(Origin().x() + Number());
            else if (command == 'V')
                m_point.setY(Origin().y() + Number());
            else
                m_point = Point();
            m_path.lineTo(m_point);
        }
    }

    QStringView m_data;
    qsizetype m_position = 0;
    bool m_relative = false;
    QPainterPath m_path;
    QPointF m_point;
    // Where Z puts the current point back, and so the origin of a relative command after it.
    QPointF m_subpathStart;
    std::optional<QPointF> m_cubicControl;
    std::optional<QPointF> m_quadControl;
};

} // namespace

QPainterPath PathFromD(QStringView data)
{
    return PathDataReader(data).Read();
}

} // namespace hx::drawing
