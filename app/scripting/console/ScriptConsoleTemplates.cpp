// The ready-made scripts of the Templates menu. Their names are translated; their sources, in
// app/resources/script-templates/, are not.

#include "app/scripting/console/ScriptConsoleWindow.h"

#include "app/scripting/console/ScriptDocument.h"
#include "framework/codeeditor/CodeEditor.h"

#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QScrollBar>
#include <QTextDocument>

namespace tessary::scripting {
namespace {

// One row of the menu. Both members point to string literals, so a row owns nothing and the table
// can be built at compile time.
struct Template {
    const char* name;
    /// The file's name in the templates' folder, without ".luau".
    const char* file;
};

// A row's position is its identity: the menu lists the rows in this order, and each action hands
// its position to OpenTemplate. QT_TRANSLATE_NOOP only marks a name for extraction. Its context
// has to match the one that TemplateName looks up, or the name shows untranslated.
constexpr Template kTemplates[] = {
    {QT_TRANSLATE_NOOP("ScriptConsoleWindow", "Tag selection"), "00-tag-selection"},
    {QT_TRANSLATE_NOOP("ScriptConsoleWindow", "Find by tag"), "01-find-by-tag"},
    {QT_TRANSLATE_NOOP("ScriptConsoleWindow", "Arrange selection"), "02-arrange-selection"},
    {QT_TRANSLATE_NOOP("ScriptConsoleWindow", "Group selection"), "03-group-selection"},
    {QT_TRANSLATE_NOOP("ScriptConsoleWindow", "Import media"), "04-import-media"},
    {QT_TRANSLATE_NOOP("ScriptConsoleWindow", "Board report"), "05-board-report"},
    {QT_TRANSLATE_NOOP("ScriptConsoleWindow", "Capture thumbnails"), "06-capture-thumbnails"},
    {QT_TRANSLATE_NOOP("ScriptConsoleWindow", "Wait for media"), "07-wait-for-media"},
    {QT_TRANSLATE_NOOP("ScriptConsoleWindow", "Ask for input"), "08-ask-for-input"},
    {QT_TRANSLATE_NOOP("ScriptConsoleWindow", "Transform selection"), "09-transform-selection"},
    {QT_TRANSLATE_NOOP("ScriptConsoleWindow", "Transform around a point"), "10-transform-around-a-point"},
    {QT_TRANSLATE_NOOP("ScriptConsoleWindow", "Duplicate grid"), "11-duplicate-grid"},
    {QT_TRANSLATE_NOOP("ScriptConsoleWindow", "Align and distribute"), "12-align-and-distribute"},
    {QT_TRANSLATE_NOOP("ScriptConsoleWindow", "Batch edit labels"), "13-batch-edit-labels"},
    {QT_TRANSLATE_NOOP("ScriptConsoleWindow", "Layer order"), "14-layer-order"},
    {QT_TRANSLATE_NOOP("ScriptConsoleWindow", "Create items"), "15-create-items"},
    {QT_TRANSLATE_NOOP("ScriptConsoleWindow", "Boards and projects"), "16-boards-and-projects"},
    {QT_TRANSLATE_NOOP("ScriptConsoleWindow", "Search and filter"), "17-search-and-filter"},
    {QT_TRANSLATE_NOOP("ScriptConsoleWindow", "Clipboard workflow"), "18-clipboard-workflow"},
    {QT_TRANSLATE_NOOP("ScriptConsoleWindow", "Plugin events and storage"), "19-plugin-events-and-storage"},
    {QT_TRANSLATE_NOOP("ScriptConsoleWindow", "Safe script errors"), "20-safe-script-errors"},
    {QT_TRANSLATE_NOOP("ScriptConsoleWindow", "Ungroup selection"), "21-ungroup-selection"},
    {QT_TRANSLATE_NOOP("ScriptConsoleWindow", "One undo step"), "22-one-undo-step"},
    {QT_TRANSLATE_NOOP("ScriptConsoleWindow", "Actions and settings"), "23-actions-and-settings"},
};
// Follows the table, so a new row needs no change here; the rows 00 to 23 give 24.
constexpr int kTemplateCount = int(std::size(kTemplates));

QString TemplateName(int index)
{
    if (index < 0 || index >= kTemplateCount)
        return {};
    // Looked up at each call rather than kept, so a menu rebuilt after a language change gets the
    // new names.
    return QCoreApplication::translate("ScriptConsoleWindow", kTemplates[index].name);
}

// An empty string stands both for an index outside the table and for a file that cannot be opened;
// callers cannot tell the two apart.
QString TemplateSource(int index)
{
    if (index < 0 || index >= kTemplateCount)
        return {};
    // Index 1, for example, gives ":/resources/script-templates/01-find-by-tag.luau", a path in
    // the Qt resources built into the program.
    QFile file(QStringLiteral(":/resources/script-templates/%1.luau").arg(QLatin1String(kTemplates[index].file)));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

int ScriptConsoleWindow::TemplateCount() const
{
    return kTemplateCount;
}

void ScriptConsoleWindow::RebuildTemplatesMenu()
{
    if (!m_templatesMenu)
        return;
    // Clearing deletes the actions that the menu owns, and their connections with them. Without it
    // each rebuild would list every template once more.
    m_templatesMenu->clear();
    // The index is captured by value, since the loop variable is gone when the action is
    // triggered.
    for (int index = 0; index < TemplateCount(); ++index)
        connect(m_templatesMenu->addAction(TemplateName(index)), &QAction::triggered, this,
                [this, index] { OpenTemplate(index); });
}

void ScriptConsoleWindow::OpenTemplate(int index)
{
    if (index < 0 || index >= TemplateCount())
        return;
    // Comes before anything changes the shown tab, while the editor still has the caret and scroll
    // that belong to it.
    StoreActiveDocumentState();
    ScriptDocument* shown = ActiveDocument();
    // Decided before the text is set, and also false when no tab is active; a tab that is not
    // pristine keeps its contents.
    const bool intoShown = shown && shown->IsPristine();
    ScriptDocument* target = intoShown ? shown : CreateDocument();

    target->SetDisplayNameOverride(TemplateName(index));
    target->Document()->setPlainText(TemplateSource(index));
    // Comes after the text is set, so that the filled tab starts clean.
    target->SetDirty(false);

    // The editor shows this document already, so no tab is activated; the caret, the scroll
    // position, the tab's name and the window title are brought up to date by hand.
    if (intoShown) {
        if (m_editor) {
            m_editor->moveCursor(QTextCursor::Start);
            m_editor->verticalScrollBar()->setValue(0);
        }
        RefreshTabBar();
        UpdateWindowTitle();
    } else {
        // CreateDocument appends without showing, so the new tab is the last: with three tabs open
        // before, it has index 3.
        ActivateDocument(DocumentCount() - 1);
    }
    ScheduleSessionSave();
}

} // namespace tessary::scripting
