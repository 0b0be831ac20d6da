#pragma once

#include <QList>
#include <QPixmap>
#include <QWidget>

class QAction;

namespace hx::ui::widgets {

/// A strip of thumbnails or a waveform with a trim range on top. The left button drags the range and its handles, the
/// wheel zooms and the middle button pans. All positions are fractions of the medium's length.
class VideoTrimTimeline : public QWidget
{
    Q_OBJECT

public:
    explicit VideoTrimTimeline(QWidget* parent = nullptr);

    // Content; a visible waveform hides the thumbnails.
    void SetThumbnails(const QList<QPixmap>& thumbnails);
    /// One peak from 0 to 1 for each bar. Makes the waveform visible.
    void SetWaveformData(const QList<float>& peaks);
    void SetWaveformVisible(bool visible);
    void ClearWaveform();

    // The trim range. The setters ignore an empty range and emit trimRangeChanged() for any other.
    double TrimStart() const { return m_range.start; }
    double TrimEnd() const { return m_range.end; }
    void SetTrimRange(double start, double end);
    void SetStartTrim(double start) { SetTrimRange(start, m_range.end); }
    void SetEndTrim(double end) { SetTrimRange(m_range.start, end); }

    // The playback indicator
    void SetShowPlaybackIndicatorVisible(bool visible);
    void SetPlaybackIndicatorPositionNormalized(double position);

    // Interaction
    bool IsDraggingLeft() const { return m_drag == EDrag::Start; }
    bool IsDraggingRight() const { return m_drag == EDrag::End; }
    bool IsDraggingBoth() const { return m_drag == EDrag::Both; }
    /// A click that misses the handles then emits seekRequested() and moves nothing.
    void SetSeekOnClickEnabled(bool enabled) { m_seekOnClick = enabled; }
    bool SeekOnClickEnabled() const { return m_seekOnClick; }

    // The visible window starts at Offset() and spans 1 / Scale().
    double Scale() const { return m_scale; }
    void SetScale(double scale);
    double Offset() const { return m_offset; }
    /// The position under a point of the widget.
    double normalizedX(const QPointF& point) const;

signals:
    void trimRangeChanged(double start, double end);
    void panningChanged();
    void seekRequested(double position);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    enum class EDrag { None, Start, End, Both };
    struct Range {
        double start;
        double end;

        bool operator==(const Range&) const = default;
    };

    /// The track is inset by this much on both sides, which leaves room for the handles.
    static constexpr double kHandleWidthPx = 8;

    double Span() const { return 1 / m_scale; }
    double TrackWidth() const { return width() - 2 * kHandleWidthPx; }
    bool IsInWindow(double position) const { return position >= m_offset && position <= m_offset + Span(); }
    double DisplayX(double position) const { return kHandleWidthPx + (position - m_offset) / Span() * TrackWidth(); }
    void SetOffset(double offset);

    EDrag HandleAt(int x) const;
    void OnLeftPress(const QPointF& point);
    void DragTo(double position);

    void Translate();

    void PaintWaveform(QPainter& painter) const;
    void PaintThumbnails(QPainter& painter) const;
    void PaintSelection(QPainter& painter, double left, double right) const;
    void PaintHandle(QPainter& painter, double x, Qt::Edge side) const;

    QList<QPixmap> m_thumbnails;
    QList<float> m_waveform;
    bool m_waveformVisible = false;
    Range m_range{0.05f, 0.95f};
    bool m_indicatorVisible = true;
    double m_indicatorPosition = 0.7;
    double m_scale = 1;
    double m_offset = 0;

    bool m_seekOnClick = false;
    EDrag m_drag = EDrag::None;
    double m_pressPosition = 0;
    Range m_rangeAtPress{0, 1};
    bool m_panning = false;
    double m_panPressX = 0;
    double m_offsetAtPanPress = 0;
    QPointF m_contextPoint;
    QAction* m_startAction = nullptr;
    QAction* m_endAction = nullptr;
};

} // namespace hx::ui::widgets
