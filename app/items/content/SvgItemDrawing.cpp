/*
 * Creates, recolours, rewrites and restores the SVG files behind drawings. Changes to an existing
 * drawing's own file go through RewriteOwnFile: callers hand it a writer, and it finds the path,
 * moves other items off that file, runs the writer and then makes the item show the result.
 * Callers change the item's geometry after the file has been written, so a failed write leaves the
 * geometry as it was. A drawing with content bounds uses the file's coordinates directly; one
 * without them has its file stretched to its rectangle, and ReadStrokes allows for both.
 */
#include "app/items/content/SvgItem.h"
#include "framework/ui/icons/Icons.h"

#include "app/items/ItemHost.h"
#include "app/projects/ContentFileUtils.h"
#include "app/projects/Project.h"
#include "app/shell/Notifications.h"
#include "app/shell/services/FastHash.h"
#include "framework/drawing/StrokeFiles.h"
#include "framework/fileutils/AtomicFile.h"
#include "framework/ui/notifications/NotificationData.h"
#include "framework/ui/theme/SvgRendererFactory.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsView>
#include <QStandardPaths>

#include <algorithm>
#include <utility>

using hx::drawing::DrawStroke;

namespace {

void WarnDrawingNotSaved(ItemHost* canvas, const QString& reason)
{
    qWarning() << "SvgItem: failed to write drawing file:" << reason;
    if (!canvas)
        return;
    ShowNotification(canvas->GetView()->window(),
                     {.id = QStringLiteral("drawing_not_saved"),
                      .title = SvgItem::tr("The drawing could not be saved"),
                      .message = reason,
                      .icon = hx::ui::IconFromFile(QStringLiteral(":/resources/icons/warning.svg"))});
}

// Compares the files rather than the spelling of their paths. A path without a file matches
// nothing.
bool IsSameDrawingFile(const QString& a, const QString& b)
{
    return QFileInfo::exists(a) && QFileInfo(a) == QFileInfo(b);
}

// Source and target being one file counts as success, so a caller can go on to edit that file in
// place.
bool CopyDrawingFile(const QString& source, const QString& target, QString* error)
{
    return IsSameDrawingFile(source, target) || hx::fileutils::CopyFileAtomically(source, target, error);
}

} // namespace

// Depends on the uid alone, so that Deserialize can recognise a drawing by the name of its file.
QString SvgItem::OwnFileName(const QUuid& uid)
{
    return QStringLiteral("%1.svg").arg(FastHash(uid.toString()));
}

QString SvgItem::OwnFilePath(const ItemHost* canvas, const QUuid& uid)
{
    // A board of no project keeps its drawings in the program's cache, never in the folder of the project shown at the
    // time: that may be another board's, a read-only one's, whose folder nothing of it would name.
    QDir folder = canvas ? canvas->GetContentFolder() : GetWritableCacheFolder();
    if (canvas && !contentfileutils::HasContentFolder(folder))
        folder.setPath(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    folder.mkpath(folder.absolutePath());
    return folder.absoluteFilePath(OwnFileName(uid));
}

QSharedPointer<SvgItem> SvgItem::CreateDrawing(ItemHost* canvas, const QUuid& uid, const QList<DrawStroke>& strokes)
{
    // The item is on no canvas yet, so the path is worked out from the canvas passed in. Later
    // rewrites ask the item for its owning canvas.
    const QString path = OwnFilePath(canvas, uid);
    QString error;
    const QRectF bounds = hx::drawing::WriteSvgFile(path, strokes, &error);
    if (bounds.isEmpty()) {
        WarnDrawingNotSaved(canvas, error);
        return {};
    }
    hx::ui::SvgRendererFactory::Get()->Invalidate(path);

    auto item = QSharedPointer<SvgItem>::create(uid);
    item->SetWidth(float(bounds.width()));
    item->SetHeight(float(bounds.height()));
    item->SetItemTransform(QTransform::fromTranslate(bounds.x(), bounds.y()));
    // The strokes are in scene coordinates and the outline has to be in the item's. With bounds
    // starting at (200, 150), the item is moved there and the outline is shifted back by the same
    // amount.
    item->SetPathShape(hx::drawing::StrokedOutline(strokes).translated(-bounds.topLeft()));
    // Works only once the file has been written, since SetFilePath ignores a path without a file
    // here.
    item->SetFilePath(path);
    item->SetIsDrawing(true);
    return item;
}

void SvgItem::SetIsDrawing(bool drawing)
{
    // The flag decides which rectangle boundingRect returns, so the scene must be told before it
    // changes.
    prepareGeometryChange();
    m_isDrawing = drawing;
}

void SvgItem::SetDrawingSessionActive(bool active)
{
    if (std::exchange(m_drawingSessionActive, active) != active)
        update();
}

void SvgItem::SetDrawingFileSize(const QSizeF& size)
{
    if (size.isEmpty() || size == m_drawingFileSize)
        return;
    prepareGeometryChange();
    m_drawingFileSize = size;
    update();
}

void SvgItem::SetDrawingContentBounds(const QRectF& bounds)
{
    // Empty bounds are ignored here, so RestoreFileState sets the field directly when it has to go
    // back to a drawing without any.
    if (bounds.isEmpty() || bounds == m_contentBounds)
        return;
    prepareGeometryChange();
    m_contentBounds = bounds;
    setRect(bounds);
}

QColor SvgItem::GetStrokeColor() const
{
    return hx::drawing::SvgFileStrokeColor(m_filePath);
}

void SvgItem::SetStrokeColor(const QColor& color)
{
    // The colour comparison is last because it reads the file.
    if (!m_isDrawing || !color.isValid() || m_filePath.isEmpty() || GetStrokeColor().rgba() == color.rgba())
        return;
    const auto recolor = [&](const QString& path, QString* error) {
        // Copying first leaves a file shared with another item unchanged. The item's path still
        // names the old file at this point, because RewriteOwnFile switches it after the writer
        // has succeeded.
        return CopyDrawingFile(m_filePath, path, error) && hx::drawing::RecolorSvgFile(path, color);
    };
    if (!RewriteOwnFile(recolor, nullptr))
        qWarning() << "SvgItem: failed to recolor drawing file" << m_filePath;
}

QList<DrawStroke> SvgItem::ReadStrokes() const
{
    QList<DrawStroke> strokes = hx::drawing::ParseSvgFile(m_filePath);
    const QSizeF fileSize = hx::drawing::SvgFileSize(m_filePath);
    // With content bounds the file's coordinates already are the item's, and without a usable size
    // there is no scale to work out.
    if (!m_contentBounds.isEmpty() || fileSize.isEmpty() || rect().isEmpty())
        return strokes;
    // For a file of 100 by 50 shown in a rectangle of 200 by 150, the scales are 2 and 3, and the
    // single factor passed with them is their mean, 2.5.
    const qreal scaleX = rect().width() / fileSize.width();
    const qreal scaleY = rect().height() / fileSize.height();
    return hx::drawing::MappedStrokes(strokes, QTransform::fromScale(scaleX, scaleY), (scaleX + scaleY) / 2);
}

bool SvgItem::WriteStrokes(const QList<DrawStroke>& strokes)
{
    // The view box starts at the item's origin, so that the strokes keep their coordinates. Other programs show only
    // what lies in the view box: strokes that reach above or left of the origin take it, and the item, along with them.
    const QRectF reach = hx::drawing::StrokesBoundingRect(strokes);
    // Never positive: strokes reaching from (-30, 10) give a corner of (-30, 0). They are then
    // shifted right by 30 and the item left by 30, so they stay in place on the board.
    const QPointF corner(std::min(0.0, reach.left()), std::min(0.0, reach.top()));
    const QList<DrawStroke> anchored =
        corner.isNull() ? strokes
                        : hx::drawing::MappedStrokes(strokes, QTransform::fromTranslate(-corner.x(), -corner.y()));
    const QRectF bounds = reach.translated(-corner);
    // At least 1 by 1, so that the view box is not empty even for strokes without extent.
    const QRectF viewBox(0, 0, std::max(1.0, bounds.right()), std::max(1.0, bounds.bottom()));
    const auto write = [&](const QString& path, QString* error) {
        return anchored.isEmpty() ? hx::drawing::WriteEmptySvgFile(path, error)
                                  : !hx::drawing::WriteSvgFileAnchored(path, anchored, viewBox, error).isNull();
    };
    if (QString error; !RewriteOwnFile(write, &error)) {
        WarnDrawingNotSaved(GetOwningCanvas(), error);
        return false;
    }
    // The shift stands on the left of the product, so it applies in item coordinates, before any
    // rotation or scale the item has.
    if (!corner.isNull())
        SetItemTransform(QTransform::fromTranslate(corner.x(), corner.y()) * GetItemTransform());
    SetDrawingContentBounds(bounds);
    SetPathShape(hx::drawing::StrokedOutline(anchored));
    return true;
}

SvgItem::FileState SvgItem::CaptureFileState() const
{
    QFile file(m_filePath);
    const QByteArray bytes =
        QFileInfo(m_filePath).isFile() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // These fill FileState by position, so this list has to follow the order of its fields.
    return {m_filePath, bytes, rect(), m_contentBounds, sceneTransform(), m_collisionPath};
}

// Takes one of three ways back: to the earlier file if its bytes are unchanged, else by writing
// the saved bytes to the drawing's own file, or, if no bytes were saved, by restoring the geometry
// alone. The geometry comes last, so that a failed write returns before touching it.
bool SvgItem::RestoreFileState(const FileState& state)
{
    const auto write = [&state](const QString& path, QString* error) {
        return hx::fileutils::WriteFileAtomically(path, state.bytes, error);
    };
    // A drawing that shared another's file (a pasted copy) was given a file of its own when it was continued: going
    // back, it names the file it had again, as long as that file still holds what it held.
    const auto holdsState = [&state] {
        QFile file(state.path);
        return !state.bytes.isEmpty() && file.open(QIODevice::ReadOnly) && file.readAll() == state.bytes;
    };
    if (!state.path.isEmpty() && state.path != m_filePath && holdsState()) {
        hx::ui::SvgRendererFactory::Get()->Invalidate(state.path);
        UseFile(state.path);
    } else if (QString error; !state.bytes.isEmpty() && !RewriteOwnFile(write, &error)) {
        WarnDrawingNotSaved(GetOwningCanvas(), error);
        return false;
    }
    prepareGeometryChange();
    m_contentBounds = state.contentBounds;
    setRect(state.rect);
    SetSceneTransform(state.transform);
    SetPathShape(state.outline);
    update();
    return true;
}

bool SvgItem::RewriteOwnFile(const std::function<bool(const QString& path, QString* error)>& write, QString* error)
{
    const QString path = OwnFilePath(GetOwningCanvas(), GetUID());
    // Other items must be off the file before the writer replaces its content, or their pictures
    // would change too.
    if (!MoveOthersOffFile(path, error) || !write(path, error))
        return false;
    // Comes before UseFile, which loads a renderer again when the item is in a scene and must not
    // get the one for the old content.
    hx::ui::SvgRendererFactory::Get()->Invalidate(path);
    UseFile(path);
    update();
    return true;
}

// Gives each other item on the canvas that shows this file a copy under its own name. If a pasted
// copy still names the original's file when the original is edited, the copy keeps the picture it
// had. Items moved before a failure stay on their copies.
bool SvgItem::MoveOthersOffFile(const QString& path, QString* error)
{
    const ItemHost* canvas = GetOwningCanvas();
    if (!canvas)
        return true;
    const QString fileName = QFileInfo(path).fileName();
    for (SvgItem* other : canvas->GetCanvasItems<SvgItem>(false)) {
        // The name is compared first to spare most items the lookup on disk.
        if (other == this || !other->m_filePath.endsWith(fileName) || !IsSameDrawingFile(other->m_filePath, path))
            continue;
        const QString copy = OwnFilePath(canvas, other->GetUID());
        if (!CopyDrawingFile(path, copy, error))
            return false;
        hx::ui::SvgRendererFactory::Get()->Invalidate(copy);
        other->UseFile(copy);
    }
    return true;
}
