/*
 * Translates pointer bindings between a struct, the text that settings store and the text that
 * people read, and compares a binding with a press. Stored names come from fixed tables read in
 * both directions, with Qt's key names behind them; display names pass through the translator and
 * are not parsed. Zero means "no such name" throughout the parsing, which lets one token be tried
 * as a mouse button, a stylus button and a key in turn.
 */
#include "framework/input/PointerBinding.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QStringList>

#include <algorithm>
#include <span>

namespace hx::input {
namespace {

// One row of a table that is searched by code when writing and by name when reading. No row may
// have code 0, which CodeOfName() returns for a missing name.
struct NamedCode {
    int code;
    const char* name;
};

// These names end up in saved settings, so a changed one would no longer be read back as its
// button.
constexpr NamedCode kMouseButtonNames[] = {
    {Qt::LeftButton, "Left MB"}, {Qt::RightButton, "Right MB"},  {Qt::MiddleButton, "Middle MB"},
    {Qt::BackButton, "Back"},    {Qt::ForwardButton, "Forward"}, {Qt::TaskButton, "Task"},
};

// The codes are those of the mouse buttons, so the names must differ from the mouse names: the
// token alone tells which device a binding means.
constexpr NamedCode kStylusButtonNames[] = {
    {Qt::LeftButton, "PenTip"},     {Qt::RightButton, "PenBarrel1"},   {Qt::MiddleButton, "PenBarrel2"},
    {Qt::BackButton, "PenBarrel3"}, {Qt::ForwardButton, "PenBarrel4"}, {Qt::TaskButton, "PenBarrel5"},
};

// These rows take precedence over Qt's own key names in both directions. "Plus" is needed because
// "+" separates the tokens.
constexpr NamedCode kKeyNames[] = {
    {Qt::Key_Control, "Ctrl"}, {Qt::Key_Shift, "Shift"},   {Qt::Key_Alt, "Alt"},   {Qt::Key_Meta, "Meta"},
    {Qt::Key_Space, "Space"},  {Qt::Key_Return, "Return"}, {Qt::Key_Plus, "Plus"},
};

// Must equal the literal context in the QT_TRANSLATE_NOOP macros, or the look-up at run time
// misses the extracted texts.
constexpr char kDisplayContext[] = "hx::input::PointerBinding";

// QT_TRANSLATE_NOOP3 expands to a braced pair of source and comment, which initialises this struct
// directly. QT_TRANSLATE_NOOP gives the source alone, hence the extra braces where it is used.
struct Text {
    const char* source;
    const char* comment = nullptr;
};

struct DisplayName {
    int code;
    Text text;
};

constexpr DisplayName kMouseButtonDisplayNames[] = {
    {Qt::LeftButton, QT_TRANSLATE_NOOP3("hx::input::PointerBinding", "Left MB", "left mouse button, short")},
    {Qt::RightButton, QT_TRANSLATE_NOOP3("hx::input::PointerBinding", "Right MB", "right mouse button, short")},
    {Qt::MiddleButton, QT_TRANSLATE_NOOP3("hx::input::PointerBinding", "Middle MB", "middle mouse button, short")},
    {Qt::BackButton, QT_TRANSLATE_NOOP3("hx::input::PointerBinding", "Back", "mouse button")},
    {Qt::ForwardButton, QT_TRANSLATE_NOOP3("hx::input::PointerBinding", "Forward", "mouse button")},
    {Qt::TaskButton, QT_TRANSLATE_NOOP3("hx::input::PointerBinding", "Task", "mouse button")},
};

/// The barrel buttons of a stylus are numbered from 1 in the order of Qt's buttons after the tip.
constexpr Qt::MouseButton kStylusBarrelButtons[] = {
    Qt::RightButton, Qt::MiddleButton, Qt::BackButton, Qt::ForwardButton, Qt::TaskButton,
};

QString Translated(Text text)
{
    return QCoreApplication::translate(kDisplayContext, text.source, text.comment);
}

// Ties a modifier flag, as events carry it, to the key code that bindings and held-key sets use.
struct ModifierKey {
    Qt::KeyboardModifier modifier;
    Qt::Key key;
};

/// In display order.
constexpr ModifierKey kModifierKeys[] = {
    {Qt::ControlModifier, Qt::Key_Control},
    {Qt::ShiftModifier, Qt::Key_Shift},
    {Qt::AltModifier, Qt::Key_Alt},
    {Qt::MetaModifier, Qt::Key_Meta},
};

constexpr QLatin1String kNumberedButtonPrefix("Button");

QString NameOfCode(std::span<const NamedCode> table, int code, const QString& fallback)
{
    const auto row = std::ranges::find(table, code, &NamedCode::code);
    return row != table.end() ? QString::fromLatin1(row->name) : fallback;
}

/// 0 when the table lacks the name.
int CodeOfName(std::span<const NamedCode> table, const QString& name)
{
    const auto row =
        std::ranges::find_if(table, [&name](const NamedCode& each) { return name == QLatin1String(each.name); });
    return row != table.end() ? row->code : 0;
}

int MouseButtonFromName(const QString& name)
{
    // "Button64" gives 64. A missing, malformed or negative number gives 0, so the token goes on
    // to be tried as a stylus button or a key.
    if (name.startsWith(kNumberedButtonPrefix))
        return qMax(0, name.sliced(kNumberedButtonPrefix.size()).toInt());
    return CodeOfName(kMouseButtonNames, name);
}

bool AreSameKeys(const QList<int>& keys, const QSet<int>& heldKeys)
{
    // Compared as sets, so neither the order of the keys nor a repeated one in the text matters.
    return QSet<int>(keys.begin(), keys.end()) == heldKeys;
}

} // namespace

PointerBinding PointerBinding::FromString(const QString& text)
{
    PointerBinding binding;
    // Buttons are tried first: "Back" and "Forward" are the names of keys too.
    for (const QString& token : text.split(u'+', Qt::SkipEmptyParts)) {
        // For "Ctrl+Shift+Left MB", the first two tokens fail both button tables and are appended
        // as keys, and the third sets the mouse button. A later mouse button token replaces an
        // earlier one, whereas keys add up.
        if (const int button = MouseButtonFromName(token))
            binding.mouseButton = static_cast<Qt::MouseButton>(button);
        else if (const int stylusButton = CodeOfName(kStylusButtonNames, token))
            binding.stylusButtons = static_cast<Qt::MouseButton>(stylusButton);
        else if (const int key = KeyFromString(token); key != Qt::Key_unknown)
            binding.keys.append(key);
    }
    return binding;
}

QString PointerBinding::ToString() const
{
    QStringList tokens;
    for (const int key : keys)
        tokens.append(KeyToString(key));
    if (mouseButton != Qt::NoButton)
        tokens.append(GetButtonName(mouseButton));
    // Walking the table gives the buttons a fixed order, so one set of them always gives the same
    // text.
    for (const NamedCode& row : kStylusButtonNames) {
        if (const auto button = static_cast<Qt::MouseButton>(row.code); stylusButtons.testFlag(button))
            tokens.append(GetStylusButtonName(button));
    }
    return tokens.join(u'+');
}

QString PointerBinding::ToDisplayString() const
{
    QStringList tokens;
    for (const int key : keys)
        tokens.append(KeyToDisplayString(key));
    if (mouseButton != Qt::NoButton)
        tokens.append(GetButtonDisplayName(mouseButton));
    for (const NamedCode& row : kStylusButtonNames) {
        if (const auto button = static_cast<Qt::MouseButton>(row.code); stylusButtons.testFlag(button))
            tokens.append(GetStylusButtonDisplayName(button));
    }
    return tokens.join(u'+');
}

bool PointerBinding::IsEmpty() const
{
    return mouseButton == Qt::NoButton && !stylusButtons;
}

Qt::KeyboardModifiers PointerBinding::Modifiers() const
{
    Qt::KeyboardModifiers modifiers;
    // Ordinary keys drop out: Ctrl and A together give only Qt::ControlModifier.
    for (const auto& [modifier, key] : kModifierKeys)
        modifiers.setFlag(modifier, keys.contains(key));
    return modifiers;
}

bool PointerBinding::MatchesMousePress(Qt::MouseButton button, const QSet<int>& heldKeys) const
{
    // Without the first test, a binding that has no mouse button would match an event whose button
    // is Qt::NoButton.
    return mouseButton != Qt::NoButton && mouseButton == button && AreSameKeys(keys, heldKeys);
}

bool PointerBinding::MatchesTabletPress(Qt::MouseButton button, const QSet<int>& heldKeys) const
{
    // Any one of the bound stylus buttons is enough. Qt::NoButton has no bit set and so matches
    // nothing, which makes a separate test needless.
    return stylusButtons.testAnyFlag(button) && AreSameKeys(keys, heldKeys);
}

QString GetButtonName(Qt::MouseButton button)
{
    // A button without a row is written by its numeric value, as Qt::ExtraButton4 becomes
    // "Button64", the form that MouseButtonFromName() reads.
    return NameOfCode(kMouseButtonNames, button, kNumberedButtonPrefix + QString::number(button));
}

QString GetStylusButtonName(Qt::MouseButton button)
{
    return NameOfCode(kStylusButtonNames, button, QStringLiteral("PenBtn%1").arg(static_cast<int>(button)));
}

QString GetButtonDisplayName(Qt::MouseButton button)
{
    const auto row = std::ranges::find(kMouseButtonDisplayNames, int(button), &DisplayName::code);
    if (row != std::end(kMouseButtonDisplayNames))
        return Translated(row->text);
    return Translated(QT_TRANSLATE_NOOP3("hx::input::PointerBinding", "Button %1", "mouse button by number"))
        .arg(int(button));
}

QString GetStylusButtonDisplayName(Qt::MouseButton button)
{
    if (button == Qt::LeftButton)
        return Translated({QT_TRANSLATE_NOOP("hx::input::PointerBinding", "Pen tip")});
    const auto barrel = std::ranges::find(kStylusBarrelButtons, button);
    if (barrel != std::end(kStylusBarrelButtons)) {
        // The position in the array gives the number: Qt::BackButton is at index 2 and shows as
        // barrel 3, in step with its stored name "PenBarrel3".
        return Translated({QT_TRANSLATE_NOOP("hx::input::PointerBinding", "Pen barrel %1")})
            .arg(barrel - std::begin(kStylusBarrelButtons) + 1);
    }
    return Translated({QT_TRANSLATE_NOOP("hx::input::PointerBinding", "Pen button %1")}).arg(int(button));
}

QString KeyToDisplayString(int key)
{
    // Qt's catalogues name the modifiers alone only among their shortcut texts.
    if (std::ranges::find(kModifierKeys, key, &ModifierKey::key) != std::end(kModifierKeys))
        return QCoreApplication::translate("QShortcut", KeyToString(key).toLatin1().constData());
    return QKeySequence(key).toString(QKeySequence::NativeText);
}

QString KeyToString(int key)
{
    // A "+" in a name would read as a separator.
    const QString portableName =
        QKeySequence(key).toString(QKeySequence::PortableText).replace(u'+', QLatin1String("Plus"));
    // The table wins over Qt's name, so Qt::Key_Plus is written as "Plus" through its row.
    return NameOfCode(kKeyNames, key, portableName);
}

int KeyFromString(const QString& name)
{
    // The table comes first because "Plus" and the lone modifier names have to return the codes
    // they were written from.
    if (const int key = CodeOfName(kKeyNames, name))
        return key;
    // Qt's parser covers letters of either case and F1 to F35; the native format accepts the portable names too.
    const QKeySequence sequence(name, QKeySequence::NativeText);
    // An empty sequence, or one of several key presses in a row, names no single key.
    return sequence.count() == 1 ? sequence[0].key() : Qt::Key_unknown;
}

QSet<int> ModifiersToKeys(Qt::KeyboardModifiers modifiers)
{
    QSet<int> keys;
    // Flags without a row, such as Qt::KeypadModifier, are left out, so a key pad does not spoil
    // the exact comparison of held keys.
    for (const auto& [modifier, key] : kModifierKeys) {
        if (modifiers.testFlag(modifier))
            keys.insert(key);
    }
    return keys;
}

QList<int> SortKeysForDisplay(const QSet<int>& keys)
{
    QList<int> modifierKeys;
    QList<int> otherKeys = keys.values();
    for (const ModifierKey& row : kModifierKeys) {
        // Moves each modifier that is present from one list to the other. B, Shift and Ctrl come
        // out as Ctrl, Shift, B.
        if (otherKeys.removeOne(row.key))
            modifierKeys.append(row.key);
    }
    // A QSet has no dependable order, so without sorting the same chord could give different
    // texts.
    std::sort(otherKeys.begin(), otherKeys.end());
    return modifierKeys + otherKeys;
}

} // namespace hx::input
