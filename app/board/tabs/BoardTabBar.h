#pragma once

#include "app/board/tabs/BoardTabInfo.h"

#include <QList>
#include <QPoint>
#include <QWidget>

class BoardTabButton;
class QMouseEvent;

/// A row of tabs that share its width. It reports clicks and leaves switching and closing to its owner; only a drag
/// changes it directly.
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

signals:
    void tabActivated(int index);
    void tabCloseRequested(int index);
    void tabMoved(int from, int to);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void AddButton();
    void OnThemeModified();
    void Relayout();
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
};
