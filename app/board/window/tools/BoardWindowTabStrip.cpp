/*
 * Shows the open boards as a strip of tabs and in a popup that steps through them, both filled
 * from TabInfos(). The popup's choice, or a step taken without it, ends in OnTabSwitcherChosen().
 * Positions in either are indexes into the window's tab list, so its order must be kept.
 */
#include "app/board/window/BoardWindow.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/board/tabs/BoardTabBar.h"
#include "app/board/tabs/BoardTabInfo.h"
#include "app/board/tabs/TabSwitcherPopup.h"
#include "app/board/window/BoardWindowSelf.h"
#include "app/board/window/tabs/BoardTab.h"

#include <QKeySequence>

namespace {

constexpr QSize kThumbnailSizePx(64, 64);

} // namespace

void BoardWindow::CreateTabStrip()
{
    auto* strip = m_self->tabBar = new BoardTabBar(m_self->centralContainer);
    strip->SetReorderable(true);
    // Stays hidden until UpdateTabBarVisibility() finds at least two boards open.
    strip->hide();
    strip->raise();
    connect(strip, &BoardTabBar::tabActivated, this, &BoardWindow::OnTabActivated);
    connect(strip, &BoardTabBar::tabCloseRequested, this, &BoardWindow::OnTabCloseRequested);
    connect(strip, &BoardTabBar::tabMoved, this, &BoardWindow::OnTabMoved);
}

TabSwitcherPopup* BoardWindow::EnsureTabSwitcher()
{
    if (!m_self->tabSwitcher) {
        m_self->tabSwitcher = new TabSwitcherPopup(this);
        connect(m_self->tabSwitcher, &TabSwitcherPopup::tabChosen, this, &BoardWindow::OnTabSwitcherChosen);
    }
    return m_self->tabSwitcher;
}

QList<BoardTabInfo> BoardWindow::TabInfos(bool withThumbnails) const
{
    QList<BoardTabInfo> infos;
    for (BoardTab* tab : std::as_const(m_self->tabs))
        infos.append({tab->Title(), tab->ToolTip(), tab->IsModified(), withThumbnails ? TabThumbnail(tab) : QPixmap()});
    return infos;
}

QPixmap BoardWindow::TabThumbnail(BoardTab* tab) const
{
    if (!tab)
        return {};
    // The flag is set before the project is checked, so a tab that yields no picture is not tried
    // again until AssignProject() clears it.
    if (!std::exchange(tab->thumbnailLoaded, true) && tab->project.IsValid()) {
        if (const QPixmap thumbnail = tab->project.GetThumbnail(); !thumbnail.isNull())
            tab->thumbnail = thumbnail.scaled(kThumbnailSizePx, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return tab->thumbnail;
}

void BoardWindow::ShowTabSwitcher(int step, const QKeySequence& shortcut)
{
    const int count = GetOpenTabCount();
    // Also keeps the modulo below from dividing by zero. There, adding count lifts a negative
    // remainder into range: from tab 0 of 3, a step of -1 gives -1, then 2.
    if (count <= 1)
        return;
    if (m_self->tabSwitcher && m_self->tabSwitcher->IsOpen()) {
        m_self->tabSwitcher->CycleSelection(step);
        return;
    }

    if (TabSwitcherPopup::AreModifiersHeld(shortcut)) {
        EnsureTabSwitcher()->ShowPopup(TabInfos(/*withThumbnails=*/true), m_self->activeTabIndex, step, shortcut);
        return;
    }
    // From the menu, or a shortcut without modifiers: nothing is held that could end a popup.
    OnTabSwitcherChosen(((m_self->activeTabIndex + step) % count + count) % count);
}

void BoardWindow::OnTabSwitcherChosen(int index)
{
    // Fails for an index outside the list or when ConfirmNoAiEditRunning() refuses; page and focus
    // then stay put.
    if (!ActivateTab(index))
        return;
    if (BoardTab* tab = ActiveTab()) {
        ShowTabContent(tab);
        tab->canvas->setFocus();
    }
}
