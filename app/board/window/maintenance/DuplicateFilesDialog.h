#pragma once

#include "app/board/window/maintenance/FileChoiceDialog.h"
#include "app/projects/DuplicateFinder.h"

class QTreeWidget;
class QTreeWidgetItem;

/// Shows each file that is kept with its duplicates below it, all of them checked.
class DuplicateFilesDialog : public FileChoiceDialog
{
public:
    /// From each duplicate that the user confirmed for removal to the file kept in its place; empty after Cancel.
    static QHash<QString, QString> Ask(QWidget* parent, const QList<DuplicateFileGroup>& groups,
                                       const QHash<QString, int>& referenceCounts);

private:
    DuplicateFilesDialog(QWidget* parent, const QList<DuplicateFileGroup>& groups,
                         const QHash<QString, int>& referenceCounts);

    void AddGroup(const DuplicateFileGroup& group, const QHash<QString, int>& referenceCounts);
    void ChooseAll(bool chosen) override;

    QTreeWidget* const m_tree;
    QList<QTreeWidgetItem*> m_duplicateRows;
};
