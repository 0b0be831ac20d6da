/*
 * Drives the colour picker and its parts (swatch rows, field, sliders, wheel) with simulated
 * clicks and keys, and checks the colours they hold and report. A popup is opened through the
 * static spawn call and then looked up as the application's active popup. User swatch rows share
 * their colours through one QSettings key, so what one row saves is loaded by rows made later;
 * several tests write or read that key directly to check both directions.
 */
#include "framework/ui/widgets/color/ColorPicker.h"
#include "framework/ui/widgets/color/ColorButton.h"
#include "framework/ui/widgets/color/ColorDiff.h"
#include "framework/ui/widgets/color/ColorPickerRect.h"
#include "framework/ui/widgets/color/ColorSwatches.h"
#include "framework/ui/widgets/color/ColorWheel.h"
#include "framework/ui/widgets/color/HueSlider.h"
#include "framework/ui/widgets/color/OpacitySlider.h"
#include "tests/support/Testing.h"

#include <QApplication>
#include <QSettings>

namespace hx::ui::widgets {
namespace {

class ColorPicking : public testing::Test
{
protected:
    // Gives null when no popup is open or the active one is not a colour picker, so callers assert
    // on it before use.
    static ColorPicker* OpenPopup()
    {
        test::FlushEvents();
        return qobject_cast<ColorPicker*>(QApplication::activePopupWidget());
    }

    static ColorButton* Swatch(const QWidget* row, int index)
    {
        // Without this the old buttons would still be found and shift the index.
        test::FlushEvents(); // the buttons of the default palette are deleted later
        return row->findChildren<ColorButton*>().at(index);
    }

    // One name per slot, in slot order; an empty string stands for an empty slot.
    static QStringList SavedColors() { return QSettings().value("ColorSwatches/CustomColors").toStringList(); }
};

TEST_F(ColorPicking, ReusedPopupReportsOnlyToItsLatestCaller)
{
    QList<QColor> first;
    QList<QColor> second;
    auto context = std::make_unique<QObject>();
    ColorPicker::SpawnAsPopupAtSafePosition(
        nullptr, {300, 500}, 8, [&](const QColor& color) { first << color; }, QColor(40, 120, 220, 200));
    ColorPicker* popup = OpenPopup();
    ASSERT_TRUE(popup);
    test::SaveScreenshot(popup, "color-picker");
    popup->close();

    // The same widget serves both calls, so the callback, starting colour and opacity slider of
    // the first must all be replaced.
    ColorPicker::SpawnAsPopupAtSafePosition(
        context.get(), {300, 500}, 8, [&](const QColor& color) { second << color; }, Qt::blue, false,
        "default_color_picker", false);
    ASSERT_EQ(OpenPopup(), popup);
    EXPECT_FALSE(popup->findChild<OpacitySlider*>()->isVisible());
    const auto* palette = popup->findChild<ColorSwatches*>();
    QTest::mouseClick(Swatch(palette, 1), Qt::LeftButton);
    const QImage comparison = popup->findChild<ColorDiff*>()->grab().toImage();
    // Left of the middle is the colour the popup opened with, right of it the one just picked.
    EXPECT_EQ(comparison.pixelColor(comparison.rect().center() - QPoint(10, 0)), QColor(Qt::blue));
    EXPECT_EQ(comparison.pixelColor(comparison.rect().center() + QPoint(10, 0)), QColor(0xf0c808));

    // The callback is tied to the life of its context: the next click still reaches the popup, but
    // nothing may be added to second.
    context.reset();
    QTest::mouseClick(Swatch(palette, 2), Qt::LeftButton);
    EXPECT_EQ(first, QList<QColor>());
    EXPECT_EQ(second, QList{QColor(0xf0c808)});
}

TEST_F(ColorPicking, ChangingTheOpacityKeepsTheColor)
{
    ColorPicker picker;
    // Black and grey have no hue, and the middle colour has two channels one step apart, so a
    // lossy trip through hue and saturation would show.
    for (const QColor& color : {QColor(0, 0, 0, 128), QColor(200, 201, 100, 200), QColor(128, 128, 128, 128)}) {
        picker.SetColor(color);
        EXPECT_EQ(picker.GetColor(), color);
        QSignalSpy changed(&picker, &ColorPicker::colorChanged);
        // End moves the slider to its maximum, fully opaque, so just the alpha may differ from the
        // colour set.
        QTest::keyClick(picker.findChild<OpacitySlider*>(), Qt::Key_End);
        ASSERT_EQ(changed.size(), 1);
        EXPECT_EQ(changed[0][0].value<QColor>(), QColor(color.rgb()));
    }
}

TEST_F(ColorPicking, ChangingTheHueOrTheShadeKeepsTheOpacity)
{
    ColorPicker picker;
    auto* field = picker.findChild<ColorPickerRect*>();
    // The picker is never shown, so the field gets a known size by hand for the click position to
    // mean something.
    field->resize(200, 200);
    // The opacity slider has 100 steps: none of them gives these alphas back.
    for (const int alpha : {1, 204, 254}) {
        picker.SetColor(QColor(40, 120, 220, alpha));
        QSignalSpy changed(&picker, &ColorPicker::colorChanged);
        QTest::mouseClick(field, Qt::LeftButton, {}, {150, 50});
        QTest::keyClick(picker.findChild<HueSlider*>(), Qt::Key_Right);
        // One report for the click and one for the key; the spy starts after SetColor.
        ASSERT_EQ(changed.size(), 2) << alpha;
        for (const QList<QVariant>& emitted : changed)
            EXPECT_EQ(emitted[0].value<QColor>().alpha(), alpha);
        EXPECT_EQ(picker.GetColor().alpha(), alpha);
    }
}

TEST_F(ColorPicking, HueAndFieldLeadFromWhiteToAColor)
{
    ColorPicker picker;
    picker.SetColor(Qt::white);
    picker.findChild<HueSlider*>()->setValue(66);
    auto* field = picker.findChild<ColorPickerRect*>();
    field->resize(200, 200);

    QTest::mouseClick(field, Qt::RightButton, {}, {100, 100});
    EXPECT_EQ(picker.GetColor(), QColor(Qt::white));
    QTest::mouseClick(field, Qt::LeftButton, {}, {100, 100});
    // The middle of the field means half saturation and half value: the largest channel is 127 and
    // the others 63. The hue comes from the slider, since white has none.
    EXPECT_EQ(picker.GetColor(), QColor(63, 63, 127));
}

TEST_F(ColorPicking, EmptyUserSlotIsFilledFromASecondPopup)
{
    ColorPicker picker;
    picker.show();
    // The last row is the user's. Clicking an empty slot there opens another picker to fill it.
    QTest::mouseClick(Swatch(picker.findChildren<ColorSwatches*>().last(), 2), Qt::LeftButton);
    ColorPicker* nested = OpenPopup();
    ASSERT_TRUE(nested);
    nested->SetColor(QColor(255, 0, 0, 128));
    nested->close();
    // The colour chosen in the nested popup goes to the slot and must not leak into the outer
    // picker.
    EXPECT_EQ(picker.GetColor(), QColor(Qt::green));

    ColorPicker later;
    QTest::mouseClick(Swatch(later.findChildren<ColorSwatches*>().last(), 2), Qt::LeftButton);
    EXPECT_EQ(later.GetColor(), QColor(255, 0, 0, 128));
    EXPECT_TRUE(test::ReadFile(QSettings().fileName()).contains("#80ff0000")); // on disk, for the next run
}

TEST_F(ColorPicking, UserRowLoadsTheSavedColorsThatFitOverItsOwn)
{
    // Fewer saved colours than the 9 slots, then more. With 3, slots 0 and 2 are filled and the
    // rest stay empty; with 12, the last three are dropped. The blank name at index 1 leaves that
    // slot as the row had it.
    for (const int saved : {3, 12}) {
        QStringList names(saved, "#102030");
        names[1].clear();
        QSettings().setValue("ColorSwatches/CustomColors", names);
        ColorSwatches row;
        row.SetIsUserColors(true);
        row.SetColors(QList<QColor>(9));
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(Swatch(&row, i)->GetColor(), i < saved && i != 1 ? QColor(0x102030) : QColor()) << saved << i;

        row.Reset();
        EXPECT_EQ(Swatch(&row, 0)->GetColor(), QColor(0x102030));
        // After a reset the blank name lets the default palette show through, while slot 0 still
        // takes the saved colour.
        EXPECT_EQ(Swatch(&row, 1)->GetColor(), QColor(0xf0c808));
    }
}

TEST_F(ColorPicking, UserRowsSaveOnlyTheSlotThatChanged)
{
    ColorSwatches rows[2];
    for (ColorSwatches& row : rows) {
        row.SetIsUserColors(true);
        row.SetColors(QList<QColor>(3));
    }
    rows[0].SetColor(0, Qt::red);
    // This row still holds slot 0 as empty, so writing its whole list would wipe the red that the
    // other row has just saved.
    rows[1].SetColor(2, Qt::blue);
    // Slot 3 does not exist in a row of three, and the row below is not a user row: neither may
    // touch the settings.
    rows[1].SetColor(3, Qt::green);
    ColorSwatches().SetColor(1, Qt::green);
    EXPECT_EQ(SavedColors(), (QStringList{"#ff0000", "", "#0000ff"}));

    Swatch(&rows[0], 0)->ResetToDefault();
    EXPECT_EQ(SavedColors(), (QStringList{"", "", "#0000ff"}));
}

TEST_F(ColorPicking, SavingAUserRowWritesItsWholeListAndNothingOutsideThatMode)
{
    QSettings().setValue("ColorSwatches/CustomColors", QStringList{"#111111", "#222222", "#333333", "#444444"});
    ColorSwatches plain;
    plain.SaveCustomColors();
    EXPECT_EQ(SavedColors(), (QStringList{"#111111", "#222222", "#333333", "#444444"}));

    ColorSwatches row;
    row.SetIsUserColors(true);
    row.SetColors(QList<QColor>(3));
    Swatch(&row, 0)->ResetToDefault();
    row.SetColor(1, QColor(10, 20, 30, 100));
    // Wiping the key shows that the save writes the slots the row holds, including the third,
    // which was loaded and never changed.
    QSettings().setValue("ColorSwatches/CustomColors", QStringList());
    row.SaveCustomColors();
    // A translucent colour is written with its alpha first: 100 is 0x64, then 0a, 14 and 1e for
    // 10, 20 and 30.
    EXPECT_EQ(SavedColors(), (QStringList{"", "#640a141e", "#333333"}));
}

TEST_F(ColorPicking, WheelReportsEachStepAndCommitsOnce)
{
    ColorWheel wheel;
    wheel.resize(300, 180);
    QSignalSpy changed(&wheel, &ColorWheel::colorChanged);
    QSignalSpy committed(&wheel, &ColorWheel::colorCommitted);

    // The wheel's middle is (150, 90). Hue runs clockwise from the top, so straight below is 0.5
    // and straight right is 0.25.
    QTest::mousePress(&wheel, Qt::LeftButton, {}, {150, 140});
    EXPECT_EQ(wheel.GetColor(), QColor::fromHsvF(0.5f, 0.75f, 1));
    test::SaveScreenshot(&wheel, "color-wheel");
    QTest::mouseMove(&wheel, {299, 90});
    EXPECT_EQ(wheel.GetColor(), QColor::fromHsvF(0.25f, 1, 1));
    QTest::mouseMove(&wheel, {148, 90}); // the hub keeps the hue
    // The release repeats the last position, so it commits without a further change: one press and
    // two moves make three.
    QTest::mouseRelease(&wheel, Qt::LeftButton, {}, {148, 90});
    EXPECT_EQ(changed.size(), 3);
    ASSERT_EQ(committed.size(), 1);
    EXPECT_EQ(committed[0][0].value<QColor>(), QColor::fromHsvF(0.25f, 0.25f, 1));

    wheel.SetColor(QColor::fromHsvF(0.96f, 0.87f, 0.5f));
    // The indicator snaps to the wheel's steps at full value: hue 0.96 rounds up and wraps to 0,
    // and 0.87 is nearer to 0.75 than to 1. Setting a colour from code reports nothing.
    EXPECT_EQ(wheel.GetWheelIndicatorColor(), QColor::fromHsvF(0, 0.75f, 1));
    EXPECT_EQ(changed.size(), 3);
}

TEST(OpacitySliderKnob, StaysWholeAtTheOpaqueEnd)
{
    OpacitySlider slider;
    slider.SetColor(Qt::black);
    slider.resize(200, 24);
    slider.setValue(slider.maximum());
    const QImage image = slider.grab().toImage();
    // At the opaque end the ramp is black and the ring the only white: it must not reach the edge.
    int ring = 0;
    for (int y = 0; y < image.height(); ++y) {
        EXPECT_LT(qGray(image.pixel(image.width() - 1, y)), 200) << y;
        for (int x = image.width() - 40; x < image.width(); ++x)
            ring += qGray(image.pixel(x, y)) > 200;
    }
    // Guards against an empty pass: a slider that drew no knob would also keep its edge dark.
    EXPECT_GT(ring, 0);
}

} // namespace
} // namespace hx::ui::widgets
