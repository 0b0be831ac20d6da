#pragma once

#include "app/board/tabs/BoardTabInfo.h"

#include <QList>
#include <QPoint>
#include <QWidget>

#include <utility>

class BoardTabButton;
class QMouseEvent;

namespace hx::ui::components {
class IconButton;
}

/// A row of tabs that share its width. It reports clicks and leaves switching and closing to its owner; only a drag
/// changes it directly. When the tabs would grow too narrow to read, it shows as many as fit, the active one among
/// them; the wheel scrolls through the rest, and a menu at the end lists them all.
class BoardTabBar : public QWidget
{
    Q_OBJECT

public:
    explicit BoardTabBar(QWidget* parent = nullptr);

    /// Also shows the strip when there are several tabs, and hides it otherwise.
    void SetTabs(const QList<BoardTabInfo>& tabs, int currentIndex);
    void SetActiveIndex(int index);
    void SetReorderable(bool reorderable);
    /// Emits tabMoved(). The active tab stays active.
    void MoveTab(int from, int to);

    int Count() const { return int(m_buttons.size()); }
    /// -1 when there is none.
    int CurrentIndex() const { return m_currentIndex; }
    /// In tab order; null for an index outside the strip.
    BoardTabButton* Button(int index) const { return m_buttons.value(index); }
    /// Shown while not every tab fits; its menu lists them all.
    hx::ui::components::IconButton* OverflowButton() const { return m_overflowButton; }

signals:
    void tabActivated(int index);
    void tabCloseRequested(int index);
    void tabMoved(int from, int to);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void AddButton();
    void OnThemeModified();
    void Relayout();
    int ButtonHeight() const;
    /// How many tabs fit side by side once they overflow, and how wide each is then.
    std::pair<int, int> OverflowRow() const;
    void ShowActiveTab();
    void OpenOverflowMenu();
    void Translate();
    void UpdateCloseToolTips();
    bool DragTo(const QMouseEvent& event);
    void EndDrag();
    int IndexNearest(const QPoint& globalPosition) const;

    QList<BoardTabButton*> m_buttons;
    int m_currentIndex = -1;
    bool m_reorderable = false;
    int m_dragIndex = -1;
    QPoint m_pressPos;
    bool m_dragging = false;
    bool m_suppressClick = false;
    /// The first tab shown while they overflow.
    int m_firstShown = 0;
    hx::ui::components::IconButton* m_overflowButton = nullptr;
};
