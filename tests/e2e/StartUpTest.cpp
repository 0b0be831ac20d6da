#include "tests/support/RunningProgram.h"
#include "tests/support/Testing.h"

#include <QDir>

TEST(StartUp, ShowsItsWindowAndQuitsCleanly)
{
    test::RunningProgram program;
    ASSERT_TRUE(program.Start()) << program.Log();
    test::SaveScreenshot(program.Screenshot(), "start-up");

    EXPECT_EQ(program.Quit(), 0) << program.Log();
    EXPECT_TRUE(QDir::home().exists("Quorvant/Tessary/Projects"));
    EXPECT_EQ(test::ListFiles("."), QStringList()) << "nothing belongs in the working directory";
}
