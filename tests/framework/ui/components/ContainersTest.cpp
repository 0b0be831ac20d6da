#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/components/containers/CollapsibleGroup.h"
#include "framework/ui/components/containers/PanelWithHeader.h"
#include "framework/ui/windows/WindowButtons.h"
#include "tests/support/Testing.h"

#include <QLayout>

namespace hx::ui::components {

class EdgePanel : public testing::Test
{
protected:
    EdgePanel()
    {
        window.setWindowFlag(Qt::FramelessWindowHint);
        window.setGeometry(0, 0, 600, 500);
        window.show();
        panel.setWindowFlag(Qt::Tool);
        panel.SetEdgeConstrainEnabled(true);
    }

    QPoint SnappedFrom(const QPoint& position, const QMargins& extraMargins = {})
    {
        panel.setGeometry({position, QSize(100, 100)});
        panel.SetConstraintsExtraEdgeMargins(extraMargins);
        return panel.geometry().topLeft();
    }

    QWidget window;
    Panel panel{&window};
};

TEST_F(EdgePanel, SnapsToTheEdgesThatItIsNear)
{
    EXPECT_EQ(SnappedFrom({470, 300}), QPoint(490, 300));
    EXPECT_EQ(SnappedFrom({30, 380}), QPoint(10, 390));
    EXPECT_EQ(SnappedFrom({200, 20}, {0, 40, 0, 0}), QPoint(200, 50));
    EXPECT_EQ(SnappedFrom({200, 200}), QPoint(200, 200));
}

TEST_F(EdgePanel, FollowsItsParentFromTheNearerCorner)
{
    SnappedFrom({470, 300});
    window.resize(700, 600);
    EXPECT_TRUE(test::WaitUntil([&] { return panel.geometry().topLeft() == QPoint(590, 400); }));
}

TEST(Panel, HideOnCloseRestoresTheGeometryOnce)
{
    Panel panel;
    panel.SetHideOnClose(true);
    panel.setGeometry(100, 100, 200, 150);
    panel.show();
    EXPECT_FALSE(panel.close());
    EXPECT_TRUE(panel.isHidden());

    panel.resize(50, 50);
    panel.show();
    EXPECT_EQ(panel.size(), QSize(200, 150));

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

    for (const bool visible : {false, false, true, true, false}) {
        panel.SetHeaderVisible(visible);
        EXPECT_EQ(panel.layout()->indexOf(content), visible ? 1 : 0);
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
    for (const auto& [press, release] : {std::pair(header, body), std::pair(body, header)}) {
        QTest::mousePress(&group, Qt::LeftButton, {}, press);
        QTest::mouseRelease(&group, Qt::LeftButton, {}, release);
    }
    group.SetExpanded(true);
    EXPECT_EQ(changes.size(), 0);

    QTest::mouseClick(&group, Qt::LeftButton, {}, header);
    EXPECT_TRUE(group.GetContentWidget()->isHidden());

    auto* toggle = group.findChild<IconButton*>();
    toggle->click();
    EXPECT_TRUE(group.IsExpanded() && toggle->isChecked());
    EXPECT_EQ(changes.size(), 2);
}

} // namespace hx::ui::components
