/*
 * Checks the parser for typed times and the line edit that uses it, in milliseconds throughout,
 * with -1 for text that is no time.
 */
#include "framework/ui/widgets/media/TimecodeEdit.h"

#include "tests/support/Testing.h"

using hx::ui::widgets::TimecodeEdit;

TEST(TimecodeEdit, ReadsColonAndUnitForms)
{
    // Fields may exceed 59: 1:75:99 is 3600 + 4500 + 99 seconds. Half a millisecond rounds up to
    // 1, and a number without a unit after "1h" is ignored.
    const std::pair<const char*, qint64> times[] = {
        {"1:02:03.5", 3'723'500}, {" 02: 03 ", 123'000}, {"0.0005", 1},
        {"1:75:99", 8'199'000},   {"-0:30", 30'000},     {"1h 34m 25s", 5'665'000},
        {"2.5 s", 2500},          {"1h30", 3'600'000},   {"2 mins", 120'000},
    };
    for (const auto& [text, ms] : times)
        EXPECT_EQ(TimecodeEdit::ParseTimecode(text), ms) << text;
    // Units are lower case, only seconds take decimals, and huge numbers are refused instead of
    // wrapping around.
    for (const char* text : {"", "1:2:3:4", "1::3", "1:30:", "ms", "1H", "-5", "1.5h", "1,5h", "2ms", "nan", "inf",
                             "1e300", "9999999999999h", "99999999999999999999:00"})
        EXPECT_EQ(TimecodeEdit::ParseTimecode(text), -1) << text;
}

TEST(TimecodeEdit, ShowsTimesSilentlyAndReportsTyping)
{
    TimecodeEdit edit;
    QSignalSpy edited(&edit, &TimecodeEdit::timeEdited);
    edit.SetTimecodeInMilliseconds(360'123'500);
    EXPECT_EQ(edit.text(), "100:02:03.500");
    test::SaveScreenshot(&edit, "timecode-edit");

    edit.clear();
    edited.clear();
    QTest::keyClicks(&edit, "1:2");
    // Every keystroke reports: "1" is a second, "1:" is incomplete, and "1:2" is 62 seconds.
    EXPECT_EQ(edited, (QList<QVariantList>{{1000}, {-1}, {62'000}}));
}
