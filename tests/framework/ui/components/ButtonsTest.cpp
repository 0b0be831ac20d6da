/*
 * Drives the button widgets with synthetic clicks, hover events and direct calls, then checks what
 * they report through signals and what they paint. Painted results come from grabbed images, read
 * as single pixels, as a sum of greys or as whole pictures compared with each other, so no
 * reference pictures are stored. The two selection widgets go through one shared template check,
 * which relies on its caller having added one button beforehand. The layout tests put the list
 * into an exposed window first, since its widths are settled by the layout there.
 */
#include "framework/ui/components/buttons/Button.h"
#include "framework/ui/components/buttons/ButtonGroup.h"
#include "framework/ui/components/buttons/CategoryList.h"
#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/theme/ThemeManager.h"
#include "framework/ui/widgets/color/ColorButton.h"
#include "tests/support/Testing.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QMenu>

#include <algorithm>

namespace hx::ui::components {
namespace {

// The group must arrive with exactly one button, which makes "Three" index 2. Being a template, it
// holds both widgets to the same behaviour as long as they share these method and signal names.
template <typename Group>
void ExpectIndexedSelection(Group& group)
{
    group.AddButton("Two");
    QAbstractButton* third = group.AddButton("Three");
    group.show();
    // Both signals write into one list, so the comparison at the end checks their order too: the
    // button is reported before its index.
    QStringList reported;
    QObject::connect(&group, &Group::buttonClicked, [&](QAbstractButton* button) { reported << button->text(); });
    QObject::connect(&group, &Group::indexClicked, [&](int index) { reported << QString::number(index); });
    EXPECT_EQ(group.CurrentIndex(), -1);

    // The far corner: all of a segment is clickable, not only its label. A checked one reports its clicks too.
    QTest::mouseClick(third, Qt::LeftButton, {}, third->rect().bottomRight());
    QTest::mouseClick(third, Qt::LeftButton);
    EXPECT_EQ(group.CurrentIndex(), 2);

    // A default of -1 makes the reset keep the current index, here 2. A default of 3 is one past
    // the last of the three buttons, and the reset then selects index 0.
    group.SetDefaultIndex(-1);
    group.ResetToDefault();
    EXPECT_EQ(group.CurrentIndex(), 2);
    group.SetDefaultIndex(3);
    group.ResetToDefault();
    EXPECT_EQ(group.CurrentIndex(), 0);

    // Two clicks leave two entries each. The comparison comes after both resets, so a signal sent
    // by ResetToDefault would show up as an extra entry.
    EXPECT_EQ(reported, QStringList({"Three", "2", "Three", "2"}));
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
    // The separator stands between "One" and "Two". If it were counted, "Three" would report 3 and
    // the shared check would fail.
    list.AddSeparator();
    ExpectIndexedSelection(list);
}

// A list too short for its buttons shows a scroll bar, which took its width from the buttons: "Saving / Loading" showed
// as "Saving / Loadin".
TEST(CategoryList, AScrollingListStillShowsEveryNameWhole)
{
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    auto* list = new CategoryList(&window);
    for (const char* name : {"Appearance", "Window", "Draw", "Items", "Files", "Saving / Loading", "System"})
        list->AddButton(name);
    row->addWidget(list);
    // The stretch takes the spare width. Without it the list would fill the 600 px row, and the
    // buttons would be wide enough whatever width the list asked for.
    row->addStretch(1);
    window.resize(600, 120);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const QList<CategoryButton*> buttons = list->findChildren<CategoryButton*>();
    for (const CategoryButton* button : buttons)
        EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
}

// English to Russian left the settings sidebar at its English width: "Сочетания клав…" until a restart.
TEST(CategoryList, WidensForLongerNames)
{
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    auto* list = new CategoryList(&window);
    QList<CategoryButton*> buttons;
    for (const char* name : {"Window", "Keys", "System"})
        buttons << list->AddButton(name);
    row->addWidget(list);
    row->addStretch(1);
    window.resize(800, 400);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Asks for the size hints anew on each call, so after a text change the widths are held
    // against the new need, not the old one.
    const auto allWhole = [&] {
        return std::ranges::all_of(buttons,
                                   [](const CategoryButton* b) { return b->width() >= b->sizeHint().width(); });
    };
    ASSERT_TRUE(allWhole());

    buttons[1]->setText("Сочетания клавиш");
    // A layout answers a changed size hint through posted events, so the new width arrives some
    // time after setText and has to be waited for.
    EXPECT_TRUE(test::WaitUntil(allWhole)) << buttons[1]->width() << " < " << buttons[1]->sizeHint().width();
}

TEST(CategoryButton, ShowsTheHoverRoleOnlyWhileUnchecked)
{
    CategoryButton button("Files");
    button.resize(120, 28);
    // Above the text, clear of the rounded corners.
    const auto fill = [&] { return button.grab().toImage().pixelColor(60, 2).name(); };
    // These events go straight to the button, so the place of the real pointer does not matter.
    QEnterEvent enter({}, {}, {});
    QEvent leave(QEvent::Leave);

    EXPECT_EQ(fill(), ThemeColor(BORDER_MUTED).name());
    QCoreApplication::sendEvent(&button, &enter);
    EXPECT_EQ(fill(), ThemeColor(BORDER_HIGHLIGHT).name());
    QCoreApplication::sendEvent(&button, &leave);
    EXPECT_EQ(fill(), ThemeColor(BORDER_MUTED).name());

    // The checked colour wins over hover: another enter event must leave the fill at PRIMARY.
    button.setChecked(true);
    EXPECT_EQ(fill(), ThemeColor(PRIMARY).name());
    QCoreApplication::sendEvent(&button, &enter);
    EXPECT_EQ(fill(), ThemeColor(PRIMARY).name());
}

TEST(Buttons, TakeTheirSizeFromTheIconOrWhenFirstShown)
{
    IconButton icon;
    EXPECT_EQ(icon.size(), QSize(28, 28));
    EXPECT_EQ(icon.iconSize(), QSize(24, 24));
    // The button is 4 px larger than its icon each way: 24 gives 28, and 16 gives 20.
    icon.SetSize(16);
    EXPECT_EQ(icon.size(), QSize(20, 20));

    Button button("Tall");
    button.setMaximumHeight(80);
    // Showing the button replaces the limit of 80 with 32, so a maximum height set before the
    // first show does not last.
    button.show();
    EXPECT_EQ(button.maximumHeight(), 32);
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
    // Copies of one QIcon share a cache key, so equal keys mean that the button holds this very
    // icon. The manual button keeps its own icon through the toggle until UpdateIcon is called.
    EXPECT_EQ(automatic.icon().cacheKey(), checkedIcon.cacheKey());
    EXPECT_NE(manual.icon().cacheKey(), checkedIcon.cacheKey());
    manual.UpdateIcon();
    EXPECT_EQ(manual.icon().cacheKey(), checkedIcon.cacheKey());
}

TEST(IconButton, LooksOffWhileItIsOff)
{
    const auto lightness = [](QWidget& widget) {
        const QImage image = widget.grab().toImage();
        // A plain sum is enough, because both grabs are of the same button at the same size.
        qint64 sum = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                sum += qGray(image.pixel(x, y));
        }
        return sum;
    };
    IconButton button(":/resources/icons/down.svg");
    button.SetCornerText("3");
    button.show();
    const qint64 on = lightness(button);
    button.setEnabled(false);
    // The theme's icons are light on a dark ground, which greying alone leaves as they were.
    EXPECT_LT(lightness(button), on * 2 / 3);
}

// The corner's badge is sized to its text, which the button measures once: a key bound anew must not keep the badge of
// the key before it.
TEST(IconButton, ItsCornerBadgeFitsTheTextItShowsNow)
{
    IconButton rebound(":/resources/icons/down.svg");
    rebound.SetCornerText("3");
    rebound.show();
    // This grab paints the button with "3", so that a measurement of the short text exists which
    // could wrongly be kept for "Ctrl+9".
    const QImage before = rebound.grab().toImage();
    rebound.SetCornerText("Ctrl+9");
    IconButton fresh(":/resources/icons/down.svg");
    fresh.SetCornerText("Ctrl+9");
    fresh.show();
    const QImage after = rebound.grab().toImage();
    EXPECT_NE(after, before);
    // The fresh button has never shown another text, so any leftover of the old badge makes the
    // two pictures differ.
    EXPECT_EQ(after, fresh.grab().toImage());
}

TEST(ColorButton, ReportsItsColorAndOffersResetOnRequest)
{
    widgets::ColorButton button{QColor(Qt::red)};
    button.SetDefaultColor(Qt::blue);
    button.show();
    const QSignalSpy clicks(&button, &widgets::ColorButton::colorClicked);
    const QSignalSpy resets(&button, &widgets::ColorButton::resetToDefault);

    QTest::mouseClick(&button, Qt::LeftButton);
    // Stops here when no click was reported, since the next line reads the first entry.
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0][0].value<QColor>(), QColor(Qt::red));
    QTest::mouseClick(&button, Qt::RightButton);
    EXPECT_FALSE(button.findChild<QMenu*>());

    button.SetResetActionVisible(true);
    // The right click and the context menu request together must leave one menu, not one each. The
    // menu is looked up among the button's children after the event returns, so it must not block
    // and must still exist then.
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
