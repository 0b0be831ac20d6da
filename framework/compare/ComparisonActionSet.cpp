/*
 * Holds a fixed table of the commands of a comparison window and turns each row into a QAction.
 * The constructor passes the rows to Add, which looks the label up by id and files the action in a
 * hash under that id. Lookups and relabelling go through the hash, while the table can be read
 * without an instance.
 */
#include "framework/compare/ComparisonActionSet.h"

#include "framework/input/ShortcutContext.h"

#include <QAction>

namespace hx::compare {

const QList<ComparisonActionRow>& ComparisonActionSet::Rows()
{
    using namespace action_ids;
    // Each row keeps only a reference to its id, so an id must be an object that outlives the
    // table, as the constants of action_ids do. The texts are merely marked for translation here:
    // the table is built once and would otherwise freeze one language.
    static const QList<ComparisonActionRow> rows = {
        {PLAY_PAUSE, QKeySequence(Qt::Key_V), QT_TRANSLATE_NOOP("hx::compare::ComparisonActionSet", "Play / Pause")},
        {PREV_FRAME, QKeySequence(Qt::Key_Left),
         QT_TRANSLATE_NOOP("hx::compare::ComparisonActionSet", "Previous frame")},
        {NEXT_FRAME, QKeySequence(Qt::Key_Right), QT_TRANSLATE_NOOP("hx::compare::ComparisonActionSet", "Next frame")},
        {GO_TO_START, QKeySequence("Ctrl+Left", QKeySequence::NativeText),
         QT_TRANSLATE_NOOP("hx::compare::ComparisonActionSet", "Go to start")},
        {GO_TO_END, QKeySequence("Ctrl+Right", QKeySequence::NativeText),
         QT_TRANSLATE_NOOP("hx::compare::ComparisonActionSet", "Go to end")},
        {JUMP_BACKWARD_10, QKeySequence("Alt+Left", QKeySequence::NativeText),
         QT_TRANSLATE_NOOP("hx::compare::ComparisonActionSet", "Jump back 10 frames")},
        {JUMP_FORWARD_10, QKeySequence("Alt+Right", QKeySequence::NativeText),
         QT_TRANSLATE_NOOP("hx::compare::ComparisonActionSet", "Jump forward 10 frames")},
        {SHOW_A, QKeySequence(Qt::Key_1), QT_TRANSLATE_NOOP("hx::compare::ComparisonActionSet", "Show A only")},
        {SHOW_B, QKeySequence(Qt::Key_2), QT_TRANSLATE_NOOP("hx::compare::ComparisonActionSet", "Show B only")},
        {WIPE, QKeySequence(Qt::Key_3), QT_TRANSLATE_NOOP("hx::compare::ComparisonActionSet", "Wipe")},
        {ORIENTATION_VERTICAL, QKeySequence(Qt::Key_4),
         QT_TRANSLATE_NOOP("hx::compare::ComparisonActionSet", "Vertical divider")},
        {ORIENTATION_HORIZONTAL, QKeySequence(Qt::Key_5),
         QT_TRANSLATE_NOOP("hx::compare::ComparisonActionSet", "Horizontal divider")},
        {FIT, QKeySequence(Qt::Key_F), QT_TRANSLATE_NOOP("hx::compare::ComparisonActionSet", "Fit to window")},
        {ZOOM_HUNDRED, QKeySequence("Ctrl+0", QKeySequence::NativeText),
         QT_TRANSLATE_NOOP("hx::compare::ComparisonActionSet", "Zoom to 100%")},
        {SWAP, QKeySequence(Qt::Key_6), QT_TRANSLATE_NOOP("hx::compare::ComparisonActionSet", "Swap A and B")},
    };
    return rows;
}

ComparisonActionSet::ComparisonActionSet(QObject* parent)
    : QObject(parent)
{
    for (const ComparisonActionRow& row : Rows())
        Add(row.id, row.shortcut);
}

// The set owns the action as its QObject parent. An id without a row gets an empty text.
QAction* ComparisonActionSet::Add(const QString& id, const QKeySequence& shortcut)
{
    auto* action = new QAction(TextForId(id), this);
    action->setObjectName(id);
    action->setShortcut(shortcut);
    // Kept apart from the action's own shortcut, so the default can still be read after the
    // shortcut changes.
    action->setProperty("action_default_shortcut", shortcut.toString(QKeySequence::PortableText));
    action->setProperty("action_shortcut_context", hx::ui::SHORTCUT_CONTEXT_COMPARISON);
    actions.insert(id, action);
    return action;
}

QAction* ComparisonActionSet::Action(const QString& id) const
{
    // An unknown id gives null and adds no entry to the hash.
    return actions.value(id, nullptr);
}

QList<QAction*> ComparisonActionSet::Actions() const
{
    return actions.values();
}

// Translates at each call, so the result follows the translators installed at that moment;
// Translate relies on this.
QString ComparisonActionSet::TextForId(const QString& id)
{
    for (const ComparisonActionRow& row : Rows()) {
        if (row.id == id)
            return tr(row.text);
    }
    return {};
}

void ComparisonActionSet::Translate()
{
    for (auto it = actions.cbegin(); it != actions.cend(); ++it)
        it.value()->setText(TextForId(it.key()));
}

} // namespace hx::compare
