/*
 * Ties the board window to its AI image editor and keeps the AI menu entries in step with the
 * canvas selection. The editor pointer sits in the shared m_self state, and both the edit command
 * and the running check test it for null, so either may be called before CreateAiImageEditor. The
 * menu update doesn't touch the editor: it reads only the active board canvas and the registered
 * actions.
 */
#include "app/board/window/BoardWindow.h"

#include "app/ai/AiImageEditor.h"
#include "app/board/canvas/BoardCanvas.h"
#include "app/board/window/BoardWindowSelf.h"
#include "framework/input/InputManager.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"

#include <QAction>

AiImageEditor* BoardWindow::GetAiImageEditor() const
{
    return m_self->aiImageEditor;
}

void BoardWindow::CreateAiImageEditor()
{
    // AiApiBaseUrl() already prefers a non-empty preference to the configured address.
    m_self->aiImageEditor = new AiImageEditor(GetActiveBoardCanvas(), m_self->authManager, AiApiBaseUrl(), this);
}

void BoardWindow::OnAiEdit()
{
    if (m_self->aiImageEditor)
        m_self->aiImageEditor->StartEditingSelectedImages();
}

// True means the boards may be switched, also when there is no editor yet; on false the user has
// already been told why.
bool BoardWindow::ConfirmNoAiEditRunning()
{
    if (!m_self->aiImageEditor || !m_self->aiImageEditor->IsRunning())
        return true;
    hx::ui::widgets::MessageBoxDialog::Info(this, tr("AI"),
                                            tr("Wait for the current AI edit to finish before switching boards."));
    return false;
}

void BoardWindow::UpdateAiEditActionState()
{
    // The AI menu registers these entries; until it is made there is nothing to update, and making it runs this.
    if (!m_self->actionsMade)
        return;
    QAction* edit = GetInputManager()->GetAction(QStringLiteral("action_ai_edit"));
    QAction* tag = GetInputManager()->GetAction(QStringLiteral("action_ai_tag_selected"));
    QAction* caption = GetInputManager()->GetAction(QStringLiteral("action_ai_caption_selected"));
    const BoardCanvas* canvas = GetActiveBoardCanvas();
    // One missing action leaves all three as they were, so the entries never end up half updated.
    if (!edit || !tag || !caption || !canvas)
        return;
    const CanvasSelectionKinds kinds = canvas->GetSelectionKinds();
    edit->setEnabled(kinds.pictures);
    tag->setEnabled(kinds.pictures);
    // Captioning also takes web links: with only links selected, this entry is enabled while edit
    // and tag are disabled.
    caption->setEnabled(kinds.pictures || kinds.webLinks);
}
