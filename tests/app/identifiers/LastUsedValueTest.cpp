#include "app/identifiers/LastUsedValue.h"

#include "tests/support/ChildProcess.h"
#include "tests/support/Testing.h"

#include <QColor>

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

} // namespace
