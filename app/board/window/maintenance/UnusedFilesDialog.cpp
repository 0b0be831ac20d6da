/*
 * Shows unused files as a grid of thumbnails or names and returns the paths that stay selected
 * when the user confirms. The view's selection is the only record of the choice: the constructor
 * selects everything, the mouse and the two buttons change it, and Ask() reads it after the modal
 * run. A small model carries the full path of each file, and a delegate draws a frame around the
 * selected ones. The caller does the actual removal.
 */
#include "app/board/window/maintenance/UnusedFilesDialog.h"
#include "framework/ui/icons/Icons.h"

#include "app/board/window/BoardWindow.h"
#include "app/shell/services/ImageEncoding.h"
#include "framework/ui/theme/AppCursors.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

namespace {

constexpr QSize kUnusedDialogSize(1000, 600);
constexpr QSize kUnusedThumbnailSize(256, 256);
constexpr int kUnusedRowSpacingPx = 5;

// Makes one item per path, in the given order. Supported images show only their icon, other files
// only their name, so the full path is kept under Qt::UserRole, from which Ask() reads it. The
// parent owns the model.
QStandardItemModel* CreateFileModel(const QList<QString>& paths, QObject* parent)
{
    const QList<QString> imageSuffixes = GetSupportedImageExtensions();
    auto* model = new QStandardItemModel(parent);
    for (const QString& path : paths) {
        const QFileInfo file(path);
        auto* row = new QStandardItem;
        // The flags leave out editing, dragging and checking: selection is the only way to choose
        // a file here.
        row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        row->setData(path, Qt::UserRole);
        row->setBackground(hx::ui::ThemeColor(hx::ui::BACKGROUND));
        if (imageSuffixes.contains(file.suffix()))
            row->setIcon(hx::ui::IconFromFile(path));
        else
            row->setText(file.fileName());
        model->appendRow(row);
    }
    return model;
}

/// A thumbnail covers the whole cell, so the view's own highlight never shows on it: a chosen file is framed.
class ChosenFrameDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The base paints first so that the frame ends up on top of the thumbnail.
        QStyledItemDelegate::paint(painter, option, index);
        if (!option.state.testFlag(QStyle::State_Selected))
            return;
        // The painter is shared with the other cells of the view, so its pen, brush and hints are
        // put back afterwards.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(hx::ui::ThemeColor(hx::ui::PRIMARY), kChosenFramePx));
        painter->setBrush(Qt::NoBrush);
        // A pen is centered on the line it draws, so the rectangle moves in by half its width to
        // keep the whole stroke inside the cell. With a 4 px pen and a cell from 0 to 100, the
        // line runs at 2 and 98 and covers 0 to 4 and 96 to 100.
        const qreal inset = kChosenFramePx / 2.0;
        painter->drawRect(QRectF(option.rect).adjusted(inset, inset, -inset, -inset));
        painter->restore();
    }

private:
    static constexpr int kChosenFramePx = 4;
};

} // namespace

UnusedFilesDialog::UnusedFilesDialog(QWidget* parent, const QList<QString>& paths)
    : FileChoiceDialog(parent, BoardWindow::tr("Commit", "delete unused files"), kUnusedDialogSize)
    , m_list(new QListView(this))
{
    m_list->setViewMode(QListView::IconMode);
    m_list->setIconSize(kUnusedThumbnailSize);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Icon mode turns drag and drop on, so this has to come after setViewMode().
    m_list->setDragDropMode(QAbstractItemView::NoDragDrop);
    m_list->setWordWrap(true);
    m_list->setSpacing(kUnusedRowSpacingPx);
    m_list->setResizeMode(QListView::Adjust);
    m_list->viewport()->setCursor(hx::ui::GetAppCursors()->arrow);
    ApplyViewColors(m_list);
    m_list->setItemDelegate(new ChosenFrameDelegate(m_list));
    m_list->setModel(CreateFileModel(paths, m_list));
    // Needs the model in place: setModel() gives the view a fresh, empty selection.
    m_list->selectAll();

    RebuildWithExternalDelegate([this](QWidget*, QVBoxLayout* layout) {
        layout->addWidget(CreateExplanation(
            BoardWindow::tr("Following files are not used in project. Move to trash? This operation is not undoable!"),
            hx::ui::TYPOGRAPHY_BODY));
        layout->addLayout(CreateChooseAllRow(BoardWindow::tr("Uncheck All"), BoardWindow::tr("Select All")));
        layout->addWidget(m_list, 1);
    });
}

QList<QString> UnusedFilesDialog::Ask(QWidget* parent, const QList<QString>& paths)
{
    // Becomes null if the dialog is destroyed during exec(), which then counts as no files chosen.
    const QPointer dialog = new UnusedFilesDialog(parent, paths);
    dialog->exec();
    if (!dialog)
        return {};
    dialog->deleteLater();

    QList<QString> chosen;
    if (dialog->GetResult() == QMessageBox::Ok) {
        // The paths come in the order of the selection model, which need not be the order of the
        // list passed in.
        for (const QModelIndex& index : dialog->m_list->selectionModel()->selectedIndexes())
            chosen.append(index.data(Qt::UserRole).toString());
    }
    return chosen;
}

// Acts on the same selection that Ask() reads, so unchecking all and then confirming returns an
// empty list.
void UnusedFilesDialog::ChooseAll(bool chosen)
{
    if (chosen)
        m_list->selectAll();
    else
        m_list->clearSelection();
}
