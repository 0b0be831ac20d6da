#pragma once

#include "tests/support/Oracle.h"

#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class BoardWindow;
class QAction;
class QWidget;

namespace test {

/// The widgets that show now: the visible widgets inside `window` and the other visible windows of the program.
QSet<QWidget*> ShownWidgets(const QWidget& window);
/// The outermost of the widgets shown in `after` and not in `before`, less those that follow the selection or the
/// board's content rather than a key (the properties panel, the playback bar, the empty board's hint), tool tips, and
/// those that are no panel (`NoPanelReason`).
QList<QWidget*> NewlyShown(const QSet<QWidget*>& before, const QSet<QWidget*>& after);
/// Why a widget that showed after a key is no panel that the key opened (a scroll area's bar, a tab bar, a button, a
/// board's view); null when it may be one.
const char* NoPanelReason(const QWidget* widget);
/// "SearchBar" or "SettingsEditor (window)", for a finding.
QString DescribeWidgets(const QList<QWidget*>& widgets);

/// Whether the focus widget has a use of its own for the key, so that it is the panel's and not the board's: a text
/// field's plain and editing keys, a list's plain keys.
bool UsedByFocus(const QWidget* focus, const QKeySequence& key);

/// "action_find (Ctrl+F)": the action of the registry that the key triggers, and the key; the key alone when none.
QString KeyName(const QKeySequence& key);

/// A finding of `PanelKeys` for one action that is behaviour by design, with its reason.
struct PanelKeyRow {
    QString action;
    QString finding;
    const char* reason = "";

    bool Covers(const Finding& found) const;
};
/// Every finding of `PanelKeys` that is by design.
const QList<PanelKeyRow>& PanelKeysByDesign();

/// Checks `PanelKeys` for the actions of the registry: presses an action's shortcut as a user does, on the widget
/// that has the keyboard focus, and when that showed a panel, a popup or a tool window, checks that typing into the
/// panel's own text field runs no action of the board, that other shortcuts reach the board while the panel is open
/// (their action runs), and that the same key closes the panel again.
///
///     test::PanelKeyCheck check(window);
///     for (QAction* action : hx::input::InputManager::Get()->GetActions())
///         findings << check.Check(action);
///
/// A key that opens a modal dialog is not checked: the dialog holds the keyboard until it is answered, and the check
/// closes it as a user who changed their mind would.
class PanelKeyCheck
{
public:
    explicit PanelKeyCheck(BoardWindow& window);
    ~PanelKeyCheck();

    /// What one check saw.
    struct Seen {
        /// The widgets that the key showed; empty when it showed none.
        QList<QWidget*> panel;
        /// Whether a modal dialog opened while the key was pressed.
        bool modal = false;
    };

    /// Presses the action's first shortcut on the focus widget and checks the panel it shows, if any. The panel is
    /// closed at the end and the board's undo index is put back.
    QList<Finding> Check(QAction* action, Seen* seen = nullptr);

    /// Only the first half of Check, for a walk that has pressed a key already: whether the same key pressed again on
    /// the focus widget closes what the first press showed. Leaves it closed.
    QList<Finding> ClosesAgain(const QKeySequence& key, const QList<QWidget*>& panel, const QString& description);

    /// Called with the panel once it has opened, before anything is checked; for a test that plants a fault.
    std::function<void(const QList<QWidget*>& panel)> onOpened;

private:
    void Press(const QKeySequence& key);
    bool StillShown(const QList<QPointer<QWidget>>& panel) const;
    void Settle();

    BoardWindow& m_window;
    QTimer m_modalCloser;
    int m_modals = 0;
};

/// The half of `PanelKeys` that looks only at the keys a driver presses anyway, so that a random walk goes on as it
/// would: a key whose action showed a panel, pressed again while that panel is open, closes it; typing into a field of
/// an open panel runs no action of the board; a key of the board with Ctrl or Alt, pressed in a panel's field that
/// has no use for it, reaches the board. A key that runs no action of the registry (Escape, Return, the keys that the
/// board's states read) opens no panel of its own: what shows after it follows the state it ended or began. Findings
/// by design (`PanelKeysByDesign()`) are left out.
///
///     watch.Before(key);
///     QTest::keyClick(QApplication::focusWidget(), key);
///     findings << watch.After();
class PanelKeyWatch
{
public:
    explicit PanelKeyWatch(BoardWindow& window);
    ~PanelKeyWatch();

    /// Just before the key is pressed.
    void Before(const QKeySequence& key);
    /// Once the key was pressed: waits for panels to stop sliding, then checks.
    QList<Finding> After();

private:
    struct Self;
    std::unique_ptr<Self> m_self;
};

} // namespace test
