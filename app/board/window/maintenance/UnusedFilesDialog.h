#pragma once

#include "app/board/window/maintenance/FileChoiceDialog.h"

class QListView;

/// Shows files that nothing uses, all of them selected.
class UnusedFilesDialog : public FileChoiceDialog
{
public:
    /// The files that the user confirmed for removal; none after Cancel.
    static QList<QString> Ask(QWidget* parent, const QList<QString>& paths);

private:
    UnusedFilesDialog(QWidget* parent, const QList<QString>& paths);

    void ChooseAll(bool chosen) override;

    QListView* const m_list;
};
