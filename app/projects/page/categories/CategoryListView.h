#pragma once

#include <QListView>
#include <QUuid>

#include <functional>

class CategoryListModel;
struct Category;

/// Lists the stored categories below a row for all projects, which has the null id. Rows can be dragged into another
/// order, and take drops of projects. It follows the store by itself, except for changed assignments.
class CategoryListView : public QListView
{
    Q_OBJECT

public:
    static inline const QString kAllCategoryId = QStringLiteral("category_all");

    CategoryListView(QWidget* parent, std::function<qint64()> countAllProjects);

    /// Leaves no row current.
    void RefreshCategories();
    void UpdateAllProjectsCount();
    /// Gives the store the order of the rows.
    void UpdateCategoriesOrder();

    QUuid GetSelectedCategoryId() const;
    /// These two emit nothing.
    void SelectCategory(const QUuid& categoryId);
    void SelectAllCategories() { SelectCategory({}); }

signals:
    /// By a click; the keyboard only moves the highlight.
    void CategorySelected(const QUuid& categoryId);
    void CategoryDoubleClicked(const QUuid& categoryId);
    void EditCategoryRequested(const QUuid& categoryId);
    void DeleteCategoryRequested(const QUuid& categoryId);
    void ProjectsDroppedOnCategory(const QUuid& categoryId, const QStringList& projectPaths);

protected:
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void SetupUI();
    void ConnectSignals();
    void AddAllProjectsItem(qint64 count);
    void AddCategoryItem(const Category& category, qint64 count);
    QUuid CategoryAt(const QPoint& viewportPos) const;

    CategoryListModel* m_model;
    std::function<qint64()> m_countAllProjects;
};
