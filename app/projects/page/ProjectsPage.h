#pragma once

#include <QDir>
#include <QList>
#include <QStringList>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <memory>

class QMimeData;
class QModelIndex;
class QVBoxLayout;

/// The start page: a grid of all known projects beside their categories. It renames, forgets and deletes projects
/// itself; opening, creating, packing and importing are requests to its host. The list is read anew at each show.
///
/// Each group of members below is implemented in the file named in its heading; the fields are in ProjectsPageSelf.h.
class ProjectsPage : public QWidget
{
    Q_OBJECT

public:
    explicit ProjectsPage(QWidget* parent = nullptr);
    ~ProjectsPage() override;

    // The grid (ProjectsPageGrid.cpp)

    /// Starts again from an empty grid, which fills while the event loop runs.
    void UpdateProjectsList();
    /// Has no path when nothing is selected.
    QDir GetFirstSelectedProjectDir() const;
    /// The selected folders that are still projects.
    QList<QString> SelectedProjectDirs() const;
    bool IsAnyProjectSelected() const;
    /// The tile that stands in for a thumbnail: the name's initials on a colour that the seed picks.
    static QPixmap RenderItemCell(const QString& name, int seed);

    // ProjectsPageActions.cpp
    /// Whether a tab shows the project at `path`. The page neither renames nor deletes one, since its board would go
    /// on saving into a folder that has gone.
    void SetOpenCheck(std::function<bool(const QString& path)> isOpen);
    // ProjectsPage.cpp
    /// Room to keep clear below the title bar, for what the window lays over the page's top.
    void SetTopInset(int px);

public slots:
    // ProjectsPageActions.cpp
    void OnChangeRootFolder();
    void OnBoardFileDoubleClicked(const QModelIndex& index);

signals:
    void openProjectRequested(const QDir& folder);
    void openProjectsRequested(const QList<QString>& folders);
    void openProjectReadOnlyRequested(const QDir& folder);
    void packProjectRequested(const QDir& folder);
    void importBoardPackageRequested();
    void importBoardPackageAtPathRequested(const QString& path);
    /// The folder exists and needs its main board file. Call `onCreated` once that is saved.
    void newProjectRequested(const QDir& folder, std::function<void()> onCreated);
    void newBoardRequested();
    void openBoardFileRequested(const QString& path);
    void openExistingBoardRequested();
    /// The folder of a project has a new name; what names its files by path may follow.
    void projectRenamed(const QString& oldFolder, const QString& newFolder);

protected:
    // ProjectsPage.cpp
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Layout and events (ProjectsPage.cpp)
    void SetupHeader(QVBoxLayout* layout);
    void SetupProjectsUI(QVBoxLayout* layout);
    void SetupContinueButton(QVBoxLayout* layout);
    void Translate();
    void ApplyTheme();
    void UpdateContinueButtonText();
    void OnContinueButtonClicked();
    void OnProjectsViewSelectionChanged();
    void OnToggleSidebarClicked();
    /// Keeps the page's headers clear of a title bar that lies over the window's content.
    void OnWindowTitleBarOffsetChanged();
    static QString FirstBoardPackageInMime(const QMimeData* mime);

    // ProjectsPageGrid.cpp
    void PopulateNextProject();
    void AbandonPopulation();
    void AppendAddProjectItem();
    static QString AddProjectCellText();
    void ReRenderItemCell(const QModelIndex& sourceIndex);
    /// In the order of selection. Actions keep paths, not indexes: the grid may change while a dialog is open.
    QStringList SelectedPaths() const;

    // The context menu (ProjectsPageMenu.cpp)
    void CreateActions();
    void UpdateActionsVisibility();

    // What it does to projects (ProjectsPageActions.cpp)
    /// False when nothing is selected. A folder that has gone is reported instead.
    bool RequestForFirstSelected(void (ProjectsPage::*signal)(const QDir&));
    /// Says so when the folder has gone, and lists the projects again without it.
    bool IsStillThere(const QString& path);
    void OnOpenFirstSelectedProject();
    void OnOpenFirstSelectedProjectReadOnly();
    void OnPackFirstSelectedProject();
    void OnImportBoardPackage();
    void OnRenameFirstSelectedProject();
    void OnEditProjectThumbnail();
    void OnRevealFirstSelectedProjectInFileExplorer();
    void OnFocusSearch();
    void OnForgetSelectedProjects();
    void OnDeleteSelectedProjects();
    void OnNewProjectRequested();
    void OnProjectDoubleClicked(const QModelIndex& index);
    bool DeleteProjectFolder(const QString& path);
    /// Says why when a tab shows the project at `path`.
    bool RefusedWhileOpen(const QString& path);
    void ShowError(const QString& text);

    // Categories (ProjectsPageCategories.cpp)
    void SetupCategoriesUI(QVBoxLayout* sidebarLayout);
    /// Once, when the store's file could not be read.
    void TellOfUnreadableCategories();
    void TellOfUnsavedCategories(const QString& reason);
    void OnCategorySelected(const QUuid& categoryId);
    void OnAddCategoryClicked();
    void OnEditCategoryClicked(const QUuid& categoryId);
    void OnDeleteCategoryClicked(const QUuid& categoryId);
    bool ConfirmCategoryDeletion(const QString& name);
    void OnAssignProjectToCategory();
    void OnRemoveProjectFromCategory();
    void OnProjectsDroppedOnCategory(const QUuid& categoryId, const QStringList& projectPaths);
    void OnAssignmentsChanged();

    struct Self;
    std::unique_ptr<Self> m_self;
};
