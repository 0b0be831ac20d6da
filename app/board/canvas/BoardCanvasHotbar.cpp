#include "app/board/canvas/BoardCanvas.h"
#include "framework/ui/icons/Icons.h"

#include "app/board/canvas/BoardCanvasSelf.h"
#include "app/board/canvas/HotbarPalette.h"
#include "app/canvas/toolbars/CanvasFloatingToolbar.h"
#include "app/identifiers/Actions.h"
#include "framework/Application.h"
#include "framework/input/HotbarConfig.h"
#include "framework/input/InputManager.h"
#include "framework/input/hotbar/HotbarEditor.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/components/containers/Separator.h"
#include "framework/ui/windows/BaseWindow.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

void BoardCanvas::ConfigureTopBar()
{
    using hx::ui::widgets::HotbarConfig;
    CanvasFloatingToolbar* toolbar = GetTopToolbar();
    QList<QAction*> entries;
    for (int slot = 0; slot < HotbarConfig::kSlotCount; ++slot) {
        const QString id = HotbarConfig::Get()->GetActionNameForSlot(slot);
        if (QAction* action = id.isEmpty() ? nullptr : hx::input::InputManager::Get()->GetAction(id)) {
            action->setProperty(CanvasFloatingToolbar::kHotbarSlotProperty, slot);
            entries.append(action);
        }
    }
    if (!entries.isEmpty())
        entries.append(hx::ui::CreateSeparatorAction(toolbar));

    auto* customize =
        new QAction(hx::ui::IconFromFile(":/resources/icons/settings.svg"), tr("Customize hotbar"), toolbar);
    customize->setToolTip(customize->text());
    connect(customize, &QAction::triggered, this, &BoardCanvas::OpenHotbarEditor);
    entries.append(customize);

    toolbar->UpdateFromActions(entries);
    UpdateTopToolbarVisibility(/*animate=*/false);
    m_self->topBarDue = false;
}

void BoardCanvas::FollowHotbarAction(const QString& id)
{
    // A bar not built yet takes the actions as they are when it is. A plug-in's action is made after the board's bar,
    // once the plug-ins load, and made anew at every reload, which drops the old one: without a rebuild its slot stays
    // out of the bar, or keeps a dead button. A reload makes and drops many, and the bar is rebuilt once after it.
    using hx::ui::widgets::HotbarConfig;
    if (id.isEmpty() || m_self->topBarDue || GetTopToolbar()->actions().isEmpty())
        return;
    bool named = false;
    for (int slot = 0; slot < HotbarConfig::kSlotCount && !named; ++slot)
        named = HotbarConfig::Get()->GetActionNameForSlot(slot) == id;
    if (!named)
        return;
    m_self->topBarDue = true;
    QTimer::singleShot(0, this, [this] {
        if (m_self->topBarDue)
            ConfigureTopBar();
    });
}

void BoardCanvas::OpenHotbarEditor()
{
    if (!m_self->hotbarEditor) {
        QWidget* mainWindow = hx::Application::Get() ? hx::Application::Get()->GetMainWindow() : nullptr;
        // Without a main window the board's own window holds it, so that it goes with the board, not with the program.
        if (!mainWindow)
            mainWindow = window();
        auto* editor = new hx::ui::widgets::HotbarEditor(mainWindow);
        editor->SetPaletteProvider(hotbarpalette::BuildHotbarPalette);
        editor->SetMenuFilters(hotbarpalette::BuildHotbarMenuFilters);
        editor->SetActionResolver(hotbarpalette::ResolveHotbarAction);
        if (auto* window = qobject_cast<BaseWindow*>(mainWindow))
            connect(window, &BaseWindow::AlwaysOnTopChanged, this, &BoardCanvas::SyncHotbarEditorAlwaysOnTop);
        // A frameless tool window is not placed by the window manager; later the panel keeps where the user put it.
        if (mainWindow)
            editor->move(mainWindow->geometry().center() - editor->rect().center());
        m_self->hotbarEditor = editor;
    }
    SyncHotbarEditorAlwaysOnTop();
    m_self->hotbarEditor->Open();
    hx::ui::BringWindowToFront(m_self->hotbarEditor);
    m_self->hotbarEditor->setFocus();
}

void BoardCanvas::SyncHotbarEditorAlwaysOnTop()
{
    if (m_self->hotbarEditor)
        hotbarpalette::FollowStayOnTop(*m_self->hotbarEditor, m_self->hotbarEditor->parentWidget());
}
