/*
 * Runs the tests inside a sandbox, with one application object that outlives them all.
 */
#include "tests/support/Isolation.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestApplication.h"

#include <QApplication>
#include <QThreadPool>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Listing ends here, before a sandbox or an application is made.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    const test::Sandbox sandbox(argv[0]);
    const auto application = test::CreateTestApplication(argc, argv);
    // The listener list takes ownership, hence the bare `new`.
    if (const QString folder = sandbox.OwnFolder(); !folder.isEmpty())
        testing::UnitTest::GetInstance()->listeners().Append(new test::IsolatedTests(folder));
    const int status = RUN_ALL_TESTS();
    QThreadPool::globalInstance()->waitForDone();
    return status;
}
