/*
 * Edits a list of folders whose only store is the list widget itself: rows show native separators,
 * and Paths() turns them back into "/". Adding or removing a row through the buttons emits
 * pathsChanged() with the whole new list, whereas SetPaths() replaces the rows silently.
 */
#include "framework/settings/editor/PathListEditor.h"

#include "framework/platform/UserPrompts.h"
#include "framework/ui/components/buttons/Button.h"

#include <QBoxLayout>
#include <QDir>
#include <QEvent>
#include <QListWidget>

namespace hx::ui::widgets {
namespace {

constexpr int kSpacingPx = 6;
constexpr int kListMinWidthPx = 320;
constexpr int kListMinHeightPx = 90;

} // namespace

PathListEditor::PathListEditor(QWidget* parent)
    : QWidget(parent)
    , m_list(new QListWidget(this))
    , m_addButton(new components::Button(this))
    , m_removeButton(new components::Button(this))
{
    // One row at a time, since RemoveSelected() takes away just the current one.
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setMinimumSize(kListMinWidthPx, kListMinHeightPx);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kSpacingPx);
    layout->addWidget(m_list, 1);
    auto* buttons = new QVBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(kSpacingPx);
    buttons->addWidget(m_addButton);
    buttons->addWidget(m_removeButton);
    // The stretch takes up the spare height and keeps both buttons at the top beside the list.
    buttons->addStretch();
    layout->addLayout(buttons);

    connect(m_addButton, &QPushButton::clicked, this, &PathListEditor::AddPath);
    connect(m_removeButton, &QPushButton::clicked, this, &PathListEditor::RemoveSelected);
    // The first texts are set here, because changeEvent() sets them only when the language changes
    // later.
    Translate();
}

void PathListEditor::SetPaths(const QList<QString>& paths)
{
    m_list->clear();
    for (const QString& path : paths) {
        // Trimming serves only the test for blanks; a path that is kept goes in with its spaces.
        if (!path.trimmed().isEmpty())
            m_list->addItem(QDir::toNativeSeparators(path));
    }
}

QList<QString> PathListEditor::Paths() const
{
    QList<QString> paths;
    for (int row = 0; row < m_list->count(); ++row)
        paths.append(QDir::fromNativeSeparators(m_list->item(row)->text()));
    return paths;
}

void PathListEditor::AddPath()
{
    const QString chosen = platform::AskFolder(this, tr("Choose scripts folder"));
    if (chosen.isEmpty())
        return;
    // Converted before the comparison, because the rows hold the native form: on Windows
    // "C:/scripts" would never equal the row "C:\scripts". A folder already listed adds no row and
    // emits nothing.
    const QString shown = QDir::toNativeSeparators(chosen);
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->item(row)->text() == shown)
            return;
    }
    m_list->addItem(shown);
    emit pathsChanged(Paths());
}

void PathListEditor::RemoveSelected()
{
    const int row = m_list->currentRow();
    // The current row is -1 when there is none, as in an empty list.
    if (row < 0)
        return;
    // takeItem() hands the item over to the caller, so it must be deleted here. The row is gone
    // before Paths() is read for the signal.
    delete m_list->takeItem(row);
    emit pathsChanged(Paths());
}

void PathListEditor::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        Translate();
}

void PathListEditor::Translate()
{
    m_addButton->setText(tr("Add..."));
    m_addButton->setToolTip(tr("Add a scripts search folder"));
    m_removeButton->setText(tr("Remove"));
    m_removeButton->setToolTip(tr("Remove the selected scripts folder"));
}

} // namespace hx::ui::widgets
