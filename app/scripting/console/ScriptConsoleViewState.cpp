// What the console remembers of its view (zoom, white space, wrapping), and what it sets anew in every window (the
// panes, the splitters and the room under a custom title bar).

#include "app/scripting/console/ScriptConsoleWindow.h"

#include "app/scripting/console/ScriptDocument.h"
#include "framework/codeeditor/CodeEditor.h"
#include "framework/settings/SettingsFile.h"
#include "framework/ui/windows/WindowTitleBar.h"

#include <QAction>
#include <QSettings>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTextDocument>
#include <QVBoxLayout>

namespace tessary::scripting {
namespace {

// The group and the keys name what is already stored on users' machines; under another name the
// remembered values would not be found and the defaults would return.
const QString kViewStateGroup = QStringLiteral("script_console_editor");
const QString kZoomKey = QStringLiteral("zoom_point_size");
const QString kWhitespaceKey = QStringLiteral("show_whitespace");
const QString kWrapKey = QStringLiteral("wrap_output");
// Equal to the upper limit of SetZoomPointSize. The lower limit for a stored size is 0 and not 6,
// because 0 means that no size was chosen.
constexpr int kMaxStoredZoom = 48;

} // namespace

// Fills the members only and touches no widget. It has to run before ApplyEditorViewState, which
// hands them on.
void ScriptConsoleWindow::LoadEditorViewState()
{
    QSettings settings;
    settings.beginGroup(kViewStateGroup);
    // A missing or non-numeric entry gives 0, as does a negative one; 200 becomes 48.
    m_zoomPointSize = std::clamp(settings.value(kZoomKey, 0).toInt(), 0, kMaxStoredZoom);
    m_showWhitespace = settings.value(kWhitespaceKey, false).toBool();
    m_wrapOutput = settings.value(kWrapKey, true).toBool();
    settings.endGroup();
}

void ScriptConsoleWindow::ApplyEditorViewState()
{
    if (!m_editor)
        return;
    // The editor's own size is taken, and not written: starting the window leaves the store as it is.
    if (m_zoomPointSize < 1)
        m_zoomPointSize = m_editor->GetZoomPointSize();
    else
        m_editor->SetZoomPointSize(m_zoomPointSize);

    // The view is set first and the menu's check mark follows without a signal, so applying the
    // state does not run the action's handler.
    m_editor->SetWhitespaceVisible(m_showWhitespace);
    SyncChecked(m_showWhitespaceAction, m_showWhitespace);
    if (m_outputView)
        m_outputView->SetWordWrapEnabled(m_wrapOutput);
    SyncChecked(m_wrapTextAction, m_wrapOutput);
}

// Writes all three values from the members, whichever of them changed. A setter therefore updates
// its member before it calls this.
void ScriptConsoleWindow::SaveEditorViewState()
{
    hx::ui::ChangeSettings([this](QSettings& settings) {
        settings.beginGroup(kViewStateGroup);
        settings.setValue(kZoomKey, m_zoomPointSize);
        settings.setValue(kWhitespaceKey, m_showWhitespace);
        settings.setValue(kWrapKey, m_wrapOutput);
        settings.endGroup();
    });
}

void ScriptConsoleWindow::SyncChecked(QAction* action, bool checked)
{
    // Also lets callers pass an action that has not been created.
    if (!action || action->isChecked() == checked)
        return;
    // setChecked would otherwise emit toggled and reach the handler. The blocker ends with this
    // function, so later clicks work as usual.
    const QSignalBlocker blocker(action);
    action->setChecked(checked);
}

void ScriptConsoleWindow::ApplyZoomToDocument(ScriptDocument* document, int pointSize) const
{
    // Works on a copy of the font, so the family and style stay and only the size changes.
    QFont font = document->Document()->defaultFont();
    font.setPointSize(pointSize);
    document->Document()->setDefaultFont(font);
}

// Answers a zoom made in the editor itself, so the editor is not told again; the other tabs and
// the store are.
void ScriptConsoleWindow::OnEditorZoomChanged(int pointSize)
{
    m_zoomPointSize = pointSize;
    // Every tab keeps the size when it is shown.
    for (const auto& document : m_documents)
        ApplyZoomToDocument(document.get(), pointSize);
    SaveEditorViewState();
}

// Asks the editor and not the member, so it tells what is shown; 0 means that there is no editor.
int ScriptConsoleWindow::GetZoomPointSize() const
{
    return m_editor ? m_editor->GetZoomPointSize() : 0;
}

void ScriptConsoleWindow::SetZoomPointSize(int pointSize)
{
    // A request for 3 becomes 6, and one for 100 becomes 48. The editor, the tabs and the store
    // all get the clamped value.
    m_zoomPointSize = std::clamp(pointSize, kMinZoomPointSize, kMaxZoomPointSize);
    if (m_editor)
        m_editor->SetZoomPointSize(m_zoomPointSize);
    for (const auto& document : m_documents)
        ApplyZoomToDocument(document.get(), m_zoomPointSize);
    SaveEditorViewState();
}

void ScriptConsoleWindow::SetWhitespaceVisible(bool visible)
{
    m_showWhitespace = visible;
    if (m_editor)
        m_editor->SetWhitespaceVisible(visible);
    SyncChecked(m_showWhitespaceAction, visible);
    SaveEditorViewState();
}

void ScriptConsoleWindow::SetOutputWordWrapEnabled(bool enabled)
{
    m_wrapOutput = enabled;
    if (m_outputView)
        m_outputView->SetWordWrapEnabled(enabled);
    SyncChecked(m_wrapTextAction, enabled);
    SaveEditorViewState();
}

// Only for this window: nothing is written to the settings.
void ScriptConsoleWindow::SetOutputVisible(bool visible)
{
    if (m_outputPane) {
        m_outputPane->setVisible(visible);
        // The splitter gives a pane back the size it had, which is none for a pane dragged shut.
        if (visible && m_editorSplitter) {
            // Makes the splitter take the pane into its layout now; IsOutputCollapsed reads the
            // sizes right after.
            m_editorSplitter->refresh();
            if (IsOutputCollapsed()) {
                const int height = m_editorSplitter->height();
                // Three quarters for the editor and one for the output: a height of 800 gives 600
                // and 200.
                m_editorSplitter->setSizes({height * 3 / 4, height / 4});
            }
        }
    }
    SyncChecked(m_outputAction, visible);
}

bool ScriptConsoleWindow::IsOutputVisible() const
{
    // isHidden tells only whether the pane itself was hidden, so the answer stays true while the
    // whole console is not on screen.
    return m_outputPane && !m_outputPane->isHidden() && !IsOutputCollapsed();
}

bool ScriptConsoleWindow::IsOutputCollapsed() const
{
    // Before the splitter is laid out every pane has the size 0.
    return m_editorSplitter && m_outputPane && !m_outputPane->isHidden() && m_editorSplitter->isVisible() &&
           m_editorSplitter->height() > 0 && m_editorSplitter->sizes().value(1) == 0;
}

// Hides the whole pane, label included. No sizes are set, since the content splitter does not let
// its panes collapse.
void ScriptConsoleWindow::SetQuickHelpVisible(bool visible)
{
    if (m_quickHelpPane)
        m_quickHelpPane->setVisible(visible);
    SyncChecked(m_quickHelpAction, visible);
}

bool ScriptConsoleWindow::IsQuickHelpVisible() const
{
    return m_quickHelpPane && !m_quickHelpPane->isHidden();
}

// Does nothing for a splitter without a size, so it can be called before the first layout. A
// height of 800 gives 600 and 200, a width of 1000 gives 750 and 250.
void ScriptConsoleWindow::InitializeSplitterSizes()
{
    if (m_editorSplitter && m_editorSplitter->height() > 0) {
        const int height = m_editorSplitter->height();
        m_editorSplitter->setSizes({height * 3 / 4, height / 4});
    }
    if (m_contentSplitter && m_contentSplitter->width() > 0) {
        const int width = m_contentSplitter->width();
        m_contentSplitter->setSizes({width * 3 / 4, width / 4});
    }
}

// Runs when the content is built, at each show and when the title bar's offset changes. It
// computes the margin afresh each time, so repeated calls do not add up.
void ScriptConsoleWindow::UpdateContentMargins()
{
    if (!m_rootLayout)
        return;
    int top = kContentMarginPx;
    const hx::ui::components::WindowTitleBar* titleBar = TitleBar();
    // With custom chrome the title bar lies over the content: a bar 32 pixels high makes the top
    // margin 12 + 32 = 44. Otherwise it stays 12.
    if (HasCustomChrome() && titleBar)
        top += titleBar->height();
    m_rootLayout->setContentsMargins(kContentMarginPx, top, kContentMarginPx, kContentMarginPx);
}

} // namespace tessary::scripting
