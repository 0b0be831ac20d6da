#pragma once

#include <QIcon>
#include <QListView>
#include <QSortFilterProxyModel>
#include <QString>

class QStandardItemModel;

namespace hx::ui::widgets {

class HotbarSlotWidget;

/// Keeps the palette rows whose text holds the search text, in any case, and that belong to the menu filter.
class HotbarFilterProxy : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void SetSearchText(const QString& text);
    /// Empty for every menu.
    void SetMenuFilter(const QString& menuId);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QString m_searchText;
    QString m_menuFilter;
};

/// The palette of the hotbar editor: tiles of actions to drag onto the slots. A slot tile dropped on it asks for its
/// slot to be emptied.
class HotbarActionList : public QListView
{
    Q_OBJECT

public:
    explicit HotbarActionList(QWidget* parent = nullptr);

    void ClearActions();
    /// Ignores an empty id.
    void AddAction(const QString& actionId, const QString& menuId, const QString& text, const QString& toolTip,
                   const QIcon& icon);
    void SetSearchText(const QString& text);
    void SetMenuFilter(const QString& menuId);

signals:
    void slotClearRequested(hx::ui::widgets::HotbarSlotWidget* slot);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    QStandardItemModel* m_model;
    HotbarFilterProxy* m_filter;
};

} // namespace hx::ui::widgets
