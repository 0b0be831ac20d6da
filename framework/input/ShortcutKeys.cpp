/*
 * Converts shortcuts between stored text and key sequences, decides when two of them are the same
 * keystroke, and changes how a QKeySequenceEdit behaves while keys are recorded. Both sides of a
 * comparison pass through one table of shifted symbols first. The two field helpers are event
 * filters parented to the field, so they live until it is destroyed. They and the display of
 * alternatives reach the line edit inside the field by its object name, and leave the text alone
 * when it is not found.
 */
#include "framework/input/ShortcutKeys.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequenceEdit>
#include <QLineEdit>
#include <QPointer>

#include <algorithm>
#include <utility>

namespace hx::input {
namespace {

// In the field's own context, where the field looks it up each time an entry ends.
const char* const kPromptContext = "QKeySequenceEdit";
const char* const kPrompt = QT_TRANSLATE_NOOP("QKeySequenceEdit", "Press shortcut");

// The object name is internal to Qt rather than public API, so callers have to cope with null.
QLineEdit* InnerLineEdit(const QKeySequenceEdit* edit)
{
    return edit->findChild<QLineEdit*>(QStringLiteral("qt_keysequenceedit_lineedit"));
}

/// The symbols that Shift types on the keys of the number row and the punctuation keys, where US and UK keyboards
/// agree.
constexpr std::pair<Qt::Key, Qt::Key> kShiftedSymbols[] = {
    {Qt::Key_1, Qt::Key_Exclam},
    {Qt::Key_4, Qt::Key_Dollar},
    {Qt::Key_5, Qt::Key_Percent},
    {Qt::Key_6, Qt::Key_AsciiCircum},
    {Qt::Key_7, Qt::Key_Ampersand},
    {Qt::Key_8, Qt::Key_Asterisk},
    {Qt::Key_9, Qt::Key_ParenLeft},
    {Qt::Key_0, Qt::Key_ParenRight},
    {Qt::Key_Minus, Qt::Key_Underscore},
    {Qt::Key_Equal, Qt::Key_Plus},
    {Qt::Key_BracketLeft, Qt::Key_BraceLeft},
    {Qt::Key_BracketRight, Qt::Key_BraceRight},
    {Qt::Key_Semicolon, Qt::Key_Colon},
    {Qt::Key_Comma, Qt::Key_Less},
    {Qt::Key_Period, Qt::Key_Greater},
    {Qt::Key_Slash, Qt::Key_Question},
};

// Drops Shift once the symbol itself expresses it, so both spellings end up equal: Ctrl+Shift+1
// and Ctrl+! both become Ctrl+!, while plain Ctrl+1 stays as it is. Keys outside the table, such
// as letters, keep their Shift.
QKeyCombination KeystrokeOf(QKeyCombination combination)
{
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    for (const auto& [plain, shifted] : kShiftedSymbols) {
        // Qt reports the typed symbol with Shift still held, so "Shift+{" is that keystroke too.
        if (combination.key() == shifted || (combination.key() == plain && (modifiers & Qt::ShiftModifier)))
            return QKeyCombination(modifiers & ~Qt::ShiftModifier, shifted);
    }
    return combination;
}

bool IsModifierKey(int key)
{
    return key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr || key == Qt::Key_unknown;
}

// Follows one entry through two flags. m_keptBefore is set at the first press, when the old
// contents are saved; m_underWay is set only once a key that is not a modifier has gone to the
// field. A Return or Escape pressed first therefore finds no entry under way and is recorded.
class EntryEndKeys : public QObject
{
public:
    explicit EntryEndKeys(QKeySequenceEdit* edit)
        : QObject(edit)
        , m_edit(edit)
    {
        edit->installEventFilter(this);
        connect(edit, &QKeySequenceEdit::editingFinished, this, &EntryEndKeys::Forget);
    }

    // The field is told apart by identity alone: while it is destroyed it is no longer a QKeySequenceEdit, and reading
    // the guarded pointer would take it for one.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != parent())
            return QObject::eventFilter(watched, event);
        // Without this, a Return pressed after coming back could end an entry left behind earlier
        // instead of being recorded.
        if (event->type() == QEvent::FocusOut)
            Forget();
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);

        const auto* key = static_cast<const QKeyEvent*>(event);
        // Enter on the numeric keypad carries this modifier and has to count as unmodified.
        // Shift+Return still goes to the field as part of the sequence.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        const bool ends = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const bool givesUp = key->key() == Qt::Key_Escape;
        if (m_underWay && modifiers == Qt::NoModifier && (ends || givesUp) && !key->isAutoRepeat()) {
            // Clears the flags only; m_before and m_shownBefore are still read below.
            Forget();
            if (ends) {
                // Setting the sequence stops the field's wait for a next key.
                m_edit->setKeySequence(m_edit->keySequence());
                // With its wait stopped, the field would not report the end of the entry by
                // itself.
                emit m_edit->editingFinished();
            } else {
                m_edit->setKeySequence(m_before);
                // The field may have shown more than its sequence: after ShowAlternatives() it
                // reads "Del; Backspace", and restoring the sequence alone would leave "Del".
                if (QLineEdit* line = InnerLineEdit(m_edit))
                    line->setText(m_shownBefore);
            }
            // Accepting the event keeps it from travelling on to a parent dialog, which would act
            // on Return or Escape itself.
            event->accept();
            return true;
        }
        // The field empties itself at the first key of an entry, a modifier too.
        if (!m_underWay && !m_keptBefore && !key->isAutoRepeat()) {
            // For Ctrl and then K, the contents are saved at Ctrl; at K the flag is already set,
            // so the emptied field does not overwrite them.
            m_keptBefore = true;
            m_before = m_edit->keySequence();
            const QLineEdit* line = InnerLineEdit(m_edit);
            m_shownBefore = line ? line->text() : QString();
        }
        if (!IsModifierKey(key->key()) && !key->isAutoRepeat())
            m_underWay = true;
        return QObject::eventFilter(watched, event);
    }

private:
    void Forget()
    {
        m_underWay = false;
        m_keptBefore = false;
    }

    QPointer<QKeySequenceEdit> m_edit;
    bool m_underWay = false;
    bool m_keptBefore = false;
    QKeySequence m_before;
    QString m_shownBefore;
};

class PromptTranslator : public QObject
{
public:
    explicit PromptTranslator(QKeySequenceEdit* edit)
        : QObject(edit)
        , m_edit(edit)
    {
        edit->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The event is not consumed, so the field still handles the language change afterwards.
        if (watched == parent() && event->type() == QEvent::LanguageChange) {
            if (QLineEdit* line = InnerLineEdit(m_edit))
                line->setPlaceholderText(QCoreApplication::translate(kPromptContext, kPrompt));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QKeySequenceEdit> m_edit;
};

} // namespace

// A QKeySequence holds at most four keys, so the array always suffices. Each key is converted by
// itself, and the zeros left over end the sequence.
QKeySequence Keystroke(const QKeySequence& keys)
{
    QKeyCombination combinations[4] = {QKeyCombination::fromCombined(0), QKeyCombination::fromCombined(0),
                                       QKeyCombination::fromCombined(0), QKeyCombination::fromCombined(0)};
    for (int i = 0; i < keys.count(); ++i)
        combinations[i] = KeystrokeOf(keys[i]);
    return QKeySequence(combinations[0], combinations[1], combinations[2], combinations[3]);
}

// An empty `other` matches nothing, or two actions without a key would seem to clash. Sequences
// are compared whole: "Ctrl+K, Ctrl+C" does not match "Ctrl+K".
bool SharesAKeystroke(const QList<QKeySequence>& keys, const QKeySequence& other)
{
    const QKeySequence wanted = Keystroke(other);
    return !other.isEmpty() &&
           std::ranges::any_of(keys, [&wanted](const QKeySequence& held) { return Keystroke(held) == wanted; });
}

QList<QKeySequence> ShortcutKeys(const QString& text)
{
    QList<QKeySequence> keys = QKeySequence::listFromString(text, QKeySequence::PortableText);
    keys.removeIf(
        [](const QKeySequence& sequence) { return sequence.isEmpty() || sequence[0].key() == Qt::Key_unknown; });
    return keys;
}

QString ShortcutText(const QList<QKeySequence>& keys)
{
    return QKeySequence::listToString(keys, QKeySequence::PortableText);
}

// Both values go into a single arg() call, so a "%2" inside the text is not replaced by the key.
QString ToolTipWithKey(const QString& text, const QAction* action)
{
    const QString key = action ? action->shortcut().toString(QKeySequence::NativeText) : QString();
    //: A button's tool tip, then the key of its action.
    return key.isEmpty() ? text : QCoreApplication::translate("hx::input::ToolTipWithKey", "%1 (%2)").arg(text, key);
}

// Changes the displayed text only; the field's keySequence() stays what it was.
void ShowAlternatives(const QKeySequenceEdit* edit, const QString& stored)
{
    const QList<QKeySequence> keys = ShortcutKeys(stored);
    auto* line = InnerLineEdit(edit);
    if (line && keys.size() > 1)
        line->setText(QKeySequence::listToString(keys, QKeySequence::NativeText));
}

void EndEntryOnReturnOrEscape(QKeySequenceEdit* edit)
{
    if (edit)
        new EntryEndKeys(edit);
}

void KeepPromptTranslated(QKeySequenceEdit* edit)
{
    if (edit)
        new PromptTranslator(edit);
}

} // namespace hx::input
