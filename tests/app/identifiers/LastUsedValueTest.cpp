#include "app/identifiers/LastUsedValue.h"

#include "tests/support/ChildProcess.h"
#include "tests/support/Testing.h"

#include <QColor>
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

// One drag across a colour field rewrote the settings file at every move.
TEST(LastUsedValue, ADragWritesTheFileOnceItIsLetGo)
{
    StoreLastUsedValueToSettings(EDGE_COLOR, QColor(Qt::black));
    const QString path = QSettings().fileName();
    const QByteArray before = test::ReadFile(path);
    QWidget field;
    field.show();
    QTest::mousePress(&field, Qt::LeftButton);
    for (const QColor colour : {Qt::red, Qt::green, Qt::blue})
        StoreLastUsedValueToSettings(EDGE_COLOR, colour);
    EXPECT_EQ(GetLastUsedValueFromSettings(EDGE_COLOR), QColor(Qt::blue));
    EXPECT_EQ(test::ReadFile(path), before);

    QTest::mouseRelease(&field, Qt::LeftButton);
    ASSERT_TRUE(test::WaitUntil([&] { return test::ReadFile(path) != before; }));
    EXPECT_EQ(QSettings().value("properties/" + EDGE_COLOR), QColor(Qt::blue));
}

} // namespace
