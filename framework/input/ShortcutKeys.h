#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QKeySequenceEdit;

namespace hx::input {

/// The keys of a shortcut as the settings keep it: one key sequence or, for an entry that has alternatives, several
/// written as "Del; Backspace", in portable text. Text that names no key gives no keys.
QList<QKeySequence> ShortcutKeys(const QString& text);
QString ShortcutText(const QList<QKeySequence>& keys);

/// A field holds one key sequence: of alternatives, the first. This shows all of `stored` in it until a key is
/// recorded.
void ShowAlternatives(const QKeySequenceEdit* edit, const QString& stored);

} // namespace hx::input
