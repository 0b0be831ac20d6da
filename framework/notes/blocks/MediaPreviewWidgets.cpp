/*
 * Paints a still picture or the current frame of a movie fitted into its widget. The picture's
 * view is a scale and an offset from the widget's centre; ImageRect turns both into the rectangle
 * that paintEvent draws. The mouse and wheel handlers change these values and set m_viewModified,
 * which keeps resizeEvent from fitting the picture again until ResetView clears it. Panning and
 * zooming need SetActive(true) first. The movie view keeps no such state and repaints on the
 * movie's frameChanged signal.
 */
#include "framework/notes/blocks/MediaPreviewWidgets.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace hx::ui::widgets {

namespace {

// One wheel notch, a delta of 120, zooms by 1.12; one notch back zooms by 0.88.
constexpr double kWheelZoomPerDelta = 0.001;
constexpr double kDragZoomPerPx = 0.005;
/// Keeps the factor of a wheel event positive: a delta of -1000 or less would otherwise give zero or less.
constexpr double kSmallestWheelFactor = 0.01;

double ClampScale(double scale)
{
    return std::clamp(scale, ImagePreviewWidget::kMinScale, ImagePreviewWidget::kMaxScale);
}

} // namespace

ImagePreviewWidget::ImagePreviewWidget(QWidget* parent)
    : QWidget(parent)
    , m_resetAction(new QAction(tr("Reset View"), this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(50, 50);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(m_resetAction, &QAction::triggered, this, &ImagePreviewWidget::ResetView);
    addAction(m_resetAction);
}

void ImagePreviewWidget::SetPixmap(const QPixmap& pixmap)
{
    m_pixmap = pixmap;
    m_viewModified = false;
    ResetView();
}

// The smaller of the two ratios decides: a picture of 800 x 400 in a widget of 400 x 300 gives
// min(0.5, 0.75) = 0.5, so it is drawn 400 x 200.
void ImagePreviewWidget::ResetView()
{
    m_viewModified = false;
    if (m_pixmap.isNull() || width() <= 0 || height() <= 0)
        m_scale = 1.0;
    else
        m_scale = ClampScale(std::min(double(width()) / m_pixmap.width(), double(height()) / m_pixmap.height()));
    m_offset = {};
    update();
}

double ImagePreviewWidget::AspectRatio() const
{
    return m_pixmap.isNull() ? 1.0 : double(m_pixmap.width()) / m_pixmap.height();
}

void ImagePreviewWidget::SetActive(bool active)
{
    m_active = active;
    m_resetAction->setVisible(active);
    // A drag under way ends here, or the next mouse move would go on panning an inactive view.
    // Scale and offset stay.
    if (!active) {
        m_middlePanning = m_zoomDragging = m_leftPanning = false;
        setCursor(Qt::ArrowCursor);
    }
}

QRectF ImagePreviewWidget::ImageRect() const
{
    const double w = m_pixmap.width() * m_scale;
    const double h = m_pixmap.height() * m_scale;
    if (m_pixmap.isNull() || w <= 0 || h <= 0)
        return {};
    const QPointF centre(width() / 2.0 + m_offset.x(), height() / 2.0 + m_offset.y());
    return {centre.x() - w / 2, centre.y() - h / 2, w, h};
}

void ImagePreviewWidget::mousePressEvent(QMouseEvent* event)
{
    // The first move is measured from here; without it the picture would jump by the distance from
    // an older position.
    m_lastMousePos = event->position().toPoint();
    const Qt::KeyboardModifiers modifiers = QApplication::keyboardModifiers();
    if (event->button() == Qt::LeftButton) {
        // The modifiers must match exactly: with Shift and Alt both held besides Control, or while
        // inactive, a left press is a plain click.
        if (m_active && modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
            m_leftPanning = true;
            setCursor(Qt::ClosedHandCursor);
        } else if (m_active && modifiers == (Qt::ControlModifier | Qt::AltModifier)) {
            m_zoomDragging = true;
            m_lastGlobalY = event->globalPosition().y();
            setCursor(Qt::SizeVerCursor);
        } else {
            emit clicked();
            setFocus();
        }
    } else if (event->button() == Qt::MiddleButton && m_active) {
        m_middlePanning = true;
        setCursor(Qt::ClosedHandCursor);
    }
}

void ImagePreviewWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (m_middlePanning || m_leftPanning) {
        m_offset += event->position().toPoint() - m_lastMousePos;
        m_lastMousePos = event->position().toPoint();
        m_viewModified = true;
        update();
    } else if (m_zoomDragging) {
        const double dy = event->globalPosition().y() - m_lastGlobalY;
        // The travel is taken from the previous event, not from the press, so the steps multiply.
        // ClampScale catches a factor of zero or less, which a single jump of 200 px or more
        // downwards would give.
        m_scale = ClampScale(m_scale * (1 - kDragZoomPerPx * dy));
        m_lastGlobalY = event->globalPosition().y();
        m_viewModified = true;
        update();
    }
}

void ImagePreviewWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton) {
        m_middlePanning = false;
        setCursor(Qt::ArrowCursor);
    } else if (event->button() == Qt::LeftButton) {
        m_leftPanning = m_zoomDragging = false;
        setCursor(Qt::ArrowCursor);
    }
}

void ImagePreviewWidget::wheelEvent(QWheelEvent* event)
{
    if (!m_active) {
        // QWidget's handler ignores the event, so the wheel passes on to the parent widget.
        QWidget::wheelEvent(event);
        return;
    }
    const double factor = std::max(kSmallestWheelFactor, 1 + kWheelZoomPerDelta * event->angleDelta().y());
    m_scale = ClampScale(m_scale * factor);
    if (!ImageRect().isNull()) {
        const QPointF centre(width() / 2.0, height() / 2.0);
        // The lower limit on the factor also keeps this from dividing by zero.
        m_offset += (event->position() - centre) * (1 - 1 / factor);
    }
    m_viewModified = true;
    update();
    event->accept();
}

void ImagePreviewWidget::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    setCursor(Qt::ArrowCursor);
}

void ImagePreviewWidget::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
}

void ImagePreviewWidget::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(QPen(QBrush(Qt::black), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // The outline comes first, so a picture that reaches the edge covers it.
    painter.drawRect(rect());
    if (!m_pixmap.isNull())
        painter.drawPixmap(ImageRect(), m_pixmap, QRectF(0, 0, m_pixmap.width(), m_pixmap.height()));
}

void ImagePreviewWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!m_viewModified && width() > 0 && height() > 0)
        ResetView();
}

GifPreviewWidget::GifPreviewWidget(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(50, 50);
}

void GifPreviewWidget::SetMovie(QMovie* movie)
{
    if (movie == m_movie)
        return;
    // Drops both connections to the old movie. Its later destruction would otherwise clear m_movie
    // although a new movie is set.
    if (m_movie)
        m_movie->disconnect(this);
    m_movie = movie;
    if (movie) {
        connect(movie, &QMovie::frameChanged, this, qOverload<>(&QWidget::update));
        connect(movie, &QObject::destroyed, this, [this] {
            m_movie = nullptr;
            update();
        });
    }
    update();
}

double GifPreviewWidget::AspectRatio() const
{
    if (!m_movie)
        return 1.0;
    // A movie that has no frame yet gives a null pixmap; the ratio is then 1, which also avoids
    // dividing by a zero height.
    const QPixmap frame = m_movie->currentPixmap();
    return frame.isNull() ? 1.0 : double(frame.width()) / frame.height();
}

void GifPreviewWidget::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!m_movie)
        return;
    const QPixmap frame = m_movie->currentPixmap();
    if (frame.isNull())
        return;
    // A 200 x 100 frame in a 300 x 300 widget is scaled to 300 x 150 and drawn at (0, 75).
    const QPixmap scaled = frame.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    painter.drawPixmap((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled);
}

void GifPreviewWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    update();
}

} // namespace hx::ui::widgets
