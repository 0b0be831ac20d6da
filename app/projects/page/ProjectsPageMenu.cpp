/*
 * Builds the context menu of the project grid and decides which entries suit the current
 * selection. CreateActions() fills menuEntries, pairing each action with the kind of selection it
 * is shown for, and UpdateActionsVisibility() later goes through the same list. The view has to
 * exist before the actions are created, as it owns most of them.
 */
#include "app/projects/page/ProjectsPage.h"
#include "framework/ui/icons/Icons.h"

#include "app/projects/CategoriesManager.h"
#include "app/projects/page/ProjectsPageSelf.h"
#include "framework/ui/components/containers/Separator.h"

#include <QAction>
#include <QListView>

void ProjectsPage::CreateActions()
{
    using enum Self::EShownFor;
    // The action gets no text here. The entry keeps the untranslated literal, marked by
    // QT_TR_NOOP, so that it can be translated later.
    const auto add = [this](const char* text, const char* icon, Self::EShownFor shownFor,
                            void (ProjectsPage::*slot)()) {
        auto* action = new QAction(m_self->view);
        const QString iconFile = QStringLiteral(":/resources/icons/%1.svg").arg(QLatin1String(icon));
        action->setIcon(hx::ui::IconFromFile(iconFile));
        action->setProperty(hx::ui::kIconFileProperty, iconFile);
        connect(action, &QAction::triggered, this, slot);
        m_self->menuEntries.append({action, text, shownFor});
        return action;
    };

    add(QT_TR_NOOP("Open project"), "folder-open", OneProject, &ProjectsPage::OnOpenFirstSelectedProject);
    add(QT_TR_NOOP("Open (Read Only)"), "eye-open", OneProject, &ProjectsPage::OnOpenFirstSelectedProjectReadOnly);
    add(QT_TR_NOOP("Pack board..."), "archive", OneProject, &ProjectsPage::OnPackFirstSelectedProject);
    add(QT_TR_NOOP("Import board..."), "import", NoSelection, &ProjectsPage::OnImportBoardPackage);
    add(QT_TR_NOOP("Rename project"), "text", OneProject, &ProjectsPage::OnRenameFirstSelectedProject);
    add(QT_TR_NOOP("Edit thumbnail"), "images", OneProject, &ProjectsPage::OnEditProjectThumbnail);
    add(QT_TR_NOOP("Reveal in File Explorer"), "folder-open", OneProject,
        &ProjectsPage::OnRevealFirstSelectedProjectInFileExplorer);
    add(QT_TR_NOOP("Search"), "search", NoSelection, &ProjectsPage::OnFocusSearch)->setShortcut(Qt::CTRL | Qt::Key_F);
    add(QT_TR_NOOP("Assign to Category"), "folder", OneProject, &ProjectsPage::OnAssignProjectToCategory);
    add(QT_TR_NOOP("Remove from Category"), "square-rounded-minus", OneProjectInCategory,
        &ProjectsPage::OnRemoveProjectFromCategory);
    // The separator has no text, so code that walks menuEntries must expect a null pointer there.
    // It shares AnySelection with the two entries below it and disappears together with them.
    m_self->menuEntries.append({hx::ui::CreateSeparatorAction(this), nullptr, AnySelection});
    add(QT_TR_NOOP("Remove from Tessary"), "eye-closed", AnySelection, &ProjectsPage::OnForgetSelectedProjects);
    add(QT_TR_NOOP("Delete selected projects"), "cross", AnySelection, &ProjectsPage::OnDeleteSelectedProjects)
        ->setProperty("action_destructive", true);

    // The order of the entries is the order in the menu.
    for (const Self::MenuEntry& entry : std::as_const(m_self->menuEntries))
        m_self->view->addAction(entry.action);
}

void ProjectsPage::UpdateActionsVisibility()
{
    const QStringList paths = SelectedPaths();
    // With two projects selected only the AnySelection entries stay; with none, only the
    // NoSelection ones.
    const auto isShown = [&paths](Self::EShownFor shownFor) {
        switch (shownFor) {
        case Self::EShownFor::NoSelection:
            return paths.isEmpty();
        case Self::EShownFor::OneProject:
            return paths.size() == 1;
        case Self::EShownFor::OneProjectInCategory:
            // The size is tested first, so first() is not reached with an empty list and the
            // manager is asked only about a single project.
            return paths.size() == 1 && !CategoriesManager::Get()->GetProjectCategory(paths.first()).isNull();
        case Self::EShownFor::AnySelection:
            break;
        }
        return !paths.isEmpty();
    };
    for (const Self::MenuEntry& entry : std::as_const(m_self->menuEntries))
        entry.action->setVisible(isShown(entry.shownFor));
}
