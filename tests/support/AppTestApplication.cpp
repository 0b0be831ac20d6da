#include "tests/support/TestApplication.h"

#include "app/TessaryApplication.h"
#include "app/annotation/AnnotationEditorWindow.h"
#include "app/projects/CategoriesManager.h"
#include "app/projects/Project.h"
#include "app/shell/AccessibilityGuard.h"
#include "app/shell/ProcessSetup.h"
#include "framework/platform/Fonts.h"

namespace test {

// Everything but the splash and the main window: a test that needs a BoardWindow builds its own.
std::unique_ptr<QApplication> CreateTestApplication(int& argc, char** argv)
{
    PrepareProcess();
    auto application = std::make_unique<TessaryApplication>(argc, argv);
    // As in the program, which some Qt versions' accessibility cache would crash with windows made one after another.
    static const AccessibilityGuard accessibility(application.get());
    application->InitializeServices();
    // The program waits for the font configuration as its splash shows; tests show none, and change the environment.
    hx::platform::WaitForPreparedFonts();
    return application;
}

void ResetApplicationState()
{
    // The editor stays for the next item once it has opened, and so do its actions among the input manager's: a main
    // window built later would list them among its own shortcuts.
    delete AnnotationEditorWindow::Instance();
    Project::SetCurrentProject(Project(QDir()));

    // The store is loaded once per process; emptying it through its own calls also tells whoever shows it.
    CategoriesManager* categories = CategoriesManager::Get();
    for (const Category& category : categories->GetAllCategories())
        categories->DeleteCategory(category.id);
}

} // namespace test
