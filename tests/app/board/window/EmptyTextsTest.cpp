// An empty text opens from its board as it was saved, whichever way it came to be empty.

#include "app/canvas/undo/AddItemToCanvasCommand.h"
#include "app/identifiers/Actions.h"
#include "app/identifiers/Settings.h"
#include "app/items/ItemJsonHelper.h"
#include "app/items/ItemRecordKeys.h"
#include "app/items/content/ShapeItem.h"
#include "app/items/content/TextItem.h"
#include "app/items/content/shapes/RectangleRenderer.h"
#include "app/items/structure/EdgeUtils.h"
#include "app/properties/PropertiesWidget.h"
#include "app/scripting/ScriptingHooks.h"
#include "app/scripting/ScriptingService.h"
#include "app/states/EdgeCreationState.h"
#include "framework/input/InputManager.h"
#include "framework/ui/widgets/text/TextFormatEditor.h"
#include "tests/support/BoardWindowFixture.h"
#include "tests/support/CanvasDriver.h"
#include "tests/support/Oracle.h"
#include "tests/support/Waiting.h"

#include <QApplication>
#include <QJsonArray>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using namespace actions;

// A board with scripting running, and helpers that reach it by keys, mouse, scripts, records and
// the format bar, so that a text can become empty along different routes.
class EmptyTexts : public test::BoardWindowFixture
{
protected:
    EmptyTexts()
    {
        OpenNewProject("board");
        scripting.Initialize();
        // `DeleteAllTyped` depends on this: starting an edit selects the whole text, so one press
        // of Delete empties it.
        SetPreference(Settings::Categories::ITEMS, Settings::Items::SELECT_NOTE_TEXT_ON_EDIT, true);
    }
    ~EmptyTexts() override
    {
        // The hooks are reached through a global reference and would outlast this fixture. They
        // are reset to their defaults after the service has shut down and before the `scripting`
        // member is destroyed.
        scripting.Deinitialize();
        tessary::scripting::RegisteredScriptingHooks() = {};
    }

    static QAction* Action(const QString& id) { return hx::input::InputManager::Get()->GetAction(id); }
    QPointF Middle() const { return ActiveCanvas().mapToScene(ActiveCanvas().viewport()->rect().center()); }
    QList<TextItem*> Texts() const { return ActiveCanvas().GetCanvasItems<TextItem>(false); }
    /// The text that joined the board last.
    TextItem* Newest() const
    {
        // Stays null on a board without texts, which the waits below make use of. The join order
        // decides, so the order in which the canvas lists its items does not matter.
        TextItem* newest = nullptr;
        for (TextItem* text : Texts()) {
            if (!newest || ActiveCanvas().GetJoinOrder(text->GetUID()) > ActiveCanvas().GetJoinOrder(newest->GetUID()))
                newest = text;
        }
        return newest;
    }
    void Run(const QString& source) { scripting.RunSource(source, {.showConsoleOnError = false}); }
    /// A script's text, which says nothing of its colour, as a board of an earlier version may hold one too.
    TextItem* ScriptText(const QString& html)
    {
        // The html lands inside a single-quoted script string and passes through further `arg`
        // calls, so it must contain neither a single quote nor a placeholder such as %2. An empty
        // html gives createText('', ...).
        Run(QStringLiteral("tessary.items.createText('%1', {x = %2, y = %3})")
                .arg(html)
                .arg(Middle().x())
                .arg(Middle().y()));
        // Counts on the script having run by the time `Run` returns, and on its text being the
        // last to join.
        return Newest();
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(&ActiveCanvas(), key, modifiers); }
    void Select(const BaseRectItem& item)
    {
        ActiveCanvas().ReplaceSelectionWith(QList<QUuid>{item.GetUID()});
        // Fills the panel for the new selection, which has to happen before `FormatBar` looks for
        // the editor inside it.
        ActiveCanvas().TryFillPropertiesOnSelection();
        test::FlushEvents();
    }
    /// Selects everything typed, deletes it and ends the edit.
    void DeleteAllTyped(TextItem& text)
    {
        // A text that is already being edited, as one from the text tool is, keeps its running
        // edit and selection.
        if (!text.IsEditing())
            text.StartEditing();
        Key(Qt::Key_Delete);
        Key(Qt::Key_Escape);
    }
    void AddRecord(const QJsonObject& record)
    {
        // Goes in as a command, not as a direct insertion, so the oracle's walk through undo
        // covers it. The identifier is read from the record, so that command and record name the
        // same item.
        ActiveCanvas().PushCommand(
            new AddItemToCanvasCommand(&ActiveCanvas(), ItemJsonHelper(record).GetUID(), record, /*select=*/false));
    }
    hx::ui::widgets::TextFormatEditor& FormatBar() const
    {
        // Both pointers are used unchecked, so call `Select` first.
        return *ActiveCanvas().GetPropertiesWidget()->findChild<hx::ui::widgets::TextFormatEditor*>();
    }

    tessary::scripting::ScriptingService scripting{nullptr, &window};
    test::CanvasDriver mouse{ActiveCanvas()};
};

QJsonObject WithoutProperty(QJsonObject record, QLatin1String name)
{
    // Properties are an array of named entries, not keys of the object, so the array is rebuilt
    // without the one named. The others keep their order, a name that is not there changes
    // nothing, and the caller's record stays as it was because it came in by value.
    QJsonArray kept;
    for (const QJsonValue& entry : record[itemrecord::kProperties].toArray()) {
        if (entry[itemrecord::kName].toString() != name)
            kept.append(entry);
    }
    record[itemrecord::kProperties] = kept;
    return record;
}

// Reading an empty text gave its paragraph the colour of what is typed into it, white: a text emptied by typing, whose
// paragraph said no colour as a script's text does, opened with another record than the board had saved.
TEST_F(EmptyTexts, OpenAsTheyWereSaved)
{
    test::Oracle oracle(window);
    const QJsonObject emptyRecord = TextItem::CreateJsonData(QUuid::createUuid(), {}, {});
    // Each row is a route to an empty text, and its name labels the failures. The functions
    // capture by reference, which holds because they run within this test.
    const struct {
        const char* way;
        std::function<void()> make;
    } ways[] = {
        {"the text tool, with its word deleted",
         [&] {
             ActiveCanvas().OnStartCreatingTextItemWithMouseDrag();
             mouse.Click(Middle());
             // `Newest` is null until the click has made its text, hence the double condition. A
             // failed assertion in here leaves only this function, not the test; the checks after
             // `make()` still run.
             ASSERT_TRUE(test::WaitUntil([&] { return Newest() && Newest()->IsEditing(); }));
             DeleteAllTyped(*Newest());
         }},
        {"a linked text spawned from an edge",
         [&] {
             const QUuid source = QUuid::createUuid();
             AddRecord(ShapeItem::CreateDataFromShapeId(source, RectangleRenderer::ID(), Middle() - QPointF(300, 0)));
             const QRectF box = ActiveCanvas().GetItemByUuid(source).lock()->sceneBoundingRect();
             ActiveCanvas().TransitionToState(EdgeCreationState::ID);
             // The cast is used unchecked, so the transition just before must have made this the
             // current state.
             qobject_cast<EdgeCreationState*>(ActiveCanvas().GetCurrentState())->SetSource(source, edgeutils::Right);
             // The menu asks what to make: a text, its first entry.
             QTimer::singleShot(0, &ActiveCanvas(), [] {
                 // Queued before the drag, so the keys are delivered by whichever event loop runs
                 // while the menu is up. Down goes to the first entry and Return picks it.
                 for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Return})
                     QTest::keyClick(QApplication::activePopupWidget(), key);
             });
             // Starts at the middle of the shape's right side and ends 200 to the right of and 100
             // below its lower right corner: for a corner at (100, 50), that is (300, 150), clear
             // of the shape.
             mouse.Drag({box.right(), box.center().y()}, box.bottomRight() + QPointF(200, 100));
             ASSERT_TRUE(test::WaitUntil([&] { return Newest() && Newest()->IsEditing(); }));
             Key(Qt::Key_Escape);
         }},
        {"a script's new text", [&] { ScriptText({}); }},
        {"a script's text of words, emptied by typing",
         [&] { DeleteAllTyped(*ScriptText("<p>Hello <b>board</b></p>")); }},
        {"a script that empties a text typed into",
         [&] {
             TextItem* text = ScriptText("<p>words</p>");
             text->StartEditing();
             // Editing starts with everything selected, so typing at once would replace "words".
             // End drops the selection, and the text becomes "words more" before the script
             // empties it.
             Key(Qt::Key_End);
             QTest::keyClicks(&ActiveCanvas(), " more");
             Key(Qt::Key_Escape);
             Run(QStringLiteral("tessary.items.get('%1'):set('html', '')")
                     .arg(text->GetUID().toString(QUuid::WithoutBraces)));
         }},
        {"the panel's colour of an empty text",
         [&] {
             Select(*ScriptText({}));
             QTextCharFormat red;
             // The format carries nothing but a foreground. The signal is emitted directly,
             // standing in for a choice made in the bar.
             red.setForeground(Qt::red);
             emit FormatBar().charFormatChanged(red);
         }},
        {"the panel's reset of the format of an empty text",
         [&] {
             // Begins with words, so unlike the row above the text has held content and been
             // emptied by an edit before the panel touches it.
             DeleteAllTyped(*ScriptText("<p>words</p>"));
             Select(*Newest());
             emit FormatBar().resetFormatRequested();
         }},
        {"the panel's alignment of an empty text",
         [&] {
             DeleteAllTyped(*ScriptText("<p>words</p>"));
             Select(*Newest());
             emit FormatBar().textHorizontalAlignmentChanged(Qt::AlignRight);
         }},
        {"typing into an empty text, undone",
         [&] {
             TextItem* text = ScriptText({});
             text->StartEditing();
             QTest::keyClicks(&ActiveCanvas(), "typed");
             Key(Qt::Key_Escape);
             // One undo after the edit has ended must take back all of "typed", or the check for
             // empty text below fails.
             Action(ACTION_UNDO)->trigger();
         }},
        {"a copy pasted",
         [&] {
             DeleteAllTyped(*ScriptText("<p>words</p>"));
             Select(*Newest());
             Action(ACTION_COPY)->trigger();
             // Leaves the original and its copy on the board, both empty, and the checks below go
             // through both.
             Action(ACTION_PASTE)->trigger();
         }},
        {"a copy made by duplicating",
         [&] {
             DeleteAllTyped(*ScriptText("<p>words</p>"));
             Select(*Newest());
             ActiveCanvas().DuplicateSelection(Middle() + QPointF(0, 200));
         }},
        {"a record of empty html", [&] { AddRecord(emptyRecord); }},
        // Its text is made on the zoomed board, whose size for the zoom went into the document's own font, where a
        // record that is read gives it to the paragraph.
        {"a record without html",
         [&] {
             AddRecord(WithoutProperty(TextItem::CreateJsonData(QUuid::createUuid(), {}, {}), QLatin1String("html")));
         }},
    };
    for (const auto& [way, make] : ways) {
        SCOPED_TRACE(way);
        // Clears away what the previous row left, before the oracle begins, so that the removal is
        // not part of the step it follows.
        for (const auto& item : ActiveCanvas().GetCanvasItems(false))
            ActiveCanvas().RemoveItem(item.lock()->GetUID());
        // Saved and opened before the oracle walks the step's undo, which reads the text from its record too.
        oracle.Begin(way);
        make();
        // Without this, a route that made nothing would pass, as the loop below would have no text
        // to check.
        ASSERT_FALSE(Texts().isEmpty());
        for (const TextItem* text : Texts())
            EXPECT_TRUE(text->ToPlainText().isEmpty() && !text->IsEditing());
        QList<test::Finding> findings = oracle.SaveAndReopen();
        EXPECT_TRUE(findings.isEmpty()) << "save and reopen: " << test::Describe(findings).toStdString();
        findings = oracle.End();
        EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    }
}

} // namespace
