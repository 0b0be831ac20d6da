#pragma once

#include <QImage>
#include <QWidget>

#include <optional>

namespace hx::ui::widgets {

/// Frames a picked or dropped image into a thumbnail: the user pans and zooms it behind a frame of the thumbnail's
/// shape. Resizing the widget discards that framing, though not one given with the image.
class ThumbnailEdit : public QWidget
{
    Q_OBJECT

public:
    explicit ThumbnailEdit(QWidget* parent = nullptr);

    QSize ThumbnailSize() const { return m_thumbnailSize; }
    /// Ignores an empty size.
    void SetThumbnailSize(const QSize& size);

    /// `framing`, a rectangle of the image's own pixels, is what the frame shows until the user pans or zooms; without
    /// it the image covers the frame.
    void SetThumbnailImage(const QImage& image, const QRectF& framing = {});
    bool HasImage() const { return !m_image.isNull(); }
    const QImage& Image() const { return m_image; }
    /// The rectangle of the image's pixels that the frame shows.
    QRectF Framing() const;
    void PickImageFromFilesystem();
    /// Shows the framing the image was given, or else centres the image so that it covers the frame.
    void ResetPanAndZoom();

    /// What lies inside the frame, transparent where the image does not reach.
    QImage GetThumbnailImage() const;
    /// The same as a PNG.
    QString GetThumbnailImageBase64() const;

signals:
    void thumbnailChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QRectF Frame() const;
    void EndPanning();

    QImage m_image;
    QSize m_thumbnailSize{256, 256};
    double m_scale = 1;                  ///< Widget pixels per image pixel.
    QPointF m_offset;                    ///< Where the image's top-left corner lies in the widget.
    std::optional<QPointF> m_panPointer; ///< The pointer's last position, while panning.
    QRectF m_framing;                    ///< Given with the image; forgotten once the user pans or zooms.
};

} // namespace hx::ui::widgets
