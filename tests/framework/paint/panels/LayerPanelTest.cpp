#include "framework/paint/panels/LayerPanel.h"
#include "framework/paint/layers/GroupLayer.h"
#include "tests/framework/paint/PaintFixture.h"
#include "tests/support/WidgetInput.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QSlider>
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

} // namespace
} // namespace hx::paint
