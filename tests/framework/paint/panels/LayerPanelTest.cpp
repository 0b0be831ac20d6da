#include "framework/paint/panels/LayerPanel.h"
#include "framework/input/GestureStep.h"
#include "framework/paint/layers/GroupLayer.h"
#include "tests/framework/paint/PaintFixture.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/Toasts.h"
#include "tests/support/WidgetInput.h"

#include <QComboBox>
#include <QDrag>
#include <QGuiApplication>
#include <QInputDialog>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QTreeWidget>

namespace hx::paint {
namespace {

/// A panel over a document whose root holds Background (bottom), L1, L2 and L3 (top).
class LayerPanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        background = document.ActiveLayer();
        l1 = document.AddPaintLayerUndoable("L1");
        l2 = document.AddPaintLayerUndoable("L2");
        l3 = document.AddPaintLayerUndoable("L3");
        panel.AttachDocument(&document);
        tree = panel.findChild<QTreeWidget*>();
        ASSERT_NE(tree, nullptr);
    }

    QStringList TopLevelTexts() const
    {
        QStringList texts;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            texts << tree->topLevelItem(i)->text(0);
        return texts;
    }
    QTreeWidgetItem* ItemNamed(const QString& text) const
    {
        const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.value(0);
    }
    QAbstractButton* ButtonNamed(const QString& text) const
    {
        for (auto* button : panel.findChildren<QAbstractButton*>()) {
            if (button->text() == text)
                return button;
        }
        return nullptr;
    }
    QString IdOfCurrent() const
    {
        return tree->currentItem() ? tree->currentItem()->data(0, Qt::UserRole).toString() : QString();
    }
    /// Lets the deferred rebuild run.
    void Settle() { QCoreApplication::processEvents(); }

    TestDocument document;
    LayerPanel panel;
    QTreeWidget* tree = nullptr;
    PaintLayer* background = nullptr;
    PaintLayer* l1 = nullptr;
    PaintLayer* l2 = nullptr;
    PaintLayer* l3 = nullptr;
};

TEST_F(LayerPanelTest, ShowsTheTopOfTheStackFirstAndMasksUnderTheirLayer)
{
    EXPECT_EQ(TopLevelTexts(), (QStringList{"L3", "L2", "L1", "Background"}));

    document.AttachMaskUndoable(l2, "Edge", Qt::white);
    Settle();
    QTreeWidgetItem* mask = ItemNamed("[M] Edge");
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->parent(), ItemNamed("L2"));
    EXPECT_TRUE(mask->font(0).italic());
    EXPECT_EQ(mask->foreground(0).color(), QColor(Qt::gray));
    EXPECT_FALSE(mask->flags() & Qt::ItemIsDragEnabled);
    EXPECT_TRUE(ItemNamed("L2")->flags() & Qt::ItemIsDragEnabled);
    EXPECT_FALSE(ItemNamed("L2")->flags() & Qt::ItemIsDropEnabled);
}

TEST_F(LayerPanelTest, ToolTipsShowTheNameAsTyped)
{
    // What a tool tip shows: Qt takes text that looks like markup for markup.
    const auto shown = [](const QString& tip) {
        return Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
    };
    document.SetLayerNameUndoable(l2, "<b>Ink</b>");
    document.SetLayerLocksUndoable(l3, LayerLocks(LayerLock::LockPrimary));
    document.SetLayerNameUndoable(l3, "<i>Sky</i>");
    Settle();
    EXPECT_EQ(shown(ItemNamed("<b>Ink</b>")->toolTip(0)), "<b>Ink</b>");
    EXPECT_EQ(shown(ItemNamed("<i>Sky</i>")->toolTip(0)), "<i>Sky</i> (locked)");
}

TEST_F(LayerPanelTest, ManyDocumentChangesInOneTurnCostOneRebuild)
{
    document.SetLayerNameUndoable(l1, "One");
    document.SetLayerNameUndoable(l2, "Two");
    EXPECT_EQ(TopLevelTexts().at(1), "L2"); // not yet rebuilt
    Settle();
    EXPECT_EQ(TopLevelTexts(), (QStringList{"L3", "Two", "One", "Background"}));
}

TEST_F(LayerPanelTest, SelectingShowsTheLayersValuesWithoutAnUndoStep)
{
    document.SetLayerOpacityUndoable(l1, 0.25);
    document.SetLayerBlendUndoable(l1, PaintBlendMode::Multiply);
    Settle();
    const int steps = document.Steps();
    QSignalSpy active(&panel, &LayerPanel::activeLayerChanged);

    tree->setCurrentItem(ItemNamed("L1"));
    EXPECT_EQ(document.ActiveLayer(), l1);
    EXPECT_EQ(panel.findChild<QSlider*>()->value(), 250);
    EXPECT_EQ(panel.findChild<QComboBox*>()->currentText(), BlendName(PaintBlendMode::Multiply));
    EXPECT_EQ(active.count(), 1);
    Settle();
    EXPECT_EQ(document.Steps(), steps);

    // A check box set to the state the layer already has records nothing either.
    ItemNamed("L1")->setCheckState(0, Qt::Checked);
    EXPECT_EQ(document.Steps(), steps);
    ItemNamed("L1")->setCheckState(0, Qt::Unchecked);
    EXPECT_FALSE(l1->IsVisible());
    EXPECT_EQ(document.Steps(), steps + 1);
}

// While the timeline plays, the document refuses edits of its layers, and the controls went on showing the refused
// values.
TEST_F(LayerPanelTest, ARefusedChangeLeavesTheControlsShowingWhatTheLayerHolds)
{
    tree->setCurrentItem(ItemNamed("L1"));
    document.SetEditable(false);
    const int steps = document.Steps();
    auto* slider = panel.findChild<QSlider*>();
    auto* blend = panel.findChild<QComboBox*>();
    QAbstractButton* lock = ButtonNamed("Lock");
    ASSERT_NE(lock, nullptr);

    slider->setValue(300);
    EXPECT_EQ(slider->value(), 1000);
    blend->setCurrentIndex(blend->findText(BlendName(PaintBlendMode::Multiply)));
    EXPECT_EQ(blend->currentText(), BlendName(PaintBlendMode::Normal));
    ItemNamed("L1")->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(ItemNamed("L1")->checkState(0), Qt::Checked);
    lock->click();
    EXPECT_FALSE(lock->isChecked());
    EXPECT_EQ(document.Steps(), steps);

    document.SetEditable(true);
    slider->setValue(300);
    EXPECT_EQ(l1->Opacity(), 0.3);
    EXPECT_EQ(slider->value(), 300);
}

TEST_F(LayerPanelTest, SelectingAGroupLeavesNoActiveLayerAndTheLockFollowsTheGroup)
{
    GroupLayer* group = document.AddGroupLayerUndoable("G");
    document.SetLayerLocksUndoable(group, LayerLock::LockPrimary);
    Settle();
    QSignalSpy active(&panel, &LayerPanel::activeLayerChanged);
    tree->setCurrentItem(ItemNamed("G"));
    EXPECT_EQ(document.ActiveLayer(), nullptr);
    EXPECT_EQ(active.count(), 1);
    QAbstractButton* lock = ButtonNamed("Lock");
    EXPECT_TRUE(lock->isEnabled());
    EXPECT_TRUE(lock->isChecked());
    EXPECT_EQ(ItemNamed("G")->toolTip(0), "G (locked)");
}

TEST_F(LayerPanelTest, RemoveHandsTheEditorALayerOfTheTreeOrNone)
{
    tree->setCurrentItem(ItemNamed("L2"));
    QSignalSpy active(&panel, &LayerPanel::activeLayerChanged);
    ButtonNamed("Remove")->click();
    ASSERT_GE(active.count(), 1);
    Settle();
    ASSERT_NE(document.ActiveLayer(), nullptr);
    EXPECT_NE(document.ActiveLayer(), l2);
    EXPECT_EQ(tree->currentItem()->text(0), document.ActiveLayer()->Name());

    for (const char* name : {"L3", "L1", "Background"}) {
        tree->setCurrentItem(ItemNamed(name));
        ButtonNamed("Remove")->click();
        Settle();
    }
    EXPECT_EQ(tree->topLevelItemCount(), 0);
    EXPECT_EQ(document.ActiveLayer(), nullptr);
    EXPECT_FALSE(ButtonNamed("Lock")->isEnabled());
}

// One drag of the opacity slider pushed a step for every value it passed, so that Undo went back by one thousandth.
TEST_F(LayerPanelTest, OneDragOfTheOpacitySliderIsOneStep)
{
    panel.resize(280, 420);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    tree->setCurrentItem(ItemNamed("L1"));
    auto* slider = panel.findChild<QSlider*>();
    ASSERT_EQ(slider->value(), 1000);
    const int steps = document.Steps();
    const int y = slider->height() / 2;
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(slider->width() / 2, y));
    for (int x = slider->width() / 2; x > slider->width() / 4; x -= 4)
        QTest::mouseMove(slider, QPoint(x, y));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(slider->width() / 4, y));
    const double dragged = l1->Opacity();
    ASSERT_LT(dragged, 0.4);
    EXPECT_EQ(document.Steps(), steps + 1);
    document.Undo();
    EXPECT_EQ(l1->Opacity(), 1.0);
    document.Redo();
    EXPECT_EQ(l1->Opacity(), dragged);

    // Another drag and the keys are steps of their own.
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(slider->width() / 2, y));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(slider->width() / 2, y));
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Right);
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_EQ(document.Steps(), steps + 4);
}

// A drag of the opacity slider that comes back to where it began, and a value that the layer has already, keep the
// steps to redo: the drag's first value went onto the stack at once, which took them away, though its last made the
// step obsolete; and the value the layer had made a step that changed nothing. Escape in a drag puts the opacity back
// without a step. A drag that ends elsewhere is one step, whose undo gives back the opacity.
TEST_F(LayerPanelTest, AnOpacityDragThatComesBackOrAValueAlreadyThereKeepsTheStepsToRedo)
{
    panel.resize(280, 420);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    tree->setCurrentItem(ItemNamed("L1"));
    auto* slider = panel.findChild<QSlider*>();
    const auto at = [&](qreal part) { return QPoint(int(slider->width() * part), slider->height() / 2); };
    // Pressed at the first part of the slider's width, moved through the others and let go there.
    const auto drag = [&](std::initializer_list<qreal> parts, bool escape = false) {
        const double start = l1->Opacity();
        QTest::mousePress(slider, Qt::LeftButton, {}, at(*parts.begin()));
        for (const qreal& part : parts) {
            QTest::mouseMove(slider, at(part));
            if (&part == parts.begin() + 1) {
                EXPECT_NE(l1->Opacity(), start);
            }
        }
        if (escape)
            QTest::keyClick(slider, Qt::Key_Escape);
        QTest::mouseRelease(slider, Qt::LeftButton, {}, at(*std::prev(parts.end())));
    };
    const struct {
        const char* what;
        std::function<void()> step;
        bool makesAStep;
    } cases[] = {
        {"an opacity drag away and back",
         [&] {
             drag({0.5, 0.2, 0.8, 0.5});
         },
         false},
        {"an opacity drag given up",
         [&] {
             drag({0.5, 0.2}, /*escape=*/true);
         },
         false},
        {"the opacity the layer has", [&] { document.SetLayerOpacityUndoable(l1, l1->Opacity()); }, false},
        {"the blend mode the layer has", [&] { document.SetLayerBlendUndoable(l1, l1->BlendMode()); }, false},
        {"an opacity drag elsewhere",
         [&] {
             drag({0.5, 0.2, 0.3});
         },
         true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        // The press at the middle as a step of its own, so that a drag from there may come back to it.
        drag({0.5});
        Settle();
        const double before = l1->Opacity();
        // A step to redo.
        document.SetLayerNameUndoable(l2, "Other");
        document.Undo();
        ASSERT_TRUE(document.GetUndoStack()->canRedo());
        const int steps = document.Steps();
        const int index = document.GetUndoStack()->index();
        each.step();
        Settle();
        EXPECT_FALSE(hx::input::HoldsGestureStep(*document.GetUndoStack()));
        if (each.makesAStep) {
            EXPECT_NE(l1->Opacity(), before);
            EXPECT_EQ(document.GetUndoStack()->index(), index + 1);
            EXPECT_EQ(document.Steps(), index + 1);
            document.Undo();
            EXPECT_EQ(l1->Opacity(), before);
            continue;
        }
        EXPECT_EQ(l1->Opacity(), before);
        EXPECT_EQ(document.Steps(), steps);
        EXPECT_EQ(document.GetUndoStack()->index(), index);
        EXPECT_TRUE(document.GetUndoStack()->canRedo());
        if (document.GetUndoStack()->canRedo()) {
            document.Redo();
            EXPECT_EQ(l2->Name(), "Other");
            document.Undo();
        }
    }
}

TEST_F(LayerPanelTest, RenamingTakesNoNameOfBlanks)
{
    const auto renameTo = [&](const QString& text) {
        QTimer::singleShot(0, [text] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->setTextValue(text);
            dialog->accept();
        });
        emit tree->itemDoubleClicked(ItemNamed("L1"), 0);
    };
    const int steps = document.Steps();
    renameTo("   ");
    EXPECT_EQ(l1->Name(), "L1");
    EXPECT_EQ(document.Steps(), steps);
    renameTo("  Ink ");
    EXPECT_EQ(l1->Name(), "Ink");
}

// Remove took a locked layer away without a word.
TEST_F(LayerPanelTest, RemovingALockedLayerAsksFirst)
{
    document.SetLayerLocksUndoable(l2, LayerLock::LockPrimary);
    Settle();
    tree->setCurrentItem(ItemNamed("L2"));
    test::ScriptedMessageBoxes boxes;
    boxes.Answer("No");
    ButtonNamed("Remove")->click();
    EXPECT_EQ(boxes.Titles(), QStringList{"Remove Layer"});
    EXPECT_TRUE(document.RootLayers().contains(l2));
    boxes.Answer("Yes");
    ButtonNamed("Remove")->click();
    EXPECT_FALSE(document.RootLayers().contains(l2));

    // An unlocked layer goes without a question.
    Settle();
    tree->setCurrentItem(ItemNamed("L1"));
    ButtonNamed("Remove")->click();
    EXPECT_EQ(boxes.Shown().size(), 2);
    EXPECT_FALSE(document.RootLayers().contains(l1));
}

TEST_F(LayerPanelTest, TheMaskButtonWaitsForALayerWithoutAMask)
{
    tree->setCurrentItem(ItemNamed("L3"));
    Settle();
    QAbstractButton* mask = ButtonNamed("Mask");
    EXPECT_TRUE(mask->isEnabled());
    document.AttachMaskUndoable(l3, "M", Qt::black);
    Settle();
    EXPECT_FALSE(mask->isEnabled());
}

// Selecting another layer used to leave the mark on the old active row and the Mask button as the old layer had it.
TEST_F(LayerPanelTest, TheActiveMarkAndTheMaskButtonFollowTheActiveLayer)
{
    const QColor activeRow(60, 90, 130);
    const auto marked = [&] {
        QStringList names;
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            if ((*it)->background(0).style() != Qt::NoBrush && (*it)->background(0).color() == activeRow)
                names << (*it)->text(0);
        }
        return names;
    };
    document.AttachMaskUndoable(l2, "Edge", Qt::white);
    document.SetActiveLayer(l2);
    Settle();
    QAbstractButton* mask = ButtonNamed("Mask");
    EXPECT_FALSE(mask->isEnabled());
    EXPECT_EQ(marked(), QStringList{"L2"});

    tree->setCurrentItem(ItemNamed("L1"));
    EXPECT_TRUE(mask->isEnabled());
    EXPECT_EQ(marked(), QStringList{"L1"});

    tree->setCurrentItem(ItemNamed("[M] Edge"));
    EXPECT_FALSE(mask->isEnabled());
    EXPECT_EQ(marked(), QStringList{"[M] Edge"});

    // The editor may choose the layer too.
    document.SetActiveLayer(l3);
    Settle();
    EXPECT_TRUE(mask->isEnabled());
    EXPECT_EQ(marked(), QStringList{"L3"});
    EXPECT_EQ(tree->currentItem(), ItemNamed("L3"));
}

TEST_F(LayerPanelTest, ARebuildWithAnUncommonBlendModePushesNothing)
{
    document.SetLayerBlendUndoable(l3, PaintBlendMode::Screen);
    Settle();
    const int steps = document.Steps();
    panel.Translate();
    Settle();
    EXPECT_EQ(document.Steps(), steps);
    EXPECT_EQ(l3->BlendMode(), PaintBlendMode::Screen);
}

/// Drags one row onto another with the platform's own drag loop: the tree takes a move only from a drag it started.
class LayerPanelDragTest : public LayerPanelTest
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            GTEST_SKIP() << "the offscreen platform ends every drag at once";
        LayerPanelTest::SetUp();
        panel.resize(280, 420);
        panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    }

    // Near the rows' start: the minimal platform's screen is narrower than the panel.
    static constexpr int kGripPx = 40;

    /// Where a drop lands on `row`: its upper or lower edge, or its middle (onto it).
    enum class Spot { Above, Onto, Below };
    QPoint At(const QString& row, Spot spot) const
    {
        const QRect rect = tree->visualItemRect(ItemNamed(row));
        const int y = spot == Spot::Above   ? rect.top() + 2
                      : spot == Spot::Below ? rect.bottom() - 1
                                            : rect.center().y();
        return {rect.left() + kGripPx, y};
    }

    /// Presses on `from`, and moves and releases at `to` once the drag runs. Every event comes from the window
    /// system, as the drag loop takes the pointer's events from there. False when no drag started.
    [[nodiscard]] bool Drag(const QString& from, QPoint to)
    {
        QWindow* window = panel.windowHandle();
        const auto inWindow = [this](QPoint point) { return tree->viewport()->mapTo(&panel, point); };
        const QPoint start = inWindow(At(from, Spot::Onto));
        const QPoint end = inWindow(to);
        bool dragged = false;
        QTimer whileDragging;
        whileDragging.setInterval(0);
        QObject::connect(&whileDragging, &QTimer::timeout, [&] {
            if (!tree->findChild<QDrag*>())
                return;
            whileDragging.stop();
            dragged = true;
            QTest::mouseMove(window, end + QPoint(0, 1));
            QTest::mouseMove(window, end);
            QTest::mouseRelease(window, Qt::LeftButton, {}, end);
        });
        whileDragging.start();
        QTest::mouseMove(window, start);
        QTest::mousePress(window, Qt::LeftButton, {}, start);
        // The view arms the drag on the first move and starts it on the next.
        const QPoint away(0, QApplication::startDragDistance() + 4);
        QTest::mouseMove(window, start + away / 2);
        QTest::mouseMove(window, start + away);
        Settle();
        whileDragging.stop();
        // The finished drag goes, so that the next one is told from it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Settle();
        return dragged;
    }

    QStringList RootNames() const
    {
        QStringList names;
        for (const Layer* layer : document.RootLayers())
            names << layer->Name();
        return names;
    }
};

TEST_F(LayerPanelDragTest, ReordersSiblingsOneUndoStepForEachMove)
{
    int steps = document.Steps();
    ASSERT_TRUE(Drag("L3", At("Background", Spot::Below)));
    EXPECT_EQ(RootNames(), (QStringList{"L3", "Background", "L1", "L2"}));
    EXPECT_EQ(TopLevelTexts(), (QStringList{"L2", "L1", "Background", "L3"}));
    EXPECT_EQ(document.Steps(), steps + 1);

    steps = document.Steps();
    ASSERT_TRUE(Drag("L2", At("Background", Spot::Below)));
    EXPECT_EQ(RootNames(), (QStringList{"L3", "L2", "Background", "L1"}));
    EXPECT_EQ(document.Steps(), steps + 1);
    document.Undo();
    Settle();
    EXPECT_EQ(RootNames(), (QStringList{"L3", "Background", "L1", "L2"}));

    // The bottom layer dragged to the top moves every other: that was a step for each, through orders never made.
    const int done = document.GetUndoStack()->index();
    ASSERT_TRUE(Drag("L3", At("L2", Spot::Above)));
    EXPECT_EQ(RootNames(), (QStringList{"Background", "L1", "L2", "L3"}));
    EXPECT_EQ(document.GetUndoStack()->index(), done + 1);
    document.Undo();
    Settle();
    EXPECT_EQ(RootNames(), (QStringList{"L3", "Background", "L1", "L2"}));
}

// A mask at the top level, which the tree does not show, put the dragged layer one place off.
TEST_F(LayerPanelDragTest, AMaskAtTheTopLevelKeepsItsPlaceAndTheDropLandsWhereItWasMade)
{
    document.AddLayerRaw(new MaskLayer(document.Size(), "Stray"), nullptr, 1);
    Settle();
    ASSERT_EQ(RootNames(), (QStringList{"Background", "Stray", "L1", "L2", "L3"}));
    ASSERT_TRUE(Drag("L3", At("L1", Spot::Below)));
    EXPECT_EQ(RootNames(), (QStringList{"Background", "Stray", "L3", "L1", "L2"}));
    EXPECT_EQ(TopLevelTexts(), (QStringList{"L2", "L1", "L3", "Background"}));
}

TEST_F(LayerPanelDragTest, TheDraggedLayerStaysActive)
{
    ASSERT_TRUE(Drag("L3", At("Background", Spot::Below)));
    EXPECT_EQ(RootNames(), (QStringList{"L3", "Background", "L1", "L2"}));
    EXPECT_EQ(document.ActiveLayer(), l3);
    EXPECT_EQ(IdOfCurrent(), l3->Id().toString());

    // A refused move leaves the active layer where it was too.
    GroupLayer* group = document.AddGroupLayerUndoable("G");
    document.SetActiveLayer(l1);
    Settle();
    ASSERT_TRUE(Drag("L1", At("G", Spot::Onto)));
    EXPECT_TRUE(group->Children().isEmpty());
    EXPECT_EQ(document.ActiveLayer(), l1);
}

// A drop into or out of a group sprang back without a word.
TEST_F(LayerPanelDragTest, RefusesMovesIntoAndOutOfAGroupAndSaysWhy)
{
    GroupLayer* group = document.AddGroupLayerUndoable("G");
    document.AddPaintLayerUndoable("Inner", group, -1);
    Settle();
    const QStringList rows = TopLevelTexts();
    const int steps = document.Steps();

    ASSERT_TRUE(Drag("L1", At("G", Spot::Onto)));
    ASSERT_TRUE(Drag("L2", At("Inner", Spot::Below)));
    ASSERT_TRUE(Drag("Inner", At("L3", Spot::Below)));
    EXPECT_EQ(document.Steps(), steps);
    EXPECT_EQ(TopLevelTexts(), rows);
    ASSERT_EQ(group->Children().size(), 1);
    EXPECT_EQ(group->Children().first()->Name(), "Inner");
    EXPECT_EQ(ItemNamed("Inner")->parent(), ItemNamed("G"));
    EXPECT_TRUE(test::ShownToasts().contains(
        "Layer not moved: A layer keeps its group: it can be moved among its neighbours only."))
        << test::ShownToasts().join('\n').toStdString();
}

} // namespace
} // namespace hx::paint
