// Opening and saving script files, and the Recent Scripts submenu that the scripting service keeps the list of.

#include "app/scripting/console/ScriptConsoleWindow.h"

#include "app/scripting/ScriptingService.h"
#include "app/scripting/console/ScriptDocument.h"
#include "framework/codeeditor/CodeEditor.h"
#include "framework/fileutils/FileUtils.h"
#include "framework/platform/UserPrompts.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QScrollBar>

namespace tessary::scripting {
namespace {

using hx::ui::widgets::MessageBoxDialog;

/// What tells one script file from another: the path with links resolved, or the absolute one for a file that is gone.
QString PathKey(const QString& path)
{
    const QFileInfo info(path);
    // Empty when nothing exists at the path, which is also the case for a Save As name that has
    // not been written yet.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

} // namespace

void ScriptConsoleWindow::OnOpenClicked()
{
    // The dialog starts in the first script search path; value(0) gives an empty string when the
    // list is empty. A cancelled dialog returns an empty path, and nothing is opened.
    const QString start = m_service ? m_service->ScriptSearchPaths().value(0) : QString();
    const QString path = hx::platform::AskOpenFile(this, tr("Open Script"), start, tr("Luau scripts (*.luau *.lua)"));
    if (!path.isEmpty())
        OpenScriptPath(path);
}

// Ends in one of three ways: the tab that already shows the file is activated, the file is loaded
// into a pristine active tab, or it gets a new tab. False means that the file was not opened;
// apart from an empty path, the user has then been told why.
bool ScriptConsoleWindow::OpenScriptPath(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QString key = PathKey(path);
    for (int index = 0; index < DocumentCount(); ++index) {
        const ScriptDocument* document = m_documents[size_t(index)].get();
        // Untitled documents have no path to compare. Comparing keys rather than the given paths
        // lets a link and its target count as one file.
        if (document->HasFilePath() && hx::fileutils::IsSamePath(PathKey(document->FilePath()), key)) {
            ActivateDocument(index);
            if (m_editor)
                m_editor->setFocus();
            return true;
        }
    }

    const QString title = tr("Open Script");
    // Also refuses a folder, since isFile() is false for one. The message names the path as it was
    // given, not the resolved one.
    if (!QFileInfo(key).isFile()) {
        MessageBoxDialog::Error(this, title, tr("File not found: %1").arg(QFileInfo(path).absoluteFilePath()));
        return false;
    }

    ScriptDocument* shown = ActiveDocument();
    // An untouched active tab is filled instead of being left behind empty. This has to be read
    // before loading, because the failure and success branches below both depend on which tab was
    // used.
    const bool intoShown = shown && shown->IsPristine();
    ScriptDocument* target = shown;
    if (!intoShown) {
        // Done while the old document is still the active one, before another is created to take
        // its place.
        StoreActiveDocumentState();
        target = CreateDocument();
    }

    QString error;
    // The resolved path is what gets loaded and later goes into the recent list, so opening
    // through a link records the target.
    if (!target->LoadFromFile(key, &error)) {
        MessageBoxDialog::Error(this, title, error);
        // It was never shown; its untitled number stays used.
        if (!intoShown)
            RemoveDocument(IndexOfDocument(target));
        RefreshTabBar();
        UpdateWindowTitle();
        return false;
    }

    // A reused tab is already active, so only the caret, focus, tab text and window title need
    // updating. The other branch relies on CreateDocument() having put the new document last.
    if (intoShown) {
        if (m_editor) {
            m_editor->moveCursor(QTextCursor::Start);
            m_editor->setFocus();
        }
        RefreshTabBar();
        UpdateWindowTitle();
    } else {
        ActivateDocument(DocumentCount() - 1);
    }
    if (m_service)
        m_service->AddRecentScript(key);
    ScheduleSessionSave();
    return true;
}

void ScriptConsoleWindow::OnSaveClicked()
{
    SaveDocument(ActiveDocument(), false);
}

void ScriptConsoleWindow::OnSaveAsClicked()
{
    SaveDocument(ActiveDocument(), true);
}

// Saves under the known path, or asks for one when there is none or `saveAs` is set. All questions
// and checks come before the write, so a cancelled dialog, a declined replacement or a name open
// in another tab returns false with no file touched. The active document may be null, in which
// case nothing happens.
bool ScriptConsoleWindow::SaveDocument(ScriptDocument* document, bool saveAs)
{
    if (!document)
        return false;
    const QString title = tr("Save Script");
    QString path = document->FilePath();
    if (path.isEmpty() || saveAs) {
        const QString start =
            !path.isEmpty() ? path : (m_service ? m_service->ScriptSearchPaths().value(0) : QString());
        path = hx::platform::AskSaveFile(this, title, start, tr("Luau scripts (*.luau)"));
        if (path.isEmpty())
            return false;
        // "tool" becomes "tool.luau" and "tool.txt" becomes "tool.txt.luau", while "tool.lua" and
        // "Tool.LUAU" stay as they are.
        if (!path.endsWith(QLatin1String(".luau"), Qt::CaseInsensitive) &&
            !path.endsWith(QLatin1String(".lua"), Qt::CaseInsensitive)) {
            path += QLatin1String(".luau");
            // The dialog asked about the name as chosen, not about the one the extension makes of it.
            if (QFileInfo::exists(path) &&
                MessageBoxDialog::Question(
                    this, title,
                    tr("\"%1\" already exists. Do you want to replace it?").arg(QFileInfo(path).fileName()),
                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
                return false;
        }
        // Two tabs of one file would each write over what the other saved, and opening it would show only the first.
        const QString key = PathKey(path);
        // The document itself is left out, so Save As onto its own file is allowed. A plain save
        // to a known path does not come through this check.
        for (const auto& other : m_documents) {
            if (other.get() != document && other->HasFilePath() &&
                hx::fileutils::IsSamePath(PathKey(other->FilePath()), key)) {
                MessageBoxDialog::Error(
                    this, title,
                    tr("\"%1\" is open in another tab. Close that tab first, or save under another name.")
                        .arg(QFileInfo(path).fileName()));
                return false;
            }
        }
    }

    QString error;
    if (!document->SaveToFile(path, &error)) {
        MessageBoxDialog::Error(this, title, error);
        return false;
    }
    // Reached only after a successful write, so a failed save does not enter the recent list.
    if (m_service)
        m_service->AddRecentScript(path);
    ScheduleSessionSave();
    RefreshTabBar();
    UpdateWindowTitle();
    return true;
}

// Refills the fixed set of actions made by CreateMenus() rather than making new ones, so their
// connections stay valid. Does nothing before the submenu exists; once it does, the two actions
// used at the end must exist too.
void ScriptConsoleWindow::RebuildRecentScriptsMenu()
{
    if (!m_recentScriptsMenu)
        return;
    m_recentScriptsMenu->setTitle(tr("Recent Scripts"));
    const QStringList recent = m_service ? m_service->RecentScripts() : QStringList();

    QHash<QString, int> nameCounts;
    // Lower case makes "a/sort.luau" and "b/Sort.luau" count as one name with 2 uses, so they are
    // labelled "a/sort.luau" and "b/Sort.luau". The whole list is counted, including paths beyond
    // the last slot.
    for (const QString& path : recent)
        ++nameCounts[QFileInfo(path).fileName().toLower()];

    for (int slot = 0; slot < m_recentScriptActions.size(); ++slot) {
        QAction* entry = m_recentScriptActions[slot];
        // A spare slot is emptied as well as hidden; without a path in its data, its handler does
        // nothing.
        if (slot >= recent.size()) {
            entry->setVisible(false);
            entry->setText({});
            entry->setToolTip({});
            entry->setData({});
            continue;
        }
        const QString& path = recent[slot];
        const QFileInfo info(path);
        QString label = info.fileName();
        // Two scripts of one name are told apart by their folders.
        if (nameCounts.value(label.toLower()) > 1)
            label = info.dir().dirName() + u'/' + label;
        entry->setText(EscapeMenuText(label));
        entry->setToolTip(hx::ui::PlainToolTip(path));
        // The handler reads the path from here, because the label is shortened and escaped and
        // cannot be turned back into one.
        entry->setData(path);
        entry->setVisible(true);
    }
    m_noRecentScriptsAction->setText(tr("No recent scripts"));
    m_noRecentScriptsAction->setVisible(recent.isEmpty());
    m_clearRecentScriptsAction->setText(tr("Clear Recent Scripts"));
    m_clearRecentScriptsAction->setEnabled(!recent.isEmpty());
}

// Checks the file itself instead of leaving it to OpenScriptPath(), which reports a missing file
// but does not take it off the recent list.
void ScriptConsoleWindow::OnRecentScriptTriggered(const QString& path)
{
    if (QFileInfo(path).isFile()) {
        OpenScriptPath(path);
        return;
    }
    MessageBoxDialog::Error(this, tr("Open Script"), tr("File not found: %1").arg(path));
    if (m_service)
        m_service->RemoveRecentScript(path);
}

QString ScriptConsoleWindow::EscapeMenuText(QString text)
{
    // A single "&" in a menu text marks the next letter as its mnemonic and is not shown;
    // "R&D.luau" has to be passed as "R&&D.luau" to read correctly.
    return text.replace(u'&', QStringLiteral("&&"));
}

} // namespace tessary::scripting
