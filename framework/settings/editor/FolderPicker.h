#pragma once

#include <QDir>
#include <QWidget>

class QLineEdit;

namespace hx::ui::widgets {

/// Shows the path of a folder, with a button that asks for another.
class FolderPicker : public QWidget
{
    Q_OBJECT

public:
    explicit FolderPicker(QWidget* parent = nullptr);

    /// Emits nothing. A QDir without a path shows as none.
    void SetFolder(const QDir& folder);

signals:
    void folderSelected(const QDir& folder);

private:
    void Browse();

    QLineEdit* m_pathField;
};

} // namespace hx::ui::widgets
