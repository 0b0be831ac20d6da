#pragma once

#include <QStandardItemModel>
#include <QUuid>

/// The rows of the category sidebar: one for all projects, which stays first, and one for each category.
class CategoryListModel : public QStandardItemModel
{
public:
    enum Role { IdRole = Qt::UserRole, ColorRole, IconNameRole, CountRole };

    using QStandardItemModel::QStandardItemModel;

    /// Null for the row of all projects, as for no row.
    static QUuid IdOf(const QModelIndex& index) { return QUuid::fromString(index.data(IdRole).toString()); }
    /// Null for a name that the icon set lacks.
    static QIcon IconNamed(const QString& iconName);

    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    /// Moves the dragged row, so the view has no original left to remove.
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
};
