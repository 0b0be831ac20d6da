#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

namespace hx::input {

/// The keys of a shortcut as the settings keep it: one key sequence or, for an entry that has alternatives, several
/// written as "Del; Backspace", in portable text. Text that names no key gives no keys.
QList<QKeySequence> ShortcutKeys(const QString& text);
QString ShortcutText(const QList<QKeySequence>& keys);

} // namespace hx::input
