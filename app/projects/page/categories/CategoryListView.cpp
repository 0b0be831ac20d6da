/*
 * Shows the category store as a list and turns mouse input into signals and new orders. Changes
 * flow one way: the store's signals rebuild all rows through RefreshCategories(), and a dragged
 * row is moved in the model first, then reported to the store. Edits, deletions and dropped
 * projects are only announced by signals, for a listener to carry out. Row 0 is the row of all
 * projects, and several methods rely on it being there.
 */
#include "app/projects/page/categories/CategoryListView.h"
#include "framework/ui/icons/Icons.h"

#include "app/projects/CategoriesManager.h"
#include "app/projects/page/ProjectsItemModel.h"
#include "app/projects/page/categories/CategoryItemDelegate.h"
#include "app/projects/page/categories/CategoryListModel.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QDrag>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>

#include <utility>

namespace {

bool CarriesProjects(const QDropEvent& event)
{
    return event.mimeData()->hasFormat(ProjectsItemModel::kProjectMimeType);
}

QStandardItem* CreateSidebarRow(const QString& name, const QString& id, const QString& iconName, qint64 count)
{
    auto* item = new QStandardItem(name);
    item->setData(id, CategoryListModel::IdRole);
    item->setData(iconName, CategoryListModel::IconNameRole);
    item->setData(count, CategoryListModel::CountRole);
    // No drop flag, so the base view places a dragged category above or below a row and not onto
    // it. No edit flag either, so a double click opens no text editor in the row.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

} // namespace

// The callback already runs in here, through RefreshCategories(), so it must be set and able to
// count by this time.
CategoryListView::CategoryListView(QWidget* parent, std::function<qint64()> countAllProjects)
    : QListView(parent)
    , m_model(new CategoryListModel(this))
    , m_countAllProjects(std::move(countAllProjects))
{
    SetupUI();
    ConnectSignals();
    RefreshCategories();
}

void CategoryListView::SetupUI()
{
    setFrameShape(NoFrame);
    setItemDelegate(new CategoryItemDelegate(this));
    setSelectionMode(SingleSelection);
    // Rows then shrink with the sidebar, and keep their counts in view.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_Hover);
    setDragDropMode(DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setDropIndicatorShown(true);
    setModel(m_model);

    const auto applyTheme = [this] { hx::ui::SetPaletteColor(this, QPalette::Base, hx::ui::BACKGROUND); };
    connect(hx::ui::ThemeManager::Get(), &hx::ui::ThemeManager::themeModified, this, applyTheme);
    applyTheme();
}

void CategoryListView::ConnectSignals()
{
    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { emit CategorySelected(CategoryListModel::IdOf(index)); });
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { emit CategoryDoubleClicked(CategoryListModel::IdOf(index)); });

    // Changed assignments have no connection here, so the counts of the categories stay as they
    // are until the next RefreshCategories().
    const CategoriesManager* store = CategoriesManager::Get();
    connect(store, &CategoriesManager::CategoryAdded, this, &CategoryListView::RefreshCategories);
    connect(store, &CategoriesManager::CategoryUpdated, this, &CategoryListView::RefreshCategories);
    connect(store, &CategoriesManager::CategoryRemoved, this, &CategoryListView::RefreshCategories);
    connect(store, &CategoriesManager::CategoryOrderChanged, this, &CategoryListView::RefreshCategories);
    // An order dragged into the list that could not be saved is taken back.
    connect(store, &CategoriesManager::SaveFailed, this, &CategoryListView::RefreshCategories);
}

void CategoryListView::RefreshCategories()
{
    // Clearing resets the model, and the view's current index with it. GetSelectedCategoryId()
    // then returns the null id, so a caller that wants a category highlighted again has to select
    // it afterwards.
    m_model->clear();
    AddAllProjectsItem(m_countAllProjects());
    const CategoriesManager* store = CategoriesManager::Get();
    for (const Category& category : store->GetAllCategories())
        AddCategoryItem(category, store->GetProjectsInCategory(category.id).size());
}

void CategoryListView::AddAllProjectsItem(qint64 count)
{
    // This id is not a UUID, so IdOf() parses it to the null id, which stands for all projects
    // throughout the view.
    m_model->appendRow(CreateSidebarRow(tr("All"), kAllCategoryId, QStringLiteral("folder-open"), count));
}

void CategoryListView::AddCategoryItem(const Category& category, qint64 count)
{
    QStandardItem* item = CreateSidebarRow(category.name, category.id.toString(), category.iconName, count);
    item->setData(category.color, CategoryListModel::ColorRole);
    // Only rows of categories can be dragged; the row of all projects is made without this flag.
    item->setDragEnabled(true);
    m_model->appendRow(item);
}

void CategoryListView::UpdateAllProjectsCount()
{
    m_model->item(0)->setData(m_countAllProjects(), CategoryListModel::CountRole);
}

void CategoryListView::UpdateCategoriesOrder()
{
    QList<QUuid> ids;
    // Starts at 1 to leave out the row of all projects, which the store does not know.
    for (int row = 1; row < m_model->rowCount(); ++row)
        ids.append(CategoryListModel::IdOf(m_model->index(row, 0)));
    // If the store answers with CategoryOrderChanged or SaveFailed, the rows are rebuilt inside
    // this call, so no index or item may be kept across it.
    CategoriesManager::Get()->UpdateCategoriesSortOrder(ids);
}

QUuid CategoryListView::GetSelectedCategoryId() const
{
    return CategoryListModel::IdOf(currentIndex());
}

void CategoryListView::SelectCategory(const QUuid& categoryId)
{
    // Starts at row 0, so the null id finds the row of all projects. An id without a row leaves
    // the current row as it is.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (const QModelIndex index = m_model->index(row, 0); CategoryListModel::IdOf(index) == categoryId) {
            setCurrentIndex(index);
            return;
        }
    }
}

QUuid CategoryListView::CategoryAt(const QPoint& viewportPos) const
{
    // Gives the null id for the empty area below the rows as well as for the row of all projects.
    // The context menu and the drops of projects thus turn down both with one test.
    return CategoryListModel::IdOf(indexAt(viewportPos));
}

void CategoryListView::changeEvent(QEvent* event)
{
    // Only this row's name is translated text; the others come from the store.
    if (event->type() == QEvent::LanguageChange)
        m_model->item(0)->setText(tr("All"));
    QListView::changeEvent(event);
}

void CategoryListView::contextMenuEvent(QContextMenuEvent* event)
{
    const QUuid id = CategoryAt(event->pos());
    if (id.isNull())
        return;
    auto* menu = new QMenu(this);
    // popup() returns at once, so the menu has to delete itself when it closes. Its actions hold
    // the id and not an index, since the rows can be rebuilt while it is open.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(hx::ui::IconFromFile(QStringLiteral(":/resources/icons/pen.svg")), tr("Edit Category"), this,
                    [this, id] { emit EditCategoryRequested(id); });
    menu->addAction(hx::ui::IconFromFile(QStringLiteral(":/resources/icons/cross.svg")), tr("Delete Category"), this,
                    [this, id] { emit DeleteCategoryRequested(id); });
    menu->popup(event->globalPos());
}

void CategoryListView::startDrag(Qt::DropActions /*supportedActions*/)
{
    // Not the base's, which would remove the selected row once the model has moved it.
    const QModelIndex row = currentIndex();
    if (CategoryListModel::IdOf(row).isNull())
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(m_model->mimeData({row}));
    drag->setPixmap(viewport()->grab(visualRect(row)));
    // The pointer's place within the row, so that the picture stays under it as it was grabbed.
    // With the row's top left at (0, 80) and the pointer at (30, 95), this is (30, 15).
    drag->setHotSpot(viewport()->mapFromGlobal(QCursor::pos()) - visualRect(row).topLeft());
    // Blocks until the drop is done. The drop can move or rebuild the rows, so `row` must not be
    // used after this.
    drag->exec(Qt::MoveAction);
}

void CategoryListView::dragEnterEvent(QDragEnterEvent* event)
{
    // Over any row: a drag that is refused here is not offered again as it moves on.
    if (CarriesProjects(*event) || event->mimeData()->hasFormat(m_model->mimeTypes().first()))
        event->acceptProposedAction();
    // The base view draws the line between rows only in this state. A drag of projects aims at a
    // whole row and needs no line.
    if (!CarriesProjects(*event) && event->isAccepted())
        setState(DraggingState);
}

void CategoryListView::dragMoveEvent(QDragMoveEvent* event)
{
    // A dragged category is left to the base, which asks the model whether the place is allowed
    // and moves the drop line.
    if (!CarriesProjects(*event))
        QAbstractItemView::dragMoveEvent(event); // NOLINT(bugprone-parent-virtual-call): as dropEvent below
    else if (CategoryAt(event->position().toPoint()).isNull())
        event->ignore();
    else
        event->acceptProposedAction();
}

void CategoryListView::dropEvent(QDropEvent* event)
{
    if (!CarriesProjects(*event)) {
        // Past QListView, whose own way of moving rows differs between Qt versions.
        QAbstractItemView::dropEvent(event); // NOLINT(bugprone-parent-virtual-call)
        // Must follow the base call, in which the model moves the row. It also runs when the model
        // refused the drop; the rows then still have their former order.
        UpdateCategoriesOrder();
        return;
    }
    const QUuid id = CategoryAt(event->position().toPoint());
    if (id.isNull()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // Data of the right type but without paths is accepted, yet announces nothing.
    if (const QStringList paths = ProjectsItemModel::ProjectPathsIn(*event->mimeData()); !paths.isEmpty())
        emit ProjectsDroppedOnCategory(id, paths);
}
