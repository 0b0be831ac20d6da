#pragma once

#include <QList>
#include <QSet>
#include <QString>

namespace hx::input {

/// One mouse or stylus button with the keys held at the press. Its text form, such as "Ctrl+Shift+Left MB", is what
/// settings store; it is never translated. People read the display form instead.
struct PointerBinding {
    /// Qt::Key values, modifier keys included, in the order of the text.
    QList<int> keys;
    Qt::MouseButton mouseButton = Qt::NoButton;
    /// As tablet events report them: the pen tip is Qt::LeftButton.
    Qt::MouseButtons stylusButtons;

    /// Tokens that name neither a button nor a key are dropped.
    static PointerBinding FromString(const QString& text);
    QString ToString() const;
    /// In the current language, with the keys as Qt's own texts name them; never stored or read back.
    QString ToDisplayString() const;

    /// Keys alone bind nothing.
    bool IsEmpty() const;
    Qt::KeyboardModifiers Modifiers() const;

    /// The held keys must be exactly the binding's.
    bool MatchesMousePress(Qt::MouseButton button, const QSet<int>& heldKeys) const;
    bool MatchesTabletPress(Qt::MouseButton button, const QSet<int>& heldKeys) const;
};

QString GetButtonName(Qt::MouseButton button);
QString GetStylusButtonName(Qt::MouseButton button);
/// The names that people read, in the current language.
QString GetButtonDisplayName(Qt::MouseButton button);
QString GetStylusButtonDisplayName(Qt::MouseButton button);
QString KeyToDisplayString(int key);
QString KeyToString(int key);
/// Qt::Key_unknown when `name` names no key.
int KeyFromString(const QString& name);

/// The keys of Control, Shift, Alt and Meta among `modifiers`.
QSet<int> ModifiersToKeys(Qt::KeyboardModifiers modifiers);
/// Ctrl, Shift, Alt, Meta, then the rest by code, so that one chord always gives one text.
QList<int> SortKeysForDisplay(const QSet<int>& keys);

} // namespace hx::input
