#pragma once

#include <memory>

class QApplication;

namespace test {

/// The application object of a test process: the framework's or the product's, whichever the executable links.
std::unique_ptr<QApplication> CreateTestApplication(int& argc, char** argv);

/// Puts back what the application and its singletons keep in memory between tests, as it was at start-up. Runs after
/// each test, before the folders and the preferences are put back.
void ResetApplicationState();

} // namespace test
