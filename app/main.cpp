/*
 * Prepares the process before the application object exists, then initializes it and returns
 * Run()'s result as exit code.
 */
#include "app/TessaryApplication.h"
#include "app/shell/AccessibilityGuard.h"
#include "app/shell/ProcessSetup.h"

int main(int argc, char** argv)
{
    PrepareProcess();
    TessaryApplication application(argc, argv);
    const AccessibilityGuard accessibilityGuard(&application);
    application.Initialize();
    return application.Run();
}
