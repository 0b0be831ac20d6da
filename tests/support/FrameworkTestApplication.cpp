#include "tests/support/TestApplication.h"

#include <QApplication>

namespace test {

std::unique_ptr<QApplication> CreateTestApplication(int& argc, char** argv)
{
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace test
