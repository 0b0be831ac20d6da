/*
 * Looks up tabs and canvases and answers questions about the active board, without changing any
 * state except through ActivateCanvas(). The searches go through one helper that gives -1 for no
 * match, and QList::value() turns that index into a null tab. Callers then fall back to the
 * default canvas, the parked notes or a general name, so most questions have an answer even when
 * no tab is open.
 */
#include "app/board/window/BoardWindow.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/board/window/BoardWindowSelf.h"
#include "app/board/window/tabs/BoardTab.h"

#include <QFileInfo>

#include <algorithm>

namespace {

/// -1 when no tab matches.
template <typename Predicate>
int IndexOfFirstTab(const QList<BoardTab*>& tabs, Predicate matches)
{
    // The first match wins. With three tabs, a match on the last gives 2.
    const auto found = std::ranges::find_if(tabs, matches);
    return found == tabs.end() ? -1 : int(found - tabs.begin());
}

// canonicalFilePath() resolves symbolic links and gives an empty string for a file that does not
// exist.
QString CanonicalBoardPath(const Project& project)
{
    return QFileInfo(project.GetMainBoardFilePath()).canonicalFilePath();
}

} // namespace

Canvas* BoardWindow::GetActiveCanvas() const
{
    return GetActiveBoardCanvas();
}

BoardCanvas* BoardWindow::GetActiveBoardCanvas() const
{
    const BoardTab* tab = ActiveTab();
    return tab ? tab->canvas : m_self->defaultCanvas;
}

QList<BoardCanvas*> BoardWindow::GetCanvases() const
{
    // Without tabs the default canvas stands in, so the list has at least one entry.
    if (m_self->tabs.isEmpty())
        return {m_self->defaultCanvas};
    QList<BoardCanvas*> canvases;
    for (const BoardTab* tab : std::as_const(m_self->tabs))
        canvases.append(tab->canvas);
    return canvases;
}

BoardCanvas* BoardWindow::GetCanvasById(const QUuid& id) const
{
    const BoardTab* tab = TabForId(id);
    return tab ? tab->canvas : nullptr;
}

// A canvas without a tab, such as the default one while no tab is open, gets a null id.
QUuid BoardWindow::GetCanvasId(BoardCanvas* canvas) const
{
    const BoardTab* tab = TabForCanvas(canvas);
    return tab ? tab->id : QUuid();
}

QString BoardWindow::GetCanvasTitle(BoardCanvas* canvas) const
{
    const BoardTab* tab = TabForCanvas(canvas);
    return tab ? tab->Title() : ActiveTabTitle();
}

// A project board that has no file path yet reports the path of the project's main board.
// CurrentBoardPath() has no such step and returns an empty string for the same tab.
QString BoardWindow::GetCanvasFilePath(BoardCanvas* canvas) const
{
    const BoardTab* tab = TabForCanvas(canvas);
    if (!tab)
        return CurrentBoardPath();
    return tab->filePath.isEmpty() && tab->project.IsValid() ? tab->project.GetMainBoardFilePath() : tab->filePath;
}

bool BoardWindow::ActivateCanvas(BoardCanvas* canvas)
{
    return ActivateTab(TabIndexForCanvas(canvas));
}

int BoardWindow::GetOpenTabCount() const
{
    return int(m_self->tabs.size());
}

BoardTab* BoardWindow::ActiveTab() const
{
    // An index out of range, such as -1, gives null rather than failing, so callers must check the
    // result.
    return m_self->tabs.value(m_self->activeTabIndex);
}

int BoardWindow::ActiveTabIndex() const
{
    return m_self->activeTabIndex;
}

QString BoardWindow::ActiveTabTitle() const
{
    const BoardTab* tab = ActiveTab();
    return tab ? tab->Title() : QCoreApplication::applicationName();
}

BoardTab* BoardWindow::TabForId(const QUuid& id) const
{
    return m_self->tabs.value(IndexOfFirstTab(m_self->tabs, [&](const BoardTab* tab) { return tab->id == id; }));
}

BoardTab* BoardWindow::TabForCanvas(BoardCanvas* canvas) const
{
    return m_self->tabs.value(TabIndexForCanvas(canvas));
}

int BoardWindow::TabIndexForCanvas(BoardCanvas* canvas) const
{
    return IndexOfFirstTab(m_self->tabs, [&](const BoardTab* tab) { return tab->canvas == canvas; });
}

int BoardWindow::TabIndexForProject(const QDir& folder) const
{
    const QString wanted = CanonicalBoardPath(Project(folder));
    // Tabs without an existing board file also have an empty canonical path, so an empty wanted
    // path would match the first of them.
    if (wanted.isEmpty())
        return -1;
    return IndexOfFirstTab(m_self->tabs,
                           [&](const BoardTab* tab) { return CanonicalBoardPath(tab->project) == wanted; });
}

QString BoardWindow::CurrentBoardPath() const
{
    const BoardTab* tab = ActiveTab();
    return tab ? tab->filePath : QString();
}

QString BoardWindow::GetFileName() const
{
    const QString path = CurrentBoardPath();
    return path.isEmpty() ? QStringLiteral("untitled") : QFileInfo(path).fileName();
}

// The tab or the window keeps ownership, so the pointer must not be held beyond the life of the
// tab.
NoteStorage* BoardWindow::CurrentNoteStorage() const
{
    const BoardTab* tab = ActiveTab();
    return tab ? tab->notes.get() : m_self->parkedNotes.get();
}
