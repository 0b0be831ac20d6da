/*
 * Times how long the projects page takes to fill its grid with 500 projects against 50, with a
 * search typed while it fills. The projects are real folders on disk, each with a main file that
 * holds a thumbnail, and the page is refreshed anew for each run.
 */
#include "app/projects/Project.h"
#include "app/projects/page/ProjectsPage.h"
#include "app/shell/services/ImageEncoding.h"
#include "bench/Benchmark.h"
#include "tests/support/Files.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QListView>
#include <QTest>

namespace {

constexpr int kFillRuns = 5;
constexpr int kFewProjects = 50;
constexpr int kManyProjects = 500;

void CreateProjects(int count)
{
    const QDir root = GetProjectsFolder();
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("Project %1").arg(i);
        const QString thumbnail = PixmapToBase64(ProjectsPage::RenderItemCell(name, i).scaled(256, 256));
        root.mkpath(name + "/content");
        test::WriteFile(root.filePath(name + "/main.tessary"), R"({"thumbnail": ")" + thumbnail.toLatin1() + "\"}");
    }
}

/// From the refresh until the full grid is painted. On the way, a letter that every name holds is typed as a search.
double FillMs(int projectCount)
{
    CreateProjects(projectCount);
    ProjectsPage page;
    page.resize(1700, 900);
    page.show();
    auto* search = page.findChild<QLineEdit*>();
    const auto* model = page.findChild<QListView*>("projectsView")->model();

    const auto fill = [&] {
        page.UpdateProjectsList();
        QCoreApplication::processEvents();
        QTest::keyClick(search, Qt::Key_O);
        bench::Require(search->text() == "o" && model->rowCount() < projectCount, "typing works while the grid fills");
        // Ends at projectCount + 1 rows or more, so the model has to hold a row besides the
        // projects: 51 for 50.
        while (model->rowCount() <= projectCount)
            QCoreApplication::processEvents();
        page.repaint();
    };
    // Without the clearing, the next run would type into "o", get "oo" and fail the check.
    return bench::MedianMs(kFillRuns, fill, [search] { search->clear(); });
}

const bench::Registration kProjectsPage("projects-page", 12, [] {
    // Measured first, because the 500 projects stay in the folder and would fill the smaller grid
    // too.
    const double few = FillMs(kFewProjects);
    return bench::Comparison{FillMs(kManyProjects), few};
});

} // namespace
