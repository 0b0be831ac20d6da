#pragma once

#include <memory>

class QApplication;

namespace test {

/// The application object of a test process: the framework's or the product's, whichever the executable links.
std::unique_ptr<QApplication> CreateTestApplication(int& argc, char** argv);

} // namespace test
