/*
 * Walks a board through random edits and undos, then checks that the history leads back to the
 * first board and forward to the last. Each step selects a few items, runs one action from a table
 * and either stores the board under the undo index or, after an undo, compares it with the one
 * stored there. The test's own choices all come from one generator seeded by the test parameter,
 * so an added or reordered draw changes the walk of every seed.
 */
#include "tests/app/canvas/editing/EditingFixture.h"
#include "tests/support/Sanitizers.h"

#include <QJsonArray>
#include <QRandomGenerator>

namespace {

/// Where the two differ, or nothing. Numbers may be off by the rounding of a group's many refits.
QString FirstDifference(const QJsonValue& a, const QJsonValue& b)
{
    // Numbers further apart than this, arrays of different length and objects with different keys
    // fall through to the last line, which reports both values whole.
    if (a.isDouble() && b.isDouble() && std::abs(a.toDouble() - b.toDouble()) < 0.01)
        return {};
    if (a.isArray() && a.toArray().size() == b.toArray().size()) {
        for (qsizetype i = 0; i < a.toArray().size(); ++i) {
            if (const QString found = FirstDifference(a[i], b[i]); !found.isEmpty())
                return QString("[%1]").arg(i) + found;
        }
        return {};
    }
    if (a.isObject() && a.toObject().keys() == b.toObject().keys()) {
        for (const QString& key : a.toObject().keys()) {
            // An object is labelled by its name, or by its type if it has no name, and not by the
            // key that differs. If z differs in an object named "x" at the front of an array, the
            // result is "[0] x: " followed by the two values.
            if (const QString found = FirstDifference(a[key], b[key]); !found.isEmpty())
                return " " + a["name"].toString(a["type"].toString()) + found;
        }
        return {};
    }
    return a == b ? QString() : ": " + QDebug::toString(a).left(200) + " against " + QDebug::toString(b).left(200);
}

} // namespace

class RandomEdits : public EditingFixture, public ::testing::WithParamInterface<int>
{
protected:
    void BuildBoard()
    {
        QList<BaseRectItem*> boxes;
        for (int i = 0; i < 10; ++i)
            boxes << AddBox(QRect(Below(700), Below(500), 20 + Below(150), 20 + Below(150)));
        // The board starts with items that depend on each other: boxes[1] is a member with an edge
        // of its own, and boxes[2] is a member with a line pinned to it. Moving or deleting one
        // has to carry the others along, and undo has to restore them all.
        Connect(AddGroup({boxes[0], boxes[1], boxes[2]}), boxes[3]);
        Connect(boxes[1], boxes[4]);
        PinLine(boxes[2], boxes[5]);
        AddPortalPair();
    }

    void SelectSomething()
    {
        QList<BaseRectItem*> items = canvas.GetCanvasItems<BaseRectItem>(false);
        std::shuffle(items.begin(), items.end(), random);
        // Takes one to five items, or fewer if the board holds fewer.
        Select(items.mid(0, 1 + Below(5)));
    }

    /// Whether it undid the last step.
    bool EditSomehow()
    {
        const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignBottom, Qt::AlignHCenter};
        const std::function<void()> edits[] = {
            [&] {
                // Past 20 items this entry deletes instead of duplicating, which keeps the board,
                // and the cost of each step, from growing without end.
                if (ItemCount() > 20) {
                    canvas.DeleteSelectedItems();
                    deleted = true;
                } else {
                    canvas.DuplicateSelection({});
                }
            },
            [&] { canvas.DuplicateSelection({}); },
            [&] { canvas.GroupSelection(false); },
            [&] { canvas.UngroupSelection(); },
            [&] { canvas.ArrangeSelectedItems(boardtypes::EArrangementType(Below(3))); },
            [&] { canvas.AlignItems(Selection(), alignments[Below(3)]); },
            [&] { canvas.DistributeItems(Selection(), Qt::Vertical, 10); },
            [&] {
                canvas.CenterItemsAtScenePos(Selection(), {Below(800), Below(600)});
            },
            [&] { canvas.RandomizeRotation(Selection(), 90); },
            [&] { canvas.UnRotateItems(Selection()); },
            [&] { canvas.NormalizeItemsSizeByArea(Selection()); },
            [&] { canvas.ResetItemsTransform(Selection()); },
            [&] { canvas.FlipSelection(Qt::Horizontal); },
            [&] { canvas.BringSelectionToFront(); },
            [&] { canvas.PutSelectionToBack(); },
            [&] { canvas.ToggleGrayscaleOnSelection(); },
            [&] { canvas.CycleCompositionOverlay(); },
            [&] { undoStack.undo(); },
        };
        const int count = kinds = int(std::size(edits));
        const int edit = Below(count);
        edits[edit]();
        made.insert(edit);
        // The undo has to stay the last entry of the table, as it is recognised by its position.
        return edit == count - 1;
    }

    int Below(int limit) { return random.bounded(limit); }

    QRandomGenerator random{quint32(GetParam())};
    /// The kinds of edit that ran, so that a shorter walk is known to have taken every path.
    QSet<int> made;
    int kinds = 0;
    bool deleted = false;
};

TEST_P(RandomEdits, UndoingAllGivesTheFirstBoardAndRedoingAllTheLast)
{
    BuildBoard();
    const QJsonValue first = Records();
    // The board at each index of the history, so that every undo on the way can be checked at once.
    QHash<int, QJsonValue> boards{{0, first}};
    // Each step serialises the board, and the sanitizer pays for every allocation in it.
    const int kSteps = test::kSanitized ? 120 : 400;
    for (int step = 0; step < kSteps; ++step) {
        SelectSomething();
        const bool undid = EditSomehow();
        // An edit after an undo overwrites the board of the branch it replaces: undone from 5 to
        // 4, the next step writes 5 anew. After an undo the index is that of the step just undone,
        // so the message can name it. At index 0 an undo does nothing and the first board is
        // compared with itself.
        if (!undid)
            boards[undoStack.index()] = Records();
        else if (const QString difference = FirstDifference(Records(), boards[undoStack.index()]);
                 !difference.isEmpty())
            FAIL() << "undoing " << undoStack.text(undoStack.index()).toStdString() << " at step " << step << ":"
                   << difference.toStdString();
    }
    ASSERT_EQ(made.size(), kinds) << "a kind of edit never ran";
    ASSERT_TRUE(deleted) << "the board never grew past the size at which items are deleted";
    const QJsonValue last = Records();
    // The index and not the count: if the walk ended on an undo, steps above the index can still
    // be redone, and they are not part of the last board.
    const int steps = undoStack.index();

    while (undoStack.canUndo())
        undoStack.undo();
    EXPECT_EQ(FirstDifference(Records(), first), "");
    // In one leap, as the undo history does it.
    undoStack.setIndex(steps);
    EXPECT_EQ(undoStack.index(), steps) << "a step was dropped";
    EXPECT_EQ(FirstDifference(Records(), last), "");
    // Going down in one leap is checked as well as the single undos above, as the two can settle
    // dependent items differently.
    undoStack.setIndex(0);
    EXPECT_EQ(FirstDifference(Records(), first), "");
}

// Each value is one walk. After a change to the table or to the draws, a seed may no longer reach
// every kind of edit or a deletion, and the two assertions after the walk then fail.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomEdits, ::testing::Values(3, 4, 13, 38, 233));
