/*
 * Shows an image behind a fixed frame and turns what lies inside that frame into a thumbnail. The
 * view is held as a scale and an offset: an image point p appears in the widget at offset + p *
 * scale, and painting, zooming and export use this one mapping or its inverse. Picked and dropped
 * images both enter through SetThumbnailImage, which derives scale and offset from the frame; the
 * mouse then changes them directly. The frame itself is not stored but computed from the widget's
 * current size and the thumbnail's shape.
 */
#include "framework/ui/widgets/editors/ThumbnailEdit.h"

#include "framework/imagecache/UprightImages.h"
#include "framework/platform/UserPrompts.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"

#include <QAction>
#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace hx::ui::widgets {
namespace {

constexpr int kThumbnailEditMinimumSidePx = 64;
constexpr double kMinImageScale = 0.01;
constexpr double kMaxImageScale = 100;
constexpr double kImageZoomPerNotch = 1.12;
constexpr QColor kThumbnailBackdrop(25, 25, 25);
constexpr QColor kThumbnailHintColor(255, 255, 255, 180);
constexpr QColor kOutsideFrameShade(0, 0, 0, 140);
constexpr QColor kThumbnailFrameColor(255, 255, 255, 200);

// The largest rectangle of the given shape that fits in `bounds`, in its middle. A square
// thumbnail in a 400 x 300 widget gives a 300 x 300 frame at (50, 0). An empty input gives an
// empty rectangle, which callers test for.
QRectF CenteredRectWithAspect(const QRectF& bounds, const QSizeF& aspect)
{
    if (bounds.isEmpty() || aspect.isEmpty())
        return {};
    QRectF rect({}, aspect.scaled(bounds.size(), Qt::KeepAspectRatio));
    rect.moveCenter(bounds.center());
    return rect;
}

// Keeps the scale finite and above zero, since the mapping from widget to image divides by it. NaN
// needs its own test because std::clamp would hand it back unchanged.
double ClampScale(double scale)
{
    return std::isfinite(scale) ? std::clamp(scale, kMinImageScale, kMaxImageScale) : 1.0;
}

/// A named pipe or a device would block the reader: only a regular file is read.
QImage ReadPicture(const QString& path)
{
    return QFileInfo(path).isFile() ? upright::ReadImage(path) : QImage();
}

// Image data carried by the drag itself wins; otherwise the first local file that decodes is
// taken, and later files are not read.
QImage FirstImageIn(const QMimeData& mime)
{
    QImage image = qvariant_cast<QImage>(mime.imageData());
    for (const QUrl& url : mime.urls()) {
        if (image.isNull() && url.isLocalFile())
            image = ReadPicture(url.toLocalFile());
    }
    return image;
}

/// Whether a drop of `mime` would give a picture, told from the files' headers, so that a drag the drop would refuse
/// is refused already while it hovers.
bool OffersAnImage(const QMimeData& mime)
{
    if (mime.hasImage())
        return true;
    return std::ranges::any_of(mime.urls(), [](const QUrl& url) {
        if (!url.isLocalFile() || !QFileInfo(url.toLocalFile()).isFile())
            return false;
        QImageReader reader(url.toLocalFile());
        return reader.canRead();
    });
}

} // namespace

ThumbnailEdit::ThumbnailEdit(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(kThumbnailEditMinimumSidePx, kThumbnailEditMinimumSidePx);
    setAcceptDrops(true);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    addAction(tr("Pick image..."), this, &ThumbnailEdit::PickImageFromFilesystem);
    addAction(tr("Reset pan and zoom"), this, [this] {
        // Forgotten first, or the reset would bring back the framing given with the image instead
        // of covering the frame.
        m_framing = {};
        ResetPanAndZoom();
    });
}

void ThumbnailEdit::SetThumbnailSize(const QSize& size)
{
    if (size.isEmpty() || size == m_thumbnailSize)
        return;
    m_thumbnailSize = size;
    update();
    emit thumbnailChanged();
}

void ThumbnailEdit::SetThumbnailImage(const QImage& image, const QRectF& framing)
{
    m_image = image;
    m_framing = framing;
    ResetPanAndZoom();
    emit thumbnailChanged();
}

void ThumbnailEdit::PickImageFromFilesystem()
{
    const QString filter =
        tr("Images ") + "(*.png *.jpg *.jpeg *.bmp *.webp *.tif *.tiff);;" + tr("All files ") + "(*.*)";
    const QString path = platform::AskOpenFile(this, tr("Pick image"), {}, filter);
    if (path.isEmpty())
        return;
    const QImage image = ReadPicture(path);
    if (image.isNull()) {
        MessageBoxDialog::Warning(this, tr("Pick image"),
                                  tr("\"%1\" is not a picture that can be read.").arg(QFileInfo(path).fileName()));
        return;
    }
    SetThumbnailImage(image);
}

// Derives scale and offset anew from the frame's present position, so it has to run again whenever
// the image or the widget's size changes. Without an image or a frame it falls back to the
// identity mapping.
void ThumbnailEdit::ResetPanAndZoom()
{
    const QRectF frame = Frame();
    if (m_image.isNull() || frame.isEmpty()) {
        m_scale = 1;
        m_offset = {};
    } else if (!m_framing.isEmpty()) {
        // The smaller ratio keeps the whole framing visible. In a 300 x 300 frame at (50, 0), a
        // framing of 100 x 50 at the image's origin gives min(3, 6) = 3 and the offset (200, 150)
        // - (50, 25) * 3 = (50, 75).
        m_scale = ClampScale(std::min(frame.width() / m_framing.width(), frame.height() / m_framing.height()));
        m_offset = frame.center() - m_framing.center() * m_scale;
    } else {
        // The larger ratio leaves no gap in the frame: a 600 x 300 image in a 300 x 300 frame
        // gives max(0.5, 1) = 1 and loses 150 pixels at either side. QRectF is used for the centre
        // because that of a QRect is rounded to whole pixels.
        m_scale = ClampScale(std::max(frame.width() / m_image.width(), frame.height() / m_image.height()));
        m_offset = frame.center() - QRectF(m_image.rect()).center() * m_scale;
    }
    EndPanning();
    update();
}

QRectF ThumbnailEdit::Framing() const
{
    // The inverse of the mapping, not clipped to the image: where the image leaves a gap in the
    // frame, the rectangle reaches beyond the image's edges and may start at negative coordinates.
    const QRectF frame = Frame();
    return QRectF((frame.topLeft() - m_offset) / m_scale, frame.size() / m_scale);
}

QImage ThumbnailEdit::GetThumbnailImage() const
{
    QImage thumbnail(m_thumbnailSize, QImage::Format_ARGB32_Premultiplied);
    thumbnail.fill(Qt::transparent);
    const QRectF frame = Frame();
    // Clipped to the image, so that only existing pixels are drawn and the rest of the thumbnail
    // stays transparent. With no image or no frame this is empty, and the return below comes
    // before the division by the frame's width.
    const QRectF visible = QRectF((frame.topLeft() - m_offset) / m_scale, frame.size() / m_scale) & m_image.rect();
    if (visible.isEmpty())
        return thumbnail;

    // One factor serves both axes because the frame has the thumbnail's shape. A 100 x 50 image at
    // scale 3 and offset (50, 75), with a 300 pixel frame at (50, 0) and a 256 pixel thumbnail,
    // lands at (0, 64) with size 256 x 128, which leaves 64 transparent rows above and below.
    const double outputScale = thumbnail.width() / frame.width();
    const QRectF target((m_offset + visible.topLeft() * m_scale - frame.topLeft()) * outputScale,
                        visible.size() * m_scale * outputScale);
    QPainter painter(&thumbnail);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_image, visible);
    painter.end();
    return thumbnail;
}

QString ThumbnailEdit::GetThumbnailImageBase64() const
{
    // An empty string means that the PNG could not be written.
    QBuffer png;
    if (!png.open(QIODevice::WriteOnly) || !GetThumbnailImage().save(&png, "PNG"))
        return {};
    return QString::fromLatin1(png.data().toBase64());
}

void ThumbnailEdit::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // A set pointer position is what marks a pan as under way; mouseMoveEvent and resizeEvent test
    // it. The right button is left out because it opens the context menu.
    m_panPointer = event->position();
    setCursor(Qt::ClosedHandCursor);
}

void ThumbnailEdit::mouseReleaseEvent(QMouseEvent*)
{
    EndPanning();
}

void ThumbnailEdit::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_panPointer) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    // Each move adds only the step since the last one, so the stored position has to follow at
    // once or steps would be counted twice.
    m_offset += event->position() - *m_panPointer;
    m_panPointer = event->position();
    m_framing = {};
    update();
    emit thumbnailChanged();
}

void ThumbnailEdit::wheelEvent(QWheelEvent* event)
{
    if (m_image.isNull() || event->angleDelta().y() == 0) {
        QWidget::wheelEvent(event);
        return;
    }
    // Fine-grained wheels send parts of a notch: a delta of 60 is half a notch and zooms by the
    // square root of 1.12, about 1.058.
    const double notches = event->angleDelta().y() / double(QWheelEvent::DefaultDeltasPerStep);
    // Taken with the old scale, so that the image point under the pointer stays there after the
    // zoom. With scale 1, offset (0, 0) and the pointer at (100, 100), one notch gives scale 1.12
    // and offset (-12, -12). At a limit the clamped scale does not change, and neither does the
    // offset.
    const QPointF imagePoint = (event->position() - m_offset) / m_scale;
    m_scale = ClampScale(m_scale * std::pow(kImageZoomPerNotch, notches));
    m_offset = event->position() - imagePoint * m_scale;
    m_framing = {};
    update();
    emit thumbnailChanged();
    event->accept();
}

void ThumbnailEdit::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.fillRect(rect(), kThumbnailBackdrop);

    const QRectF frame = Frame();
    if (m_image.isNull()) {
        painter.setPen(kThumbnailHintColor);
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, tr("Drop an image or right click to browse"));
    } else {
        painter.drawImage(QRectF(m_offset, QSizeF(m_image.size()) * m_scale), m_image);
        // A painter path fills by the odd-even rule, so the frame, lying inside both rectangles,
        // is left unshaded.
        QPainterPath outside;
        outside.addRect(rect());
        outside.addRect(frame);
        painter.fillPath(outside, kOutsideFrameShade);
    }
    painter.setPen(QPen(kThumbnailFrameColor, 1.5, Qt::DashLine));
    painter.drawRect(frame);
}

void ThumbnailEdit::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A reset would end the drag, so a resize during a pan leaves scale and offset as they are.
    if (!m_panPointer)
        ResetPanAndZoom();
}

void ThumbnailEdit::dragEnterEvent(QDragEnterEvent* event)
{
    dragMoveEvent(event);
}

void ThumbnailEdit::dragMoveEvent(QDragMoveEvent* event)
{
    if (OffersAnImage(*event->mimeData()))
        AcceptAsCopy(event);
    else
        event->ignore();
}

void ThumbnailEdit::dropEvent(QDropEvent* event)
{
    // Decoded before the drop is accepted: the check while hovering only looked at headers, and a
    // file can pass it and still fail to decode.
    const QImage image = FirstImageIn(*event->mimeData());
    if (image.isNull()) {
        event->ignore();
        return;
    }
    if (AcceptAsCopy(event))
        SetThumbnailImage(image);
}

QRectF ThumbnailEdit::Frame() const
{
    return CenteredRectWithAspect(rect(), m_thumbnailSize);
}

void ThumbnailEdit::EndPanning()
{
    m_panPointer.reset();
    setCursor(m_image.isNull() ? Qt::ArrowCursor : Qt::OpenHandCursor);
}

} // namespace hx::ui::widgets
