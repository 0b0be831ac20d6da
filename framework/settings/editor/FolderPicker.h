#pragma once

#include <QDir>
#include <QWidget>

class QLineEdit;

namespace hx::ui::widgets {

/// Shows the path of a folder, with a button that asks for another; another can be typed into the field too.
class FolderPicker : public QWidget
{
    Q_OBJECT

public:
    explicit FolderPicker(QWidget* parent = nullptr);

    /// Emits nothing. A QDir without a path shows as none.
    void SetFolder(const QDir& folder);
    /// The folder that the field names now: what is typed there, once it is an absolute path, also while the typing
    /// goes on; else the folder shown last.
    QDir Folder() const;

signals:
    /// A folder that the user picked, or typed and confirmed by Return or by leaving the field.
    void folderSelected(const QDir& folder);

private:
    void Browse();
    void TakeTypedFolder();

    QLineEdit* m_pathField;
    QDir m_folder;
};

} // namespace hx::ui::widgets
