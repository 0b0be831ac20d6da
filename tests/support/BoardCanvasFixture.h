#pragma once

#include "app/board/canvas/BoardCanvas.h"
#include "app/projects/Project.h"
#include "tests/support/CanvasFixture.h"
#include "tests/support/MediaServices.h"

class QMimeData;

namespace test {

/// A CanvasFixture whose canvas is a BoardCanvas, in a new project that is the current one, with the media services.
class BoardCanvasFixture : protected MediaServices, public CanvasFixture
{
protected:
    BoardCanvasFixture();

    /// Makes a project in the scratch folder, and gives it to the board and to the process.
    Project OpenNewProject(const QString& name);
    /// The files in the project's content folder, as sorted relative paths.
    QStringList ContentFiles() const;

    /// The board's items that are an `Item`, topmost first.
    template <typename Item = BaseRectItem>
    QList<Item*> ItemsOf() const
    {
        return canvas.GetCanvasItems<Item>(false);
    }
    /// Imports a file as one undo step. Null unless that gives an `Item`.
    template <typename Item>
    Item* AddFile(const QString& path, const QPointF& scenePos = {})
    {
        return dynamic_cast<Item*>(Find(board.AddItemFromlocalFile(path, scenePos)));
    }

    /// Drags the data in and drops it. False when the board refuses it.
    bool Drop(const QMimeData& data, const QPointF& scenePos = {}, Qt::KeyboardModifiers modifiers = {});
    bool DropUrls(const QList<QUrl>& urls, const QPointF& scenePos = {});
    bool DropFiles(const QStringList& paths, const QPointF& scenePos = {});

    BoardCanvas& board = static_cast<BoardCanvas&>(canvas);
    Project project = OpenNewProject("Project");
};

} // namespace test
