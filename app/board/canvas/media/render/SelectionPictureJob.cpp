#include "app/board/canvas/media/render/SelectionPictureJob.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/board/canvas/import/ImageStore.h"
#include "app/board/canvas/media/MediaCommandSupport.h"
#include "app/canvas/undo/AddItemToCanvasCommand.h"
#include "app/canvas/undo/UndoMacro.h"
#include "app/items/media/ImageItem.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "framework/ui/dialogs/ProgressDialog.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

// In scene units.
constexpr double kAreaPadding = 2;
constexpr double kBandHeight = 512;
constexpr double kLargeArea = 1500 * 1500;

constexpr double kLargeAreaMaxScale = 1.5;
/// A gigabyte. Boards have no bounds, and two far-apart items would otherwise ask for more memory than there is.
constexpr double kMaxPicturePixels = 16384.0 * 16384;
constexpr int kPercentDone = 100;

double PictureScaleFor(const QRectF& area, double wanted)
{
    const double units = area.width() * area.height();
    return units > kLargeArea ? std::min({wanted, kLargeAreaMaxScale, std::sqrt(kMaxPicturePixels / units)}) : wanted;
}

/// Whether the picture would be made at the largest size there is, and scaled down to fit it: mostly empty board
/// between items far apart, a gigabyte in memory and in the file that holds it.
bool ReachesSizeCap(const QRectF& area, double wanted)
{
    const double scale = PictureScaleFor(area, wanted);
    return area.width() * area.height() * scale * scale >= kMaxPicturePixels * (1 - 1e-9);
}

/// The picture's file is there for whoever pastes it; once the clipboard holds something else, nothing names it. Left
/// at exit, when a clipboard keeper of the desktop may still hand it out.
void RemoveOnceTheClipboardLetsGo(const QString& path)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    auto* watch = new QObject(clipboard);
    QObject::connect(clipboard, &QClipboard::dataChanged, watch, [clipboard, watch, path] {
        const QMimeData* now = clipboard->mimeData();
        if (now && now->urls().contains(QUrl::fromLocalFile(path)))
            return;
        QFile::remove(path);
        watch->deleteLater();
    });
}

} // namespace

SelectionPictureJob::SelectionPictureJob(BoardCanvas* canvas, const QRectF& area, double scale, int progressMaximum)
    : RenderJob(canvas, BoardCanvas::tr("Rendering selection..."), progressMaximum)
    , m_area(area)
    , m_scale(PictureScaleFor(area, scale))
{
}

void SelectionPictureJob::Start(BoardCanvas* canvas, ETarget target, double scale)
{
    const QRectF selection = canvas->GetSelectionRect();
    if (selection.isNull())
        return;

    const QRectF area = selection.adjusted(-kAreaPadding, -kAreaPadding, kAreaPadding, kAreaPadding);
    const bool toBoard = target == ETarget::Board;
    if (ReachesSizeCap(area, scale)) {
        hx::ui::widgets::MessageBoxDialog::Warning(
            canvas, toBoard ? BoardCanvas::tr("Extract Selection") : BoardCanvas::tr("Copy Selection as Image"),
            BoardCanvas::tr("The selection is too large for one picture. Select fewer items, or items that lie "
                            "closer together."));
        return;
    }
    canvas->scene()->clearSelection();
    auto* job = new SelectionPictureJob(canvas, area, scale, toBoard ? kPercentDone : 0);
    const QList<BaseRectItem*> items = canvas->GetItemsInRect(area);
    job->Prepare({items.begin(), items.end()},
                 [job, toBoard] { toBoard ? job->BeginBands() : job->CopyToClipboard(); });
}

void SelectionPictureJob::BeginBands()
{
    m_dialog->setLabelText(BoardCanvas::tr("Rendering selection (high-res)..."));
    m_picture = QImage((m_area.size() * m_scale).toSize(), QImage::Format_ARGB32);
    if (m_picture.isNull())
        return Finish();
    m_picture.fill(Qt::transparent);
    Queue([this] { RenderBand(0); });
}

void SelectionPictureJob::RenderBand(double top)
{
    // A whole number of rows, so that the bands meet without a seam at any scale.
    const double fullHeight = std::max(1.0, std::round(kBandHeight * m_scale)) / m_scale;
    const double bottom = std::min(top + fullHeight, m_area.height());
    QImage band = m_canvas->RenderToImage({m_area.x(), m_area.y() + top, m_area.width(), bottom - top}, m_scale);
    band.setDevicePixelRatio(1);
    {
        QPainter painter(&m_picture);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, qRound(top * m_scale), band);
    }
    m_dialog->setValue(int(bottom / m_area.height() * kPercentDone));
    Queue([this, bottom] { bottom < m_area.height() ? RenderBand(bottom) : SavePicture(); });
}

void SelectionPictureJob::SavePicture()
{
    if (EndIfBoardIsReadOnly(BoardCanvas::tr("Extract Selection")))
        return;
    m_dialog->setLabelText(BoardCanvas::tr("Saving image to disk..."));
    const QString folder = m_canvas->WritableContentFolder().absolutePath();
    RunStoreTask(
        [picture = m_picture, folder, inUse = m_canvas->ContentFileNamesInUse()] {
            Stored stored;
            stored.path = StoreImageAsPng(picture, folder, inUse, &stored.written);
            return stored;
        },
        [this](const QString& path) {
            if (EndIfBoardIsReadOnly(BoardCanvas::tr("Extract Selection")))
                return;
            HandOver();
            Finish();
            if (!path.isEmpty())
                InsertPicture(path);
            else // A full or read-only disk: without a word the command would seem to do nothing.
                hx::ui::widgets::MessageBoxDialog::Warning(
                    m_canvas, BoardCanvas::tr("Extract Selection"),
                    BoardCanvas::tr("The picture could not be saved in the board's folder."));
        });
}

void SelectionPictureJob::InsertPicture(const QString& path)
{
    const QUuid uid = QUuid::createUuid();
    const QPointF position = m_area.topLeft() + QPointF(kResultOffsetPx, kResultOffsetPx) / m_canvas->ViewScale();
    const QJsonObject record = ImageItem::CreateJsonFromLocalFile(uid, path, position, [this](ImageItem& item) {
        item.SetBorderWidth(0);
        item.SetBorderStyle(Qt::NoPen);
        item.SetBackgroundColor(Qt::transparent);
        item.SetItemTransform(QTransform::fromScale(1 / m_scale, 1 / m_scale) * item.GetItemTransform());
    });
    const UndoMacro macro(m_canvas->GetUndoStack(), BoardCanvas::tr("Extract Selection"));
    m_canvas->PushCommand(new AddItemToCanvasCommand(m_canvas, uid, record, /*select=*/true));
}

void SelectionPictureJob::CopyToClipboard()
{
    m_picture = m_canvas->RenderToImage(m_area, m_scale);
    m_dialog->setLabelText(BoardCanvas::tr("Copying image to clipboard..."));
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation) + "/TessaryClipboard";
    RunStoreTask(
        [picture = m_picture, folder] {
            Stored stored;
            stored.path = StoreImageAsPng(picture, folder, {}, &stored.written);
            return stored;
        },
        [this](const QString& path) {
            HandOver();
            Finish();
            if (m_picture.isNull())
                return;
            auto* data = new QMimeData;
            // Without a file (a full or unwritable temporary folder) the picture is still worth pasting; the
            // old content of the clipboard would be taken for it.
            if (!path.isEmpty())
                data->setUrls({QUrl::fromLocalFile(path)});
            data->setImageData(m_picture);
            QGuiApplication::clipboard()->setMimeData(data);
            if (!path.isEmpty())
                RemoveOnceTheClipboardLetsGo(path);
        });
}
