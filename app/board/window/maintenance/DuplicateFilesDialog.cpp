/*
 * Builds the confirmation dialog for removing duplicate files and turns the user's ticks into a
 * map from removed file to kept file. Ask() is the way in: it constructs the dialog, runs it
 * modally and reads the check boxes afterwards. The constructor fills the tree one group at a
 * time, then hands the base class a layout with the explanations, the tree and the check buttons.
 * Each duplicate row carries its own path and its keeper's path as item data, so the answer is
 * read from the rows alone. Nothing is moved or deleted here; acting on the map is up to the
 * caller.
 */
#include "app/board/window/maintenance/DuplicateFilesDialog.h"
#include "framework/stringutils/StringUtils.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/icons/Icons.h"

#include "app/board/window/BoardWindow.h"
#include "app/shell/services/ImageEncoding.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QTreeWidget>

namespace {

constexpr QSize kDuplicatesDialogSize(1200, 800);
constexpr QSize kDuplicateThumbnailSize(128, 128);
constexpr int kDuplicateIndentPx = 40;
constexpr int kCheckAllIconSizePx = 32;
// Both roles are set on duplicate rows only; a keeper row has neither.
constexpr int kDuplicatePathRole = Qt::UserRole;
constexpr int kKeeperPathRole = Qt::UserRole + 1;

// Counts only the duplicates, as the keeper stays on disk. A group of size 100 with two duplicates
// and a group of size 50 with one give 3 files and 250 bytes.
QString SummaryOfDuplicates(const QList<DuplicateFileGroup>& groups)
{
    qint64 count = 0;
    qint64 bytes = 0;
    for (const DuplicateFileGroup& group : groups) {
        count += group.duplicates.size();
        bytes += group.size * group.duplicates.size();
    }
    // The count fills %n and selects the plural form, while %1 is left for arg() to fill with the
    // formatted size.
    return QObject::tr("%n duplicate file(s) (%1) found. Selected files will be moved to trash and all board "
                       "references updated to the kept file. File removal is not undoable! Only files inside this "
                       "board's content folder are scanned; files referenced outside it are never modified or removed.",
                       nullptr, int(count))
        .arg(hx::stringutils::FormatDataSize(bytes));
}

void ShowFileInRow(QTreeWidgetItem* row, const QString& path, const QString& text)
{
    row->setText(0, text);
    row->setToolTip(0, hx::ui::PlainToolTip(path));
    // The suffix is lower-cased before the lookup, so PHOTO.PNG is looked up as png. Other files
    // keep a row of text without an icon.
    if (GetSupportedImageExtensions().contains(QFileInfo(path).suffix().toLower()))
        row->setIcon(0, hx::ui::IconFromFile(path));
}

} // namespace

DuplicateFilesDialog::DuplicateFilesDialog(QWidget* parent, const QList<DuplicateFileGroup>& groups,
                                           const QHash<QString, int>& referenceCounts)
    : FileChoiceDialog(parent, BoardWindow::tr("Remove", "remove duplicate files"), kDuplicatesDialogSize)
    , m_tree(new QTreeWidget(this))
{
    m_tree->setHeaderHidden(true);
    m_tree->setSelectionMode(QAbstractItemView::NoSelection);
    m_tree->setFocusPolicy(Qt::NoFocus);
    m_tree->setIconSize(kDuplicateThumbnailSize);
    m_tree->setIndentation(kDuplicateIndentPx);
    m_tree->setFont(hx::ui::ThemeManager::Get()->font(hx::ui::TYPOGRAPHY_MEDIUM));
    ApplyViewColors(m_tree);
    for (const DuplicateFileGroup& group : groups)
        AddGroup(group, referenceCounts);

    // The lambda holds the groups by reference, so it must not run once the caller's list is gone.
    RebuildWithExternalDelegate([&](QWidget*, QVBoxLayout* layout) {
        layout->addWidget(CreateExplanation(SummaryOfDuplicates(groups), hx::ui::TYPOGRAPHY_LARGE));
        layout->addWidget(CreateExplanation(
            QObject::tr("References are counted on the open boards only: a board that is not open may use these "
                        "files too."),
            hx::ui::TYPOGRAPHY_MEDIUM));
        layout->addWidget(m_tree, 1);
        layout->addLayout(
            CreateChooseAllRow(QObject::tr("Uncheck All"), QObject::tr("Check All"), kCheckAllIconSizePx));
    });
}

// Adds one top-level row for the keeper and one child row for each duplicate. Every child is also
// appended to m_duplicateRows, which lets Ask() and ChooseAll() go over the duplicates of all
// groups without walking the tree. The tree owns the rows; the list only points at them, so a row
// must not be deleted while it is listed.
void DuplicateFilesDialog::AddGroup(const DuplicateFileGroup& group, const QHash<QString, int>& referenceCounts)
{
    auto* keeperRow = new QTreeWidgetItem(m_tree);
    // Without the checkable flag and a check state the keeper shows no box, so it cannot be chosen
    // for removal.
    keeperRow->setFlags(Qt::ItemIsEnabled);
    ShowFileInRow(keeperRow, group.keeper,
                  QObject::tr("Keep: %1  (%2)")
                      .arg(QFileInfo(group.keeper).fileName(), hx::stringutils::FormatDataSize(group.size)));

    for (const QString& path : group.duplicates) {
        const QFileInfo file(path);
        auto* row = new QTreeWidgetItem(keeperRow);
        row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        row->setCheckState(0, Qt::Checked);
        row->setData(0, kDuplicatePathRole, path);
        row->setData(0, kKeeperPathRole, group.keeper);
        // A path that is missing from the reference counts is shown with 0, the default that
        // QHash::value() returns for an int.
        ShowFileInRow(row, path,
                      QObject::tr("%1  (%2, referenced by %3)")
                          .arg(file.fileName(), hx::stringutils::FormatDataSize(file.size()),
                               QString::number(referenceCounts.value(path))));
        m_duplicateRows.append(row);
    }
    keeperRow->setExpanded(true);
}

QHash<QString, QString> DuplicateFilesDialog::Ask(QWidget* parent, const QList<DuplicateFileGroup>& groups,
                                                  const QHash<QString, int>& referenceCounts)
{
    // The QPointer turns null if the dialog is destroyed while exec() runs its event loop, for
    // example together with its parent. The check after exec() then returns an empty map instead
    // of touching a dead object.
    const QPointer dialog = new DuplicateFilesDialog(parent, groups, referenceCounts);
    dialog->exec();
    if (!dialog)
        return {};
    // Deletion waits for the event loop, so the rows can still be read below, and each later
    // return is covered too.
    dialog->deleteLater();
    if (dialog->GetResult() != QMessageBox::Ok)
        return {};

    // With keeper a.png and duplicates b.png and c.png, of which c.png was unchecked, the map
    // holds only b.png -> a.png. Confirming with nothing checked gives an empty map, which the
    // caller cannot tell from Cancel.
    QHash<QString, QString> remap;
    for (const QTreeWidgetItem* row : std::as_const(dialog->m_duplicateRows)) {
        if (row->checkState(0) == Qt::Checked)
            remap.insert(row->data(0, kDuplicatePathRole).toString(), row->data(0, kKeeperPathRole).toString());
    }
    return remap;
}

// Called by the two buttons of the row that the base class creates. Keeper rows are not in the
// list and so stay without a box.
void DuplicateFilesDialog::ChooseAll(bool chosen)
{
    for (QTreeWidgetItem* row : std::as_const(m_duplicateRows))
        row->setCheckState(0, chosen ? Qt::Checked : Qt::Unchecked);
}
