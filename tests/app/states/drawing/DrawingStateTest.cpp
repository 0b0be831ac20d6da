#include "app/canvas/statemachine/CanvasStateMachine.h"
#include "app/canvas/toolbars/CanvasFloatingToolbar.h"
#include "app/canvas/undo/MergeSvgDrawingsCommand.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/items/ItemJsonHelper.h"
#include "app/items/structure/EdgeItem.h"
#include "app/items/structure/ItemGroup.h"
#include "app/items/undo/SetItemTransformCommand.h"
#include "app/shell/services/FastHash.h"
#include "app/states/drawing/SessionStrokeItem.h"
#include "framework/ui/notifications/ToastWidget.h"
#include "framework/ui/widgets/color/ColorButton.h"
#include "framework/ui/widgets/color/ColorPicker.h"
#include "framework/ui/widgets/color/ColorSampler.h"
#include "framework/ui/widgets/color/ColorSwatches.h"
#include "tests/app/states/drawing/DrawingFixture.h"
#include "tests/support/SourceTexts.h"
#include "tests/support/WidgetInput.h"

#include <QApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QWidgetAction>

#include <algorithm>

namespace {

class DrawingStateTest : public DrawingFixture
{
protected:
    void Commit() { QTest::keyClick(&canvas, Qt::Key_Return); }
    void Erase(const QPointF& from, const QPointF& to)
    {
        QTest::keyPress(&canvas, Qt::Key_Control);
        mouse.Drag(from, to);
        QTest::keyRelease(&canvas, Qt::Key_Control);
    }
    /// The strokes of the one drawing, in the scene.
    QList<hx::drawing::DrawStroke> CommittedStrokes() const
    {
        EXPECT_EQ(Drawings().size(), 1);
        const SvgItem* drawing = Drawings().value(0);
        return drawing ? hx::drawing::MappedStrokes(drawing->ReadStrokes(), drawing->sceneTransform())
                       : QList<hx::drawing::DrawStroke>();
    }
    qsizetype SessionStrokeCount() const { return canvas.GetCanvasItems<SessionStrokeItem>(false).size(); }
};

TEST_F(DrawingStateTest, ASessionBecomesOneItemWithItsStrokesInDrawingOrder)
{
    AddBox({600, 400, 50, 50})->SetZ(7);
    canvas.StartDrawing();
    for (const int y : {100, 200, 300})
        mouse.Drag({200, qreal(y)}, {400, qreal(y)});
    Erase({300, 50}, {300, 100});
    EXPECT_EQ(SessionStrokeCount(), 2);
    test::SaveScreenshot(&canvas, "drawing");

    // As when a popup closes.
    canvas.clearFocus();
    canvas.setFocus();
    undoGroup.undo();
    Commit();

    const QList<hx::drawing::DrawStroke> strokes = CommittedStrokes();
    ASSERT_EQ(strokes.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(strokes[i].path.boundingRect().center().y(), 100 * (i + 1), 1);
    const SvgItem* drawing = Drawings().first();
    EXPECT_EQ(test::ListFiles(content), QStringList{FastHash(drawing->GetUID().toString()) + ".svg"});
    EXPECT_EQ(drawing->GetZ(), 8);
    EXPECT_TRUE(drawing->contains(drawing->mapFromScene(300, 200)));
    EXPECT_FALSE(drawing->contains(drawing->mapFromScene(300, 150)));
    EXPECT_EQ(Pixels().pixelColor(300, 300), QColor(Qt::white));
    EXPECT_EQ(SessionStrokeCount(), 0);
    EXPECT_EQ(undoGroup.activeStack(), &undoStack);
    EXPECT_EQ(undoStack.count(), 1);
}

TEST_F(DrawingStateTest, OneEraserDragIsOneStepAndHitsOnlyInk)
{
    canvas.StartDrawing();
    mouse.Press({200, 100});
    for (const QPointF corner : {QPointF(400, 100), QPointF(400, 300), QPointF(200, 300)})
        mouse.MoveTo(corner);
    // The tool changes under the stroke, which ends all the same.
    QTest::keyPress(&canvas, Qt::Key_Control);
    mouse.Release({200, 300});
    mouse.Drag({290, 200}, {310, 200});
    QTest::keyRelease(&canvas, Qt::Key_Control);
    mouse.Drag({200, 130}, {300, 130});
    EXPECT_EQ(undoGroup.activeStack()->count(), 2);

    QTest::keyPress(&canvas, Qt::Key_Control);
    mouse.Press({250, 50});
    mouse.MoveTo({250, 100});
    mouse.MoveTo({250, 130});
    mouse.Release({250, 130});
    EXPECT_EQ(SessionStrokeCount(), 0);
    undoGroup.undo();
    EXPECT_EQ(SessionStrokeCount(), 2);
}

TEST_F(DrawingStateTest, LeavingWithoutACommitLeavesNoTrace)
{
    SvgItem* drawing = AddDrawing({200, 100}, {400, 100});
    const QImage before = Pixels();
    const std::function<void()> exits[] = {[this] { QTest::keyClick(&canvas, Qt::Key_Escape); },
                                           [this] { canvas.GoToInitialState(); }, [this] { canvas.SetReadOnly(true); }};
    for (const auto& leave : exits) {
        Select({drawing});
        canvas.StartDrawing();
        mouse.Drag({300, 110}, {300, 300});
        Erase({220, 50}, {220, 100});
        leave();
        Select({});
        EXPECT_EQ(canvas.GetCurrentStateId(), stateids::IDLE);
        EXPECT_TRUE(Pixels() == before);
    }
    EXPECT_EQ(undoStack.count(), 0);
}

// A board shown again, after another tab or a minimized window, threw away the drawing that was in progress.
TEST_F(DrawingStateTest, ABoardHiddenWhileDrawingKeepsTheDrawing)
{
    canvas.StartDrawing();
    mouse.Drag({200, 100}, {400, 100});
    BlockContentFolder();
    canvas.hide();
    canvas.show();
    EXPECT_EQ(canvas.GetCurrentStateId(), stateids::DRAW) << "what cannot be written yet is not given up";
    EXPECT_EQ(SessionStrokeCount(), 1);

    canvas.SetContentFolder(QDir(content));
    canvas.hide();
    canvas.show();
    EXPECT_EQ(canvas.GetCurrentStateId(), stateids::IDLE);
    EXPECT_EQ(CommittedStrokes().size(), 1);
    EXPECT_EQ(undoStack.count(), 1);
}

TEST_F(DrawingStateTest, ContinuingADrawingIsUndoneToTheSameBytesAndPixels)
{
    SvgItem* drawing = AddDrawing({100, 100}, {200, 100});
    drawing->AddTransform(QTransform::fromScale(2, 2));
    drawing->SetStrokeColor(Qt::red);
    const QByteArray bytes = test::ReadFile(drawing->GetFilePath());
    const QJsonObject record = drawing->Serialize();
    const QImage before = Pixels();

    Select({drawing});
    canvas.StartDrawing();
    mouse.Drag({300, 190}, {100, 90});
    mouse.Drag({600, 500}, {700, 500});
    Commit();
    Select({});
    EXPECT_EQ(CommittedStrokes().size(), 3);
    EXPECT_EQ(CommittedStrokes().last().pen.widthF(), 5);
    const QImage after = Pixels();
    EXPECT_EQ(after.pixelColor(120, 100), QColor(Qt::red));
    EXPECT_EQ(after.pixelColor(650, 500), QColor(Qt::red));

    undoStack.undo();
    EXPECT_EQ(test::ReadFile(drawing->GetFilePath()), bytes);
    EXPECT_EQ(drawing->Serialize(), record);
    EXPECT_TRUE(Pixels() == before);
    undoStack.redo();
    Load(canvas.Serialize(false, false));
    EXPECT_TRUE(Pixels() == after);
}

// A drawing that shared its file with another (a pasted copy names the same file) is given a file of its own when it
// is continued; its undo put the old strokes into that new file and kept naming it, so the board differed from the
// one before the session, and the other's file was no longer named by the drawing that had come from it.
TEST_F(DrawingStateTest, ContinuingADrawingThatSharedItsFileIsUndoneToThatFile)
{
    SvgItem* original = AddDrawing({100, 100}, {200, 100});
    ItemJsonHelper copyRecord(original->Serialize());
    copyRecord.SetUID(QUuid::createUuid());
    const auto made = canvas.CreateItem(copyRecord.GetJsonObject()).dynamicCast<SvgItem>();
    ASSERT_TRUE(made);
    canvas.AddItem(made);
    SvgItem* copy = made.data();
    copy->AddTransform(QTransform::fromTranslate(0, 300));
    const QString shared = original->GetFilePath();
    ASSERT_EQ(copy->GetFilePath(), shared);
    const QByteArray bytes = test::ReadFile(shared);
    const QJsonObject record = copy->Serialize();

    Select({copy});
    canvas.StartDrawing();
    mouse.Drag({150, 420}, {150, 500});
    Commit();
    Select({});
    ASSERT_NE(copy->GetFilePath(), shared);

    undoStack.undo();
    EXPECT_EQ(copy->Serialize(), record);
    EXPECT_EQ(test::ReadFile(shared), bytes);
    EXPECT_EQ(original->GetFilePath(), shared);
    undoStack.redo();
    EXPECT_NE(copy->GetFilePath(), shared);
    EXPECT_EQ(hx::drawing::ParseSvgFile(copy->GetFilePath()).size(), 2);
    EXPECT_EQ(test::ReadFile(shared), bytes);
}

// A drawing moved while it was being continued, as a script may move it while its board is in the background, went
// back on the Undo of the continuation to where it had been when the session began: that Undo took back the move as
// well, which is the move's own step to do.
TEST_F(DrawingStateTest, UndoOfAContinuationLeavesAMoveMadeMeanwhile)
{
    SvgItem* drawing = AddDrawing({100, 100}, {200, 100});
    const QTransform atStart = drawing->sceneTransform();
    Select({drawing});
    canvas.StartDrawing();
    mouse.Drag({150, 110}, {150, 200});
    undoStack.push(new SetItemTransformCommand(&canvas, drawing->GetUID(), atStart,
                                               atStart * QTransform::fromTranslate(300, 200), true));
    const QJsonObject moved = drawing->Serialize();
    Commit();
    ASSERT_EQ(undoStack.count(), 2);
    EXPECT_EQ(CommittedStrokes().size(), 2);

    undoStack.undo();
    EXPECT_EQ(drawing->Serialize(), moved);
    undoStack.undo();
    EXPECT_EQ(drawing->sceneTransform(), atStart);
}

// A drawing continued above and left of its box kept a view box that started at its old corner: the board showed every
// stroke, but the file, opened in any other program, lost the new ones.
TEST_F(DrawingStateTest, ADrawingContinuedAboveAndLeftOfItsBoxIsWrittenWhole)
{
    SvgItem* drawing = AddDrawing({100, 100}, {200, 100});
    Select({drawing});
    canvas.StartDrawing();
    mouse.Drag({120, 100}, {40, 40});
    Commit();
    Select({});

    const QRectF inScene = hx::drawing::StrokesBoundingRect(CommittedStrokes());
    EXPECT_LT(inScene.left(), 40);
    EXPECT_LT(inScene.top(), 40);
    EXPECT_EQ(Pixels().pixelColor(80, 70), QColor(Qt::white));
    EXPECT_EQ(Pixels().pixelColor(150, 100), QColor(Qt::white));

    const QString file = QString::fromUtf8(test::ReadFile(drawing->GetFilePath()));
    const QRegularExpressionMatch viewBox =
        QRegularExpression(R"re(viewBox="([-\d.]+) ([-\d.]+) ([\d.]+) ([\d.]+)")re").match(file);
    ASSERT_TRUE(viewBox.hasMatch()) << file.toStdString();
    const QRectF box(viewBox.captured(1).toDouble(), viewBox.captured(2).toDouble(), viewBox.captured(3).toDouble(),
                     viewBox.captured(4).toDouble());
    const QRectF inFile = hx::drawing::StrokesBoundingRect(hx::drawing::ParseSvgFile(drawing->GetFilePath()));
    EXPECT_TRUE(box.contains(inFile)) << "view box " << box.x() << ", " << box.y() << ", " << box.width() << " x "
                                      << box.height() << "; strokes from " << inFile.x() << ", " << inFile.y();
}

// An emptied drawing stayed on the board unseen: a speck that select all, framing and every save went on counting,
// and that could not be continued. An edge to it goes along in the same step: left without its end, it was lost when
// the saved board was opened again; and so does the group that it leaves empty, for the same reason.
TEST_F(DrawingStateTest, ErasingAllOfADrawingRemovesItUntilUndone)
{
    SvgItem* drawing = AddDrawing({200, 100}, {400, 100});
    const QUuid uid = drawing->GetUID();
    const QUuid group = AddGroup({drawing})->GetUID();
    const BaseRectItem* box = AddBox({600, 400, 50, 50});
    const auto edge = QSharedPointer<EdgeItem>::create(QUuid::createUuid());
    edge->SetFromItemUid(box->GetUID());
    edge->SetToItemUid(uid);
    canvas.AddItem(edge);
    const QString path = drawing->GetFilePath();
    const QByteArray bytes = test::ReadFile(path);
    Select({drawing});
    canvas.StartDrawing();
    Erase({300, 50}, {300, 150});
    Commit();

    EXPECT_TRUE(Drawings().isEmpty());
    EXPECT_FALSE(Find(edge->GetUID())) << "the edge stayed without its end";
    EXPECT_FALSE(Find(group)) << "the group stayed without a member";
    EXPECT_NE(Pixels().pixelColor(300, 100), QColor(Qt::white));
    ASSERT_EQ(undoStack.count(), 1);
    undoStack.undo();
    ASSERT_EQ(Drawings().size(), 1);
    EXPECT_EQ(Drawings().first()->GetUID(), uid);
    EXPECT_TRUE(Find(edge->GetUID()));
    const auto* back = qobject_cast<const ItemGroup*>(Find(group));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetChildrenIds(), QSet<QUuid>{uid});
    EXPECT_EQ(test::ReadFile(path), bytes);
    EXPECT_EQ(Pixels().pixelColor(300, 100), QColor(Qt::white));
}

// At the smallest zoom a drawing soon spans millions of pixels, as does a merge of drawings far apart; continuing one
// dropped the strokes that reached past a million, and its commit erased them from the file.
TEST_F(DrawingStateTest, ContinuingADrawingThatSpansMillionsOfPixelsKeepsEveryStroke)
{
    const QList<QUuid> far = {AddDrawing({0, 0}, {100, 0})->GetUID(), AddDrawing({0, 3e6}, {3e6, 3e6})->GetUID()};
    canvas.PushCommand(new MergeSvgDrawingsCommand(&canvas, far, QUuid::createUuid()));
    ASSERT_EQ(Drawings().size(), 1);
    EXPECT_EQ(Drawings().first()->ReadStrokes().size(), 2);

    Select({Drawings().first()});
    canvas.StartDrawing();
    EXPECT_EQ(SessionStrokeCount(), 2);
    Commit();
    EXPECT_EQ(CommittedStrokes().size(), 2);
}

TEST_F(DrawingStateTest, AFirstStrokeFarFromTheSelectedDrawingStartsANewOne)
{
    SvgItem* drawing = AddDrawing({200, 100}, {400, 100});
    Select({drawing});
    canvas.StartDrawing();
    mouse.Drag({200, 400}, {400, 400});
    EXPECT_EQ(undoGroup.activeStack()->count(), 1);
    Commit();
    EXPECT_EQ(Drawings().size(), 2);
    EXPECT_EQ(Pixels().pixelColor(300, 100), QColor(Qt::white));
}

// What had been erased of the selected drawing came back, without a word, when the next stroke began far from it.
TEST_F(DrawingStateTest, ErasingFromTheSelectedDrawingKeepsTheSessionOnIt)
{
    SvgItem* drawing = AddDrawing({200, 100}, {400, 100});
    Select({drawing});
    canvas.StartDrawing();
    Erase({300, 50}, {300, 100});
    mouse.Drag({200, 400}, {400, 400});
    EXPECT_EQ(undoGroup.activeStack()->count(), 2);
    Commit();
    EXPECT_EQ(CommittedStrokes().size(), 1);
    const QImage pixels = Pixels();
    EXPECT_NE(pixels.pixelColor(300, 100), QColor(Qt::white));
    EXPECT_EQ(pixels.pixelColor(300, 400), QColor(Qt::white));
}

TEST_F(DrawingStateTest, AFailedWriteKeepsTheStrokesAndSaysSo)
{
    for (const bool continued : {false, true}) {
        Select(continued ? QList<BaseRectItem*>{Drawings().first()} : QList<BaseRectItem*>{});
        canvas.StartDrawing();
        mouse.Drag({200, 100}, {400, 100});
        BlockContentFolder();
        Commit();
        EXPECT_EQ(canvas.GetCurrentStateId(), stateids::DRAW);
        EXPECT_TRUE(std::ranges::any_of(QApplication::allWidgets(), [](const QWidget* widget) {
            return qobject_cast<const hx::ui::widgets::ToastWidget*>(widget) != nullptr;
        }));

        canvas.SetContentFolder(QDir(content));
        Commit();
        EXPECT_EQ(CommittedStrokes().size(), continued ? 2 : 1);
    }
}

TEST_F(DrawingStateTest, KeysSizeTheBrushAndShiftDrawsStraight)
{
    canvas.StartDrawing();
    QTest::keyClick(&canvas, Qt::Key_BracketRight);
    mouse.Click({200, 100});
    QTest::keyPress(&canvas, Qt::Key_S);
    mouse.Drag({200, 100}, {240, 100});
    QTest::keyRelease(&canvas, Qt::Key_S);
    mouse.HoldModifiers(Qt::ShiftModifier);
    mouse.Click({400, 300});
    mouse.HoldModifiers({});
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(&canvas, Qt::Key_BracketLeft);
    mouse.Click({500, 100});
    Commit();

    const QList<hx::drawing::DrawStroke> strokes = CommittedStrokes();
    ASSERT_EQ(strokes.size(), 3);
    EXPECT_EQ(strokes[0].pen.widthF(), 12);
    EXPECT_EQ(strokes[1].pen.widthF(), 22);
    EXPECT_EQ(strokes[2].pen.widthF(), 2);
    EXPECT_EQ(Pixels().pixelColor(300, 200), QColor(Qt::white));
}

TEST_F(DrawingStateTest, ChoosingAColorNeitherCommitsNorCancels)
{
    canvas.StartDrawing();
    mouse.Drag({200, 100}, {400, 100});
    const auto* swatches = canvas.GetLeftToolbar()->findChild<hx::ui::widgets::ColorSwatches*>();
    QTest::mouseClick(swatches->findChildren<hx::ui::widgets::ColorButton*>().at(1), Qt::LeftButton);

    canvas.GetLeftToolbar()->actions().at(2)->trigger();
    canvas.CommitAndExitCurrentState();
    QTest::keyPress(&canvas, Qt::Key_Escape);
    QTest::keyRelease(&canvas, Qt::Key_Escape);
    ASSERT_EQ(canvas.GetCurrentStateId(), stateids::DRAW);

    mouse.Drag({200, 200}, {400, 200});
    canvas.GetBottomToolbar()->findChild<QAbstractButton*>()->click();
    const QList<hx::drawing::DrawStroke> strokes = CommittedStrokes();
    ASSERT_EQ(strokes.size(), 2);
    EXPECT_EQ(strokes[0].pen.color(), QColor(Qt::white));
    EXPECT_EQ(strokes[1].pen.color(), QColor(0xf0, 0xc8, 0x08));
}

// The colour button and its popup showed white at each visit, while the pen went on drawing in the colour kept from
// the last visit or taken from the continued drawing.
TEST_F(DrawingStateTest, TheColourControlsShowThePenColour)
{
    const auto shownColors = [this] {
        auto* action = qobject_cast<QWidgetAction*>(canvas.GetLeftToolbar()->actions().at(3));
        action->trigger();
        hx::ui::widgets::ColorPicker* popup = nullptr;
        EXPECT_TRUE(test::WaitUntil([&popup] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (auto* picker = qobject_cast<hx::ui::widgets::ColorPicker*>(window); picker && picker->isVisible())
                    popup = picker;
            }
            return popup != nullptr;
        }));
        const QList<QColor> colors = {qobject_cast<hx::ui::widgets::ColorButton*>(action->defaultWidget())->GetColor(),
                                      popup ? popup->GetColor() : QColor()};
        if (popup)
            popup->close();
        return colors;
    };
    const QColor yellow(0xf0, 0xc8, 0x08);
    canvas.StartDrawing();
    const auto* swatches = canvas.GetLeftToolbar()->findChild<hx::ui::widgets::ColorSwatches*>();
    QTest::mouseClick(swatches->findChildren<hx::ui::widgets::ColorButton*>().at(1), Qt::LeftButton);
    mouse.Drag({200, 100}, {400, 100});
    Commit();
    canvas.StartDrawing();
    EXPECT_EQ(shownColors(), QList({yellow, yellow}));
    canvas.GoToInitialState();

    SvgItem* red = AddDrawing({200, 300}, {400, 300});
    red->SetStrokeColor(Qt::red);
    Select({red});
    canvas.StartDrawing();
    EXPECT_EQ(shownColors(), QList<QColor>({Qt::red, Qt::red}));
}

TEST_F(DrawingStateTest, HoldingAltTakesThePenColourFromTheBoard)
{
    canvas.StartDrawing();
    const auto* swatches = canvas.GetLeftToolbar()->findChild<hx::ui::widgets::ColorSwatches*>();
    const QList<hx::ui::widgets::ColorButton*> colors = swatches->findChildren<hx::ui::widgets::ColorButton*>();
    QTest::mouseClick(colors.at(1), Qt::LeftButton);
    mouse.Drag({200, 100}, {400, 100});
    QTest::mouseClick(colors.at(5), Qt::LeftButton);

    mouse.MoveTo({300, 100});
    QTest::keyPress(&canvas, Qt::Key_Alt, Qt::AltModifier);
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto found = std::ranges::find_if(windows, [](const QWidget* window) {
        return qobject_cast<const ColorSampler*>(window) && window->isVisible();
    });
    ASSERT_NE(found, windows.end());
    const auto* sampler = static_cast<const ColorSampler*>(*found);
    ASSERT_TRUE(test::WaitUntil([sampler] { return sampler->GetLastColor().isValid(); }));
    QTest::keyRelease(&canvas, Qt::Key_Alt);
    mouse.Drag({200, 300}, {400, 300});
    Commit();

    const QList<hx::drawing::DrawStroke> strokes = CommittedStrokes();
    ASSERT_EQ(strokes.size(), 2);
    EXPECT_EQ(strokes[1].pen.color(), strokes[0].pen.color());
    EXPECT_EQ(strokes[1].pen.color(), QColor(0xf0, 0xc8, 0x08));
}

// The Commit and Cancel buttons kept the language in which the visit began.
TEST_F(DrawingStateTest, TheToolbarFollowsALanguageChange)
{
    canvas.StartDrawing();
    const auto* commit = qobject_cast<QWidgetAction*>(canvas.GetBottomToolbar()->actions().value(0));
    ASSERT_TRUE(commit);
    const test::MarkingTranslator translator({{"CanvasState", "Commit", {}}, {"DrawingState", "Pen", {}}});
    canvas.GetStateMachine()->Translate();
    const auto marked = [](const QString& text) {
        return test::MarkingTranslator::kMarkedOpen + text + test::MarkingTranslator::kMarkedClose;
    };
    EXPECT_EQ(qobject_cast<QAbstractButton*>(commit->defaultWidget())->text(), marked("Commit"));
    EXPECT_EQ(canvas.GetLeftToolbar()->actions().value(0)->toolTip(), marked("Pen"));
}

// The brush circle stayed on the board when the pointer left the window, and when the window lost its focus.
TEST_F(DrawingStateTest, TheBrushCircleGoesWithThePointerAndTheFocus)
{
    canvas.StartDrawing();
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(&canvas, Qt::Key_BracketRight);
    QWidget* viewport = canvas.viewport();
    // What the window shows, not drawn anew.
    const auto circlePixels = [&] {
        const QPoint at = viewport->mapTo(canvas.window(), QPoint(370, 270));
        const QImage shown = canvas.screen()->grabWindow(canvas.window()->winId(), at.x(), at.y(), 60, 60).toImage();
        int count = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x)
                count += qGray(shown.pixel(x, y)) > 160;
        }
        return count;
    };
    const auto showCircle = [&] {
        mouse.MoveTo({400, 300});
        return test::WaitUntil([&] { return circlePixels() > 20; });
    };
    EXPECT_EQ(test::TakePointerAndFocusAway(canvas, showCircle, [&] { return circlePixels() == 0; }), QString());
}

} // namespace
