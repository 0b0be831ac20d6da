#pragma once

#include "app/projects/page/ProjectsItemModel.h"
#include "app/projects/page/ProjectsPage.h"
#include "app/projects/page/ProjectsSortFilterProxyModel.h"

#include <QElapsedTimer>
#include <QIcon>
#include <QTimer>

#include <utility>

class CategoryListView;
class QAbstractButton;
class QLabel;
class QListView;
class QSplitter;
class SearchLineEdit;

/// The fields of ProjectsPage, for its own source files only.
struct ProjectsPage::Self {
    // The grid
    QListView* view = nullptr;
    ProjectsItemModel* model = nullptr;
    ProjectsSortFilterProxyModel* filter = nullptr;

    // Filling it
    QStringList pendingFolders;                    ///< Not read yet.
    QList<std::pair<QString, QIcon>> readProjects; ///< Folders and their pictures, waiting for the next batch.
    QTimer populationTimer;
    QElapsedTimer sinceLastBatch;

    // Around it
    QAbstractButton* sidebarToggle = nullptr;
    QLabel* title = nullptr;
    SearchLineEdit* search = nullptr;
    QAbstractButton* reloadButton = nullptr;
    QAbstractButton* continueButton = nullptr;

    // The sidebar
    QSplitter* splitter = nullptr;
    int sidebarWidthPx = 90; ///< What the toggle reopens it to.
    int topInsetPx = 0;
    bool splitterPlaced = false;
    QLabel* categoriesTitle = nullptr;
    QAbstractButton* addCategoryButton = nullptr;
    CategoryListView* categoryList = nullptr;
    bool toldOfUnreadableCategories = false;

    enum class EShownFor { NoSelection, OneProject, OneProjectInCategory, AnySelection };
    struct MenuEntry {
        QAction* action;
        const char* text; ///< Untranslated; null for the separator.
        EShownFor shownFor;
    };
    QList<MenuEntry> menuEntries;

    // The host
    std::function<bool(const QString& path)> isOpen;
};
