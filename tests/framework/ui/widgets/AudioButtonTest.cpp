/*
 * Drives an AudioButton and the slider in its pop-up panel by clicks, set values, hovering and
 * dragging, and compares the signals that come out. Both signals are written to one list, so their
 * order relative to each other is tested too. The hover tests move the real cursor, and therefore
 * wait until the window is exposed and the slider appears.
 */
#include "framework/ui/widgets/AudioButton.h"

#include "tests/support/Testing.h"

#include <QSlider>

namespace {

using hx::ui::components::AudioButton;

class AudioButtonTest : public testing::Test
{
protected:
    AudioButtonTest()
    {
        QObject::connect(button, &AudioButton::volumeChanged,
                         [this](float volume) { reports << QString::number(volume); });
        QObject::connect(button, &AudioButton::muteToggled,
                         [this](bool muted) { reports << (muted ? "mute" : "unmute"); });
    }

    // Empties the list as it reads it, so each call returns only what was reported since the last.
    QString TakeReports() { return std::exchange(reports, {}).join(' '); }

    // Declared before the window and so destroyed after it: the button, a child of the window, can
    // still report while it is torn down.
    QStringList reports;
    QWidget window;
    AudioButton* button = new AudioButton(&window);
    // Found through the window, so it must be initialised after the button, whose construction
    // creates it. The QPointer turns null when the slider is deleted.
    QPointer<QSlider> slider = window.findChild<QSlider*>();
};

TEST_F(AudioButtonTest, MuteAndVolumeFollowEachOther)
{
    slider->setValue(40);
    button->click();
    EXPECT_EQ(slider->value(), 0);
    button->click();
    // The slider's 40 is a volume of 0.4. A click reports the volume before the mute state,
    // whereas dragging to or from 0, below, reports the mute state first.
    EXPECT_EQ(TakeReports(), "0.4 0 mute 0.4 unmute");

    slider->setValue(0);
    EXPECT_TRUE(button->isChecked());
    slider->setValue(10);
    EXPECT_EQ(TakeReports(), "mute 0 unmute 0.1");

    button->SetMuted(true);
    // Setters emit nothing, and 1.5 is clamped to 1. The button stays muted, so the click that
    // follows has only "unmute" to report.
    button->SetVolume(1.5f);
    EXPECT_EQ(button->GetVolume(), 1.0f);
    EXPECT_EQ(TakeReports(), "");
    button->click();
    EXPECT_EQ(TakeReports(), "unmute");
}

TEST_F(AudioButtonTest, HoveringOpensTheSliderAboveIt)
{
    window.setGeometry(100, 300, 300, 200);
    button->move(100, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCursor::setPos(button->mapToGlobal(button->rect().center()));
    ASSERT_TRUE(test::WaitUntil([&] { return slider->isVisible(); }));
    // QRect::bottom() is the last row inside the panel, hence the 1; the panel ends 16 pixels
    // above the button.
    EXPECT_EQ(slider->window()->geometry().bottom() + 1, button->mapToGlobal(QPoint(0, -16)).y());
    test::SaveScreenshot(slider->window(), "volume-panel");

    QCursor::setPos(window.mapToGlobal(QPoint(280, 180)));
    EXPECT_TRUE(test::WaitUntil([&] { return !slider->isVisible(); }));

    delete button;
    // Gives a deferred deletion of the panel the chance to run before the slider is checked.
    test::FlushEvents();
    EXPECT_FALSE(slider);
}

// A drag down to silence passes small values on its way; unmuting used to bring back the last of them, about 1 %.
TEST_F(AudioButtonTest, UnmutingAfterADragToSilenceBringsBackTheVolumeBeforeIt)
{
    window.setGeometry(100, 300, 300, 200);
    button->move(100, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCursor::setPos(button->mapToGlobal(button->rect().center()));
    ASSERT_TRUE(test::WaitUntil([&] { return slider->isVisible(); }));
    slider->setValue(40);
    TakeReports();

    // Zero is at the bottom, so at 40 the handle sits about six tenths of the way down.
    const QPoint handle(slider->width() / 2, slider->height() * 6 / 10);
    QTest::mousePress(slider, Qt::LeftButton, {}, handle);
    for (int y = handle.y(); y <= slider->height(); y += 5)
        QTest::mouseMove(slider, QPoint(handle.x(), y));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(handle.x(), slider->height()));
    ASSERT_EQ(slider->value(), 0);
    EXPECT_TRUE(button->IsMuted());

    button->click();
    EXPECT_EQ(slider->value(), 40);
    // Only the end is compared, as the values reported during the drag depend on the slider's
    // height.
    EXPECT_TRUE(TakeReports().endsWith("0.4 unmute"));
}

TEST_F(AudioButtonTest, OutlivesItsPanel)
{
    // The panel belongs to the button's window, which may delete it first.
    window.setGeometry(100, 300, 300, 200);
    button->move(100, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCursor::setPos(button->mapToGlobal(button->rect().center()));
    ASSERT_TRUE(test::WaitUntil([&] { return slider->isVisible(); }));
    // Guards the delete below: were the slider still inside the fixture's window, that would
    // delete a member object.
    ASSERT_NE(slider->window(), &window);

    delete slider->window();
    EXPECT_FALSE(slider);
    button->click();
    EXPECT_EQ(TakeReports(), "mute");
}

} // namespace
