#include "framework/input/ShortcutKeys.h"

#include <QKeySequenceEdit>
#include <QLineEdit>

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

void ShowAlternatives(const QKeySequenceEdit* edit, const QString& stored)
{
    const QList<QKeySequence> keys = ShortcutKeys(stored);
    auto* line = edit->findChild<QLineEdit*>(QStringLiteral("qt_keysequenceedit_lineedit"));
    if (line && keys.size() > 1)
        line->setText(QKeySequence::listToString(keys, QKeySequence::NativeText));
}

} // namespace hx::input
