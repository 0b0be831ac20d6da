/*
 * Runs short Lua scripts against a live board and checks what they return as well as what they
 * leave behind in the items, view, selection and undo stack. Boxes are created in C++ with AddBox,
 * written into the script text through HandleOf, and the script's result comes back from Eval as
 * JSON. Calls that have to be refused go through ErrorOf, whose exact message is compared. State
 * carries over between the Eval calls of one test, so a later script relies on the selection or
 * clipboard an earlier one set.
 */
#include "tests/app/scripting/api/ScriptApiFixture.h"

#include "app/items/BaseRectItem.h"
#include "app/items/structure/ItemGroup.h"
#include "framework/input/InputManager.h"
#include "tests/support/Toasts.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonObject>

// Searching, the clipboard, toasts and the item functions that work on the selection.

namespace test {
namespace {

using BoardWork = ScriptApiFixture;

TEST_F(BoardWork, FindsPlacesAndActions)
{
    BaseRectItem* unicorn = AddBox({400, 300});
    unicorn->SetLabel("Unicorn");
    // A nil value leaves no key in a Lua table, so the hit's missing action shows up below as an
    // absent key. The fields are evaluated in the script, so activate() has already run when the
    // viewport is checked.
    const QJsonObject place = Eval(R"(
        local hit = tessary.search('Unicorn')[1]
        return {kind = hit.kind, title = hit.title, item = hit.item and hit.item.uid, action = hit.action,
                shown = hit:activate()}
    )")
                                  .toObject();
    EXPECT_EQ(place["kind"].toString(), "navigation");
    EXPECT_EQ(place["item"].toString(), unicorn->GetUID().toString(QUuid::WithoutBraces));
    EXPECT_FALSE(place.contains("action"));
    EXPECT_TRUE(place["shown"].toBool());
    EXPECT_TRUE(ActiveCanvas().GetViewportSceneRect().contains(unicorn->sceneBoundingRect().center().toPoint()));

    QAction* action = hx::input::InputManager::Get()->GetAction("action_new_board");
    ASSERT_TRUE(action);
    // Several hits can share the visible text, so the loop picks the one whose action matches the
    // object name. The '&' is Qt's mnemonic marker in the action text and is taken out before
    // searching. The loop is a statement, which is why the callers wrap it in a function to use
    // its result as an expression.
    const QString findAction =
        QString("for _, hit in ipairs(tessary.search('%1')) do if hit.action == '%2' then return hit end end")
            .arg(action->text().remove('&'), action->objectName());
    const QJsonObject hit =
        Eval("local hit = (function() " + findAction + " end)(); return {kind = hit.kind, item = hit.item}").toObject();
    EXPECT_EQ(hit["kind"].toString(), "action");
    EXPECT_FALSE(hit.contains("item"));

    QSignalSpy triggered(action, &QAction::triggered);
    // Called with a dot here and with a colon above: activate() has to work with or without the
    // hit passed as its argument.
    EXPECT_TRUE(Eval("return (function() " + findAction + " end)().activate()").toBool());
    EXPECT_EQ(triggered.count(), 1);
    // Showing a place is allowed to every run; starting an action is not.
    EXPECT_TRUE(Eval("return tessary.search('Unicorn')[1].activate()", ReadOnlyRun()).toBool());
    EXPECT_EQ(ErrorOf("(function() " + findAction + " end)().activate()", ReadOnlyRun()),
              "actions are disabled for read-only remote scripts");
    // Still one: the refused run raised its error without triggering the action.
    EXPECT_EQ(triggered.count(), 1);

    // Once the item is gone, its place is nowhere.
    EXPECT_FALSE(Eval(R"(
        local hit = tessary.search('Unicorn')[1]
        hit.item:delete()
        return hit:activate()
    )")
                     .toBool());
}

TEST_F(BoardWork, CopiesAndPastesThroughTheClipboard)
{
    BaseRectItem* box = AddBox();
    const QJsonArray pasted = Eval(QString(R"(
        tessary.selection.set(%1)
        tessary.clipboard.copy()
        local copies = tessary.clipboard.paste()
        local uids = {}
        for i, item in ipairs(copies) do uids[i] = item.uid end
        return uids
    )")
                                       .arg(HandleOf(box)))
                                  .toArray();
    ASSERT_EQ(pasted.size(), 1);
    // The paste has to create a new item with its own uid, so the board then holds two, the box
    // and its copy.
    EXPECT_NE(QUuid(pasted[0].toString()), box->GetUID());
    EXPECT_EQ(ActiveCanvas().GetCanvasItems(false).size(), 2);

    window.SetReadOnlyMode(true);
    EXPECT_EQ(ErrorOf("tessary.clipboard.cut()"), "Board is read-only");
    EXPECT_EQ(ErrorOf("tessary.clipboard.paste()"), "Board is read-only");
}

TEST_F(BoardWork, WorksOnListsThroughTheSelection)
{
    BaseRectItem* left = AddBox({0, 0});
    BaseRectItem* right = AddBox({300, 200});
    BaseRectItem* untouched = AddBox({600, 0});
    const QString list = QString("{%1, %2}").arg(HandleOf(left), HandleOf(right));
    // This box is in neither list passed below, so any change to the selection by the list
    // functions would show in the uids checked later.
    Eval(QString("tessary.selection.set(%1)").arg(HandleOf(untouched)));

    Eval(QString("tessary.items.align(%1, 'top')").arg(list));
    EXPECT_EQ(right->sceneBoundingRect().top(), left->sceneBoundingRect().top());
    // A name of no alignment or orientation aligned left, or distributed horizontally, without a word.
    const QPointF topAligned = right->scenePos();
    EXPECT_EQ(ErrorOf(QString("tessary.items.align(%1, 'centre')").arg(list)),
              "Unknown alignment 'centre'; use left, right, top, bottom, vertical_center, horizontal_center.");
    EXPECT_EQ(ErrorOf(QString("tessary.items.distribute(%1, 'diagonal')").arg(list)),
              "Unknown orientation 'diagonal'; use horizontal, vertical.");
    // The position was saved after the valid alignment, so this shows that both refused calls
    // moved nothing.
    EXPECT_EQ(right->scenePos(), topAligned);

    const QJsonObject grouped = Eval(QString(R"(
        local copy = %1:duplicate()
        local group = tessary.items.group(%2)
        group.label = 'Pair'
        return {copy = copy.uid, group = group.uid, label = group.label, members = #group.children,
                selected = tessary.selection.uids()}
    )")
                                         .arg(HandleOf(untouched), list))
                                    .toObject();
    EXPECT_TRUE(ActiveCanvas().GetItemByUuid(QUuid(grouped["copy"].toString())));
    // The cast gives null both for a missing item and for one that is not a group. The pointer is
    // not to be used after the ungroup call below, which takes the group off the board.
    auto* group =
        qobject_cast<ItemGroup*>(ActiveCanvas().GetItemByUuid(QUuid(grouped["group"].toString())).lock().data());
    ASSERT_TRUE(group);
    EXPECT_EQ(group->GetLabelText(), "Pair");
    EXPECT_EQ(grouped["label"].toString(), "Pair");
    EXPECT_EQ(grouped["members"].toInt(), 2);
    // The earlier selection stays, and the new group joins it.
    QStringList selected;
    for (const QJsonValue& uid : grouped["selected"].toArray())
        selected << uid.toString();
    // Both lists are sorted because the order of the selection is not part of what is checked.
    selected.sort();
    QStringList expected = {untouched->GetUID().toString(QUuid::WithoutBraces), grouped["group"].toString()};
    expected.sort();
    EXPECT_EQ(selected, expected);

    Eval(QString("tessary.items.ungroup('%1')").arg(grouped["group"].toString()));
    EXPECT_FALSE(ActiveCanvas().GetItemByUuid(QUuid(grouped["group"].toString())));
    // Ungrouping drops the group from the selection without putting its former members there.
    EXPECT_EQ(Eval("return tessary.selection.uids()").toArray(),
              QJsonArray({untouched->GetUID().toString(QUuid::WithoutBraces)}));
}

TEST_F(BoardWork, DuplicatesAGroupAsAGroup)
{
    // A group's duplicate used to hand back the copy of one of its members.
    const QJsonObject copied = Eval(QString(R"(
        local group = tessary.items.group({%1, %2})
        local copy = group:duplicate()
        return {type = copy.type, members = #copy.children, original = copy.uid ~= group.uid}
    )")
                                        .arg(HandleOf(AddBox({0, 0})), HandleOf(AddBox({300, 0}))))
                                   .toObject();
    // A copied member would also have a new uid, so the type and the child count are what prove
    // that the group itself was copied.
    EXPECT_EQ(copied["type"].toString(), "group");
    EXPECT_EQ(copied["members"].toInt(), 2);
    EXPECT_TRUE(copied["original"].toBool());
}

TEST_F(BoardWork, RefusesASpacingOutOfRangeAndAnUnknownMode)
{
    // Arranging or distributing with a spacing that was not finite, or so large that the places it gave were not,
    // used to move the items to places that the board file cannot keep; an unknown mode arranged them some other way
    // without a word.
    BaseRectItem* left = AddBox({0, 0});
    BaseRectItem* right = AddBox({300, 200});
    const QString list = QString("{%1, %2}").arg(HandleOf(left), HandleOf(right));
    // In Lua 1/0 is infinity and 0/0 is NaN, which fails every ordered comparison, so a plain test
    // for too small or too large would let it through. 1e308 is finite but can overflow once
    // positions are computed from it, and 1000001 is one past the upper limit.
    for (const char* call : {"arrange(%1, 'mer', 1/0)", "distribute(%1, 'vertical', 0/0)", "arrange(%1, 'mer', 1e308)",
                             "distribute(%1, 'horizontal', -1e308)", "arrange(%1, 'bfdw', 1000001)"}) {
        EXPECT_EQ(ErrorOf("tessary.items." + QString(call).arg(list)),
                  "Spacing must be a number from -1000000 to 1000000.")
            << call;
    }
    // Mode names are case-sensitive: 'BFDW' is refused although 'bfdw' is valid.
    for (const char* mode : {"BFDW", "grid"}) {
        EXPECT_EQ(ErrorOf(QString("tessary.items.arrange(%1, '%2')").arg(list, mode)),
                  QString("Unknown arrangement mode '%1'; use bfdw, bfdh, mer, added_date, file_creation_date, "
                          "file_modification_date, file_name.")
                      .arg(mode))
            << mode;
    }
    // After all seven refused calls the boxes stand where they were created and no undo step
    // exists, so the arguments must be checked before anything is moved or recorded.
    EXPECT_EQ(left->scenePos(), QPointF(0, 0));
    EXPECT_EQ(right->scenePos(), QPointF(300, 200));
    EXPECT_EQ(UndoStack().count(), 0);
}

TEST_F(BoardWork, ShowsToastsTheUserCannotSwitchOff)
{
    Eval("tessary.notify('Done')");
    // The list is searched for a whole entry, so the 'Tessary: ' prefix, which the script does not
    // pass, must be there too.
    EXPECT_TRUE(ShownToasts().contains("Tessary: Done")) << ShownToasts().join("; ").toStdString();
}

} // namespace
} // namespace test
