#include "framework/input/ShortcutKeys.h"

namespace hx::input {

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

} // namespace hx::input
