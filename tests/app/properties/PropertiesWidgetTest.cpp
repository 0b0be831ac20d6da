/*
 * Drives the properties panel of a real canvas through its own controls and checks the items, the
 * undo stack and the controls after each change. A test adds items, selects them so that the panel
 * shows the matching section, then moves a slider, clicks a button or emits an editor's signal.
 * Changes reach the items as commands on the canvas's undo stack, so the number of steps and what
 * undo and redo restore are the main evidence. The panel also listens in the other direction:
 * undo, redo and commands pushed from elsewhere must reach its controls. That return path can run
 * later than the change, which is why tests flush events or wait before reading a control.
 */
#include "app/properties/PropertiesWidget.h"
#include "app/board/widgets/AnimationTagDropdown.h"
#include "app/canvas/undo/UndoMacro.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/items/LabelDefs.h"
#include "app/items/annotation/AnnotationFileData.h"
#include "app/items/annotation/AnnotationFileWriter.h"
#include "app/items/content/ColorSwatchItem.h"
#include "app/items/content/ShapeItem.h"
#include "app/items/content/TextItem.h"
#include "app/items/media/GifItem.h"
#include "app/items/media/ImageItem.h"
#include "app/items/undo/SetPropertyCommand.h"
#include "app/properties/editors/ItemEditors.h"
#include "framework/ui/components/inputs/Toggle.h"
#include "framework/ui/widgets/color/ColorButton.h"
#include "framework/ui/widgets/color/ColorPicker.h"
#include "framework/ui/widgets/color/OpacitySlider.h"
#include "framework/ui/widgets/editors/BorderEditor.h"
#include "framework/ui/widgets/text/TextFormatEditor.h"
#include "tests/app/canvas/ProbeState.h"
#include "tests/support/CanvasFixture.h"
#include "tests/support/Files.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/Waiting.h"
#include "tests/support/WidgetInput.h"

#include <QApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QUndoStack>

// Gives each test a fresh canvas and undo stack with the panel that belongs to the canvas. Tests
// go through SelectAndFill before touching a control, because an editor acts on the items that the
// last fill gave it.
class PropertiesPanel : public test::CanvasFixture
{
protected:
    // The call is made on the class and not on a panel, so what it clears is not tied to one
    // canvas. Clearing it here keeps a selection from an earlier test from influencing the first
    // fill of this one.
    PropertiesPanel() { PropertiesWidget::ClearLastItemsHash(); }

    // The canvas hands out the panel, and the pointer is dereferenced unchecked, so the canvas
    // must have one whenever this is called.
    PropertiesWidget& Panel() const { return *canvas.GetPropertiesWidget(); }

    /// Selects the items and lets the canvas fill its panel, as a click does.
    void SelectAndFill(const QList<BaseRectItem*>& items)
    {
        // The order matters: the items are selected and the select state is entered before the
        // fill, which works on the current selection. The flush at the end lets posted events run,
        // so that visibility and geometry have settled when the caller looks.
        Select(items);
        ProbeState::Enter(canvas, stateids::SELECT);
        canvas.TryFillPropertiesOnSelection();
        test::FlushEvents();
    }

    /// Moves the section's opacity slider through `positions` as a drag does.
    template <typename Editor>
    void DragOpacity(std::initializer_list<int> positions)
    {
        // The inner `template` is required because the type of the found editor depends on Editor.
        // Both lookups must succeed, as neither pointer is checked. The values are set without a
        // mouse press or release, so tests about where a gesture begins or ends send real mouse
        // events instead.
        auto* slider = Panel().findChild<Editor*>()->template findChild<hx::ui::widgets::OpacitySlider*>();
        for (const int position : positions)
            slider->setValue(position);
    }
};

// Covers both what a fill shows and what it must not do: putting an item's value into a control
// must not come back as an edit of that item.
TEST_F(PropertiesPanel, FillingShowsTheSectionOverTheSelectionAndRecordsNothing)
{
    auto* image = Add<ImageItem>({300, 300, 200, 150});
    image->setOpacity(0.4);
    SelectAndFill({image});

    ASSERT_TRUE(Panel().isVisible());
    auto* editor = Panel().findChild<ImageItemEditor*>();
    EXPECT_TRUE(editor->isVisible());
    // The slider counts in percent, so an opacity of 0.4 is shown as 40.
    EXPECT_EQ(editor->findChild<hx::ui::widgets::OpacitySlider*>()->value(), 40);
    EXPECT_FALSE(Panel().findChild<MixedItemsEditor*>()->isVisible());
    EXPECT_EQ(undoStack.count(), 0);
    EXPECT_TRUE(canvas.rect().contains(Panel().geometry()));
    test::SaveScreenshot(&canvas, "properties-image");

    // Another kind added to the selection gives the mixed section.
    SelectAndFill({image, Add<ShapeItem>({100, 100, 80, 80})});
    EXPECT_TRUE(Panel().findChild<MixedItemsEditor*>()->isVisible());
    // The pointer from the first fill is still used here: changing to another section hides the
    // old one and does not destroy it.
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(undoStack.count(), 0);
    test::SaveScreenshot(&canvas, "properties-mixed");
}

// The panel stood 10 px above the item, over the label that sits there.
TEST_F(PropertiesPanel, ThePanelLeavesTheLabelOfTheSelectionInSight)
{
    auto* image = Add<ImageItem>({300, 300, 200, 150});
    image->setProperty("label", "Reference \u00b7 Fig. 3");
    SelectAndFill({image});
    ASSERT_TRUE(Panel().isVisible());
    // The item's origin is its top left corner. Mapped to the canvas it gives the point from which
    // the label's place is worked out in pixels.
    const QPoint corner = canvas.mapFromScene(image->mapToScene(QPointF()));
    const QSize badge = labeldefs::BadgeSize(image->GetLabel());
    // Rebuilds the label's rectangle from the shared label constants: one gap to the right of the
    // corner, and above it by the gap plus the badge's height. If the gap were 4 and the badge 20
    // high, the label would start 24 px above the item and end 4 px above it.
    const QRect label(corner + QPoint(labeldefs::kOutsideLabelGapPx, -labeldefs::kOutsideLabelGapPx - badge.height()),
                      badge);
    EXPECT_FALSE(Panel().geometry().intersects(label)) << Panel().geometry().y() << " " << label.y();
    // Stricter than the check before it, which a panel below or beside the item would also pass:
    // the panel must end above the label.
    EXPECT_LT(Panel().geometry().bottom(), label.top());
    test::SaveScreenshot(&canvas, "properties-labelled-image");
}

TEST_F(PropertiesPanel, AnOpacityDragOverThreeImagesIsOneStepThatRestoresEachOne)
{
    QList<BaseRectItem*> images;
    for (const qreal opacity : {0.2, 0.5, 0.9}) {
        // The list's size is read before the new image is appended, so the images stand at x = 0,
        // 150 and 300, with 50 px between them.
        images << Add<ImageItem>({images.size() * 150.0, 200, 100, 100});
        images.last()->setOpacity(opacity);
    }
    SelectAndFill(images);

    // Four positions over three images are twelve changes of opacity, yet they must merge into one
    // step that ends at the last position, 75 percent.
    DragOpacity<ImageItemEditor>({30, 45, 60, 75});
    ASSERT_EQ(undoStack.count(), 1);
    EXPECT_EQ(undoStack.text(0), "Set Images Opacity");
    for (const BaseRectItem* image : images)
        EXPECT_NEAR(image->opacity(), 0.75, 1e-4);

    undoStack.undo();
    // The three starting values differ on purpose. A step that kept one old value for the whole
    // selection would fail on at least two of these images.
    EXPECT_NEAR(images[0]->opacity(), 0.2, 1e-4);
    EXPECT_NEAR(images[1]->opacity(), 0.5, 1e-4);
    EXPECT_NEAR(images[2]->opacity(), 0.9, 1e-4);
    undoStack.redo();
    EXPECT_NEAR(images[1]->opacity(), 0.75, 1e-4);
}

// The panel used to be filled on selection only: after an undo it showed the undone value, and choosing that value
// again changed nothing. Its own changes leave its sections in place, or a drag would lose its slider.
TEST_F(PropertiesPanel, ShowsWhatUndoRedoAndOtherChangesLeaveAndKeepsItsSectionsForItsOwn)
{
    auto* image = Add<ImageItem>({300, 300, 200, 150});
    image->setOpacity(0.4);
    SelectAndFill({image});
    auto* slider = Panel().findChild<ImageItemEditor*>()->findChild<hx::ui::widgets::OpacitySlider*>();
    // Counts how often the slider gets hidden. A section that was taken away and shown again
    // within one update would look unchanged afterwards, but it would leave a Hide event here. The
    // filter returns false so that the slider still handles its events.
    struct HideCounter : QObject {
        bool eventFilter(QObject*, QEvent* event) override
        {
            hides += event->type() == QEvent::Hide;
            return false;
        }
        int hides = 0;
    } counter;
    slider->installEventFilter(&counter);

    DragOpacity<ImageItemEditor>({50, 60});
    test::FlushEvents();
    EXPECT_EQ(counter.hides, 0);
    // One undo goes from 60 straight back to 40 and skips 50, because both positions merged into
    // the same step.
    undoStack.undo();
    test::FlushEvents();
    EXPECT_EQ(slider->value(), 40);
    DragOpacity<ImageItemEditor>({60});
    // The undone step is dropped when the new one is pushed, so the index is 1 again. Had the
    // slider still stood at 60, choosing 60 would have changed nothing and the index would be 0.
    EXPECT_EQ(undoStack.index(), 1);
    EXPECT_NEAR(image->opacity(), 0.6, 1e-4);

    undoStack.undo();
    test::FlushEvents();
    EXPECT_EQ(slider->value(), 40);
    undoStack.redo();
    test::FlushEvents();
    EXPECT_EQ(slider->value(), 60);
    // Changes the item past the panel, with the old value 0.6 and the new value 0.2. The slider
    // must follow to 20 although none of the panel's controls was used.
    canvas.PushCommand(new SetPropertyCommand(&canvas, image->GetUID(), "itemOpacity", 0.6, 0.2));
    test::FlushEvents();
    EXPECT_EQ(slider->value(), 20);
    EXPECT_TRUE(slider->isVisible());
}

// Two separate rules are checked: the mixed section acts on the whole selection, while a section
// whose item has been removed must ignore its controls.
TEST_F(PropertiesPanel, ImageSlidersLeaveOtherKindsAloneAndAGoneItemRecordsNothing)
{
    auto* image = Add<ImageItem>({0, 0, 100, 100});
    auto* shape = Add<ShapeItem>({200, 0, 100, 100});
    SelectAndFill({image, shape});
    // The mixed section changes both kinds in one step.
    DragOpacity<MixedItemsEditor>({50});
    ASSERT_EQ(undoStack.count(), 1);
    EXPECT_EQ(undoStack.text(0), "Set Items Opacity");
    EXPECT_NEAR(shape->opacity(), 0.5, 1e-4);

    // The id is taken while the item is still on the canvas, since the removal below needs it.
    const QUuid uid = image->GetUID();
    SelectAndFill({image});
    canvas.RemoveItem(uid);
    DragOpacity<ImageItemEditor>({10});
    // The one step is still that of the mixed section. Neither the removal nor the slider of the
    // gone item added another.
    EXPECT_EQ(undoStack.count(), 1);
}

// Tries a slider, a toggle and a colour popup on a read-only canvas. For each, the item keeps its
// value, nothing is recorded, and the control returns to the item's value.
TEST_F(PropertiesPanel, AReadOnlyBoardRefusesEveryEdit)
{
    auto* image = Add<ImageItem>({0, 0, 100, 100});
    image->setOpacity(0.3);
    canvas.SetReadOnly(true);
    SelectAndFill({image});

    // A refused change left its control showing the refused value.
    DragOpacity<ImageItemEditor>({80});
    EXPECT_EQ(undoStack.count(), 0);
    EXPECT_NEAR(image->opacity(), 0.3, 1e-4);
    const auto* slider = Panel().findChild<ImageItemEditor*>()->findChild<hx::ui::widgets::OpacitySlider*>();
    // The control is put back some time after the refusal, so this waits for 30 instead of reading
    // the slider at once.
    EXPECT_TRUE(test::WaitUntil([&] { return slider->value() == 30; })) << slider->value();

    auto* swatch = Add<ColorSwatchItem>({200, 0, 100, 100});
    SelectAndFill({swatch});
    auto* caption = Panel().findChild<ColorSwatchItemEditor*>()->findChild<hx::ui::components::Toggle*>();
    // The toggle has to start checked, or the click below would not be an attempt to switch the
    // caption off.
    ASSERT_TRUE(caption && caption->isVisible() && caption->isChecked());
    QTest::mouseClick(caption, Qt::LeftButton, {}, QPoint(caption->width() / 2, caption->height() / 2));
    EXPECT_TRUE(swatch->GetShowCaption());
    EXPECT_TRUE(test::WaitUntil([&] { return caption->isChecked(); }));
    EXPECT_EQ(undoStack.count(), 0);
    SelectAndFill({image});

    // The open colour popup kept showing the colour it had refused until it was opened again.
    auto* text = Add<TextItem>({0, 200, 300, 60});
    text->SetBackgroundColor(Qt::darkBlue);
    SelectAndFill({text});
    auto* fill = test::ByToolTip<hx::ui::widgets::ColorButton>(*Panel().findChild<hx::ui::widgets::TextFormatEditor*>(),
                                                               "Background color");
    ASSERT_TRUE(fill && fill->isVisible());
    QTest::mouseClick(fill, Qt::LeftButton);
    hx::ui::widgets::ColorPicker* popup = nullptr;
    // The popup is a window of its own, so it is looked for among the application's top-level
    // widgets and has to be visible to count.
    ASSERT_TRUE(test::WaitUntil([&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* picker = qobject_cast<hx::ui::widgets::ColorPicker*>(window); picker && picker->isVisible())
                popup = picker;
        }
        return popup != nullptr;
    }));
    ASSERT_EQ(popup->GetColor(), QColor(Qt::darkBlue));
    popup->SetColor(Qt::magenta);
    EXPECT_EQ(text->GetBackgroundColor(), QColor(Qt::darkBlue));
    EXPECT_TRUE(test::WaitUntil([&] { return popup->GetColor() == QColor(Qt::darkBlue); }))
        << popup->GetColor().name().toStdString();
    EXPECT_EQ(fill->GetColor(), QColor(Qt::darkBlue));
    popup->close();
    EXPECT_EQ(undoStack.count(), 0);
    SelectAndFill({image});

    canvas.SetReadOnly(false);
    // The counterpart to the refusals: with the flag off the same kind of drag records a step, so
    // the zero counts above come from the read-only state and not from a slider that does nothing.
    DragOpacity<ImageItemEditor>({70});
    EXPECT_EQ(undoStack.count(), 1);
}

// Bold, then Italic from the bar were one undo step; a slider drag must stay one step, and not one per value.
TEST_F(PropertiesPanel, OnlyOneGestureMergesIntoOneStep)
{
    auto* text = Add<TextItem>({0, 0, 300, 60});
    text->SetHTML("two words");
    SelectAndFill({text});
    for (const char* style : {"Bold", "Italic"})
        QTest::mouseClick(test::ByToolTip(*Panel().findChild<hx::ui::widgets::TextFormatEditor*>(), style),
                          Qt::LeftButton);
    ASSERT_EQ(undoStack.count(), 2);
    // Takes back Italic alone. Had the two clicks merged, Bold would be gone as well.
    undoStack.undo();
    EXPECT_FALSE(text->GetCharFormatAtTheBeginningOfDocument().fontItalic());
    EXPECT_EQ(text->GetCharFormatAtTheBeginningOfDocument().fontWeight(), QFont::Bold);

    // Starts the count afresh, so that the two slider drags below are the only steps on the stack.
    undoStack.clear();
    auto* image = Add<ImageItem>({400, 0, 100, 100});
    SelectAndFill({image});
    auto* slider = Panel().findChild<ImageItemEditor*>()->findChild<hx::ui::widgets::OpacitySlider*>();
    ASSERT_TRUE(slider->isVisible());
    const int y = slider->height() / 2;
    // Two full drags, each with three moves between press and release. The first ends at 0.8 of
    // the width and the second at 0.3, so two steps are expected and not six.
    for (const double end : {0.8, 0.3}) {
        QTest::mousePress(slider, Qt::LeftButton, {}, {slider->width() / 2, y});
        for (const double at : {0.6, 0.7, end})
            QTest::mouseMove(slider, {int(slider->width() * at), y});
        QTest::mouseRelease(slider, Qt::LeftButton, {}, {int(slider->width() * end), y});
        // The drag's step goes onto the stack once its release has been handled.
        test::FlushEvents();
    }
    EXPECT_EQ(undoStack.count(), 2);
    EXPECT_LT(image->opacity(), 0.5);
    undoStack.undo();
    // Undoing the second drag must lead back to the end of the first, near 0.8. The bounds are
    // loose because a pixel on the slider corresponds only roughly to a value.
    EXPECT_GT(image->opacity(), 0.6);
}

// The step of a slider's drag waits off the stack until the release; a step that something else begins meanwhile comes
// after it, and does not take it in.
TEST_F(PropertiesPanel, AStepBegunDuringASliderDragComesAfterTheDragsOwn)
{
    auto* image = Add<ImageItem>({400, 0, 100, 100});
    auto* other = Add<ImageItem>({0, 0, 100, 100});
    SelectAndFill({image});
    auto* slider = Panel().findChild<ImageItemEditor*>()->findChild<hx::ui::widgets::OpacitySlider*>();
    ASSERT_TRUE(slider->isVisible());
    const int y = slider->height() / 2;
    QTest::mousePress(slider, Qt::LeftButton, {}, {slider->width() / 2, y});
    QTest::mouseMove(slider, {slider->width() / 4, y});
    // The item follows the pointer during the drag while the stack stays empty: the change is
    // visible before it is recorded.
    EXPECT_LT(image->opacity(), 0.5);
    EXPECT_EQ(undoStack.count(), 0);
    {
        // The braces end the macro before the mouse is released, so the whole foreign step begins
        // and closes in the middle of the drag.
        const UndoMacro step(&undoStack, "Elsewhere");
        canvas.PushCommand(new SetPropertyCommand(&canvas, other->GetUID(), "itemOpacity", 1.0, 0.5));
    }
    QTest::mouseRelease(slider, Qt::LeftButton, {}, {slider->width() / 4, y});
    test::FlushEvents();
    ASSERT_EQ(undoStack.count(), 2);
    EXPECT_EQ(undoStack.text(0), "Set Images Opacity");
    // The second entry is the macro, and it holds its own command alone. The drag's step was put
    // before it, although the release came later.
    EXPECT_EQ(undoStack.command(1)->childCount(), 1);
    undoStack.undo();
    undoStack.undo();
    EXPECT_DOUBLE_EQ(image->opacity(), 1.0);
    EXPECT_DOUBLE_EQ(other->opacity(), 1.0);
}

// Escape in the middle of a slider's drag takes the drag's change back, and the panel went on showing the dragged
// place: the slider shows the item's value again, and the release leaves no step.
TEST_F(PropertiesPanel, EscapeInASliderDragShowsTheItemsValueAgain)
{
    auto* image = Add<ImageItem>({400, 0, 100, 100});
    image->setOpacity(0.4);
    SelectAndFill({image});
    auto* slider = Panel().findChild<ImageItemEditor*>()->findChild<hx::ui::widgets::OpacitySlider*>();
    ASSERT_TRUE(slider->isVisible());
    ASSERT_EQ(slider->value(), 40);
    const int y = slider->height() / 2;
    const QPoint dragged(slider->width() * 9 / 10, y);
    QTest::mousePress(slider, Qt::LeftButton, {}, {slider->width() * 3 / 4, y});
    QTest::mouseMove(slider, dragged);
    // Makes sure that the drag has really changed the item, since otherwise there would be nothing
    // for Escape to take back.
    ASSERT_GT(image->opacity(), 0.7);

    QTest::keyClick(slider, Qt::Key_Escape);
    EXPECT_NEAR(image->opacity(), 0.4, 1e-4);
    EXPECT_TRUE(test::WaitUntil([&] { return slider->value() == 40; })) << slider->value();
    // The release happens at nine tenths of the width. If it were still treated as part of the
    // drag, the slider would jump there and a step would be recorded.
    QTest::mouseRelease(slider, Qt::LeftButton, {}, dragged);
    test::FlushEvents();
    EXPECT_EQ(slider->value(), 40);
    EXPECT_NEAR(image->opacity(), 0.4, 1e-4);
    EXPECT_EQ(undoStack.count(), 0);
}

// One drag in the fill colour's field with two texts selected left a step for each text at every move.
TEST_F(PropertiesPanel, OneFillColourDragOverSeveralTextsIsOneStep)
{
    auto* first = Add<TextItem>({0, 0, 300, 60});
    auto* second = Add<TextItem>({0, 100, 300, 60});
    SelectAndFill({first, second});
    auto* editor = Panel().findChild<hx::ui::widgets::TextFormatEditor*>();
    // The signal is emitted directly in place of a drag in the colour field. Three colours on two
    // texts are six changes that have to become one step.
    for (const QColor colour : {Qt::red, Qt::green, Qt::blue})
        emit editor->fillColorChanged(colour);
    ASSERT_EQ(undoStack.count(), 1);
    EXPECT_EQ(second->GetBackgroundColor(), QColor(Qt::blue));
    undoStack.undo();
    // Red was the first colour of the drag. Finding it after the undo would mean that only the
    // later colours had been merged.
    EXPECT_NE(first->GetBackgroundColor(), QColor(Qt::red));
    EXPECT_NE(second->GetBackgroundColor(), QColor(Qt::red));
}

// A format set from the bar outside an edit never refitted the box, so the text was cut off: "clip test" at 32 pt
// showed "cli". Undo, redo and a script setting the text must leave it fitting too.
TEST_F(PropertiesPanel, TheBoxFitsItsTextWhateverChangesItOutsideAnEdit)
{
    auto* text = Add<TextItem>({0, 0, 93, 36});
    text->SetHTML("clip test");
    const float height = text->GetHeight();
    // Fits the box to find the height that the text needs, then puts the shown height back, so
    // that asking does not itself repair a box that is too small.
    const auto fits = [text] {
        const float shown = text->GetHeight();
        text->FitItemRectToText();
        const float needed = text->GetHeight();
        text->SetHeight(shown);
        return needed <= shown;
    };
    ASSERT_TRUE(fits());
    SelectAndFill({text});

    QTextCharFormat large;
    large.setFontPointSize(32);
    emit Panel().findChild<hx::ui::widgets::TextFormatEditor*>()->charFormatChanged(large);
    EXPECT_GT(text->GetHeight(), height);
    EXPECT_TRUE(fits());
    undoStack.undo();
    // Exact equality is meant: undo has to bring back the height from before the change and not
    // merely one that fits.
    EXPECT_EQ(text->GetHeight(), height);
    undoStack.redo();
    EXPECT_TRUE(fits());

    // Returns to the original text before the next command is built. That command stores the
    // current HTML as its old value, so without this its undo would bring back the 32 pt text.
    undoStack.setIndex(0);
    canvas.PushCommand(new SetPropertyCommand(&canvas, text->GetUID(), "html", text->GetHTML(),
                                              "<p>one</p><p>two</p><p>three</p><p>four</p>"));
    EXPECT_TRUE(fits());
    undoStack.undo();
    EXPECT_EQ(text->GetHeight(), height);
    EXPECT_EQ(text->ToPlainText(), "clip test");
}

// "Set Color" on a shape also set its border, but the step recorded only the background: undo left the border white
// instead of the red it had been.
TEST_F(PropertiesPanel, UndoingAShapesColourGivesItsBorderBackToo)
{
    auto* shape = Add<ShapeItem>({0, 0, 100, 100});
    shape->SetBorderColor(QColor(0xffff0000));
    // Kept before the edit, because undo is expected to restore the background and the border
    // together from one step.
    const QColor background = shape->GetBackgroundColor();
    SelectAndFill({shape});
    emit Panel().findChild<hx::ui::widgets::BorderEditor*>()->colorChanged(Qt::yellow);
    ASSERT_EQ(shape->GetBorderColor(), QColor(Qt::yellow));

    undoStack.undo();
    EXPECT_EQ(shape->GetBackgroundColor(), background);
    EXPECT_EQ(shape->GetBorderColor(), QColor(0xffff0000));
    undoStack.redo();
    EXPECT_EQ(shape->GetBorderColor(), QColor(Qt::yellow));

    // A script that changes the background gives the border back on undo too.
    canvas.PushCommand(new SetPropertyCommand(&canvas, shape->GetUID(), "backgroundColor", shape->GetBackgroundColor(),
                                              QColor(Qt::blue)));
    undoStack.undo();
    // Yellow and not red: this undo takes back the script's command alone, and yellow was the
    // border's colour just before it.
    EXPECT_EQ(shape->GetBorderColor(), QColor(Qt::yellow));
}

// A format change and an alignment change are different edits, so they stay two steps even when
// one directly follows the other. Each of them covers both selected texts.
TEST_F(PropertiesPanel, TextFormatAndAlignmentAreUndoSteps)
{
    auto* first = Add<TextItem>({0, 0, 200, 60});
    auto* second = Add<TextItem>({0, 100, 200, 60});
    first->SetHTML("first");
    second->SetHTML("second");
    SelectAndFill({first, second});
    auto* bar = Panel().findChild<hx::ui::widgets::TextFormatEditor*>();
    ASSERT_TRUE(bar->isVisible());

    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    emit bar->charFormatChanged(bold);
    ASSERT_EQ(undoStack.count(), 1);
    EXPECT_EQ(first->GetCharFormatAtTheBeginningOfDocument().fontWeight(), QFont::Bold);
    EXPECT_EQ(second->GetCharFormatAtTheBeginningOfDocument().fontWeight(), QFont::Bold);

    emit bar->textHorizontalAlignmentChanged(Qt::AlignRight);
    ASSERT_EQ(undoStack.count(), 2);
    EXPECT_EQ(second->GetHorizontalAlignment(), Qt::AlignRight);

    undoStack.undo();
    undoStack.undo();
    EXPECT_NE(first->GetCharFormatAtTheBeginningOfDocument().fontWeight(), QFont::Bold);
    EXPECT_NE(second->GetHorizontalAlignment(), Qt::AlignRight);
}

// Undoing an alignment used to give every paragraph the one alignment that the item kept, whatever each had had.
TEST_F(PropertiesPanel, UndoingAnAlignmentGivesEachParagraphItsOwnBack)
{
    auto* text = Add<TextItem>({0, 0, 200, 60});
    text->SetHTML(R"(<p align="center">one</p><p align="right">two</p>)");
    // Reads the alignments from the item's HTML through a separate document, one entry for each
    // paragraph, so the result does not rest on the single alignment that the item reports. The
    // mask drops the vertical bits and AlignAbsolute, so that AlignRight with AlignAbsolute
    // compares equal to plain AlignRight.
    const auto alignments = [&] {
        QList<Qt::Alignment> found;
        QTextDocument document;
        document.setHtml(text->GetHTML());
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            found << (block.blockFormat().alignment() & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute);
        return found;
    };
    const QList<Qt::Alignment> before = alignments();
    // The two paragraphs must start out different, since otherwise giving both the same alignment
    // on undo would go unnoticed.
    ASSERT_EQ(before, (QList<Qt::Alignment>{Qt::AlignHCenter, Qt::AlignRight}));
    SelectAndFill({text});

    emit Panel().findChild<hx::ui::widgets::TextFormatEditor*>()->textHorizontalAlignmentChanged(Qt::AlignLeft);
    EXPECT_EQ(alignments(), (QList<Qt::Alignment>{Qt::AlignLeft, Qt::AlignLeft}));
    undoStack.undo();
    EXPECT_EQ(alignments(), before);
    undoStack.redo();
    EXPECT_EQ(alignments(), (QList<Qt::Alignment>{Qt::AlignLeft, Qt::AlignLeft}));
}

TEST_F(PropertiesPanel, HidesAtRestAndComesBackOnAMove)
{
    SetPreference("appearance", "auto_hide_properties_widget", true);
    SetPreference("appearance", "auto_hide_properties_widget_delay_seconds", 0);
    // A preference of 0 seconds still gives a delay of 1000 ms, and the waiting times below rely
    // on that.
    EXPECT_EQ(Panel().GetAutoHideDelayMs(), 1000);
    auto* image = Add<ImageItem>({300, 300, 100, 100});
    SelectAndFill({image});
    ASSERT_TRUE(Panel().isVisible());

    // While the pointer rests on the panel it stays.
    Panel().setAttribute(Qt::WA_UnderMouse, true);
    // The wait of 1500 ms is longer than the delay of 1000 ms, so a panel that ignored the pointer
    // would have hidden by then. The attribute is set by hand in place of a real pointer.
    EXPECT_FALSE(test::WaitUntil([&] { return !Panel().isVisible(); }, 1500));
    // The pointer moves off the panel.
    Panel().setAttribute(Qt::WA_UnderMouse, false);
    EXPECT_FALSE(Panel().ShouldDeferAutoHide());
    ASSERT_TRUE(test::WaitUntil([&] { return !Panel().isVisible(); }));
    // Activity alone has to bring back the panel together with its section. Nothing is selected or
    // filled again here.
    Panel().NotifyMouseActivity();
    EXPECT_TRUE(Panel().isVisible());
    EXPECT_TRUE(Panel().findChild<ImageItemEditor*>()->isVisible());
}

TEST_F(PropertiesPanel, AGifOffersTheTagsOfItsAnnotationAndPickingOneIsAnUndoStep)
{
    const QJsonObject record = GifItem::CreateJsonFromLocalFile({}, test::MakeGif("clip.gif", 10), {});
    // The cast gives null if the record produced another kind of item, which the next line checks
    // before the item is used.
    auto* gif = dynamic_cast<GifItem*>(canvas.AddItem(canvas.CreateItem(record)).lock().data());
    ASSERT_TRUE(gif);
    auto* tags = Panel().findChild<AnimationTagDropdown*>();
    SelectAndFill({gif});
    EXPECT_FALSE(tags->isVisible()) << "an item without tags has no range to pick";

    AnnotationFileData data;
    // The two tags split the ten frames of the GIF into 0 to 4 and 5 to 9.
    data.canvasSize = {160, 120};
    data.tags = {{.id = QUuid::createUuid(), .name = "Run", .start = 0, .end = 4},
                 {.id = QUuid::createUuid(), .name = "Jump", .start = 5, .end = 9}};
    const QString annotation = test::ScratchPath("annotation");
    ASSERT_TRUE(AnnotationFileWriter::Save(annotation, data));
    gif->SetAnnotationPath(annotation);
    // The same item is selected again and only its annotation differs. Clearing what is remembered
    // of the last items makes the next fill look at it anew.
    PropertiesWidget::ClearLastItemsHash();
    SelectAndFill({gif});
    ASSERT_TRUE(tags->isVisible());
    EXPECT_EQ(tags->toolTip(), "Playback range");
    // Two tags and a leading entry for no tag, whose id is null. Entry 2 of the list is therefore
    // tag 1 of the data.
    ASSERT_EQ(tags->count(), 3);
    EXPECT_EQ(tags->itemText(2), "Jump");
    EXPECT_TRUE(tags->SelectedTagId().isNull());

    tags->setCurrentIndex(2);
    ASSERT_EQ(undoStack.count(), 1);
    EXPECT_EQ(gif->GetTagPlaybackTagId(), data.tags[1].id);
    undoStack.undo();
    // Undo leads back to no tag at all, the state in which the item was first shown.
    EXPECT_TRUE(gif->GetTagPlaybackTagId().isNull());
}
