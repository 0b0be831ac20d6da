#include "tests/support/PanelKeys.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/board/window/BoardWindow.h"
#include "app/identifiers/Actions.h"
#include "framework/input/InputManager.h"
#include "tests/support/Settling.h"

#include <QAbstractAnimation>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGraphicsView>
#include <QHash>
#include <QKeySequenceEdit>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QUndoStack>

#include <algorithm>
#include <utility>

namespace test {

namespace {

/// Widgets whose showing follows the selection or the board's content, whatever key brought the change.
const QStringList kFollowers = {"PropertiesWidget", "PlaybackControlsPanel", "EmptyBoardWidget"};

bool Follows(const QWidget* widget)
{
    return kFollowers.contains(QLatin1String(widget->metaObject()->className())) || widget->windowType() == Qt::ToolTip;
}

/// What shows after a key without being a panel that the key opened, each with its reason.
const struct {
    bool (*is)(const QWidget*);
    const char* reason;
} kNoPanels[] = {
    {[](const QWidget* widget) {
         return widget->objectName().startsWith(u"qt_scrollarea_") || qobject_cast<const QScrollBar*>(widget);
     },
     "a scroll area shows its bar when its content outgrows it, whatever changed the content"},
    {[](const QWidget* widget) { return qobject_cast<const QTabBar*>(widget) || widget->inherits("BoardTabBar"); },
     "the tab bar shows while two boards or more are open"},
    {[](const QWidget* widget) { return qobject_cast<const QAbstractButton*>(widget) != nullptr; },
     "a button comes and goes with what it acts on (the frameless window's way back, a toolbar's tools)"},
    {[](const QWidget* widget) { return qobject_cast<const QGraphicsView*>(widget) != nullptr; },
     "a switch of tabs shows another board's view"},
};

/// A field that takes what is typed.
bool TakesText(const QWidget* widget)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(widget))
        return !line->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(widget))
        return !text->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget))
        return !plain->isReadOnly();
    return qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QKeySequenceEdit*>(widget);
}

QString TextOf(const QWidget* widget)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(widget))
        return line->text();
    if (const auto* text = qobject_cast<const QTextEdit*>(widget))
        return text->toPlainText();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget))
        return plain->toPlainText();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(widget))
        return spin->text();
    if (const auto* sequence = qobject_cast<const QKeySequenceEdit*>(widget))
        return sequence->keySequence().toString();
    return {};
}

/// Whether the focus widget has a use of its own for the key: a text field takes plain keys and its editing keys, a
/// list its plain keys. Such a key is the panel's, not the board's.
} // namespace

bool UsedByFocus(const QWidget* focus, const QKeySequence& key)
{
    if (!focus || key.isEmpty())
        return false;
    const Qt::KeyboardModifiers modifiers = key[0].keyboardModifiers() & ~Qt::KeypadModifier;
    const bool plain = (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier;
    if (TakesText(focus)) {
        // Its editing keys, and its moves by word and to either end, Ctrl+Left among them (the board's "Go to start").
        for (const auto standard :
             {QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste,
              QKeySequence::SelectAll, QKeySequence::MoveToNextWord, QKeySequence::MoveToPreviousWord,
              QKeySequence::SelectNextWord, QKeySequence::SelectPreviousWord, QKeySequence::MoveToStartOfDocument,
              QKeySequence::MoveToEndOfDocument, QKeySequence::SelectStartOfDocument, QKeySequence::SelectEndOfDocument,
              QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord})
            if (QKeySequence::keyBindings(standard).contains(key))
                return true;
        return plain;
    }
    return plain && qobject_cast<const QAbstractItemView*>(focus);
}

const char* NoPanelReason(const QWidget* widget)
{
    for (const auto& row : kNoPanels) {
        if (row.is(widget))
            return row.reason;
    }
    return nullptr;
}

QString KeyName(const QKeySequence& key)
{
    for (QAction* action : hx::input::InputManager::Get()->GetActions()) {
        if (action->shortcuts().contains(key))
            return action->objectName() + " (" + key.toString() + ')';
    }
    return key.toString();
}

bool PanelKeyRow::Covers(const Finding& found) const
{
    return found.invariant == Invariant::PanelKeys && found.what.startsWith(action + " (") &&
           found.what.contains(finding);
}

const QList<PanelKeyRow>& PanelKeysByDesign()
{
    using namespace actions;
    static const QList<PanelKeyRow> rows{
        {ACTION_FIND, "pressed again",
         "Find runs only while the board is idle and does nothing in the search state; the search ends with Escape "
         "or Return, which the search state reads"},
        {ACTION_CROP, "pressed again",
         "Crop is an entry of the idle state only; the crop ends with Return or Escape, or a click beside the item"},
        {ACTION_START_PAINT, "pressed again",
         "drawing is entered from the idle state only, and ends with Escape or the toolbar's Done"},
        {ACTION_TOGGLE_CANVAS_TOP_BAR, "in the frameless window it showed nothing",
         "the frameless window shows no top bar unless the preference to keep it there is on"},
        {ACTION_PREFERENCES, "pressed again",
         "Preferences shows, raises and activates the settings window; it closes as a window does"},
        {ACTION_PREFERENCES, "did not reach the board",
         "a tool window keeps the board's keys: a key pressed in it leaves the board behind alone "
         "(ToolWindowKeys.KeysPressedInAToolWindowLeaveTheBoardAlone)"},
        {ACTION_EDIT_ANNOTATION, "pressed again",
         "the annotation editor is a window of its own, with shortcuts of its own"},
        {ACTION_EDIT_ANNOTATION, "did not reach the board",
         "the annotation editor is a window of its own, with shortcuts of its own"},
        {ACTION_GO_TO_HOME, "did not reach the board",
         "the projects page takes the board's place in the window: no board shows to take keys until one is opened"},
        {ACTION_TOGGLE_ALWAYS_ON_TOP, "pressed again",
         "Always On Top makes the window anew, and hides its tool windows (the settings editor among them) and shows "
         "them again once the new window is exposed, when their contents show again, even those they had not yet "
         "shown: they belong to a window opened before the key, which the key neither opens nor closes"},
        {ACTION_GO_TO_HOME, "pressed again",
         "Go to home is a place to go, not a panel: it closes the board and shows the projects page, where pressed "
         "again it stays"},
        {ACTION_SCRIPT_CONSOLE, "pressed again",
         "the script console is a window of its own, with shortcuts of its own"},
        {ACTION_SCRIPT_CONSOLE, "did not reach the board",
         "the script console is a window of its own, with shortcuts of its own"},
    };
    return rows;
}

namespace {

bool Inside(const QWidget* widget, const QList<QWidget*>& panel)
{
    return std::any_of(panel.begin(), panel.end(),
                       [&](const QWidget* part) { return widget && (widget == part || part->isAncestorOf(widget)); });
}

/// The action ids that ran while it lives.
class Ran
{
public:
    Ran()
    {
        for (QAction* action : hx::input::InputManager::Get()->GetActions())
            m_connections << QObject::connect(action, &QAction::triggered,
                                              [this, action] { m_ids << action->objectName(); });
    }
    ~Ran()
    {
        for (const auto& connection : std::as_const(m_connections))
            QObject::disconnect(connection);
    }
    const QStringList& Ids() const { return m_ids; }
    void Clear() { m_ids.clear(); }

private:
    QList<QMetaObject::Connection> m_connections;
    QStringList m_ids;
};

/// Until the panels have stopped sliding in or out and the focus stays where it is.
void SettlePanels(const QWidget& window)
{
    (void)WaitUntil([&window] {
        const auto animations = window.findChildren<QAbstractAnimation*>();
        return std::none_of(animations.begin(), animations.end(), [](const QAbstractAnimation* animation) {
            return animation->state() == QAbstractAnimation::Running && animation->loopCount() != -1;
        });
    });
    test::Settle([] { return std::tuple(QApplication::focusWidget(), QApplication::activeWindow()); });
}

/// What is typed into a field: a key with text of its own, or Backspace.
bool Typed(const QKeySequence& key)
{
    const QKeyCombination combination = key[0];
    if ((combination.keyboardModifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::NoModifier)
        return false;
    const Qt::Key code = combination.key();
    return (code >= Qt::Key_Space && code <= Qt::Key_AsciiTilde) || code == Qt::Key_Backspace;
}

/// The window that a widget's shortcuts act in: a menu is a window of its own, and belongs to the one it opens from.
bool ActsIn(const QObject* object, const QWidget* window, int depth = 0)
{
    const auto* widget = qobject_cast<const QWidget*>(object);
    if (!widget || depth > 8)
        return false;
    if (const auto* menu = qobject_cast<const QMenu*>(widget)) {
        const auto holders = menu->menuAction()->associatedObjects();
        return std::any_of(holders.begin(), holders.end(),
                           [&](const QObject* holder) { return ActsIn(holder, window, depth + 1); });
    }
    return widget->window() == window;
}

/// Whether a shortcut of the action can run on a key pressed in `focus`: one of another window's (the annotation
/// editor's, which stays registered while closed for its next opening) is no key of this window's.
bool Reaches(const QAction* action, const QWidget* focus)
{
    if (!focus || action->shortcutContext() == Qt::ApplicationShortcut)
        return true;
    const auto holders = action->associatedObjects();
    return std::any_of(holders.begin(), holders.end(),
                       [&](const QObject* holder) { return ActsIn(holder, focus->window()); });
}

bool ByDesign(const Finding& finding)
{
    const auto& rows = PanelKeysByDesign();
    return std::any_of(rows.begin(), rows.end(), [&](const PanelKeyRow& row) { return row.Covers(finding); });
}

} // namespace

QSet<QWidget*> ShownWidgets(const QWidget& window)
{
    QSet<QWidget*> shown;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // A panel that slides away stays visible outside its parent.
        const QWidget* parent = widget->parentWidget();
        if (widget->isVisible() && (widget->isWindow() || !parent || parent->rect().intersects(widget->geometry())))
            shown.insert(widget);
    }
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget != &window)
            shown.insert(widget);
    }
    return shown;
}

QList<QWidget*> NewlyShown(const QSet<QWidget*>& before, const QSet<QWidget*>& after)
{
    const QSet<QWidget*> added = after - before;
    QList<QWidget*> outermost;
    for (QWidget* widget : added) {
        bool inner = false;
        for (const QWidget* parent = widget->parentWidget(); parent && !inner; parent = parent->parentWidget())
            inner = added.contains(const_cast<QWidget*>(parent)) || Follows(parent);
        if (!inner && !Follows(widget) && !NoPanelReason(widget))
            outermost << widget;
    }
    std::sort(outermost.begin(), outermost.end(), [](const QWidget* a, const QWidget* b) {
        return QString(a->metaObject()->className()) < QString(b->metaObject()->className());
    });
    return outermost;
}

QString DescribeWidgets(const QList<QWidget*>& widgets)
{
    QStringList names;
    for (const QWidget* widget : widgets) {
        QString name = QString(widget->metaObject()->className()).section("::", -1);
        if (!widget->objectName().isEmpty())
            name += " \"" + widget->objectName() + '"';
        if (widget->isWindow())
            name += " (window)";
        names << name;
    }
    return names.join(", ");
}

PanelKeyCheck::PanelKeyCheck(BoardWindow& window)
    : m_window(window)
{
    // A modal dialog runs an event loop of its own inside the key press; it is closed there, and counted.
    m_modalCloser.callOnTimeout([this] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        ++m_modals;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    });
    m_modalCloser.start(10);
}

PanelKeyCheck::~PanelKeyCheck() = default;

void PanelKeyCheck::Settle()
{
    SettlePanels(m_window);
}

void PanelKeyCheck::Press(const QKeySequence& key)
{
    QWidget* target = QApplication::focusWidget();
    if (!target && m_window.GetActiveBoardCanvas())
        target = m_window.GetActiveBoardCanvas()->viewport();
    QTest::keySequence(target ? target : &m_window, key);
    Settle();
}

bool PanelKeyCheck::StillShown(const QList<QPointer<QWidget>>& panel) const
{
    return std::any_of(panel.begin(), panel.end(),
                       [](const QPointer<QWidget>& part) { return part && part->isVisible(); });
}

QList<Finding> PanelKeyCheck::ClosesAgain(const QKeySequence& key, const QList<QWidget*>& panel,
                                          const QString& description)
{
    const QList<QPointer<QWidget>> parts(panel.begin(), panel.end());
    Press(key);
    if (!StillShown(parts))
        return {};
    return {{Invariant::PanelKeys, description + ": pressed again, it left " + DescribeWidgets(panel) + " open"}};
}

QList<Finding> PanelKeyCheck::Check(QAction* action, Seen* seen)
{
    using namespace actions;
    QList<Finding> findings;
    if (action->shortcuts().isEmpty() || !action->isEnabled())
        return findings;
    const QKeySequence key = action->shortcuts().first();
    const QString name = action->objectName() + " (" + key.toString() + ')';
    BoardCanvas* canvas = m_window.GetActiveBoardCanvas();
    const int undoIndex = canvas ? canvas->GetUndoStack()->index() : 0;

    // Keys go to the board's window, as after a click on it.
    m_window.activateWindow();
    (void)WaitUntil([this] { return QApplication::activeWindow() == &m_window; }, 2000);
    Settle();
    const int modals = m_modals;
    QSet<QWidget*> before = ShownWidgets(m_window);
    const QSet<QWidget*> atStart = before;
    const Qt::WindowFlags flags = m_window.windowFlags();
    QList<QPointer<QWidget>> parts;
    bool keyCloses = false;
    bool hidFirst = false;
    Press(key);
    QList<QWidget*> panel = NewlyShown(before, ShownWidgets(m_window));
    // A key that hides something first is a toggle: pressed again it shows it.
    if (panel.isEmpty() && !NewlyShown(ShownWidgets(m_window), before).isEmpty() && m_modals == modals) {
        hidFirst = true;
        before = ShownWidgets(m_window);
        Press(key);
        panel = NewlyShown(before, ShownWidgets(m_window));
    }
    if (seen)
        *seen = {panel, m_modals != modals};
    const auto restore = [&] {
        // A toggle is put back as it was the way it was shown to close: open again for one that hid something first.
        if (keyCloses && StillShown(parts) != hidFirst)
            Press(key);
        for (QWidget* shown : NewlyShown(atStart, ShownWidgets(m_window))) {
            if (!shown->isWindow())
                continue;
            shown->close();
            // One that asks first (the console, about what the check typed into it) is refused by the modal
            // closer; it is put away unanswered, so that the next press of its key shows it anew.
            if (shown->isVisible())
                shown->hide();
        }
        // A window whose flags changed (always on top) may not get the activation back, and without it no key of
        // the board's would reach it for the rest of the check.
        if (m_window.windowFlags() != flags)
            action->trigger();
        if (BoardCanvas* now = m_window.GetActiveBoardCanvas()) {
            now->GoToInitialState();
            now->GetUndoStack()->setIndex(undoIndex);
        }
        m_window.activateWindow();
        (void)WaitUntil([this] { return QApplication::activeWindow() == &m_window; }, 2000);
        Settle();
    };
    if (panel.isEmpty()) {
        restore();
        return findings;
    }
    parts = QList<QPointer<QWidget>>(panel.begin(), panel.end());
    if (onOpened)
        onOpened(panel);

    // Typing into the panel's own field is the field's.
    QWidget* field = QApplication::focusWidget();
    if (!Inside(field, panel) || !TakesText(field)) {
        field = nullptr;
        for (QWidget* part : std::as_const(panel)) {
            for (QWidget* child : part->findChildren<QWidget*>()) {
                if (!field && TakesText(child) && child->isVisible() && child->isEnabled())
                    field = child;
            }
        }
        if (field) {
            field->activateWindow();
            QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(4, field->height() / 2));
            Settle();
        }
    }
    if (field && QApplication::focusWidget() == field) {
        // A field may open with its last text selected, which the first key replaces: any change is the key's.
        const QString text = TextOf(field);
        bool reached = false;
        Ran ran;
        // Tab comes last: a field uses it to hand the focus on, so what follows would go elsewhere.
        for (const Qt::Key typed :
             {Qt::Key_L, Qt::Key_X, Qt::Key_7, Qt::Key_Space, Qt::Key_D, Qt::Key_Backspace, Qt::Key_Tab}) {
            QTest::keyClick(field, typed);
            reached = reached || TextOf(field) != text;
        }
        // The keys that follow are pressed in the field again, as after a click on it.
        field->setFocus(Qt::MouseFocusReason);
        Settle();
        if (!ran.Ids().isEmpty())
            findings.append({Invariant::PanelKeys, name + ": typing into " + field->metaObject()->className() + " of " +
                                                       DescribeWidgets(panel) + " ran " + ran.Ids().join(", ")});
        else if (!reached)
            findings.append({Invariant::PanelKeys, name + ": typing into " + field->metaObject()->className() + " of " +
                                                       DescribeWidgets(panel) + " did not reach it"});
    }

    // Shortcuts of the board that the panel has no use for reach the board. The tool key comes last, as a tool
    // that takes the board may end the panel.
    for (const QString& probeId : {ACTION_UNDO, ACTION_TOGGLE_GRAYSCALE, ACTION_CREATE_LINE_ITEM}) {
        QAction* probe = hx::input::InputManager::Get()->GetAction(probeId);
        if (!probe || probe == action || probe->shortcuts().isEmpty() || !StillShown(parts))
            continue;
        const QKeySequence probeKey = probe->shortcuts().first();
        if (!probe->isEnabled() || UsedByFocus(QApplication::focusWidget(), probeKey))
            continue;
        if (probeId == ACTION_CREATE_LINE_ITEM) {
            // Pressed again only after the close was checked.
            const QList<Finding> closing = ClosesAgain(key, panel, name);
            findings << closing;
            if (!closing.isEmpty())
                break;
            keyCloses = true;
            Press(key);
            if (!StillShown(parts))
                break;
            if (!probe->isEnabled() || UsedByFocus(QApplication::focusWidget(), probeKey))
                break;
        }
        Ran ran;
        Press(probeKey);
        if (!ran.Ids().contains(probeId))
            findings.append({Invariant::PanelKeys,
                             name + ": with " + DescribeWidgets(panel) + " open and " +
                                 (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                                              : "nothing") +
                                 " focused, " + probeKey.toString() + " did not reach the board"});
        else if (probeId == ACTION_TOGGLE_GRAYSCALE)
            probe->trigger();
        if (probeId == ACTION_UNDO && canvas)
            canvas->GetUndoStack()->setIndex(undoIndex);
        if (probeId == ACTION_CREATE_LINE_ITEM) {
            restore();
            return findings;
        }
    }
    if (StillShown(parts))
        findings << ClosesAgain(key, panel, name);
    restore();
    return findings;
}

struct PanelKeyWatch::Self {
    BoardWindow& window;
    QKeySequence key;
    /// The action of the registry that the key stands for, and whether it could run.
    QPointer<QAction> action;
    bool enabled = false;
    QSet<QWidget*> before;
    QPointer<QWidget> focus;
    /// The actions that ran since Before, and the connections that hear them.
    QStringList ran;
    QList<QMetaObject::Connection> listening;
    /// The panel that each key's action showed last.
    QHash<QKeySequence, QList<QPointer<QWidget>>> opened;
};

PanelKeyWatch::PanelKeyWatch(BoardWindow& window)
    : m_self(new Self{window, {}, {}, false, {}, {}, {}, {}, {}})
{
}

PanelKeyWatch::~PanelKeyWatch()
{
    for (const auto& connection : std::as_const(m_self->listening))
        QObject::disconnect(connection);
}

void PanelKeyWatch::Before(const QKeySequence& key)
{
    m_self->key = key;
    m_self->action = nullptr;
    const QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : &m_self->window;
    for (QAction* action : hx::input::InputManager::Get()->GetActions()) {
        if (!m_self->action && action->shortcuts().contains(key) && Reaches(action, focus))
            m_self->action = action;
    }
    m_self->enabled = m_self->action && m_self->action->isEnabled();
    m_self->before = ShownWidgets(m_self->window);
    m_self->focus = QApplication::focusWidget();
    m_self->ran.clear();
    for (QAction* action : hx::input::InputManager::Get()->GetActions())
        m_self->listening << QObject::connect(action, &QAction::triggered,
                                              [self = m_self.get(), action] { self->ran << action->objectName(); });
}

QList<Finding> PanelKeyWatch::After()
{
    if (m_self->listening.isEmpty())
        return {};
    SettlePanels(m_self->window);
    for (const auto& connection : std::exchange(m_self->listening, {}))
        QObject::disconnect(connection);
    const QStringList ran = m_self->ran;
    const QSet<QWidget*> now = ShownWidgets(m_self->window);
    const QKeySequence& key = m_self->key;
    QWidget* focus = m_self->focus;
    const auto open = [](const QList<QPointer<QWidget>>& panel, const QSet<QWidget*>& shown) {
        return !panel.isEmpty() && std::all_of(panel.begin(), panel.end(), [&](const QPointer<QWidget>& part) {
            return part && shown.contains(part.data());
        });
    };
    const auto plain = [](const QList<QPointer<QWidget>>& panel) {
        QList<QWidget*> parts;
        for (const QPointer<QWidget>& part : panel)
            parts << part.data();
        return parts;
    };

    QList<Finding> findings;
    // The key went into a field of a panel that a key opened and that was still open.
    for (auto entry = m_self->opened.cbegin(); entry != m_self->opened.cend(); ++entry) {
        if (!focus || !open(*entry, m_self->before) || !Inside(focus, plain(*entry)))
            continue;
        const QString panel = KeyName(entry.key());
        const QString what = QString(focus->metaObject()->className()) + " of " + DescribeWidgets(plain(*entry));
        if (TakesText(focus) && Typed(key) && !ran.isEmpty())
            findings.append({Invariant::PanelKeys, panel + ": typing into " + what + " ran " + ran.join(", ")});
        const Qt::KeyboardModifiers modifiers = key[0].keyboardModifiers();
        if (m_self->enabled && (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
            !UsedByFocus(focus, key) && !ran.contains(m_self->action->objectName()))
            findings.append({Invariant::PanelKeys, panel + ": with " + DescribeWidgets(plain(*entry)) + " open and " +
                                                       focus->metaObject()->className() + " focused, " +
                                                       key.toString() + " did not reach the board"});
    }

    // Only a key whose action ran opened or closed anything: one that a field or another window took did neither.
    if (m_self->action && ran.contains(m_self->action->objectName())) {
        const auto opened = m_self->opened.constFind(key);
        if (opened != m_self->opened.cend() && open(*opened, m_self->before) && open(*opened, now) &&
            !UsedByFocus(focus, key))
            findings.append({Invariant::PanelKeys,
                             KeyName(key) + ": pressed again, it left " + DescribeWidgets(plain(*opened)) + " open"});
        const QList<QWidget*> shown = NewlyShown(m_self->before, now);
        if (!shown.isEmpty())
            m_self->opened[key] = QList<QPointer<QWidget>>(shown.begin(), shown.end());
    }
    findings.removeIf(ByDesign);
    return findings;
}

} // namespace test
