#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QAction;
class QKeySequenceEdit;

namespace hx::input {

/// The keys of a shortcut as the settings keep it: one key sequence or, for an entry that has alternatives, several
/// written as "Del; Backspace", in portable text. Text that names no key gives no keys.
QList<QKeySequence> ShortcutKeys(const QString& text);
QString ShortcutText(const QList<QKeySequence>& keys);

/// A button's tool tip `text` with the key that `action` has now, "Swap A and B (S)", or `text` alone when the action
/// has no key or there is none. Build the tip again when the action changes: the user may bind it anew.
QString ToolTipWithKey(const QString& text, const QAction* action);

/// The key that `keys` is on a US or UK keyboard: there Shift with a key of the number row or a punctuation key types
/// another symbol, and a shortcut written either way takes that keystroke, so "Shift+[" and "{" are one key and two
/// actions bound so block each other. Compare shortcuts by this to find such clashes.
QKeySequence Keystroke(const QKeySequence& keys);
/// Whether one of `keys` is the keystroke of `other`.
bool SharesAKeystroke(const QList<QKeySequence>& keys, const QKeySequence& other);

/// A field holds one key sequence: of alternatives, the first. This shows all of `stored` in it until a key is
/// recorded.
void ShowAlternatives(const QKeySequenceEdit* edit, const QString& stored);

/// A field waits a second after each key for the next one of a sequence, and took the Return or Escape that a user
/// presses to be done as that next key. While an entry is under way, Return ends it at once, as the wait would, and
/// Escape gives it up, bringing back what the field showed before, without ending the edit. Either key pressed first
/// is still recorded as a shortcut of its own.
void EndEntryOnReturnOrEscape(QKeySequenceEdit* edit);

/// The field says "Press shortcut" in the words of the language it was made in, and in English where Qt brings no
/// catalogue. This has it speak from the application's catalogues and follow a change of language.
void KeepPromptTranslated(QKeySequenceEdit* edit);

} // namespace hx::input
