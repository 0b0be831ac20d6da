/*
 * Runs the screen colour sampler over a plain red window and checks what it reports when it is
 * clicked, confirmed by key, cancelled or moved away. Start places the cursor, creates the sampler
 * and waits until it has read red; the signals then append to a shared log in the order they
 * arrive. The sampler deletes itself when done, so Outcome waits for the guarded pointer to become
 * null before it joins the log. The last test lets the colour popup start the sampler instead.
 */
#include "framework/ui/widgets/color/ColorSampler.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/widgets/color/ColorPicker.h"
#include "tests/support/FewWords.h"
#include "tests/support/Testing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMap>
#include <QPointer>
#include <QShortcut>

namespace {

class ColorSampling : public testing::Test
{
protected:
    void SetUp() override
    {
        window.setPalette(QPalette(Qt::red, Qt::red));
        window.setGeometry(100, 100, 200, 200);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void Start()
    {
        // Set before the sampler exists, so that its first readings are already of the window.
        QCursor::setPos(window.mapToGlobal(QPoint(50, 50)));
        log.clear();
        sampler = new ColorSampler;
        QObject::connect(sampler, &ColorSampler::colorChanged, [this](const QColor& color) { log << color.name(); });
        QObject::connect(sampler, &ColorSampler::activatedByMouse, [this] { log << "mouse"; });
        QObject::connect(sampler, &ColorSampler::activatedByKeyboard, [this] { log << "keyboard"; });
        sampler->show();
        // The colour is read after a delay; a commit before this point could report something
        // other than red.
        ASSERT_TRUE(test::WaitUntil([this] { return sampler->GetLastColor() == Qt::red; }));
    }

    /// What the sampler reported before it went away.
    QString Outcome()
    {
        EXPECT_TRUE(test::WaitUntil([this] { return sampler.isNull(); }));
        // The sampler must also have put back the normal cursor on its way out.
        EXPECT_FALSE(QApplication::overrideCursor());
        return log.join(' ');
    }

    QWidget window;
    QPointer<ColorSampler> sampler;
    QStringList log;
};

TEST_F(ColorSampling, ClickAndReturnCommitOnceAndEscapeCancels)
{
    Start();
    test::SaveScreenshot(sampler, "color-sampler");
    sampler->SetCommitOnMouseButtonRelease();
    // Input goes to the window under test, not to the sampler, which has to catch it from there.
    // The colour is reported before the signal that names the input.
    QTest::mouseClick(&window, Qt::LeftButton);
    EXPECT_EQ(Outcome(), "#ff0000 mouse");

    Start();
    QTest::keyClick(&window, Qt::Key_Right);
    EXPECT_EQ(QCursor::pos(), window.mapToGlobal(QPoint(51, 50)));
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(Outcome(), "#ff0000 keyboard");

    // An application-wide shortcut on the same key: the empty outcome shows that the sampler takes
    // Escape before the shortcut can fire.
    const QShortcut rival(
        Qt::Key_Escape, &window, [this] { log << "shortcut"; }, Qt::ApplicationShortcut);
    Start();
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(Outcome(), "");
}

TEST_F(ColorSampling, CommitsOnlyWhenTheHeldKeyIsReallyReleased)
{
    Start();
    sampler->SetCommitOnKeyRelease(true, Qt::Key_Space);
    // The last argument marks an auto-repeat. A held key may send such releases while it is still
    // down, and they must not commit.
    QKeyEvent repeated(QEvent::KeyRelease, Qt::Key_Space, {}, {}, true);
    QApplication::sendEvent(&window, &repeated);
    QTest::keyRelease(&window, Qt::Key_A);
    EXPECT_TRUE(log.isEmpty());

    QTest::keyRelease(&window, Qt::Key_Space);
    EXPECT_EQ(Outcome(), "#ff0000 keyboard");
}

TEST_F(ColorSampling, ShowsALongNameWholeInsideTheMagnifier)
{
    // Replaces the short name of the sampled colour with a long one, so the label has to fit a
    // wide text into the round magnifier.
    test::FewWords russian("hx::ui::colorutils", {{"Red", QString::fromUtf8("Светлый серо-голубой")}});
    QCoreApplication::installTranslator(&russian);
    Start();
    const QImage image = sampler->grab().toImage();
    QCoreApplication::removeTranslator(&russian);
    sampler->CancelAndExit();
    EXPECT_EQ(Outcome(), "");
    // The scan below looks for dark pixels, so it depends on the label being drawn in black.
    ASSERT_EQ(hx::ui::GetTextColorFor(Qt::red), QColor(Qt::black));

    // Below the centre, only the label's frame and letters are this dark over the red. Where the circle cut the
    // frame's lower corners off, its lower edge would be shorter than its upper one.
    const QPointF center = QRectF(image.rect()).center();
    QMap<int, std::pair<int, int>> rows; // y: the first and the last dark column
    for (int y = image.height() / 2 + 10; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Black blended over pure red lowers the red channel and leaves green and blue at 0,
            // so this also finds half-transparent parts of the label.
            const bool dark = pixel.alpha() == 255 && pixel.red() < 140 && pixel.green() < 10 && pixel.blue() < 10;
            if (!dark || QLineF(center, QPointF(x, y)).length() > 96)
                continue;
            if (!rows.contains(y))
                rows[y] = {x, x};
            rows[y].second = x;
        }
    }
    ASSERT_GE(rows.size(), 15);
    // The map is sorted by y, so its first and last entries are the label's top and bottom rows.
    const auto [topFirst, topLast] = rows.first();
    const auto [bottomFirst, bottomLast] = rows.last();
    EXPECT_GT(topLast - topFirst, 120);
    EXPECT_NEAR(bottomFirst, topFirst, 2);
    EXPECT_NEAR(bottomLast, topLast, 2);
}

TEST_F(ColorSampling, LeavingTheWindowNeverKeepsItsColour)
{
    Start();
    sampler->SetCommitOnKeyRelease(true, Qt::Key_Alt);
    const QRect screen = window.screen()->geometry();
    const QPoint outside(screen.right() - 40, screen.bottom() - 40);
    ASSERT_FALSE(window.frameGeometry().contains(outside));
    QCursor::setPos(outside);
    // The screen outside the application is read where the platform can, and gives no colour where it cannot.
    ASSERT_TRUE(test::WaitUntil([this] { return sampler->GetLastColor() != Qt::red; }));
    QTest::keyRelease(&window, Qt::Key_Alt);
    // Where no colour can be read, the last one seen must not be used in its place. What else is
    // reported depends on the platform, so the check just rules out red.
    EXPECT_FALSE(Outcome().contains("#ff0000"));
}

TEST_F(ColorSampling, FeedsTheColorPopupWithoutClosingIt)
{
    const auto record = [this](const QColor& color) { log << color.name(); };
    hx::ui::widgets::ColorPicker::SpawnAsPopupAtSafePosition(&window, {600, 500}, 8, record, Qt::blue);
    ASSERT_TRUE(test::WaitUntil([] { return QApplication::activePopupWidget(); }));
    const QWidget* popup = QApplication::activePopupWidget();
    // Direct children only, since the picker's nested parts may have icon buttons of their own.
    QTest::mouseClick(popup->findChild<hx::ui::components::IconButton*>({}, Qt::FindDirectChildrenOnly),
                      Qt::LeftButton);
    // This sampler was not made by Start, so its signals are not logged: the red below can come
    // from the popup's callback alone.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* started = qobject_cast<ColorSampler*>(widget))
            sampler = started;
    }
    ASSERT_TRUE(sampler);

    QCursor::setPos(window.mapToGlobal(QPoint(50, 50)));
    ASSERT_TRUE(test::WaitUntil([this] { return sampler->GetLastColor() == Qt::red; }));
    // Sent to the native window so that it passes through the application's popup handling, where
    // a click outside would normally close the popup.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, {50, 50});
    EXPECT_EQ(Outcome(), "#ff0000");
    EXPECT_TRUE(popup->isVisible());
}

} // namespace
