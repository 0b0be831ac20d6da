// The program as main.cpp starts it, up to the first paint of the projects page.

#include "app/TessaryApplication.h"
#include "app/shell/AccessibilityGuard.h"
#include "app/shell/ProcessSetup.h"
#include "bench/probes/FirstPaint.h"

int main(int argc, char** argv)
{
    PrepareProcess();
    TessaryApplication application(argc, argv);
    const bench::FirstPaint projectsPage([](const QObject* watched) {
        for (; watched; watched = watched->parent()) {
            if (watched->inherits("ProjectsPage"))
                return true;
        }
        return false;
    });
    const AccessibilityGuard accessibilityGuard(&application);
    application.Initialize();
    return application.Run();
}
