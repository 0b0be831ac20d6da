#pragma once

#include "app/board/canvas/media/TrimExportMode.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>

class BoardCanvas;
class QDir;
class ProgressItem;

/// Cuts ranges of videos into a board's content folder and adds the results to the board, at the centre of the view
/// and in front of what lies there.
/// A child of the canvas.
class VideoTrimExporter : public QObject
{
public:
    struct Request {
        QString path;
        qint64 startMs = 0;
        qint64 endMs = 0;
        int width = 0;
        ETrimExportMode mode = ETrimExportMode::Video;
        int frameCount = 0;
    };

    explicit VideoTrimExporter(BoardCanvas* canvas);

    void Export(const Request& request);

private:
    void ExportRange(const Request& request, const QPointF& scenePos);
    void ExportFrames(const Request& request, const QPointF& scenePos);
    void AddRange(const QString& path, const QPointF& scenePos);
    void AddFrames(const QList<QString>& paths, const QPointF& scenePos, int width);
    /// The item of `path`, selected and in front of the items it lies over, in one undo step; null when the board
    /// takes none.
    QUuid AddInFront(const QString& path, const QPointF& scenePos);
    /// Removes those of `paths` that nothing on the board names, and tells the user that the result was not added.
    void DropUntaken(const QStringList& paths);
    QString ClaimStem(const QDir& folder, const QString& stem, const QStringList& endings, const QString& origin) const;
    ProgressItem* AddProgressCard(const QString& text, const QPointF& scenePos);

    BoardCanvas* const m_canvas;
};
