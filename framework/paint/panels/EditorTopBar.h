#pragma once

#include <QHash>
#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QAction;
class QHBoxLayout;
class QLabel;

namespace hx::ui::components {
class IconButton;
}

namespace hx::ui::widgets {
class ColorButton;
}

namespace hx::paint {

namespace popupplacement {

/// The top-left corner that keeps a popup of `size` 4 px inside `available`, or pinned 4 px from its left and top
/// edges when it is larger.
QPoint KeepInside(const QPoint& position, const QSize& size, const QRect& available);
/// Just below `button`, or above it when the popup would reach past the bottom of `available`; an empty `available`
/// stands for no screen.
QPoint BelowOrAbove(const QRect& button, const QSize& size, const QRect& available);

} // namespace popupplacement

/// The strip above the canvas: a status line, and buttons that open popups or that the editor connects itself.
class EditorTopBar : public QWidget
{
    Q_OBJECT

public:
    enum Role { BrushSettings, Layers, CanvasAppearance, Timeline, Fit, ZoomIn, ZoomOut };

    explicit EditorTopBar(QWidget* parent = nullptr);

    ui::widgets::ColorButton* ColorButton() const { return m_colorButton; }
    /// Null for the two zoom roles.
    ui::components::IconButton* Button(Role role) const;
    /// Null for all other roles.
    QAbstractButton* ZoomButton(Role role) const;

    /// Puts `widget` just before the status line.
    void AddLeftWidget(QWidget* widget);
    void SetInfoText(const QString& text);
    void Translate();
    /// The tool tip of `button` names the key that `action` has, and follows its changes.
    void SetKeyAction(QAbstractButton* button, const QAction* action);

    // Popups. Those of hidden buttons do not open; one that is showing is hidden.
    /// `content` moves into a popup that the button toggles. A button keeps its first popup.
    void AttachPopup(QAbstractButton* button, QWidget* content);
    void TogglePopup(Role role);
    void TogglePopupFor(QAbstractButton* button);
    void ShowColorPopupAt(const QPoint& globalPos);

protected:
    void changeEvent(QEvent* event) override;

private:
    ui::components::IconButton* MakeIconButton(const QString& iconPath, const QString& toolTip, bool checkable);

    QHBoxLayout* m_layout;
    QLabel* m_infoLabel;
    ui::widgets::ColorButton* m_colorButton;
    QHash<Role, ui::components::IconButton*> m_buttons;
    QHash<Role, QAbstractButton*> m_zoomButtons;
    QHash<QAbstractButton*, QPointer<QWidget>> m_popups;
    QHash<QAbstractButton*, QPointer<const QAction>> m_keyActions;
};

} // namespace hx::paint
