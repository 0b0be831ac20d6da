/*
 * Builds the category sidebar of the projects page and carries its events to CategoriesManager,
 * which holds the categories and the assignments of project paths to them. The sidebar reports a
 * selection, edit, deletion or drop by signal, and the handlers here ask the user where needed and
 * then call the manager. Changes of assignment end in OnAssignmentsChanged(), which refreshes the
 * sidebar first and then applies the current filter to the grid again. A null category id stands
 * for all projects.
 */
#include "app/projects/page/ProjectsPage.h"

#include "app/identifiers/Settings.h"
#include "app/projects/CategoriesManager.h"
#include "app/projects/page/ProjectsPageSelf.h"
#include "app/projects/page/categories/CategoryEditDialog.h"
#include "app/projects/page/categories/CategoryListModel.h"
#include "app/projects/page/categories/CategoryListView.h"
#include "app/shell/Notifications.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "framework/ui/notifications/NotificationData.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QBoxLayout>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>

#include <utility>

namespace {

constexpr int kCategoryListMinWidthPx = 150;

} // namespace

void ProjectsPage::SetupCategoriesUI(QVBoxLayout* sidebarLayout)
{
    m_self->categoriesTitle = new QLabel;
    m_self->categoriesTitle->setFont(hx::ui::ThemeManager::Get()->fontTitle(hx::ui::TYPOGRAPHY_LARGE));
    m_self->addCategoryButton = new hx::ui::components::IconButton(QStringLiteral(":/resources/icons/plus.svg"));
    connect(m_self->addCategoryButton, &QAbstractButton::clicked, this, &ProjectsPage::OnAddCategoryClicked);
    auto* header = new QHBoxLayout;
    header->addWidget(m_self->categoriesTitle);
    header->addStretch();
    header->addWidget(m_self->addCategoryButton);
    sidebarLayout->addLayout(header);

    // The list asks the model for the number of projects through this callback, so it keeps no
    // count that could drift from the grid.
    const ProjectsItemModel* projects = m_self->model;
    auto* list = m_self->categoryList = new CategoryListView(this, [projects] { return projects->ProjectCount(); });
    list->setMinimumWidth(kCategoryListMinWidthPx);
    sidebarLayout->addWidget(list, 1);

    // These two cover cells that come and go one by one. Clearing the model resets it without
    // rowsRemoved, which is why UpdateProjectsList() refreshes the sidebar itself.
    connect(projects, &QAbstractItemModel::rowsInserted, list, &CategoryListView::UpdateAllProjectsCount);
    connect(projects, &QAbstractItemModel::rowsRemoved, list, &CategoryListView::UpdateAllProjectsCount);
    connect(list, &CategoryListView::CategorySelected, this, &ProjectsPage::OnCategorySelected);
    connect(list, &CategoryListView::EditCategoryRequested, this, &ProjectsPage::OnEditCategoryClicked);
    connect(list, &CategoryListView::DeleteCategoryRequested, this, &ProjectsPage::OnDeleteCategoryClicked);
    connect(list, &CategoryListView::ProjectsDroppedOnCategory, this, &ProjectsPage::OnProjectsDroppedOnCategory);
    connect(CategoriesManager::Get(), &CategoriesManager::SaveFailed, this, &ProjectsPage::TellOfUnsavedCategories);
}

// Reached through the manager's SaveFailed signal. Path and reason are filled in by a single arg()
// call, so a percent sign in the path cannot swallow the reason.
void ProjectsPage::TellOfUnsavedCategories(const QString& reason)
{
    ShowNotification(this,
                     {
                         .id = QStringLiteral("categories_not_saved"),
                         .title = tr("Categories"),
                         .message = tr("The change to the categories was taken back, because %1 could not be "
                                       "written: %2")
                                        .arg(QDir::toNativeSeparators(CategoriesManager::Get()->StoragePath()), reason),
                         .durationMs = 0,
                     });
}

void ProjectsPage::TellOfUnreadableCategories()
{
    const CategoriesManager* store = CategoriesManager::Get();
    const QString keptAs = store->UnreadableFileKeptAs();
    // Told once for each page. The order of the tests matters: the flag is set only when there is
    // an unreadable file to tell of, so an early call that finds none does not use up the notice.
    if (keptAs.isEmpty() || std::exchange(m_self->toldOfUnreadableCategories, true))
        return;
    ShowNotification(
        this, {
                  .id = QStringLiteral("categories_unreadable"),
                  .title = tr("Categories"),
                  .message = tr("The categories could not be read from %1, so none are shown. The file "
                                "will be kept as %2 when the categories next change.")
                                 .arg(QDir::toNativeSeparators(store->StoragePath()), QFileInfo(keptAs).fileName()),
                  .durationMs = 0,
              });
}

void ProjectsPage::OnCategorySelected(const QUuid& categoryId)
{
    m_self->filter->SetCategoryFilter(categoryId);
    // A new filter can hide selected cells, so whatever depends on the selection is brought up to
    // date.
    OnProjectsViewSelectionChanged();
}

void ProjectsPage::OnAddCategoryClicked()
{
    const Category category = CategoryEditDialog::EditCategory(this, {});
    // An empty name means there is nothing to create.
    if (!category.name.isEmpty())
        CategoriesManager::Get()->CreateCategory(category.name, category.color, category.iconName);
}

void ProjectsPage::OnEditCategoryClicked(const QUuid& categoryId)
{
    const Category category = CategoriesManager::Get()->GetCategory(categoryId);
    // A null id means the manager no longer knows the category, so no dialog opens for it.
    if (!category.id.isNull())
        CategoriesManager::Get()->UpdateCategory(CategoryEditDialog::EditCategory(this, category));
}

void ProjectsPage::OnDeleteCategoryClicked(const QUuid& categoryId)
{
    const Category category = CategoriesManager::Get()->GetCategory(categoryId);
    if (category.id.isNull() || !ConfirmCategoryDeletion(category.name))
        return;
    CategoriesManager::Get()->DeleteCategory(categoryId);
    // The deleted category may be the one being shown, and filtering by its id would leave the
    // grid without projects. The sidebar goes back to all categories, and the null id then lifts
    // the filter from the grid.
    m_self->categoryList->SelectAllCategories();
    OnCategorySelected({});
}

// True means go ahead, either because the user agreed or because the question has been switched
// off. A preference that was never set counts as true, so the question is asked by default.
bool ProjectsPage::ConfirmCategoryDeletion(const QString& name)
{
    using hx::ui::widgets::MessageBoxDialog;
    const QString& group = Settings::Categories::SYSTEM;
    const QString& key = Settings::System::ASK_PROJECT_CATEGORY_DELETION_CONFIRMATION;
    if (!hx::ui::PreferenceOr(group, key, true))
        return true;

    // The standard buttons get new meanings here. Ignore stands for deleting and not asking again,
    // so it has to count as consent below, just like Yes.
    const auto relabel = [](MessageBoxDialog* box) {
        box->SetButtonText(QMessageBox::Yes, tr("Delete"));
        box->SetButtonText(QMessageBox::No, tr("Cancel"));
        box->SetButtonText(QMessageBox::Ignore, tr("Delete and don't ask again"));
    };
    const QMessageBox::StandardButton answer = MessageBoxDialog::Question(
        this, tr("Delete Category"),
        tr("Are you sure you want to delete the category '%1'?\nProjects in this category will become uncategorized.")
            .arg(name),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Ignore, QMessageBox::Yes, relabel);
    // Only Ignore switches the question off for later. Without preferences the deletion still goes
    // ahead, and the question comes up again next time.
    if (const auto preferences = hx::ui::UserPreferences::Get(); preferences && answer == QMessageBox::Ignore) {
        preferences->SetSettingValue(group, key, false);
        preferences->SaveSettings();
    }
    return answer == QMessageBox::Yes || answer == QMessageBox::Ignore;
}

void ProjectsPage::OnAssignProjectToCategory()
{
    const QString path = SelectedPaths().value(0);
    if (path.isEmpty())
        return;
    auto* menu = new QMenu(this);
    // popup() returns at once, so the menu has to outlive this method and deletes itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const Category& category : CategoriesManager::Get()->GetAllCategories()) {
        // A single ampersand would mark a shortcut letter and vanish, so "R&D" is passed as "R&&D"
        // and shown as "R&D". The path and id are captured by value, because the action fires
        // after this loop has ended and the selection may have changed by then.
        menu->addAction(CategoryListModel::IconNamed(category.iconName), QString(category.name).replace('&', "&&"),
                        this, [this, path, id = category.id] { OnProjectsDroppedOnCategory(id, {path}); });
    }
    // A disabled entry tells why there is nothing to choose, where an empty menu would show
    // nothing.
    if (menu->isEmpty())
        menu->addAction(tr("No categories available"))->setEnabled(false);
    menu->popup(QCursor::pos());
}

void ProjectsPage::OnRemoveProjectFromCategory()
{
    // The menu offers this only for a single selected project that has a category, so the first
    // path is the only one.
    CategoriesManager::Get()->RemoveProjectFromCategory(SelectedPaths().value(0));
    OnAssignmentsChanged();
}

// Serves both drops on the sidebar and the assign menu, which passes a list of one path. A null id
// names no category to assign to, so such a drop is ignored.
void ProjectsPage::OnProjectsDroppedOnCategory(const QUuid& categoryId, const QStringList& projectPaths)
{
    if (categoryId.isNull() || projectPaths.isEmpty())
        return;
    for (const QString& path : projectPaths)
        CategoriesManager::Get()->AssignProjectToCategory(path, categoryId);
    OnAssignmentsChanged();
}

void ProjectsPage::OnAssignmentsChanged()
{
    m_self->categoryList->RefreshCategories();
    // The filter is set to the value it already has, so that the grid is sorted out afresh: a
    // project moved from the category on show to another one has to disappear from it.
    OnCategorySelected(m_self->filter->GetCategoryFilter());
}
