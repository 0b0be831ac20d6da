/*
 * A line edit that records a pointer binding instead of taking typed text. A click starts a
 * capture, which sets the current binding aside, grabs the mouse and collects held keys; the next
 * mouse or stylus press stores its button with those keys and ends it. Escape or a loss of focus
 * brings the earlier binding back. Text and tooltip are always rebuilt from the binding and the
 * capture state, and the static helpers match presses against stored bindings without needing a
 * widget.
 */
#include "framework/input/PointerInputButton.h"

#include "framework/ui/UiHelpers.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QStringList>
#include <QTabletEvent>

#include <algorithm>

namespace hx::ui::widgets {
namespace {

constexpr int kPointerButtonMinimumWidthPx = 100;
constexpr int kPointerButtonFocusBorderPx = 1;

// The list interface holds at most one button, and is empty when none is bound.
QList<Qt::MouseButton> MouseButtonList(const input::PointerBinding& binding)
{
    if (binding.mouseButton == Qt::NoButton)
        return {};
    return {binding.mouseButton};
}

} // namespace

PointerInputButton::PointerInputButton(QWidget* parent)
    : QLineEdit(parent)
{
    setMinimumWidth(kPointerButtonMinimumWidthPx);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAcceptDrops(false);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    setStyleSheet(GetFocusBorderStyleSheet(QStringLiteral("QLineEdit"), kPointerButtonFocusBorderPx));
    setClearButtonEnabled(true);
    setAlignment(Qt::AlignCenter);

    // Typing is suppressed, so only the clear button empties the text.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        // UpdateDisplayText() empties the text itself to show the prompt. Without the
        // m_updatingText test, that would count as the user clearing the field.
        if (!m_updatingText && text.isEmpty() && !m_capturing)
            Clear();
    });
    Refresh();
}

bool PointerInputButton::MatchesMousePressStatic(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                                                 const QString& binding)
{
    // Modifier flags yield modifier keys only, so a binding that also needs an ordinary key, such
    // as "Ctrl+A+Left MB", matches only through the overload that takes the held keys.
    return MatchesMousePressStatic(button, input::ModifiersToKeys(modifiers), binding);
}

bool PointerInputButton::MatchesTabletPressStatic(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                                                  const QString& binding)
{
    return MatchesTabletPressStatic(button, input::ModifiersToKeys(modifiers), binding);
}

bool PointerInputButton::MatchesMousePressStatic(Qt::MouseButton button, const QSet<int>& heldKeys,
                                                 const QString& binding)
{
    return input::PointerBinding::FromString(binding).MatchesMousePress(button, heldKeys);
}

bool PointerInputButton::MatchesTabletPressStatic(Qt::MouseButton button, const QSet<int>& heldKeys,
                                                  const QString& binding)
{
    return input::PointerBinding::FromString(binding).MatchesTabletPress(button, heldKeys);
}

void PointerInputButton::FromString(const QString& text, QList<Qt::MouseButton>& buttons,
                                    Qt::MouseButtons& stylusButtons, QList<int>& keys)
{
    const auto binding = input::PointerBinding::FromString(text);
    buttons = MouseButtonList(binding);
    stylusButtons = binding.stylusButtons;
    keys = binding.keys;
}

void PointerInputButton::FromString(const QString& text, QList<Qt::MouseButton>& buttons,
                                    Qt::MouseButtons& stylusButtons, Qt::KeyboardModifiers& modifiers)
{
    const auto binding = input::PointerBinding::FromString(text);
    buttons = MouseButtonList(binding);
    stylusButtons = binding.stylusButtons;
    // This form keeps the modifiers alone; the overload with a key list also hands over ordinary
    // keys.
    modifiers = binding.Modifiers();
}

bool PointerInputButton::MatchesMousePressStatic(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                                                 const QList<Qt::MouseButton>& buttons, Qt::MouseButtons,
                                                 Qt::KeyboardModifiers requiredModifiers)
{
    // The flags are compared whole, so one more, even Qt::KeypadModifier, prevents a match. The
    // unused stylus parameter keeps the signature the same as that of the tablet variant.
    return modifiers == requiredModifiers && buttons.contains(button);
}

bool PointerInputButton::MatchesTabletPressStatic(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                                                  const QList<Qt::MouseButton>&, Qt::MouseButtons stylusButtons,
                                                  Qt::KeyboardModifiers requiredModifiers)
{
    return modifiers == requiredModifiers && stylusButtons.testAnyFlag(button);
}

void PointerInputButton::FromString(const QString& text)
{
    m_heldKeys.clear();
    m_binding = input::PointerBinding::FromString(text);
    Refresh();
    // Both signals go out on every call, even when the new text equals the old binding.
    emit buttonsChanged(GetCapturedButtons());
    emit stylusButtonsChanged(m_binding.stylusButtons);
}

QString PointerInputButton::GetDisplayText() const
{
    if (!m_capturing)
        return m_binding.IsEmpty() ? tr("Click to capture...") : m_binding.ToDisplayString();
    // With Ctrl and Shift held during a capture this gives "Ctrl+Shift+...", the dots standing for
    // the button still to come.
    QStringList tokens;
    for (const int key : input::SortKeysForDisplay(m_heldKeys))
        tokens.append(input::KeyToDisplayString(key));
    tokens.append(QStringLiteral("..."));
    return tokens.join(u'+');
}

bool PointerInputButton::MatchesMousePress(Qt::MouseButton button, Qt::KeyboardModifiers modifiers) const
{
    return MatchesMousePressStatic(button, modifiers, ToString());
}

bool PointerInputButton::MatchesTabletPress(Qt::MouseButton button, Qt::KeyboardModifiers modifiers) const
{
    return MatchesTabletPressStatic(button, modifiers, ToString());
}

QList<Qt::MouseButton> PointerInputButton::GetCapturedButtons() const
{
    return MouseButtonList(m_binding);
}

void PointerInputButton::SetCapturedButtons(const QList<Qt::MouseButton>& buttons)
{
    // Only the first button counts, and an empty list unbinds the mouse button. Keys and stylus
    // buttons stay as they are.
    m_binding.mouseButton = buttons.value(0, Qt::NoButton);
    Refresh();
    emit buttonsChanged(GetCapturedButtons());
}

void PointerInputButton::SetCapturedStylusButtons(Qt::MouseButtons buttons)
{
    m_binding.stylusButtons = buttons;
    Refresh();
    emit stylusButtonsChanged(buttons);
}

void PointerInputButton::Clear()
{
    m_binding = {};
    m_heldKeys.clear();
    Refresh();
    emit buttonsChanged({});
    // Clearing also reports a finished capture, so receivers of this signal must cope with an
    // empty list.
    emit captureFinished({});
    emit stylusButtonsChanged({});
}

void PointerInputButton::SetCapturing(bool capturing)
{
    // focusOutEvent() calls this at every loss of focus. Without the early return, each one would
    // run CancelCapture() and put an outdated binding back.
    if (capturing == m_capturing)
        return;
    if (capturing)
        StartCapture();
    else
        CancelCapture();
}

void PointerInputButton::StartCapture()
{
    // Has to be taken before the binding is emptied below, since CancelCapture() restores from it.
    m_bindingBeforeCapture = ToString();
    m_capturing = true;
    m_heldKeys.clear();
    m_binding = {};
    emit captureStarted();
    // Qt lets only a visible widget grab the mouse, so showing comes first. The grab brings in
    // presses made outside the field, and the focus brings in the keys.
    show();
    grabMouse();
    setFocus(Qt::MouseFocusReason);
    Refresh();
}

void PointerInputButton::EndCapture()
{
    releaseMouse();
    // Reset before Refresh(), which would otherwise still show the held keys and the capture
    // tooltip. The binding itself is left alone, for the caller to fill or restore.
    m_capturing = false;
    m_heldKeys.clear();
    Refresh();
}

void PointerInputButton::CancelCapture()
{
    EndCapture();
    // Follows EndCapture() so that the restored binding is what the field shows. The change
    // signals therefore reach receivers before captureCancelled().
    FromString(m_bindingBeforeCapture);
    emit captureCancelled();
}

void PointerInputButton::TakeHeldKeys(Qt::KeyboardModifiers modifiers)
{
    // Modifiers that were down before the capture began sent no key press.
    m_binding.keys = input::SortKeysForDisplay(m_heldKeys | input::ModifiersToKeys(modifiers));
}

void PointerInputButton::CaptureMousePress(const QMouseEvent& event)
{
    m_binding.mouseButton = event.button();
    // The keys must be taken before EndCapture(), which empties m_heldKeys.
    TakeHeldKeys(event.modifiers());
    EndCapture();
    emit captureFinished(GetCapturedButtons());
    emit buttonsChanged(GetCapturedButtons());
}

void PointerInputButton::HandleTabletEvent(const QTabletEvent& event)
{
    if (event.button() != Qt::NoButton) {
        m_binding.stylusButtons = event.button();
        TakeHeldKeys(event.modifiers());
    }
    EndCapture();
    // This signal carries mouse buttons only; the stylus button goes out with the next one.
    emit captureFinished(GetCapturedButtons());
    emit stylusButtonsChanged(m_binding.stylusButtons);
}

bool PointerInputButton::event(QEvent* event)
{
    if (!m_capturing || (event->type() != QEvent::TabletPress && event->type() != QEvent::TabletRelease))
        return QLineEdit::event(event);
    if (event->type() == QEvent::TabletPress)
        HandleTabletEvent(*static_cast<QTabletEvent*>(event));
    // Qt makes a mouse event out of a tablet event that nobody accepts, so an ignored press could
    // arrive a second time as a mouse press and start a new capture. A release during the capture
    // is swallowed and binds nothing.
    event->accept();
    return true;
}

void PointerInputButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Refresh();
    QLineEdit::changeEvent(event);
}

void PointerInputButton::mousePressEvent(QMouseEvent* event)
{
    if (!m_capturing) {
        // The opening click is not recorded, whichever button it uses; the press after it is.
        StartCapture();
        return;
    }
    CaptureMousePress(*event);
    // The capture is over by now, so the focus loss caused here does not cancel it.
    clearFocus();
}

void PointerInputButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_capturing)
        QLineEdit::mouseReleaseEvent(event);
}

void PointerInputButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends a double-click in place of the second press of a quick pair. During a capture it
    // has to count as a press, or a button pressed right after the opening click would be lost.
    if (m_capturing)
        CaptureMousePress(*event);
    else
        Clear();
}

void PointerInputButton::keyPressEvent(QKeyEvent* event)
{
    // Outside a capture the key is dropped without reaching QLineEdit, which is what suppresses
    // typing.
    if (!m_capturing || event->isAutoRepeat())
        return;
    // Escape always cancels and so cannot become part of a captured binding.
    if (event->key() == Qt::Key_Escape) {
        CancelCapture();
        return;
    }
    m_heldKeys.insert(event->key());
    UpdateDisplayText();
}

void PointerInputButton::keyReleaseEvent(QKeyEvent* event)
{
    if (!m_capturing) {
        QLineEdit::keyReleaseEvent(event);
    } else if (!event->isAutoRepeat()) {
        // A key let go before the button press does not enter the binding.
        m_heldKeys.remove(event->key());
        UpdateDisplayText();
    }
}

void PointerInputButton::focusOutEvent(QFocusEvent* event)
{
    // Ending the capture here also releases the mouse, which would otherwise stay grabbed by a
    // field that no longer gets the keys.
    SetCapturing(false);
    QLineEdit::focusOutEvent(event);
}

void PointerInputButton::Refresh()
{
    UpdateDisplayText();
    UpdateTooltip();
}

void PointerInputButton::UpdateDisplayText()
{
    const QScopedValueRollback updating(m_updatingText, true);
    // As a placeholder, the prompt keeps the clear button hidden.
    const bool isPrompt = !m_capturing && m_binding.IsEmpty();
    setPlaceholderText(isPrompt ? GetDisplayText() : QString());
    setText(isPrompt ? QString() : GetDisplayText());
    // The size hint depends on the text, so the layout has to be told to ask for it again.
    updateGeometry();
}

QSize PointerInputButton::sizeHint() const
{
    QSize hint = QLineEdit::sizeHint();
    // An unbound field has no text, so the width is then measured from the prompt.
    const QString shown = text().isEmpty() ? placeholderText() : text();
    hint.setWidth(std::max(hint.width(), LineEditWidthForText(*this, shown)));
    return hint;
}

void PointerInputButton::UpdateTooltip()
{
    if (m_capturing)
        setToolTip(tr("Press mouse/stylus button to capture..."));
    else if (m_binding.IsEmpty())
        setToolTip(tr("Click to capture mouse/stylus button\nDouble-click to clear"));
    else
        setToolTip(GetDisplayText());
}

} // namespace hx::ui::widgets
