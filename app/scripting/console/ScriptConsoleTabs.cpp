// The console's tabs: one document each, one of them shown in the editor, and the questions before unsaved changes go.

#include "app/scripting/console/ScriptConsoleWindow.h"

#include "app/board/tabs/BoardTabBar.h"
#include "app/scripting/ScriptingService.h"
#include "app/scripting/console/ScriptDocument.h"
#include "framework/codeeditor/CodeEditor.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"

#include <QFontDatabase>
#include <QScrollBar>
#include <QTextDocument>

#include <algorithm>

namespace tessary::scripting {

QString ScriptConsoleWindow::UntitledName(int number) const
{
    return tr("Untitled %1").arg(number);
}

ScriptDocument* ScriptConsoleWindow::CreateDocument()
{
    // Every document uses up its number, also one that is dropped again. A number that a tab already shows is passed
    // over: a session's counter may lag behind the tabs it brought back.
    int number = m_nextUntitledNumber++;
    while (std::any_of(m_documents.begin(), m_documents.end(),
                       [&](const auto& open) { return open->DisplayTitle() == UntitledName(number); }))
        number = m_nextUntitledNumber++;
    auto owned = std::make_unique<ScriptDocument>(UntitledName(number));
    ScriptDocument* document = owned.get();
    document->SetUntitledName(UntitledName(number), number);
    document->SetSessionTempName(NewSessionTempName());

    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // A stored size below the editor's least is shown at that least, as the editor shows it.
    if (m_zoomPointSize > 0)
        font.setPointSize(std::clamp(m_zoomPointSize, kMinZoomPointSize, kMaxZoomPointSize));
    document->Document()->setDefaultFont(font);

    // After the document's own handler, so that the tab already shows whether it is dirty.
    connect(document->Document(), &QTextDocument::contentsChanged, this, [this] {
        RefreshTabBar();
        UpdateWindowTitle();
        ScheduleSessionSave();
    });

    m_documents.push_back(std::move(owned));
    if (!m_restoringSession)
        ScheduleSessionSave();
    return document;
}

void ScriptConsoleWindow::CreateInitialDocument()
{
    CreateDocument();
    ActivateDocument(0);
}

void ScriptConsoleWindow::OnNewClicked()
{
    NewDocument();
}

void ScriptConsoleWindow::NewDocument()
{
    StoreActiveDocumentState();
    CreateDocument();
    ActivateDocument(DocumentCount() - 1);
}

void ScriptConsoleWindow::ActivateDocument(int index)
{
    if (index < 0 || index >= DocumentCount())
        return;
    if (index == m_activeIndex) {
        RefreshTabBar();
        return;
    }
    StoreActiveDocumentState();
    m_activeIndex = index;
    ScriptDocument* document = m_documents[size_t(index)].get();

    if (m_editor) {
        m_editor->ClearSecondaryCursors();
        m_editor->HideCompletionPopup();
        m_editor->setDocument(document->Document());
        QTextCursor cursor(document->Document());
        const int end = std::max(0, document->Document()->characterCount() - 1);
        cursor.setPosition(std::clamp(document->CursorPosition(), 0, end));
        m_editor->setTextCursor(cursor);
        m_editor->verticalScrollBar()->setValue(document->ScrollPosition());
    }
    RefreshTabBar();
    UpdateWindowTitle();
    if (m_editor)
        m_editor->setFocus();
    ScheduleSessionSave();
}

void ScriptConsoleWindow::RemoveDocument(int index)
{
    // The editor may show it no longer: the caller shows another one first.
    m_documents.erase(m_documents.begin() + index);
    if (index < m_activeIndex)
        --m_activeIndex;
}

void ScriptConsoleWindow::CloseDocument(int index)
{
    if (index < 0 || index >= DocumentCount())
        return;
    if (!ConfirmSaveDocument(m_documents[size_t(index)].get()))
        return;
    const bool shown = index == m_activeIndex;
    if (shown)
        StoreActiveDocumentState();

    if (DocumentCount() == 1) {
        // The console always keeps a tab.
        CreateDocument();
        if (shown)
            ActivateDocument(1);
        RemoveDocument(index);
    } else {
        if (shown)
            ActivateDocument(index + 1 < DocumentCount() ? index + 1 : index - 1);
        RemoveDocument(index);
    }
    ScheduleSessionSave();
    RefreshTabBar();
    UpdateWindowTitle();
}

void ScriptConsoleWindow::OnCloseTabClicked()
{
    CloseDocument(m_activeIndex);
}

void ScriptConsoleWindow::OnTabMoved(int from, int to)
{
    const int count = DocumentCount();
    if (from < 0 || from >= count || to < 0 || to >= count || from == to)
        return;
    auto moved = std::move(m_documents[size_t(from)]);
    m_documents.erase(m_documents.begin() + from);
    m_documents.insert(m_documents.begin() + to, std::move(moved));

    if (m_activeIndex == from)
        m_activeIndex = to;
    else if (from < m_activeIndex && m_activeIndex <= to)
        --m_activeIndex;
    else if (to <= m_activeIndex && m_activeIndex < from)
        ++m_activeIndex;
    RefreshTabBar();
    ScheduleSessionSave();
}

void ScriptConsoleWindow::MoveDocument(int from, int to)
{
    if (m_tabBar)
        m_tabBar->MoveTab(from, to);
    else
        OnTabMoved(from, to);
}

void ScriptConsoleWindow::StoreActiveDocumentState()
{
    ScriptDocument* document = ActiveDocument();
    if (!document || !m_editor)
        return;
    document->SetCursorPosition(m_editor->textCursor().position());
    document->SetScrollPosition(m_editor->verticalScrollBar()->value());
}

void ScriptConsoleWindow::RefreshTabBar()
{
    if (!m_tabBar)
        return;
    QList<BoardTabInfo> tabs;
    tabs.reserve(DocumentCount());
    for (const auto& document : m_documents)
        tabs.append({document->DisplayTitle(), document->ToolTip(), document->IsDirty(), {}});
    m_tabBar->SetTabs(tabs, m_activeIndex);
}

void ScriptConsoleWindow::UpdateWindowTitle()
{
    // The tab shows whether the script is modified; the title does not.
    const ScriptDocument* document = ActiveDocument();
    setWindowTitle(document ? document->DisplayTitle() : tr("Script Console"));
}

bool ScriptConsoleWindow::ConfirmSaveDocument(ScriptDocument* document)
{
    if (!document || !document->IsDirty())
        return true;
    // Over its own window: asked while the program quits, the question opened behind the main window, which seemed not
    // to quit at all.
    hx::ui::BringWindowToFront(this);
    using hx::ui::widgets::MessageBoxDialog;
    const QMessageBox::StandardButton answer = MessageBoxDialog::Question(
        this, tr("Close Script"), tr("\"%1\" has unsaved changes. Save before closing?").arg(document->DisplayTitle()),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    switch (answer) {
    case QMessageBox::Save:
        return SaveDocument(document, false);
    case QMessageBox::Discard:
        return true;
    default:
        // Escape and closing the question keep the changes, as Cancel does: only an answer may throw them away.
        return false;
    }
}

bool ScriptConsoleWindow::AskBeforeClosing()
{
    ForgetCloseAnswers();
    // Each tab saved adds its script to the recent ones, which the close writes once.
    const ScriptingService::RecentScriptsWriteHold recentWrites(m_service);
    QList<QPointer<ScriptDocument>> discarded;
    for (const auto& owned : m_documents) {
        ScriptDocument* document = owned.get();
        if (!ConfirmSaveDocument(document))
            return false;
        if (document->IsDirty())
            discarded.append(document);
    }
    m_discardOnClose = discarded;
    m_closeAnswered = true;
    return true;
}

void ScriptConsoleWindow::ForgetCloseAnswers()
{
    m_closeAnswered = false;
    m_discardOnClose.clear();
}

void ScriptConsoleWindow::DiscardDocumentChanges(ScriptDocument* document)
{
    if (!document)
        return;
    if (!document->HasFilePath() || !document->LoadFromFile(document->FilePath()))
        document->SetContent(QString(), false);
    // The tab heard of the new text while the document still called itself modified, and a close that a later tab
    // cancels leaves it on show.
    RefreshTabBar();
}

ScriptDocument* ScriptConsoleWindow::ActiveDocument() const
{
    return DocumentAt(m_activeIndex);
}

ScriptDocument* ScriptConsoleWindow::DocumentAt(int index) const
{
    return index >= 0 && index < DocumentCount() ? m_documents[size_t(index)].get() : nullptr;
}

QString ScriptConsoleWindow::ActiveDocumentTitle() const
{
    const ScriptDocument* document = ActiveDocument();
    return document ? document->DisplayTitle() : QString();
}

bool ScriptConsoleWindow::IsActiveDocumentDirty() const
{
    const ScriptDocument* document = ActiveDocument();
    return document && document->IsDirty();
}

bool ScriptConsoleWindow::HasUnsavedDocuments() const
{
    return std::ranges::any_of(m_documents, [](const auto& document) { return document->IsDirty(); });
}

int ScriptConsoleWindow::IndexOfDocument(const ScriptDocument* document) const
{
    for (int index = 0; index < DocumentCount(); ++index) {
        if (m_documents[size_t(index)].get() == document)
            return index;
    }
    return -1;
}

} // namespace tessary::scripting
