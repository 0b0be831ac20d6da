#pragma once

#include "framework/input/PointerBinding.h"

#include <QLineEdit>
#include <QList>
#include <QSet>

class QTabletEvent;

namespace hx::ui::widgets {

/// The field in which the user records a pointer binding: a click starts a capture, and the next mouse or stylus
/// press ends it with the keys held at that moment. Its static functions test a press against a stored binding.
class PointerInputButton : public QLineEdit
{
    Q_OBJECT

public:
    explicit PointerInputButton(QWidget* parent = nullptr);

    // Testing a press against a binding's text. The held modifiers must be exactly the binding's.
    static bool MatchesMousePressStatic(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                                        const QString& binding);
    static bool MatchesTabletPressStatic(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                                         const QString& binding);
    static bool MatchesMousePressStatic(Qt::MouseButton button, const QSet<int>& heldKeys, const QString& binding);
    static bool MatchesTabletPressStatic(Qt::MouseButton button, const QSet<int>& heldKeys, const QString& binding);

    // Testing a press against a binding read beforehand. Here the keypad and group-switch flags count too.
    static void FromString(const QString& text, QList<Qt::MouseButton>& buttons, Qt::MouseButtons& stylusButtons,
                           QList<int>& keys);
    static void FromString(const QString& text, QList<Qt::MouseButton>& buttons, Qt::MouseButtons& stylusButtons,
                           Qt::KeyboardModifiers& modifiers);
    static bool MatchesMousePressStatic(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                                        const QList<Qt::MouseButton>& buttons, Qt::MouseButtons stylusButtons,
                                        Qt::KeyboardModifiers requiredModifiers);
    static bool MatchesTabletPressStatic(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                                         const QList<Qt::MouseButton>& buttons, Qt::MouseButtons stylusButtons,
                                         Qt::KeyboardModifiers requiredModifiers);

    // The binding shown
    void FromString(const QString& text);
    QString ToString() const { return m_binding.ToString(); }
    /// What the field shows: the display form of the binding, or the prompt to capture one.
    QString GetDisplayText() const;
    bool MatchesMousePress(Qt::MouseButton button, Qt::KeyboardModifiers modifiers) const;
    bool MatchesTabletPress(Qt::MouseButton button, Qt::KeyboardModifiers modifiers) const;
    QList<Qt::MouseButton> GetCapturedButtons() const;
    /// Takes the first button of the list.
    void SetCapturedButtons(const QList<Qt::MouseButton>& buttons);
    Qt::MouseButtons GetCapturedStylusButtons() const { return m_binding.stylusButtons; }
    void SetCapturedStylusButtons(Qt::MouseButtons buttons);
    Qt::KeyboardModifiers GetCapturedModifiers() const { return m_binding.Modifiers(); }
    QList<int> GetCapturedKeys() const { return m_binding.keys; }

    // Capturing
    bool IsCapturing() const { return m_capturing; }
    /// Switching a capture off brings back the binding from before it.
    void SetCapturing(bool capturing);

    /// Wide enough to show the whole binding, which may be longer than a line edit's usual width.
    QSize sizeHint() const override;

public slots:
    void Clear();

signals:
    void captureStarted();
    /// The user chose or cleared the binding; read it with ToString().
    void captureFinished(const QList<Qt::MouseButton>& buttons);
    void captureCancelled();
    void buttonsChanged(const QList<Qt::MouseButton>& buttons);
    void stylusButtonsChanged(Qt::MouseButtons stylusButtons);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void StartCapture();
    void EndCapture();
    void CancelCapture();
    void TakeHeldKeys(Qt::KeyboardModifiers modifiers);
    void CaptureMousePress(const QMouseEvent& event);
    void HandleTabletEvent(const QTabletEvent& event);
    void Refresh();
    void UpdateDisplayText();
    void UpdateTooltip();

    input::PointerBinding m_binding;
    QString m_bindingBeforeCapture;
    QSet<int> m_heldKeys;
    bool m_capturing = false;
    bool m_updatingText = false;
};

} // namespace hx::ui::widgets
