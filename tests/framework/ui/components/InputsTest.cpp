/*
 * Drives the input widgets with synthetic mouse, wheel and key events and checks the values, sizes
 * and focus that result. Two helpers serve the tests: one sends a wheel notch straight to a
 * widget, the other counts paints through an event filter. Tests that depend on focus, painting or
 * layout first show a window and wait for it, since Qt delivers those effects through the event
 * loop. Each test builds its own widgets, so no widget state passes from one to the next.
 */
#include "framework/ui/components/inputs/Dropdown.h"
#include "framework/ui/components/inputs/EnumDropdown.h"
#include "framework/ui/components/inputs/FontDropdown.h"
#include "framework/ui/components/inputs/SearchLineEdit.h"
#include "framework/ui/components/inputs/Slider.h"
#include "framework/ui/components/inputs/SpinBox.h"
#include "framework/ui/components/inputs/TextEdit.h"
#include "tests/support/Testing.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QWheelEvent>

#include <cmath>

namespace hx::ui::components {
namespace {

/// One notch up; returns whether the widget kept the event.
bool WheelUp(QWidget& widget)
{
    // A delta of 120 is one notch in Qt's units of an eighth of a degree. sendEvent delivers the
    // event before it returns, so the accepted flag can be read at once from an event on the
    // stack.
    QWheelEvent event({5, 5}, {5, 5}, {}, {0, 120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&widget, &event);
    return event.isAccepted();
}

/// Counts the paint events that reach a widget.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False passes the event on, so the watched widget still paints as usual.
        return false;
    }

    int paints = 0;
};

} // namespace

TEST(Slider, JumpsToThePointerAndFollowsIt)
{
    Slider slider;
    slider.setRange(0, 100);
    // The expected numbers fit one pixel of margin at each end: 102 pixels leave 100 for a range
    // of 100, so a press at x 76 gives 75.
    slider.resize(102, 24);
    slider.show();

    QTest::mousePress(&slider, Qt::LeftButton, {}, {76, 10});
    EXPECT_EQ(slider.value(), 75);
    // A pointer dragged far past the right edge is held to the maximum.
    QTest::mouseMove(&slider, {500, 10});
    EXPECT_EQ(slider.value(), 100);
    QTest::mouseRelease(&slider, Qt::LeftButton);
    EXPECT_FALSE(slider.isSliderDown());

    slider.setOrientation(Qt::Vertical);
    slider.resize(24, 102);
    // A vertical slider counts from the bottom: y 76 is 75 pixels into the travel from the top,
    // which leaves 25.
    EXPECT_FLOAT_EQ(slider.PixelPositionToRangeValue({10, 76}), 25);
}

TEST(Slider, NormalizesSoundly)
{
    Slider slider;
    slider.setRange(0, 200);
    slider.setInvertedAppearance(true);
    // Inverted, the normalized value runs against the range: (1 - 0.25) * 200 = 150. Reading it
    // back mirrors it again, so the caller gets the 0.25 it set.
    slider.SetValueNormalized(0.25f);
    EXPECT_EQ(slider.value(), 150);
    EXPECT_FLOAT_EQ(slider.GetValueNormalized(), 0.25f);
    // NaN ends where a normalized 0 would, which is the maximum while the appearance is inverted.
    slider.SetValueNormalized(NAN);
    EXPECT_EQ(slider.value(), 200);

    // With an empty range, a plain division by the span would be 0 / 0 and give NaN.
    slider.setRange(0, 0);
    EXPECT_FALSE(std::isnan(slider.GetValueNormalized()));
}

// A caption set anew, as a panel does when the language is switched, stayed in the old language until something else
// had the slider repainted.
TEST(Slider, ShowsANewCaptionAtOnce)
{
    Slider slider;
    slider.SetStaticText("Opacity");
    slider.resize(150, 24);
    slider.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&slider));
    test::FlushEvents();

    // Counting starts only after the paints caused by show() have been flushed; otherwise they
    // would be taken for a reaction to the unchanged caption.
    PaintCounter counter(&slider);
    slider.SetStaticText("Opacity");
    test::FlushEvents();
    EXPECT_EQ(counter.paints, 0) << "the same caption is no change";
    slider.SetStaticText("Opacidad");
    EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }));
}

TEST(WheelPolicy, AFieldLetsThePageScrollUntilItIsInUse)
{
    QWidget page;
    auto* other = new QLineEdit(&page);
    auto* spinBox = new SpinBox(&page);
    spinBox->setValue(5);
    spinBox->SetIgnoreWheelScroll(true);
    spinBox->SetWheelScrollInverted(true);
    // The focus is given to another field, so the spin box is idle when the first notch arrives.
    other->setFocus();
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page, test::kDefaultTimeoutMs));

    EXPECT_FALSE(WheelUp(*spinBox));
    EXPECT_EQ(spinBox->value(), 5);
    spinBox->setFocus();
    EXPECT_TRUE(WheelUp(*spinBox));
    // The scroll direction is inverted, so a notch up takes 5 down to 4.
    EXPECT_EQ(spinBox->value(), 4);
}

TEST(EnumDropdown, ListsNamesWithTheirValues)
{
    EnumDropdown positions(QMetaEnum::fromType<EMenuPopupPosition>());
    EXPECT_EQ(positions.itemText(1), "To The Left Of The Pointer");
    // The item data holds the enum's value and not its row: row 4 carries 8.
    EXPECT_EQ(EnumDropdown(QMetaEnum::fromType<EBorderWidth>()).itemData(4).toInt(), 8);
}

TEST(FontDropdown, SelectsByNameAndGivesEachFaceTheRoomItNeeds)
{
    FontDropdown fonts;
    // The first and last row must differ, or the final check would hold without any selection
    // being made.
    ASSERT_GT(fonts.count(), 1);
    const int last = fonts.count() - 1;
    fonts.setCurrentIndex(last);
    fonts.SetCurrentFontFamily("no family has this name");
    EXPECT_EQ(fonts.currentIndex(), last);
    // The name is matched without regard to case.
    fonts.SetCurrentFontFamily(fonts.itemText(0).toUpper());
    EXPECT_EQ(fonts.currentIndex(), 0);

    // The list's own font is smaller than the faces it shows.
    QStyleOptionViewItem option;
    // A height taken from this 6 point font would fall short of the 12 point faces measured below.
    option.font.setPointSize(6);
    option.fontMetrics = QFontMetrics(option.font);
    for (int row = 0; row <= last; ++row) {
        const QModelIndex index = fonts.model()->index(row, 0);
        const int faceHeight = QFontMetrics(QFont(fonts.itemText(row), 12)).height();
        EXPECT_GE(fonts.itemDelegate()->sizeHint(option, index).height(), faceHeight) << fonts.itemText(row);
    }
}

// A list was as wide as its closed field, but draws its entries as menu items with room for an icon: "No border" and
// "Dashed" showed as "No bord" and "Dashe".
TEST(Dropdown, ItsListShowsEveryEntryWhole)
{
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    auto* widths = new QComboBox(&window);
    widths->addItems({"No border", "Thin", "Extra Thick"});
    widths->setCurrentIndex(1);
    auto* styles = new Dropdown(&window);
    styles->addItems({"None", "Solid", "Dashed"});
    auto* many = new QComboBox(&window);
    // Forty entries are more than a combo box shows at once by default, so a scroll bar may take
    // width from the list.
    for (int entry = 0; entry < 40; ++entry)
        many->addItem(QString("Entry number %1").arg(entry));
    for (QComboBox* list : {widths, static_cast<QComboBox*>(styles), many})
        row->addWidget(list);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    for (QComboBox* list : {widths, static_cast<QComboBox*>(styles), many}) {
        list->showPopup();
        const QAbstractItemView* view = list->view();
        ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); })) << list->currentText().toStdString();
        EXPECT_GE(view->viewport()->width(), view->sizeHintForColumn(0)) << list->currentText().toStdString();
        list->hidePopup();
    }
}

// Texts set anew with the box's signals blocked, as a switch of language sets them, kept the width of the old text and
// were cut short.
TEST(Dropdown, TakesTheWidthOfItsTextWhenTheTextIsSetAnew)
{
    QWidget window;
    window.resize(600, 40);
    auto* row = new QHBoxLayout(&window);
    auto* styles = new Dropdown(&window);
    styles->addItems({"Dark", "Light"});
    row->addWidget(styles);
    // The stretch takes the spare width, so the box gets the width it asks for and does not fill
    // the 600 pixels.
    row->addStretch(1);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const int before = styles->width();
    {
        // The blocker mutes the box but not its model. Row 0 is the current one, because filling
        // an empty box selects its first entry.
        const QSignalBlocker blocked(styles);
        styles->setItemText(0, "A checker of dark squares, much longer");
    }
    // A layout reacts to a changed size hint through a posted event, so the new width is waited
    // for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return styles->width() >= styles->sizeHint().width(); }))
        << styles->width() << " of " << styles->sizeHint().width();
    EXPECT_GT(styles->width(), before);
}

TEST(SearchLineEdit, EscapeEmptiesItAndGivesUpTheFocus)
{
    SearchLineEdit search;
    search.show();
    QLineEdit* edit = search.GetLineEdit();
    edit->setFocus();
    QTest::keyClicks(edit, "grid");
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(edit->text(), "");
    EXPECT_EQ(search.focusWidget(), nullptr);
}

TEST(TextEdit, ReturnKeepsTheFormattingAndRespectsReadOnly)
{
    widgets::TextEdit edit;
    edit.setAlignment(Qt::AlignHCenter);
    edit.setFontWeight(QFont::Bold);
    // A plain QTextEdit answers Shift+Return with a line break inside the block. Here both keys
    // start a new block, so one block becomes three.
    QTest::keyClick(&edit, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(edit.document()->blockCount(), 3);
    EXPECT_EQ(edit.alignment(), Qt::AlignHCenter);
    EXPECT_EQ(edit.fontWeight(), QFont::Bold);

    edit.setReadOnly(true);
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(edit.document()->blockCount(), 3);
}

} // namespace hx::ui::components
