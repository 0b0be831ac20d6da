/*
 * Builds a board canvas with a project behind it, then feeds it drops the way a user's drag would
 * arrive. Construction runs OpenNewProject from the header's `project` initializer, once `board`
 * is bound. File paths become URLs, then mime data, then the three drag events of Drop.
 */
#include "tests/support/BoardCanvasFixture.h"

#include "framework/settings/UserPreferences.h"

#include <QDropEvent>
#include <QMimeData>

namespace test {

BoardCanvasFixture::BoardCanvasFixture()
    : CanvasFixture([](QUndoGroup* group) -> std::unique_ptr<Canvas> {
        return std::make_unique<BoardCanvas>(hx::ui::UserPreferences::Get(), group);
    })
{
}

Project BoardCanvasFixture::OpenNewProject(const QString& name)
{
    const QDir folder(ScratchPath(name));
    // A failed EXPECT is recorded and the function goes on, since ASSERT cannot be used where a
    // value is returned.
    EXPECT_TRUE(Project::CreateEmptyProjectStructureAt(folder));
    const Project created(folder);
    WriteFile(created.GetMainBoardFilePath(), "{}");
    EXPECT_TRUE(created.IsValid());
    Project::SetCurrentProject(created);
    board.SetProject(created);
    return created;
}

QStringList BoardCanvasFixture::ContentFiles() const
{
    return ListFiles(board.EffectiveContentFolder().absolutePath());
}

bool BoardCanvasFixture::Drop(const QMimeData& data, const QPointF& scenePos, Qt::KeyboardModifiers modifiers)
{
    const QPoint position = canvas.mapFromScene(scenePos);
    QDragEnterEvent enter(position, Qt::CopyAction, &data, Qt::LeftButton, modifiers);
    // sendEvent returns after the canvas has handled the event, so an event on the stack lives
    // long enough and isAccepted already holds the answer.
    QCoreApplication::sendEvent(canvas.viewport(), &enter);
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(position, Qt::CopyAction, &data, Qt::LeftButton, modifiers);
    QCoreApplication::sendEvent(canvas.viewport(), &move);
    if (!move.isAccepted())
        return false;
    QDropEvent drop(position, Qt::CopyAction, &data, Qt::NoButton, modifiers);
    QCoreApplication::sendEvent(canvas.viewport(), &drop);
    return true;
}

bool BoardCanvasFixture::DropUrls(const QList<QUrl>& urls, const QPointF& scenePos)
{
    QMimeData data;
    data.setUrls(urls);
    return Drop(data, scenePos);
}

bool BoardCanvasFixture::DropFiles(const QStringList& paths, const QPointF& scenePos)
{
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls.append(QUrl::fromLocalFile(path));
    return DropUrls(urls, scenePos);
}

} // namespace test
