#include "tests/support/TestApplication.h"

#include "app/TessaryApplication.h"
#include "app/shell/ProcessSetup.h"

namespace test {

// Everything but the splash and the main window: a test that needs a BoardWindow builds its own.
std::unique_ptr<QApplication> CreateTestApplication(int& argc, char** argv)
{
    PrepareProcess();
    auto application = std::make_unique<TessaryApplication>(argc, argv);
    application->InitializeServices();
    return application;
}

} // namespace test
