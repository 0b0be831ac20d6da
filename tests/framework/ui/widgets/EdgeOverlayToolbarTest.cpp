/*
 * Docks a small toolbar inside a host widget and checks its placement, sliding, resizing, pinning
 * and tooltip. The fixture gives each test a fresh pair, which the test drives through setters and
 * simulated mouse input before reading back geometry and signals. Slides run on the event loop, so
 * a test that needs the end of one waits for it or turns the animation off.
 */
#include "framework/ui/widgets/EdgeOverlayToolbar.h"

#include "framework/ui/components/containers/Separator.h"
#include "tests/support/SourceTexts.h"
#include "tests/support/Testing.h"
#include "tests/support/Waiting.h"

#include <QAbstractAnimation>
#include <QAbstractButton>
#include <QBoxLayout>

namespace {

using hx::ui::widgets::EdgeOverlayToolbar;

class EdgeToolbar : public testing::Test
{
protected:
    EdgeToolbar()
    {
        // The layout adds 8 px on all sides, which makes the toolbar 40 by 200. It also hands this
        // widget to the toolbar to delete.
        auto* content = new QWidget;
        content->setFixedSize(24, 184);
        toolbar.layout()->addWidget(content);
        host.resize(800, 600);
        host.show();
    }

    // Must stay above the toolbar: members are destroyed in reverse, so the child leaves its
    // parent before the host deletes its children.
    QWidget host;
    EdgeOverlayToolbar toolbar{&host, Qt::LeftEdge, false};
};

TEST_F(EdgeToolbar, DocksToItsEdgeAndFollowsTheParent)
{
    // Docked 8 px from its edge and centred along it: on the right, x is 800 - 40 - 8 = 752 and y
    // is (600 - 200) / 2 = 200. A flag for the docked axis has no effect, as AlignRight on the
    // left edge shows.
    const struct {
        Qt::Edge edge;
        Qt::Alignment alignment;
        QPoint position;
    } cases[] = {
        {Qt::LeftEdge, {}, {8, 200}},
        {Qt::RightEdge, {}, {752, 200}},
        {Qt::LeftEdge, Qt::AlignTop | Qt::AlignRight, {8, 8}},
        {Qt::BottomEdge, {}, {380, 392}},
        {Qt::TopEdge, Qt::AlignRight, {752, 8}},
    };
    for (const auto& [edge, alignment, position] : cases) {
        toolbar.SetEdge(edge);
        toolbar.SetCrossAlignment(alignment);
        EXPECT_EQ(toolbar.geometry(), QRect(position, QSize(40, 200))) << edge;
    }

    // The last case left it on the top edge, so it becomes 500 - 2 * 8 = 484 wide and sits at y 8
    // + 30 = 38.
    toolbar.SetStretchAlongEdge(true);
    toolbar.SetAlignmentOffsetY(30);
    host.resize(500, 600);
    EXPECT_EQ(toolbar.geometry(), QRect(8, 38, 484, 200));
}

TEST_F(EdgeToolbar, SlidesOutOfViewUnlessCalledBack)
{
    toolbar.SlideOut();
    ASSERT_TRUE(test::WaitUntil([&] { return toolbar.isHidden(); }));
    EXPECT_EQ(toolbar.x(), -42);

    toolbar.SlideIn();
    ASSERT_TRUE(test::WaitUntil([&] { return toolbar.x() == 8; }));

    // Called back before it has moved at all.
    toolbar.SlideOut();
    toolbar.SlideIn();
    EXPECT_EQ(toolbar.findChild<QAbstractAnimation*>()->state(), QAbstractAnimation::Stopped);
    EXPECT_TRUE(toolbar.isVisible());
}

TEST_F(EdgeToolbar, AClickOnThePeekStripSlidesItIn)
{
    toolbar.SetSlideAnimationEnabled(false);
    toolbar.SetPeekWidth(6);
    toolbar.SlideOut();
    EXPECT_TRUE(toolbar.isVisible());
    EXPECT_EQ(toolbar.x() + toolbar.width(), 4);
    // With x at -36, local x 38 is host x 2, inside the visible strip.
    QTest::mouseClick(&toolbar, Qt::LeftButton, {}, {38, 100});
    EXPECT_EQ(toolbar.x(), 8);
}

TEST_F(EdgeToolbar, TheGripDragsTheThicknessWithinItsLimits)
{
    toolbar.SetCrossEdgeResizable(true);
    // Dragging away from the docked edge thickens: +30 in x gives 230 on the left but 170 on the
    // right. The upper limit leaves 8 px at both ends, 800 - 16 = 784 or 600 - 16 = 584.
    const struct {
        Qt::Edge edge;
        QPoint drag;
        int thickness;
    } cases[] = {
        {Qt::LeftEdge, {30, 5}, 230},  {Qt::RightEdge, {30, 5}, 170}, {Qt::BottomEdge, {5, -30}, 230},
        {Qt::LeftEdge, {-900, 0}, 24}, {Qt::LeftEdge, {900, 0}, 784}, {Qt::TopEdge, {0, 900}, 584},
    };
    for (const auto& [edge, drag, thickness] : cases) {
        toolbar.SetEdge(edge);
        toolbar.SetThickness(200);
        // Created after SetThickness, so it counts the drag alone.
        const QSignalSpy changed(&toolbar, &EdgeOverlayToolbar::CrossEdgeThicknessChanged);
        const QPoint grip = toolbar.CrossEdgeGripRect().center();
        QTest::mousePress(&toolbar, Qt::LeftButton, {}, grip);
        QTest::mouseMove(&toolbar, grip + drag);
        QTest::mouseRelease(&toolbar, Qt::LeftButton);
        EXPECT_EQ(toolbar.IsVerticalEdge() ? toolbar.width() : toolbar.height(), thickness) << edge;
        EXPECT_EQ(changed.size(), 1);
    }
}

TEST_F(EdgeToolbar, PinReportsOnceAndSeparatorsTurnWithTheEdge)
{
    const QSignalSpy pinned(&toolbar, &EdgeOverlayToolbar::pinChanged);
    toolbar.SetPinEnabled(true);
    toolbar.SetPinEnabled(true);
    const auto buttons = toolbar.findChildren<QAbstractButton*>();
    ASSERT_EQ(buttons.size(), 1);
    buttons.first()->click();
    toolbar.SetPinned(true);
    EXPECT_EQ(pinned.size(), 1);

    // A separator deleted by its caller must not trip the later change of edge, and an index past
    // the end is accepted.
    delete toolbar.InsertSeparator(0);
    const hx::ui::Separator* separator = toolbar.InsertSeparator(99);
    toolbar.SetEdge(Qt::TopEdge);
    EXPECT_EQ(separator->maximumWidth(), 2);
}

TEST_F(EdgeToolbar, ThePinsToolTipFollowsALanguageChange)
{
    toolbar.SetPinEnabled(true);
    const QString pin = "Pin (stays visible in non-distraction mode)";
    const auto* button = toolbar.findChild<QAbstractButton*>();
    ASSERT_TRUE(button);
    {
        // Ends with the braces, so the tooltip has to be set anew twice: when the translation
        // arrives and when it goes.
        const test::MarkingTranslator translator({{"hx::ui::widgets::EdgeOverlayToolbar", pin, {}}});
        test::FlushEvents();
        EXPECT_EQ(button->toolTip(),
                  test::MarkingTranslator::kMarkedOpen + pin + test::MarkingTranslator::kMarkedClose);
    }
    test::FlushEvents();
    EXPECT_EQ(button->toolTip(), pin);
}

} // namespace
