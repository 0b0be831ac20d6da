#include "app/items/content/SvgItem.h"

#include "app/items/FilePlaceholder.h"
#include "app/items/ItemHost.h"
#include "app/projects/Project.h"
#include "framework/drawing/StrokeFiles.h"
#include "framework/fileutils/FileUtils.h"
#include "framework/ui/theme/SvgRendererFactory.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPainter>

SvgItem::SvgItem(const QUuid& uid, QGraphicsItem* parent)
    : BaseRectItem(uid, parent)
{
    SetBorderWidth(0);
    SetBorderColor(Qt::transparent);
    SetBackgroundColor(Qt::transparent);
    SetCornerRadius(0);
    SetBorderStyle(Qt::NoPen);
}

SvgItem::~SvgItem()
{
    disconnect();
}

QJsonObject SvgItem::CreateJsonFromLocalFile(const QUuid& uid, const QString& path, const QPointF& scenePos)
{
    SvgItem item(uid);
    // The renderer reads the file within bounds that an image reader does not keep, and the item then paints with it.
    const QSvgRenderer* renderer = hx::ui::SvgRendererFactory::Get()->GetRenderer(path);
    // A file that gives no size keeps the default one, so that its item can be seen and removed.
    if (const QSize size = renderer ? renderer->defaultSize() : QSize(); !size.isEmpty()) {
        item.SetWidth(float(size.width()));
        item.SetHeight(float(size.height()));
    }
    item.SetFilePath(path);
    item.SetItemTransform(QTransform::fromTranslate(scenePos.x(), scenePos.y()));
    return item.Serialize(false);
}

QSharedPointer<SvgItem> SvgItem::FromFilePath(const QString& path, ItemHost* canvas)
{
    auto item = QSharedPointer<SvgItem>::create();
    item->SetFilePath(path);
    canvas->AddItem(item);
    return item;
}

void SvgItem::Deserialize(const QJsonObject& record, bool skipUid, bool skipTransform)
{
    BaseRectItem::Deserialize(record, skipUid, skipTransform);
    // Records from before the "drawing" property: only drawings have their file named after them.
    if (QFileInfo(m_filePath).fileName() == OwnFileName(GetUID()))
        SetIsDrawing(true);
}

void SvgItem::OpenSourceFileWithExternalApp()
{
    hx::fileutils::OpenFileWithAssociatedExternalApp(m_filePath);
}

void SvgItem::OpenContainingFolder()
{
    const QFileInfo file(m_filePath);
    hx::fileutils::OpenDirectoryInFileExplorer(file.dir(), file.fileName());
}

void SvgItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    BaseRectItem::paint(painter, option, widget);
    if (!m_drawingSessionActive && !m_filePath.isEmpty()) {
        QSvgRenderer* renderer = m_fileFound ? hx::ui::SvgRendererFactory::Get()->GetRenderer(m_filePath) : nullptr;
        m_fileFound = renderer != nullptr;
        // The item has no fill or border of its own: without its picture it would not be seen at all.
        if (renderer && renderer->isValid())
            renderer->render(painter, RenderTarget());
        else
            fileplaceholder::Draw(painter, boundingRect(), m_filePath, !m_fileFound);
    }
    DrawLabel(painter);
}

QRectF SvgItem::RenderTarget() const
{
    if (!m_isDrawing)
        return boundingRect().adjusted(0, 0, -1, -1);
    const bool inFileCoordinates = !m_contentBounds.isEmpty() && !m_drawingFileSize.isEmpty();
    return {QPointF(), inFileCoordinates ? m_drawingFileSize : rect().size()};
}

QRectF SvgItem::boundingRect() const
{
    if (m_isDrawing && !m_contentBounds.isEmpty())
        return m_contentBounds;
    if (m_isDrawing && !m_drawingFileSize.isEmpty())
        return {QPointF(), m_drawingFileSize};
    return BaseRectItem::boundingRect();
}

QPainterPath SvgItem::shape() const
{
    return m_collisionPath.isEmpty() ? BaseRectItem::shape() : m_collisionPath;
}

void SvgItem::SetPathShape(const QPainterPath& outline)
{
    m_collisionPath = outline;
    m_collisionPolygon = outline.toFillPolygon();
}

void SvgItem::SetCollision(const QPolygonF& polygon)
{
    m_collisionPolygon = polygon;
    m_collisionPath.clear();
    m_collisionPath.setFillRule(Qt::WindingFill);
    m_collisionPath.addPolygon(polygon);
}

bool SvgItem::IsFileMissing() const
{
    return !QFileInfo::exists(m_filePath);
}

bool SvgItem::IsFileModified() const
{
    const QFileInfo file(m_filePath);
    return file.exists() && file.lastModified().toSecsSinceEpoch() != m_fileTimeSecs;
}

QStringList SvgItem::SupportedExtensions() const
{
    return {QStringLiteral("svg"), QStringLiteral("svgz")};
}

void SvgItem::ReloadFile()
{
    UseFile(m_filePath);
    update();
}

void SvgItem::RelinkFile(const QString& path)
{
    hx::ui::SvgRendererFactory::Get()->Invalidate(m_filePath);
    SetFilePath(path);
    LoadRenderer();
    update();
}

void SvgItem::SetFilePath(const QString& path)
{
    const QFileInfo file(Project::CheckInContentFolderIfNotExists(path));
    if (file.filePath() == m_filePath && m_fileFound)
        return;
    if (file.exists() || IsDeserializing())
        UseFile(file.filePath());
}

void SvgItem::UseFile(const QString& path)
{
    const QFileInfo file(path);
    prepareGeometryChange();
    m_filePath = path;
    m_fileFound = file.exists();
    m_fileTimeSecs = m_fileFound ? file.lastModified().toSecsSinceEpoch() : 0;
    m_drawingFileSize = hx::drawing::SvgFileSize(path);
    MarkPreviewDirty();
    LoadRenderer();
}

void SvgItem::OnAddedToScene()
{
    BaseRectItem::OnAddedToScene();
    LoadRenderer();
}

void SvgItem::LoadRenderer()
{
    // Ahead of time, so that painting never waits for the disk. The file may have been changed since another item, or
    // this one on a board that was open before, read it.
    if (scene()) {
        hx::ui::SvgRendererFactory* renderers = hx::ui::SvgRendererFactory::Get();
        renderers->InvalidateIfChanged(m_filePath);
        m_fileFound = renderers->GetRenderer(m_filePath) != nullptr;
    }
}
