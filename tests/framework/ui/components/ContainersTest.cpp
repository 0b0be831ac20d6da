/*
 * Checks where panels place themselves, how containers show and hide their parts, and what the
 * overlay and the badge paint. The edge tests share a fixture with a frameless parent at the
 * screen's origin, so the panel's screen coordinates equal positions inside the parent. Most
 * placement can be tested by setting geometry, but a header drag needs a real pointer and so runs
 * under xcb. Painting is checked on transparent images, where only the widget's own pixels count.
 */
#include "framework/ui/components/Badge.h"
#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/components/containers/CollapsibleGroup.h"
#include "framework/ui/components/containers/OverlayWidget.h"
#include "framework/ui/components/containers/PanelWithHeader.h"
#include "framework/ui/theme/ThemeManager.h"
#include "framework/ui/windows/WindowButtons.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Testing.h"

#include <QGuiApplication>
#include <QLayout>
#include <QPainter>

namespace hx::ui::components {

class EdgePanel : public testing::Test
{
protected:
    EdgePanel()
    {
        // A frame would offset the window's contents from its outer position and spoil the round
        // numbers that the tests expect.
        window.setWindowFlag(Qt::FramelessWindowHint);
        window.setGeometry(0, 0, 600, 500);
        window.show();
        panel.setWindowFlag(Qt::Tool);
        panel.SetEdgeConstrainEnabled(true);
    }

    // Places a 100 by 100 panel, applies the margins and reads the position back at once, without
    // waiting for events.
    QPoint SnappedFrom(const QPoint& position, const QMargins& extraMargins = {})
    {
        panel.setGeometry({position, QSize(100, 100)});
        panel.SetConstraintsExtraEdgeMargins(extraMargins);
        return panel.geometry().topLeft();
    }

    // The order matters: the panel takes the window as its parent, so the window must be built
    // first and destroyed last. The other way round, the window's destructor would try to delete a
    // member.
    QWidget window;
    Panel panel{&window};
};

TEST_F(EdgePanel, SnapsToTheEdgesThatItIsNear)
{
    // The margin is 10 px. A gap of 30 px to the right edge snaps to 600 - 100 - 10 = 490, while
    // the 100 px gap below stays. Extra margins are added to it, so a top margin of 40 gives y =
    // 50.
    EXPECT_EQ(SnappedFrom({470, 300}), QPoint(490, 300));
    EXPECT_EQ(SnappedFrom({30, 380}), QPoint(10, 390));
    EXPECT_EQ(SnappedFrom({200, 20}, {0, 40, 0, 0}), QPoint(200, 50));
    EXPECT_EQ(SnappedFrom({200, 200}), QPoint(200, 200));
}

TEST_F(EdgePanel, FollowsItsParentFromTheNearerCorner)
{
    SnappedFrom({470, 300});
    window.resize(700, 600);
    // The panel stood 10 px from the right and 100 px from the bottom. Both distances survive the
    // resize: 700 - 100 - 10 = 590 and 600 - 100 - 100 = 400.
    EXPECT_TRUE(test::WaitUntil([&] { return panel.geometry().topLeft() == QPoint(590, 400); }));
}

// Until its owner places it, a panel stands where no edge means anything: the window's margins may change before that.
TEST_F(EdgePanel, ChoosesItsEdgesWhenFirstShownWhereItsOwnerPutIt)
{
    // The margins are set before the panel is placed. An edge chosen already at this call could
    // pull the panel away from 200, 200 later.
    panel.SetConstraintsExtraEdgeMargins({0, 40, 0, 0});
    panel.setGeometry({{200, 200}, QSize(100, 100)});
    panel.show();
    EXPECT_EQ(panel.geometry().topLeft(), QPoint(200, 200));

    Panel nearTheCorner(&window);
    nearTheCorner.setWindowFlag(Qt::Tool);
    nearTheCorner.SetEdgeConstrainEnabled(true);
    nearTheCorner.setGeometry({{30, 380}, QSize(100, 100)});
    nearTheCorner.show();
    EXPECT_EQ(nearTheCorner.geometry().topLeft(), QPoint(10, 390));
}

// Dragged by its header, a panel is moved by the window system, which tells the new place only after the release: the
// panel stayed where it was dropped instead of snapping to its margins.
TEST(Panel, SnapsToItsMarginsWhenDroppedFromAHeaderDrag)
{
    // On other platforms the result of RunOnVirtualDisplay decides the test, and the body below is
    // skipped.
    if (QGuiApplication::platformName() != "xcb") {
        EXPECT_TRUE(test::RunOnVirtualDisplay());
        return;
    }
    QWidget window;
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.setGeometry(100, 100, 600, 500);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, test::kDefaultTimeoutMs));
    Panel panel(&window);
    panel.setWindowFlag(Qt::Tool);
    panel.SetEdgeConstrainEnabled(true);
    panel.setGeometry(300, 300, 200, 150);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel, test::kDefaultTimeoutMs));
    // The drag uses screen coordinates, so the panel must really have arrived before the pointer
    // goes for its header.
    ASSERT_TRUE(test::WaitUntil([&] { return panel.geometry().topLeft() == QPoint(300, 300); }));

    // Dropped 19 px from the parent's right edge, far from the others.
    test::DragRealPointer({400, 310}, {581, 330}, 1);
    // The drag moves the panel by 181, 20 to 481, 320. The parent's right edge is at 700, so x
    // snaps to 700 - 200 - 10 = 490. The bottom edge is 130 px away and y stays 320.
    EXPECT_TRUE(test::WaitUntil([&] { return panel.geometry().topLeft() == QPoint(490, 320); }))
        << testing::PrintToString(panel.geometry());
}

TEST(Panel, HideOnCloseRestoresTheGeometryOnce)
{
    Panel panel;
    panel.SetHideOnClose(true);
    panel.setGeometry(100, 100, 200, 150);
    panel.show();
    // The close is refused, hence false, but the panel hides and remembers its geometry for the
    // next show.
    EXPECT_FALSE(panel.close());
    EXPECT_TRUE(panel.isHidden());

    panel.resize(50, 50);
    panel.show();
    EXPECT_EQ(panel.size(), QSize(200, 150));

    // The remembered geometry was used up by the show before, and a plain hide stores none, so the
    // new size stays.
    panel.resize(300, 300);
    panel.hide();
    panel.show();
    EXPECT_EQ(panel.size(), QSize(300, 300));
}

TEST(PanelWithHeader, HeaderLeavesTheLayoutAndReturnsFirst)
{
    PanelWithHeader panel;
    auto* content = new QWidget;
    panel.layout()->addWidget(content);

    // Each state is set twice in a row at some point, so a header inserted a second time would
    // push the content to index 2.
    for (const bool visible : {false, false, true, true, false}) {
        panel.SetHeaderVisible(visible);
        EXPECT_EQ(panel.layout()->indexOf(content), visible ? 1 : 0);
        // isVisibleTo answers for a panel that is itself not shown, so this test needs no window
        // on screen.
        EXPECT_EQ(panel.GetWindowButtons()->isVisibleTo(&panel), visible);
    }
}

TEST(CollapsibleGroup, TogglesOnAWholeLeftClickInItsHeader)
{
    widgets::CollapsibleGroup group;
    group.layout()->setAlignment(Qt::AlignTop);
    group.GetContentWidget()->setMinimumSize(200, 100);
    group.show();
    const QSignalSpy changes(&group, &widgets::CollapsibleGroup::ExpandedChanged);
    const QPoint header(100, 10), body(100, 90);

    QTest::mouseClick(&group, Qt::RightButton, {}, header);
    // A press and a release on different sides of the header's border do not make a click, in
    // either direction.
    for (const auto& [press, release] : {std::pair(header, body), std::pair(body, header)}) {
        QTest::mousePress(&group, Qt::LeftButton, {}, press);
        QTest::mouseRelease(&group, Qt::LeftButton, {}, release);
    }
    // The group starts expanded, so this changes nothing and must not emit. The count of 0 covers
    // the right click and both split clicks as well.
    group.SetExpanded(true);
    EXPECT_EQ(changes.size(), 0);

    QTest::mouseClick(&group, Qt::LeftButton, {}, header);
    EXPECT_TRUE(group.GetContentWidget()->isHidden());

    auto* toggle = group.findChild<IconButton*>();
    toggle->click();
    EXPECT_TRUE(group.IsExpanded() && toggle->isChecked());
    EXPECT_EQ(changes.size(), 2);
}

TEST(OverlayWidget, DimsByItsBoundedDarknessAtTheSizeItWasMade)
{
    QWidget parent;
    parent.resize(100, 80);
    widgets::OverlayWidget overlay(&parent);
    parent.resize(200, 160);
    EXPECT_EQ(overlay.size(), QSize(100, 80));

    // Darkness is clamped to 0 to 1 and the alpha is cut to a whole number: 0.5 * 255 = 127.5
    // gives 127, 1.5 gives 255 and -1 gives 0.
    const std::pair<double, int> cases[] = {{0.5, 127}, {1.5, 255}, {-1, 0}};
    for (const auto& [darkness, alpha] : cases) {
        overlay.setDarkness(darkness);
        QImage image(overlay.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        overlay.render(&image);
        EXPECT_EQ(image.pixelColor(50, 40), QColor(0, 0, 0, alpha)) << darkness;
    }
}

TEST(Badge, SizesItselfToItsTextAndPicksATextColourThatReads)
{
    Badge badge;
    // With no text the badge is 24 px wide. Its shadow adds 2 px to the height and nothing to the
    // width.
    const int height = std::max(20, QFontMetrics(ThemeManager::Get()->fontTitle(TYPOGRAPHY_SMALL)).height() + 10);
    EXPECT_EQ(badge.sizeHint(), QSize(24, height + 2));
    badge.SetDrawShadow(false);
    EXPECT_EQ(badge.sizeHint(), QSize(24, height));

    // The lightest and darkest opaque pixels of a badge without outline are its fill and its text.
    const struct {
        QColor color;
        QColor text;
    } cases[] = {{Qt::white, Qt::black}, {QColor(0, 0, 120), Qt::white}, {QColor(255, 220, 0), Qt::black}};
    for (const auto& [color, text] : cases) {
        QImage image(80, 30, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        QFont font = badge.font();
        font.setPixelSize(20);
        Badge::Draw(&painter, image.rect(), color, false, 0, "WWW", font, false, {}, 4);
        painter.end();
        // Starting from the opposite extremes makes an image without opaque pixels fail either
        // check below.
        int lightest = 0, darkest = 255;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // Leaves out the transparent ground and the faint pixels of smoothed edges, which
                // belong to neither fill nor text.
                if (pixel.alpha() > 200) {
                    lightest = std::max(lightest, pixel.lightness());
                    darkest = std::min(darkest, pixel.lightness());
                }
            }
        }
        // The fill is the given colour darkened by a factor of 1.4. White becomes a grey of about
        // 182, so black text must bring a pixel below about 60.
        const QColor fill = color.darker(140);
        if (text == Qt::black)
            EXPECT_LT(darkest, fill.lightness() / 3) << color.name();
        else
            EXPECT_GT(lightest, 200) << color.name();
    }
}

} // namespace hx::ui::components
