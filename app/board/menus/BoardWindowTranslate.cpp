#include "app/board/window/BoardWindow.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/board/window/ActionRow.h"
#include "app/board/window/BoardWindowSelf.h"
#include "app/scripting/ScriptingService.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

void BoardWindow::Translate()
{
    for (const menus::WindowMenu& entry : std::as_const(m_self->windowMenus)) {
        if (entry.menu)
            entry.menu->setTitle(tr(entry.title));
    }
    for (const menus::WindowAction& entry : std::as_const(m_self->windowActions)) {
        QAction* action = entry.action;
        if (!action)
            continue;
        // The texts the entry was made with, so that a language change shows what the menus were built to show.
        action->setText(tr(entry.title));
        if (entry.tip)
            action->setToolTip(tr(entry.tip));
    }
    if (m_self->shiftHintLabel)
        m_self->shiftHintLabel->setText(ShiftHintText());
    // The sign-in entry's texts follow the sign-in state.
    UpdateAuthActionState();

    for (BoardCanvas* canvas : GetCanvases())
        canvas->Translate();
    // The tab strip follows the language change by itself.
    if (tessary::scripting::ScriptingService* scripting = tessary::scripting::ScriptingService::Registered())
        scripting->Translate();
    RebuildTabBar();
    UpdateWindowTitle();
}
