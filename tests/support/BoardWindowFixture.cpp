/*
 * Drives a real board window from a test: it writes project files to the scratch folder, opens,
 * edits and saves them through the window, and gathers what shows into one comparable outcome. A
 * project is a folder holding main.tessary and a content folder, and the checks of saved data read
 * that file again instead of the window's memory. Saving and settling run the event loop until the
 * work has ended, so a test should settle after a step before it compares outcomes.
 */
#include "tests/support/BoardWindowFixture.h"

#include "app/board/window/files/BoardFile.h"
#include "app/board/window/files/BoardLoader.h"
#include "app/canvas/undo/AddItemToCanvasCommand.h"
#include "app/items/structure/PortalItem.h"
#include "framework/input/InputManager.h"
#include "framework/settings/UserPreferences.h"
#include "tests/support/BoardPicture.h"
#include "tests/support/Settling.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMimeData>
#include <QStackedWidget>

#include <optional>

namespace test {

BoardWindowFixture::BoardWindowFixture()
    : window(hx::ui::UserPreferences::Get(), hx::input::InputManager::Get())
{
    desktop.HoldModifiers(Qt::NoModifier);
    window.show();
    // As the window is once its first page has painted.
    window.EnsureActions();
    // The window system grants activation later, hence the wait for it. The check is an EXPECT
    // because a constructor cannot use gtest's ASSERT macros.
    window.activateWindow();
    EXPECT_TRUE(WaitUntil([this] { return window.isActiveWindow(); }));
}

QDir BoardWindowFixture::MakeProject(const QString& name, int itemCount)
{
    QJsonArray items;
    // Portals stand in a row 200 apart: a count of 3 puts them at x = 0, 200 and 400. A count of 0
    // still writes a board, with an empty item list.
    for (int index = 0; index < itemCount; ++index)
        items.append(
            PortalItem::CreateJsonData(QUuid::createUuid(), {}, PortalItem::PortalVariantA, {index * 200., 0}));
    const QJsonObject file{{"file_version", 2}, {"board", QJsonObject{{"items", items}}}};
    WriteFile(name + "/main.tessary", QJsonDocument(file).toJson());

    const QDir folder(ScratchPath(name));
    folder.mkpath("content");
    return folder;
}

QDir BoardWindowFixture::OpenNewProject(const QString& name, int itemCount)
{
    const QDir folder = MakeProject(name, itemCount);
    // Shift counts as held just for this call, which puts the project beside the open tabs. A
    // failed EXPECT does not return, so the modifier is let go in either case.
    desktop.HoldModifiers(Qt::ShiftModifier);
    EXPECT_TRUE(window.OpenProject(folder));
    desktop.HoldModifiers(Qt::NoModifier);
    return folder;
}

QString BoardWindowFixture::BoardPath(const QDir& project)
{
    return project.absoluteFilePath("main.tessary");
}

qsizetype BoardWindowFixture::SavedItemCount(const QString& boardPath)
{
    // Text that is not valid JSON, or lacks these members, counts as 0, like a board without
    // items.
    return QJsonDocument::fromJson(ReadFile(boardPath))["board"]["items"].toArray().size();
}

QUuid BoardWindowFixture::Edit()
{
    const QUuid uid = QUuid::createUuid();
    const QJsonObject record = PortalItem::CreateJsonData(uid, {}, PortalItem::PortalVariantA, {});
    ActiveCanvas().PushCommand(new AddItemToCanvasCommand(&ActiveCanvas(), uid, record, /*select=*/false));
    return uid;
}

bool BoardWindowFixture::SaveAndWait()
{
    // Empty until the callback has run, which a plain bool could not tell from a failed save. If
    // the wait ends without an answer, the result is false.
    std::optional<bool> outcome;
    window.Save([&](bool saved) { outcome = saved; });
    EXPECT_TRUE(WaitUntil([&] { return outcome.has_value(); }));
    return outcome.value_or(false);
}

std::unique_ptr<BoardCanvas> BoardWindowFixture::ReadActiveBoardAfresh(QUndoGroup& group) const
{
    const BoardLoader::Result read = BoardLoader::Read(window.ActiveTab()->filePath, boardfile::CurrentVersion());
    if (!read.ok) {
        ADD_FAILURE() << read.error.toStdString();
        return nullptr;
    }
    auto fresh = std::make_unique<BoardCanvas>(hx::ui::UserPreferences::Get(), &group);
    // The canvas gets its project before Deserialize, so that it is already set while the board
    // loads.
    fresh->SetProject(window.ActiveTab()->project);
    fresh->Deserialize(read.board);
    return fresh;
}

QStringList BoardWindowFixture::TabTitles() const
{
    QStringList titles;
    for (BoardCanvas* canvas : window.GetCanvases()) {
        if (const BoardTab* tab = window.TabForCanvas(canvas))
            titles.append(tab->Title());
    }
    return titles;
}

QWidget* BoardWindowFixture::CurrentPage() const
{
    return qobject_cast<QStackedWidget*>(ActiveCanvas().parentWidget())->currentWidget();
}

WindowOutcome BoardWindowFixture::Observe() const
{
    BoardCanvas& canvas = ActiveCanvas();
    // Without an active tab, modified and readOnly are false. Prompts, URLs and boxes are list
    // sizes, so a step's share is the difference between two outcomes.
    WindowOutcome outcome{
        .board = WithoutPlayheads(canvas.Serialize(false, false)),
        .undoIndex = canvas.GetUndoStack()->index(),
        .state = canvas.GetCurrentStateId(),
        .selected = int(canvas.scene()->selectedItems().size()),
        .view = canvas.transform(),
        .tabs = window.GetCanvases().size(),
        .opacity = window.windowOpacity(),
        .flags = window.windowFlags(),
        .modified = window.ActiveTab() && window.ActiveTab()->IsModified(),
        .readOnly = window.ActiveTab() && window.ActiveTab()->readOnly,
        .page = CurrentPage(),
        .prompts = desktop.Prompts().size(),
        .urls = desktop.OpenedUrls().size(),
        .boxes = boxes.Shown().size(),
        .dialogs = closedDialogs,
    };
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            outcome.windows.append(widget);
    }
    for (const QAction* action : hx::input::InputManager::Get()->GetActions())
        outcome.checked.append(action->isChecked());
    // The format names come first and the text last: plain text "abc" gives "text/plain", "abc".
    if (const QMimeData* data = QGuiApplication::clipboard()->mimeData())
        outcome.clipboard = data->formats() << data->text();
    return outcome;
}

WindowOutcome BoardWindowFixture::Settle() const
{
    // The qualifier is needed because this method's own name hides the namespace's function.
    return test::Settle([this] { return Observe(); });
}

void BoardWindowFixture::SetPreference(const QString& category, const QString& key, const QVariant& value)
{
    hx::ui::UserPreferences::Get()->SetSettingValue(category, key, value);
}

} // namespace test
