/*
 * Carries a category through drag and drop by its id, and keeps the row of all projects first.
 * mimeData() writes the id, canDropMimeData() rules on the place, and dropMimeData() finds the row
 * by that id and moves it.
 */
#include "app/projects/page/categories/CategoryListModel.h"
#include "framework/ui/icons/Icons.h"

#include <QFileInfo>
#include <QMimeData>

namespace {

/// Holds the id of the dragged category.
const QString kCategoryMimeType = QStringLiteral("application/x-tessary-category");

} // namespace

QIcon CategoryListModel::IconNamed(const QString& iconName)
{
    const QString path = QStringLiteral(":/resources/icons/%1.svg").arg(iconName);
    return QFileInfo::exists(path) ? hx::ui::IconFromFile(path) : QIcon();
}

QStringList CategoryListModel::mimeTypes() const
{
    return {kCategoryMimeType};
}

QMimeData* CategoryListModel::mimeData(const QModelIndexList& indexes) const
{
    auto* mime = new QMimeData;
    mime->setData(kCategoryMimeType, IdOf(indexes.value(0)).toByteArray());
    return mime;
}

bool CategoryListModel::canDropMimeData(const QMimeData* data, Qt::DropAction /*action*/, int row, int /*column*/,
                                        const QModelIndex& parent) const
{
    // Row 0 would put a category above the row of all projects. Row -1, a drop past the last row,
    // is allowed.
    return data->hasFormat(kCategoryMimeType) && row != 0 && !parent.isValid();
}

bool CategoryListModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                     const QModelIndex& parent)
{
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    const QString id = QString::fromLatin1(data->data(kCategoryMimeType));
    const int from = match(index(0, 0), IdRole, id, 1, Qt::MatchExactly).value(0).row();
    // An unknown id gives an invalid index, whose row is -1; row 0 is the row of all projects.
    // Neither may move.
    if (from <= 0)
        return false;
    const int to = row < 0 ? rowCount() : row;
    // Taking the row out shifts the later ones up by one. Moving row 1 to before row 4 therefore
    // inserts at 3, while moving row 4 to before row 1 inserts at 1.
    insertRow(to > from ? to - 1 : to, takeRow(from));
    return true;
}
