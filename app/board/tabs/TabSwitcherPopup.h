#pragma once

#include "app/board/tabs/BoardTabInfo.h"

#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QWidget>

class QFrame;
class QLabel;
class QListWidget;
class QTimer;

namespace hx::ui::widgets {
class OverlayWidget;
}

/// The list of open boards that stays up while the modifiers of a shortcut are held; letting go picks the selected one.
class TabSwitcherPopup : public QWidget
{
    Q_OBJECT

public:
    explicit TabSwitcherPopup(QWidget* parent = nullptr);

    /// Whether `trigger` has modifiers and all of them are down.
    static bool AreModifiersHeld(const QKeySequence& trigger);

    /// Opens with the tab `step` places from `currentIndex` selected.
    void ShowPopup(const QList<BoardTabInfo>& tabs, int currentIndex, int step, const QKeySequence& trigger);
    bool IsOpen() const { return isVisible(); }
    /// Both wrap around.
    void CycleSelection(int step);
    void MoveSelection(int step);
    /// -1 when there is none.
    int SelectedIndex() const;
    void CommitSelection() { Finish(true); }
    void CancelSelection() { Finish(false); }
    Qt::KeyboardModifiers TriggerModifiers() const;

signals:
    void tabChosen(int index);
    /// Not emitted for a click outside the popup.
    void canceled();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Translate();
    void UpdateTheme();
    void PlaceOverParent();
    /// Shortens the names that the rows have no room for in their middle, so that the mark of unsaved changes at
    /// their end stays in view.
    void FitTitles(const QList<BoardTabInfo>& tabs);
    void SelectRow(int row);
    bool ReleasesTrigger(const QKeyEvent& event) const;
    void Finish(bool commit);

    QLabel* m_titleLabel;
    QFrame* m_separator;
    QListWidget* m_list;
    QTimer* m_modifierPoll;
    QPointer<hx::ui::widgets::OverlayWidget> m_overlay;
    QKeySequence m_triggerSequence;
    bool m_finishing = false;
};
