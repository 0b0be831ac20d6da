#pragma once

#include <QMovie>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

namespace hx::ui::widgets {

/// Shows one picture fitted into the widget. While active it can be panned (Control+Shift or the middle button) and
/// zoomed (the wheel, or Control+Alt dragged up and down); until then it keeps fitting the widget.
class ImagePreviewWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr double kMinScale = 0.1;
    static constexpr double kMaxScale = 50.0;

    explicit ImagePreviewWidget(QWidget* parent = nullptr);

    void SetPixmap(const QPixmap& pixmap);
    const QPixmap& GetPixmap() const { return m_pixmap; }
    void ResetView();
    /// Width over height; 1 without a picture.
    double AspectRatio() const;
    void SetActive(bool active);
    bool IsActive() const { return m_active; }
    /// Where the picture is drawn; null without one.
    QRectF ImageRect() const;
    double GetScale() const { return m_scale; }
    QPointF GetOffset() const { return m_offset; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPixmap m_pixmap;
    double m_scale = 1.0;
    QPointF m_offset;
    bool m_middlePanning = false;
    bool m_zoomDragging = false;
    bool m_leftPanning = false;
    bool m_active = false;
    bool m_viewModified = false;
    QPoint m_lastMousePos;
    double m_lastGlobalY = 0;
    QAction* m_resetAction;
};

/// Paints the current frame of a movie fitted into the widget, and repaints on every frame.
class GifPreviewWidget : public QWidget
{
    Q_OBJECT

public:
    explicit GifPreviewWidget(QWidget* parent = nullptr);

    /// Not owned; forgotten when it is destroyed.
    void SetMovie(QMovie* movie);
    QMovie* GetMovie() const { return m_movie; }
    double AspectRatio() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<QMovie> m_movie;
};

} // namespace hx::ui::widgets
