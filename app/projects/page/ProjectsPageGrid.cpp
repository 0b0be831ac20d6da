#include "app/projects/page/ProjectsPage.h"
#include "framework/ui/icons/Icons.h"

#include "app/projects/Project.h"
#include "app/projects/ProjectLayout.h"
#include "app/projects/ProjectsMemory.h"
#include "app/projects/page/ProjectsPageSelf.h"
#include "app/projects/page/categories/CategoryListView.h"
#include "framework/platform/Memory.h"
#include "framework/stringutils/StringUtils.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QFileInfo>
#include <QListView>
#include <QPainter>

#include <cmath>
#include <utility>

namespace {

// The first batch fills the screen; later ones mostly land below it.
constexpr int kFirstCellBatchMs = 80;
constexpr int kLaterCellBatchMs = 400;

constexpr QSize kTileSizePx(128, 128);
constexpr int kTileRadiusPx = 16;
constexpr int kTileInitials = 2;
constexpr double kDarkTextAboveLuminance = 0.279;

/// Dark, saturated colours whose hues lie far apart for neighbouring seeds.
QColor GenerateColorFromInt(int seed)
{
    constexpr quint32 kMixer = 0x45D9F3B;
    constexpr double kGoldenRatioConjugate = 0.618033988749895;
    auto hash = quint32(seed);
    hash = ((hash >> 16) ^ hash) * kMixer;
    hash = ((hash >> 16) ^ hash) * kMixer;
    hash ^= hash >> 16;
    const auto hue = int(std::fmod(hash * kGoldenRatioConjugate, 1.0) * 360);
    return QColor::fromHsv(hue, int(150 + hash % 55), int(70 + hash % 50));
}

QPixmap ProjectPicture(const QDir& folder, int seed)
{
    const QPixmap thumbnail = Project(folder).GetThumbnail();
    return thumbnail.isNull() ? ProjectsPage::RenderItemCell(folder.dirName(), seed)
                              : thumbnail.scaled(kTileSizePx, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QStringList SubFolderPaths(const QDir& folder)
{
    QStringList paths;
    for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        paths.append(folder.absoluteFilePath(name));
    return paths;
}

/// In display order: those in the projects root, the imported ones, and those remembered from elsewhere.
QStringList ListProjectFolders()
{
    const QDir root = GetProjectsFolder();
    QStringList paths = SubFolderPaths(root) + SubFolderPaths(root.filePath(projectlayout::kImportedBoardsFolderName));
    for (const QString& boardFile : projects_memory::GetKnownProjects())
        paths.append(QFileInfo(boardFile).absolutePath());
    paths.removeDuplicates();
    paths.removeIf([](const QString& path) {
        return !Project::IsValidProjectFolder(path) || projects_memory::IsProjectForgotten(path);
    });
    return paths;
}

} // namespace

void ProjectsPage::UpdateProjectsList()
{
    AbandonPopulation();
    m_self->model->clear();
    projects_memory::RemoveMissingProjects();
    m_self->pendingFolders = ListProjectFolders();
    m_self->categoryList->RefreshCategories();
    // Clearing a model drops the selection without a signal.
    OnProjectsViewSelectionChanged();

    m_self->sinceLastBatch.start();
    if (m_self->pendingFolders.isEmpty())
        AppendAddProjectItem();
    else
        m_self->populationTimer.start();
}

void ProjectsPage::PopulateNextProject()
{
    // One for each turn of the event loop, because a thumbnail means reading a whole board file.
    const QString path = m_self->pendingFolders.takeFirst();
    const int position = m_self->model->rowCount() + int(m_self->readProjects.size());
    m_self->readProjects.append({path, ProjectPicture(path, position)});

    // Cells join in batches: each change repaints the whole grid, which costs far more than reading a project.
    const bool isLast = m_self->pendingFolders.isEmpty();
    const int batchMs = m_self->model->rowCount() == 0 ? kFirstCellBatchMs : kLaterCellBatchMs;
    if (!isLast && !m_self->sinceLastBatch.hasExpired(batchMs))
        return;
    for (const auto& [folder, picture] : std::exchange(m_self->readProjects, {}))
        m_self->model->AppendCell(QDir(folder).dirName(), picture, folder);
    m_self->sinceLastBatch.start();
    if (isLast) {
        m_self->populationTimer.stop();
        AppendAddProjectItem();
        // A project's picture may come from reading its whole board, whose freed records the heap would keep: a large
        // board just closed left the page holding more than the board had at rest.
        hx::platform::ReturnFreeHeap();
    }
}

void ProjectsPage::AbandonPopulation()
{
    m_self->populationTimer.stop();
    m_self->pendingFolders.clear();
    m_self->readProjects.clear();
}

void ProjectsPage::AppendAddProjectItem()
{
    m_self->model->AppendCell(AddProjectCellText(), hx::ui::IconFromFile(QStringLiteral(":/resources/icons/plus.svg")),
                              ProjectsItemModel::ADD_PROJECT_TAG);
}

QString ProjectsPage::AddProjectCellText()
{
    return tr("Add board");
}

QPixmap ProjectsPage::RenderItemCell(const QString& name, int seed)
{
    using hx::ui::sRGBtoLinear;
    const QColor color = GenerateColorFromInt(seed);
    const double luminance =
        hx::ui::Luminance(sRGBtoLinear(color.redF()), sRGBtoLinear(color.greenF()), sRGBtoLinear(color.blueF()));

    QPixmap tile(kTileSizePx);
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(tile.rect(), kTileRadiusPx, kTileRadiusPx);
    painter.setPen(luminance > kDarkTextAboveLuminance ? Qt::black : Qt::white);
    painter.setFont(hx::ui::ThemeManager::Get()->font(hx::ui::TYPOGRAPHY_DISPLAY));
    painter.drawText(tile.rect(), Qt::AlignCenter, hx::stringutils::GetAbbreviation(name, kTileInitials));
    painter.end();
    return tile;
}

void ProjectsPage::ReRenderItemCell(const QModelIndex& sourceIndex)
{
    if (QStandardItem* cell = m_self->model->itemFromIndex(sourceIndex))
        cell->setIcon(ProjectPicture(ProjectsItemModel::PathOf(sourceIndex), sourceIndex.row()));
}

QStringList ProjectsPage::SelectedPaths() const
{
    QStringList paths;
    for (const QModelIndex& index : m_self->view->selectionModel()->selectedIndexes())
        paths.append(ProjectsItemModel::PathOf(index));
    return paths;
}

QDir ProjectsPage::GetFirstSelectedProjectDir() const
{
    return QDir(SelectedPaths().value(0));
}

QList<QString> ProjectsPage::SelectedProjectDirs() const
{
    QStringList paths = SelectedPaths();
    paths.removeIf([](const QString& path) { return !Project::IsValidProjectFolder(path); });
    return paths;
}

bool ProjectsPage::IsAnyProjectSelected() const
{
    return !SelectedPaths().isEmpty();
}
