/*
 * Supplies the test application for executables that test the framework alone, set up with fixed
 * example values in place of a product's configuration.
 */
#include "tests/support/TestApplication.h"

#include "framework/Application.h"

namespace test {
namespace {

class FrameworkTestConfig : public hx::AppConfig
{
public:
    QString GetOrganizationName() const override { return QStringLiteral("Example"); }
    QString GetAppName() const override { return QStringLiteral("FrameworkTest"); }
    QString GetAppVersion() const override { return QStringLiteral("1.0.0"); }
    QString GetFileExtension() const override { return QStringLiteral("example"); }
    QString GetProjectFileName() const override { return QStringLiteral("main.example"); }
    int GetFileVersion() const override { return 1; }
    // The top-level domain .invalid is reserved, so this can never lead to a real site.
    QString GetWebsiteUrl() const override { return QStringLiteral("https://example.invalid"); }
};

} // namespace

// `argc` and `argv` must outlive the returned object, because QApplication keeps referring to
// them.
std::unique_ptr<QApplication> CreateTestApplication(int& argc, char** argv)
{
    auto application = std::make_unique<hx::Application>(std::make_unique<FrameworkTestConfig>(), argc, argv);
    // Both names are set before Initialize(), so that whatever it derives from them already sees
    // the test's names.
    QCoreApplication::setOrganizationName(application->GetAppConfig()->GetOrganizationName());
    QCoreApplication::setApplicationName(application->GetAppConfig()->GetAppName());
    application->Initialize();
    return application;
}

// The framework's application keeps nothing between tests beyond what the rig puts back for every executable.
void ResetApplicationState() {}

} // namespace test
