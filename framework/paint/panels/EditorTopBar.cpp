/*
 * Builds the editor's top bar from a table of buttons and opens a popup below or above the button
 * it belongs to. The table drives both the construction and the later renewal of tool tips, so a
 * new button needs a row there and a role. Callers attach content to a button once, after which a
 * click or a call by role toggles it. Placement works on global rectangles: first choose a side,
 * then push the result back inside the screen.
 */
#include "framework/paint/panels/EditorTopBar.h"

#include "framework/input/ShortcutKeys.h"
#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/components/containers/Popup.h"
#include "framework/ui/components/containers/Separator.h"
#include "framework/ui/widgets/color/ColorButton.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace hx::paint {

namespace {

constexpr int kScreenMarginPx = 4;
constexpr int kPopupGapPx = 4;
constexpr int kPopupMarginPx = 8;
constexpr int kIconSizePx = 22;
constexpr int kSeparatorHeightPx = 18;

// One button of the bar. The tool tip is the untranslated source text, looked up with tr()
// whenever the tips are renewed.
struct ButtonRow {
    EditorTopBar::Role role;
    const char* icon;
    const char* toolTip;
    bool checkable;
};

// In layout order; the colour button comes first and the zoom buttons last.
constexpr ButtonRow kButtonRows[] = {
    {EditorTopBar::BrushSettings, ":/resources/icons/settings.svg",
     QT_TRANSLATE_NOOP("hx::paint::EditorTopBar", "Brush settings"), false},
    {EditorTopBar::Layers, ":/resources/icons/layers.svg", QT_TRANSLATE_NOOP("hx::paint::EditorTopBar", "Layers"),
     false},
    {EditorTopBar::CanvasAppearance, ":/resources/icons/palette.svg",
     QT_TRANSLATE_NOOP("hx::paint::EditorTopBar", "Canvas appearance"), false},
    {EditorTopBar::Timeline, ":/resources/icons/animation.svg",
     QT_TRANSLATE_NOOP("hx::paint::EditorTopBar", "Timeline"), true},
    {EditorTopBar::Fit, ":/resources/icons/focus-centered.svg", QT_TRANSLATE_NOOP("hx::paint::EditorTopBar", "Fit"),
     false},
    {EditorTopBar::ZoomOut, ":/resources/icons/zoom-out.svg", QT_TRANSLATE_NOOP("hx::paint::EditorTopBar", "Zoom out"),
     false},
    {EditorTopBar::ZoomIn, ":/resources/icons/zoom-in.svg", QT_TRANSLATE_NOOP("hx::paint::EditorTopBar", "Zoom in"),
     false},
};

// Zoom buttons are kept in a map of their own, and this test decides which map a role belongs to.
bool IsZoom(EditorTopBar::Role role)
{
    return role == EditorTopBar::ZoomIn || role == EditorTopBar::ZoomOut;
}

ui::Separator* MakeSeparator(QWidget* parent)
{
    auto* separator = new ui::Separator(Qt::Vertical, 1, ui::BORDER_MUTED, parent);
    separator->setFixedHeight(kSeparatorHeightPx);
    return separator;
}

// An empty rectangle stands for an unknown screen; BelowOrAbove() then stays below the button.
QRect AvailableArea(const QScreen* screen)
{
    return screen ? screen->availableGeometry() : QRect();
}

void KeepPopupOnScreen(QWidget* popup, const QScreen* screen)
{
    if (popup && screen)
        popup->move(popupplacement::KeepInside(popup->pos(), popup->size(), screen->availableGeometry()));
}

} // namespace

namespace popupplacement {

// Moves a popup the least distance that keeps it inside with a margin. On an area 1920 px wide
// from x = 0, right() is 1919, so a 300 px popup asked for at 1800 lands at 1919 - 300 - 4 = 1615.
QPoint KeepInside(const QPoint& position, const QSize& size, const QRect& available)
{
    const int xMin = available.left() + kScreenMarginPx;
    const int yMin = available.top() + kScreenMarginPx;
    // A popup larger than the screen would put the maximum below the minimum, which std::clamp
    // does not allow; it is pinned to the left and top margins instead.
    const int xMax = std::max(xMin, available.right() - size.width() - kScreenMarginPx);
    const int yMax = std::max(yMin, available.bottom() - size.height() - kScreenMarginPx);
    return {std::clamp(position.x(), xMin, xMax), std::clamp(position.y(), yMin, yMax)};
}

// With a button at y = 1000, 24 px high, and an area ending at 1039, a 200 px popup would run from
// 1028 to 1228, so it goes above at 1000 - 200 - 4 = 796. The result may still lie off the screen
// when neither side has room; the caller corrects that with KeepPopupOnScreen().
QPoint BelowOrAbove(const QRect& button, const QSize& size, const QRect& available)
{
    QPoint position(button.left(), button.top() + button.height() + kPopupGapPx);
    if (!available.isEmpty() && available.bottom() < position.y() + size.height())
        position.setY(button.top() - size.height() - kPopupGapPx);
    return position;
}

} // namespace popupplacement

EditorTopBar::EditorTopBar(QWidget* parent)
    : QWidget(parent)
    , m_layout(new QHBoxLayout(this))
    , m_infoLabel(new QLabel(this))
    , m_colorButton(new ui::widgets::ColorButton(Qt::black, this))
{
    m_infoLabel->setObjectName(QStringLiteral("TopBarInfo"));
    // The line holds a layer's name, which the user types and documents bring along.
    m_infoLabel->setTextFormat(Qt::PlainText);
    m_colorButton->SetSize(24);
    m_colorButton->SetCircleSize(20);

    m_layout->setContentsMargins(6, 3, 6, 3);
    m_layout->setSpacing(6);
    m_layout->addWidget(m_infoLabel);
    // Together with the stretch after the last button, this centres the buttons in the space right
    // of the info text.
    m_layout->addStretch(1);
    m_layout->addWidget(m_colorButton);
    m_layout->addWidget(MakeSeparator(this));
    for (const ButtonRow& row : kButtonRows) {
        // Sets the view buttons, from Fit onwards, apart from the ones before them.
        if (row.role == Fit)
            m_layout->addWidget(MakeSeparator(this));
        ui::components::IconButton* button =
            MakeIconButton(QString::fromLatin1(row.icon), tr(row.toolTip), row.checkable);
        m_layout->addWidget(button);
        if (IsZoom(row.role))
            m_zoomButtons.insert(row.role, button);
        else
            m_buttons.insert(row.role, button);
    }
    m_layout->addStretch(1);
    // Runs once the maps are filled, because it finds the buttons through them.
    Translate();
}

ui::components::IconButton* EditorTopBar::MakeIconButton(const QString& iconPath, const QString& toolTip,
                                                         bool checkable)
{
    auto* button = new ui::components::IconButton(iconPath, this);
    button->SetSize(kIconSizePx);
    button->setToolTip(toolTip);
    button->setCheckable(checkable);
    return button;
}

// Gives null for the zoom roles, which ZoomButton() looks up.
ui::components::IconButton* EditorTopBar::Button(Role role) const
{
    return m_buttons.value(role);
}

QAbstractButton* EditorTopBar::ZoomButton(Role role) const
{
    return m_zoomButtons.value(role);
}

// Inserted just before the info text, so widgets added one after another keep the order of the
// calls.
void EditorTopBar::AddLeftWidget(QWidget* widget)
{
    if (widget)
        m_layout->insertWidget(m_layout->indexOf(m_infoLabel), widget, 0);
}

void EditorTopBar::SetInfoText(const QString& text)
{
    m_infoLabel->setText(text);
}

// Renews the language and the shortcut shown in each tip, so it also runs when a linked action
// changes.
void EditorTopBar::Translate()
{
    m_colorButton->setToolTip(input::ToolTipWithKey(tr("Color"), m_keyActions.value(m_colorButton)));
    for (const ButtonRow& row : kButtonRows) {
        QAbstractButton* button = IsZoom(row.role) ? ZoomButton(row.role) : Button(row.role);
        if (button)
            button->setToolTip(input::ToolTipWithKey(tr(row.toolTip), m_keyActions.value(button)));
    }
}

// Links a button to the action whose shortcut its tip shows. A null action removes the link.
void EditorTopBar::SetKeyAction(QAbstractButton* button, const QAction* action)
{
    if (!button)
        return;
    m_keyActions.insert(button, action);
    // Unique, because an action that is set again or shared by two buttons would otherwise renew
    // the tips several times per change.
    if (action)
        connect(action, &QAction::changed, this, &EditorTopBar::Translate, Qt::UniqueConnection);
    Translate();
}

void EditorTopBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    QWidget::changeEvent(event);
}

// A button has one popup; a further call while it exists is ignored. The popup becomes a child of
// the window that the bar is in at this moment.
void EditorTopBar::AttachPopup(QAbstractButton* button, QWidget* content)
{
    if (!button || !content || m_popups.value(button))
        return;
    auto* popup = new ui::widgets::Popup(window());
    auto* layout = new QVBoxLayout(popup);
    layout->setContentsMargins(kPopupMarginPx, kPopupMarginPx, kPopupMarginPx, kPopupMarginPx);
    layout->addWidget(content);
    m_popups.insert(button, popup);
    connect(button, &QAbstractButton::clicked, this, [this, button] { TogglePopupFor(button); });
}

// Does nothing for the zoom roles or for a button that has been hidden, so a shortcut cannot open
// what the bar does not offer.
void EditorTopBar::TogglePopup(Role role)
{
    ui::components::IconButton* button = Button(role);
    if (button && !button->isHidden())
        TogglePopupFor(button);
}

void EditorTopBar::TogglePopupFor(QAbstractButton* button)
{
    QWidget* popup = button && !button->isHidden() ? m_popups.value(button).data() : nullptr;
    if (!popup)
        return;
    if (popup->isVisible()) {
        popup->hide();
        return;
    }
    // Sized first, since the placement below depends on the popup's final height and width.
    popup->adjustSize();
    const QRect buttonRect(button->mapToGlobal(QPoint()), button->size());
    popup->move(popupplacement::BelowOrAbove(buttonRect, popup->size(), AvailableArea(button->screen())));
    // BelowOrAbove() picks the height but leaves x at the button's left edge, so a button near the
    // right border still needs this correction.
    KeepPopupOnScreen(popup, button->screen());
    popup->show();
    popup->raise();
}

// Toggles the colour button's own popup at a given point, and needs content attached to that
// button before.
void EditorTopBar::ShowColorPopupAt(const QPoint& globalPos)
{
    QWidget* popup = m_colorButton && !m_colorButton->isHidden() ? m_popups.value(m_colorButton).data() : nullptr;
    if (!popup)
        return;
    if (popup->isVisible()) {
        popup->hide();
        return;
    }
    popup->adjustSize();
    popup->move(globalPos);
    // Kept inside the screen of the button, even if the point lies on another one.
    KeepPopupOnScreen(popup, m_colorButton->screen());
    popup->show();
    popup->raise();
}

} // namespace hx::paint
