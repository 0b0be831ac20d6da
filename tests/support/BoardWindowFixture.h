#pragma once

#include "app/board/canvas/BoardCanvas.h"
#include "app/board/window/BoardWindow.h"
#include "app/board/window/tabs/BoardTab.h"
#include "tests/support/ScriptedDesktop.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/Testing.h"

#include <QDir>
#include <QJsonObject>
#include <QRectF>
#include <QSharedPointer>
#include <QTransform>
#include <QUndoGroup>
#include <QUndoStack>

#include <memory>

namespace test {

/// What a step can change that a user would notice.
struct WindowOutcome {
    QJsonObject board;
    int undoIndex = 0;
    QString state;
    int selected = 0;
    QTransform view;
    qsizetype tabs = 0;
    qreal opacity = 1;
    Qt::WindowFlags flags;
    bool modified = false;
    bool readOnly = false;
    QWidget* page = nullptr;
    QList<QWidget*> windows;
    QList<bool> checked;
    QStringList clipboard;
    qsizetype prompts = 0;
    qsizetype urls = 0;
    qsizetype boxes = 0;
    qsizetype dialogs = 0;

    bool operator==(const WindowOutcome&) const = default;
};

/// The main window, shown and active, as it is before its start-up: one blank tab behind the loading page, and every
/// action and menu entry made.
class BoardWindowFixture : public ::testing::Test
{
protected:
    BoardWindowFixture();

    /// Writes a project with that many portals into the scratch folder.
    static QDir MakeProject(const QString& name, int itemCount = 0);
    /// Makes a project and opens it beside the open tabs.
    QDir OpenNewProject(const QString& name, int itemCount = 0);
    static QString BoardPath(const QDir& project);
    static qsizetype SavedItemCount(const QString& boardPath);

    BoardCanvas& ActiveCanvas() const { return *window.GetActiveBoardCanvas(); }
    qsizetype ItemCount() const { return ActiveCanvas().GetCanvasItems(false).size(); }
    /// Adds a portal to the active board as an undo step.
    QUuid Edit();
    /// Adds an item of that kind covering `rect` to the active board, without an undo step.
    template <typename Item>
    Item* AddItemAt(const QRectF& rect)
    {
        const auto item = QSharedPointer<Item>::create();
        item->SetWidth(float(rect.width()));
        item->SetHeight(float(rect.height()));
        item->SetSceneTransform(QTransform::fromTranslate(rect.x(), rect.y()));
        ActiveCanvas().AddItem(item);
        return item.data();
    }
    /// Saves the active board and waits for the outcome.
    bool SaveAndWait();
    /// The active board as its file gives it, read into a fresh canvas of its project on `group`; null when the file
    /// cannot be read (a failure of the test).
    std::unique_ptr<BoardCanvas> ReadActiveBoardAfresh(QUndoGroup& group) const;
    QStringList TabTitles() const;
    /// The page that shows: a canvas, the projects page or the loading page.
    QWidget* CurrentPage() const;

    /// What a user would notice of the active board and the window.
    WindowOutcome Observe() const;
    /// Runs the event loop until the work that the last step started has ended (`test::Settle`), so that it counts
    /// for that step alone. Gives the outcome.
    WindowOutcome Settle() const;

    static void SetPreference(const QString& category, const QString& key, const QVariant& value);

    ScriptedDesktop desktop;
    ScriptedMessageBoxes boxes;
    BoardWindow window;
    /// The dialogs that the test closed, for `WindowOutcome::dialogs`.
    qsizetype closedDialogs = 0;
};

} // namespace test
