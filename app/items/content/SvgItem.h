#pragma once

#include "app/items/BaseRectItem.h"
#include "app/items/interfaces/IFileItem.h"
#include "framework/drawing/DrawStroke.h"

#include <QPainterPath>
#include <QPolygonF>

/// Shows an SVG file: an imported one stretched to the item, or a freehand drawing in the file's own coordinates.
///
/// A drawing's record may name a file that is not its own, as that of a pasted copy does. Such a file is never
/// written: before any change the drawing moves to the file that OwnFilePath() names.
class SvgItem : public BaseRectItem, public IFileItem
{
    Q_OBJECT
    Q_PROPERTY(QString svgPath READ GetFilePath WRITE SetFilePath)
    Q_PROPERTY(QPolygonF collision READ GetCollision WRITE SetCollision)
    Q_PROPERTY(bool drawing READ IsDrawing WRITE SetIsDrawing)
    Q_PROPERTY(QRectF drawingContentBounds READ GetDrawingContentBounds WRITE SetDrawingContentBounds)
    Q_PROPERTY(QColor strokeColor READ GetStrokeColor WRITE SetStrokeColor STORED false)

public:
    enum { Type = itemtype::kSvg };

    /// All that changing a drawing's strokes changes.
    struct FileState {
        QString path;
        QByteArray bytes; ///< Empty when the file could not be read.
        QRectF rect;
        QRectF contentBounds;
        QTransform transform; ///< To the scene.
        QPainterPath outline;
    };

    explicit SvgItem(const QUuid& uid = {}, QGraphicsItem* parent = nullptr);
    ~SvgItem() override;

    // ---- The item and its file (SvgItem.cpp) ----

    static QJsonObject CreateJsonFromLocalFile(const QUuid& uid, const QString& path, const QPointF& scenePos);
    /// Adds the item to the canvas without an undo step.
    static QSharedPointer<SvgItem> FromFilePath(const QString& path, ItemHost* canvas);

    int type() const override { return Type; }
    void Deserialize(const QJsonObject& record, bool skipUid = false, bool skipTransform = false) override;
    void OpenSourceFileWithExternalApp() override;
    void OpenContainingFolder() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QRectF boundingRect() const override;
    QPainterPath shape() const override;

    bool IsFileMissing() const override;
    void RelinkFile(const QString& path) override;
    /// Reads the file again when it has changed since it was read.
    void ReloadFile() override;
    bool IsFileModified() const override;
    QStringList SupportedExtensions() const override;
    QString GetFilePath() const override { return m_filePath; }
    /// Ignores a path without a file, except in a record: the item must be able to find that file again.
    void SetFilePath(const QString& path) override;

    /// What a click has to hit; when empty, the item's rectangle.
    void SetPathShape(const QPainterPath& outline);
    /// The same in its stored form.
    QPolygonF GetCollision() const { return m_collisionPolygon; }
    void SetCollision(const QPolygonF& polygon);

    // ---- Drawings (SvgItemDrawing.cpp) ----

    /// Named after the uid, in the board's content folder or else the one for generated files, which this creates.
    static QString OwnFilePath(const ItemHost* canvas, const QUuid& uid);
    /// Writes the strokes, given in scene coordinates, to the own file of a new drawing that is on no canvas yet.
    /// Null when that fails, which the user is told.
    static QSharedPointer<SvgItem> CreateDrawing(ItemHost* canvas, const QUuid& uid,
                                                 const QList<hx::drawing::DrawStroke>& strokes);

    bool IsDrawing() const { return m_isDrawing; }
    void SetIsDrawing(bool drawing);
    /// While the strokes are being edited, whoever edits them shows them, and the file is not painted.
    void SetDrawingSessionActive(bool active);
    void SetDrawingFileSize(const QSizeF& size);
    /// They become the item's rectangle. A drawing without any stretches its file to the rectangle it has.
    QRectF GetDrawingContentBounds() const { return m_contentBounds; }
    void SetDrawingContentBounds(const QRectF& bounds);

    /// Kept in the file alone. Only drawings can be recoloured.
    QColor GetStrokeColor() const;
    void SetStrokeColor(const QColor& color);

    /// The strokes of the file, in item coordinates.
    QList<hx::drawing::DrawStroke> ReadStrokes() const;
    FileState CaptureFileState() const;
    /// When the file cannot be written, these two tell the user, change nothing and return false. Strokes that reach
    /// above or left of the item's origin move it there, without moving on the board, so that the file holds them all.
    bool WriteStrokes(const QList<hx::drawing::DrawStroke>& strokes);
    bool RestoreFileState(const FileState& state);

protected:
    void OnAddedToScene() override;

private:
    // SvgItem.cpp
    void UseFile(const QString& path);
    void LoadRenderer();
    QRectF RenderTarget() const;

    // SvgItemDrawing.cpp
    static QString OwnFileName(const QUuid& uid);
    /// Has `write` fill the drawing's own file, and shows that from then on.
    bool RewriteOwnFile(const std::function<bool(const QString& path, QString* error)>& write, QString* error);
    bool MoveOthersOffFile(const QString& path, QString* error);

    QString m_filePath;
    qint64 m_fileTimeSecs = 0;
    bool m_fileFound = false;
    QPainterPath m_collisionPath;
    QPolygonF m_collisionPolygon;
    bool m_isDrawing = false;
    bool m_drawingSessionActive = false;
    QSizeF m_drawingFileSize;
    QRectF m_contentBounds;
};
