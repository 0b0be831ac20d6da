#include "framework/ui/components/buttons/ButtonGroup.h"
#include "framework/ui/components/buttons/CategoryList.h"
#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/widgets/color/ColorButton.h"
#include "tests/support/Testing.h"

#include <QContextMenuEvent>
#include <QMenu>

namespace hx::ui::components {
namespace {

template <typename Group>
void ExpectIndexedSelection(Group& group)
{
    group.AddButton("Two");
    QAbstractButton* third = group.AddButton("Three");
    group.show();
    const QSignalSpy clicks(&group, &Group::indexClicked);
    EXPECT_EQ(group.CurrentIndex(), -1);

    // The far corner: all of a segment is clickable, not only its label.
    QTest::mouseClick(third, Qt::LeftButton, {}, third->rect().bottomRight());
    EXPECT_EQ(group.CurrentIndex(), 2);

    group.SetDefaultIndex(-1);
    group.ResetToDefault();
    EXPECT_EQ(group.CurrentIndex(), 2);
    group.SetDefaultIndex(3);
    group.ResetToDefault();
    EXPECT_EQ(group.CurrentIndex(), 0);

    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0][0].toInt(), 2);
}

} // namespace

TEST(ButtonGroup, ReportsClicksByIndexAndResetsSilently)
{
    ButtonGroup group;
    group.AddButton("One");
    ExpectIndexedSelection(group);
}

TEST(CategoryList, SeparatorsTakeNoIndex)
{
    CategoryList list;
    list.AddButton("One");
    list.AddSeparator();
    ExpectIndexedSelection(list);
}

TEST(IconButton, SwitchesIconsByItselfOnlyWhenBuiltWithoutAPath)
{
    const QIcon checkedIcon(":/resources/icons/down.svg");
    IconButton automatic;
    IconButton manual(":/resources/icons/right.svg");
    for (IconButton* button : {&automatic, &manual}) {
        button->setCheckable(true);
        button->SetCheckedIcon(checkedIcon);
        button->toggle();
    }
    EXPECT_EQ(automatic.icon().cacheKey(), checkedIcon.cacheKey());
    EXPECT_NE(manual.icon().cacheKey(), checkedIcon.cacheKey());
    manual.UpdateIcon();
    EXPECT_EQ(manual.icon().cacheKey(), checkedIcon.cacheKey());
}

TEST(ColorButton, ReportsItsColorAndOffersResetOnRequest)
{
    widgets::ColorButton button{QColor(Qt::red)};
    button.SetDefaultColor(Qt::blue);
    button.show();
    const QSignalSpy clicks(&button, &widgets::ColorButton::colorClicked);
    const QSignalSpy resets(&button, &widgets::ColorButton::resetToDefault);

    QTest::mouseClick(&button, Qt::LeftButton);
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0][0].value<QColor>(), QColor(Qt::red));
    QTest::mouseClick(&button, Qt::RightButton);
    EXPECT_FALSE(button.findChild<QMenu*>());

    button.SetResetActionVisible(true);
    QTest::mouseClick(&button, Qt::RightButton);
    QContextMenuEvent request(QContextMenuEvent::Mouse, {}, {});
    QCoreApplication::sendEvent(&button, &request);
    const auto menus = button.findChildren<QMenu*>();
    ASSERT_EQ(menus.size(), 1);
    menus[0]->actions()[0]->trigger();
    EXPECT_EQ(button.GetColor(), QColor(Qt::blue));
    EXPECT_EQ(resets.size(), 1);
}

} // namespace hx::ui::components
