#include "app/identifiers/LastUsedValue.h"

#include "tests/support/ChildProcess.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/Testing.h"
#include "tests/support/WidgetInput.h"

#include <QApplication>
#include <QColor>
#include <QKeyEvent>
#include <QSettings>
#include <QTest>
#include <QWidget>

namespace {

using namespace LastUsedValue;

TEST(LastUsedValue, FalseAndBlackSurviveARestart)
{
    if (test::IsSecondProcess()) {
        EXPECT_FALSE(GetLastUsedValueFromSettings(TOP_TOOLBAR_HIDDEN, true).toBool());
        EXPECT_EQ(GetLastUsedValueFromSettings(EDGE_COLOR, QColor(Qt::red)), QColor(Qt::black));
        EXPECT_EQ(GetLastUsedValueFromSettings(EDGE_DIRECTION, 2), 2);
        return;
    }
    StoreLastUsedValueToSettings(TOP_TOOLBAR_HIDDEN, false);
    StoreLastUsedValueToSettings(EDGE_COLOR, QColor(Qt::black));
    EXPECT_TRUE(test::RunSecondProcess());
}

// One drag across a colour field rewrote the settings file at every move, and so did each step of a held arrow key and
// each click of a turn of the wheel.
TEST(LastUsedValue, ADragAHeldKeyOrATurnOfTheWheelWritesTheFileOnceItEnds)
{
    const struct {
        const char* name;
        void (*press)(QWidget& field);
        void (*release)(QWidget& field);
    } gestures[] = {
        {"drag", [](QWidget& field) { QTest::mousePress(&field, Qt::LeftButton); },
         [](QWidget& field) { QTest::mouseRelease(&field, Qt::LeftButton); }},
        {"held key",
         [](QWidget& field) {
             QTest::keyPress(&field, Qt::Key_Up);
             QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), /*autorep=*/true);
             QApplication::sendEvent(&field, &repeat);
         },
         [](QWidget& field) { QTest::keyRelease(&field, Qt::Key_Up); }},
        // The wheel has no release: the turn ends once it rests.
        {"wheel",
         [](QWidget& field) {
             test::TurnWheel(&field, {5, 5}, 120);
         },
         [](QWidget& field) {
             test::TurnWheel(&field, {5, 5}, 120);
         }},
    };
    for (const auto& [name, press, release] : gestures) {
        SCOPED_TRACE(name);
        StoreLastUsedValueToSettings(EDGE_COLOR, QColor(Qt::black));
        const QString path = QSettings().fileName();
        const QByteArray before = test::ReadFile(path);
        QWidget field;
        field.show();
        press(field);
        for (const QColor colour : {Qt::red, Qt::green, Qt::blue})
            StoreLastUsedValueToSettings(EDGE_COLOR, colour);
        EXPECT_EQ(GetLastUsedValueFromSettings(EDGE_COLOR), QColor(Qt::blue));
        EXPECT_EQ(test::ReadFile(path), before);

        release(field);
        ASSERT_TRUE(test::WaitUntil([&] { return test::ReadFile(path) != before; }));
        EXPECT_EQ(QSettings().value("properties/" + EDGE_COLOR), QColor(Qt::blue));
    }
}

// Held for a shortcut, a modifier may have its release taken by the window that the shortcut opens; a key's release
// may go astray the same way. Neither may keep what is stored from being written.
TEST(LastUsedValue, AHeldModifierOrALostReleaseHoldsNothingBack)
{
    QWidget field;
    field.show();
    QTest::keyPress(&field, Qt::Key_Control);
    StoreLastUsedValueToSettings(EDGE_COLOR, QColor(Qt::red));
    EXPECT_EQ(QSettings().value("properties/" + EDGE_COLOR), QColor(Qt::red));
    QTest::keyRelease(&field, Qt::Key_Control);

    QTest::keyPress(&field, Qt::Key_Up);
    StoreLastUsedValueToSettings(EDGE_COLOR, QColor(Qt::green));
    EXPECT_EQ(QSettings().value("properties/" + EDGE_COLOR), QColor(Qt::red));
    QTest::keyClick(&field, Qt::Key_A);
    EXPECT_TRUE(test::WaitUntil([] { return QSettings().value("properties/" + EDGE_COLOR) == QColor(Qt::green); }));
}

// A remembered value written onto a full disk left the settings file empty, with the plug-ins' trust records in it.
TEST(LastUsedValue, AWriteThatTheDiskRefusesKeepsTheFileAndTheValueForThisRun)
{
    StoreLastUsedValueToSettings(EDGE_COLOR, QColor(Qt::black));
    const QString path = QSettings().fileName();
    const QByteArray before = test::ReadFile(path);
    const QString mode(2000, 'm');
    {
        const test::FileSizeLimit full(before.size() + 100);
        StoreLastUsedValueToSettings(COMPARISON_VIEW_MODE, mode);
    }
    EXPECT_EQ(test::ReadFile(path), before);
    EXPECT_EQ(GetLastUsedValueFromSettings(COMPARISON_VIEW_MODE), mode);

    StoreLastUsedValueToSettings(EDGE_COLOR, QColor(Qt::blue));
    EXPECT_EQ(QSettings().value("properties/" + COMPARISON_VIEW_MODE), mode);
    EXPECT_EQ(QSettings().value("properties/" + EDGE_COLOR), QColor(Qt::blue));
}

} // namespace
