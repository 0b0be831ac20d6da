/*
 * Joins a path field with a browse button. m_folder holds the last folder accepted, while the
 * field may run ahead of it during typing. Typed and browsed folders both pass through
 * SetFolder(), which brings the two together, and only then is folderSelected() emitted.
 */
#include "framework/settings/editor/FolderPicker.h"

#include "framework/platform/UserPrompts.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/theme/AppCursors.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QStyle>

namespace hx::ui::widgets {
namespace {

constexpr int kFolderFieldBorderPx = 1;

} // namespace

FolderPicker::FolderPicker(QWidget* parent)
    : QWidget(parent)
    , m_pathField(new QLineEdit(this))
{
    setCursor(GetAppCursors()->arrow);
    SetPaletteColor(m_pathField, QPalette::Highlight, PRIMARY);
    m_pathField->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_pathField->setStyleSheet(GetFocusBorderStyleSheet(QStringLiteral("QLineEdit"), kFolderFieldBorderPx));

    auto* browse = new components::IconButton(QStringLiteral(":/resources/icons/folder.svg"), this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pathField);
    layout->addWidget(browse);
    connect(browse, &QToolButton::clicked, this, &FolderPicker::Browse);
    connect(m_pathField, &QLineEdit::editingFinished, this, &FolderPicker::TakeTypedFolder);
}

void FolderPicker::SetFolder(const QDir& folder)
{
    m_folder = folder;
    const QString path = folder.path();
    // A default-made QDir has the path ".", so both that and an empty path show as an empty field.
    const QString text = path.isEmpty() || path == QStringLiteral(".") ? QString() : folder.absolutePath();
    // setText() also clears the field's modified mark, on which TakeTypedFolder() relies.
    m_pathField->setText(text);
    m_pathField->setToolTip(hx::ui::PlainToolTip(text));
    // Wide enough that the whole path stays in view.
    m_pathField->setMinimumWidth(m_pathField->fontMetrics().horizontalAdvance(text) +
                                 2 * style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing));
}

QDir FolderPicker::Folder() const
{
    const QString typed = QDir::cleanPath(m_pathField->text().trimmed());
    // Reads the text without changing it: "/srv/a/../b/" gives "/srv/b", while "srv/b" is relative
    // and gives m_folder.
    return QDir::isAbsolutePath(typed) ? QDir(typed) : m_folder;
}

void FolderPicker::TakeTypedFolder()
{
    // editingFinished comes on Return and again when the field loses focus. After the first,
    // SetFolder() has cleared the mark, so the same folder is not announced twice.
    if (!m_pathField->isModified())
        return;
    const QString typed = QDir::cleanPath(m_pathField->text().trimmed());
    // An empty or relative path names no folder that the user could mean: the field shows the last one again.
    if (!QDir::isAbsolutePath(typed)) {
        SetFolder(m_folder);
        return;
    }
    SetFolder(QDir(typed));
    emit folderSelected(m_folder);
}

void FolderPicker::Browse()
{
    const QString chosen = platform::AskFolder(this, QStringLiteral("Select Folder"), m_pathField->text());
    // An empty answer leaves the field and the folder as they were.
    if (chosen.isEmpty())
        return;
    const QDir folder(chosen);
    SetFolder(folder);
    emit folderSelected(folder);
}

} // namespace hx::ui::widgets
