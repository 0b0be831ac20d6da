/*
 * Lays out the controls for the canvas background and border, and turns user input into signals.
 * Clicks on the colour buttons open a shared picker whose result passes through a Commit method,
 * which updates the button and then emits. The public setters change the same controls without
 * emitting, so a caller can load stored values without hearing them back. The widgets themselves
 * hold the current values, and SyncControlState() must run after each change of the border style.
 */
#include "framework/paint/panels/CanvasAppearancePanel.h"

#include "framework/paint/editor/EditorControls.h"
#include "framework/ui/components/buttons/Button.h"
#include "framework/ui/components/inputs/Dropdown.h"
#include "framework/ui/components/inputs/Toggle.h"
#include "framework/ui/widgets/color/ColorButton.h"
#include "framework/ui/widgets/color/ColorPicker.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace hx::paint {

namespace {

// Both the initial colours and the ones that Reset() goes back to.
const QColor kDefaultBackgroundColor(17, 17, 17);
const QColor kDefaultBorderColor(230, 230, 230);
constexpr int kColorButtonPx = 26;
constexpr int kColorCirclePx = 22;
constexpr int kPickerMarginPx = 8;

// Returns the label without text, as Translate() fills it in. The stretch between the two pushes
// the control to the right edge.
QLabel* AddRow(QVBoxLayout* layout, QWidget* parent, QWidget* control)
{
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(parent);
    row->addWidget(label);
    row->addStretch(1);
    row->addWidget(control);
    layout->addLayout(row);
    return label;
}

ui::widgets::ColorButton* MakeColorButton(const QColor& color, QWidget* parent)
{
    auto* button = new ui::widgets::ColorButton(color, parent);
    button->SetSize(kColorButtonPx);
    button->SetCircleSize(kColorCirclePx);
    return button;
}

/// Opens the shared picker below the middle of `button`; `commit` sees every valid colour, made opaque.
void OpenPicker(QWidget* context, QWidget* button, const QString& id, const QColor& initial,
                const std::function<void(const QColor&)>& commit)
{
    // The picker is placed in global coordinates; for a 26 px square button this is the point (13,
    // 26) inside it.
    const QPoint anchor = button->mapToGlobal(QPoint(button->width() / 2, button->height()));
    // `commit` captures the panel by plain pointer, so the callback tests this guard before it
    // calls it.
    const QPointer<QWidget> guard(context);
    ui::widgets::ColorPicker::SpawnAsPopupAtSafePosition(
        context, anchor, kPickerMarginPx,
        [guard, commit](const QColor& color) {
            if (!guard || !color.isValid())
                return;
            QColor opaque = color;
            opaque.setAlpha(255);
            commit(opaque);
        },
        initial, false, id, false);
}

} // namespace

CanvasAppearancePanel::CanvasAppearancePanel(QWidget* parent)
    : QWidget(parent)
    , m_checkerToggle(new ui::components::Toggle(this))
    , m_backgroundButton(MakeColorButton(kDefaultBackgroundColor, this))
    , m_borderStyleList(new ui::components::Dropdown(this))
    , m_borderColorButton(MakeColorButton(kDefaultBorderColor, this))
    , m_resetButton(MakeEditorButton(QString(), this))
{
    // Set before the signals are connected, so building the panel reports no change.
    m_checkerToggle->setChecked(true);
    // The entries start empty and get their names in Translate(). Their index is cast directly to
    // and from CanvasBorderStyle, so the order must match the enum.
    for (int style = 0; style < 3; ++style)
        m_borderStyleList->addItem(QString());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(8);
    m_checkerLabel = AddRow(layout, this, m_checkerToggle);
    m_backgroundLabel = AddRow(layout, this, m_backgroundButton);
    m_borderLabel = AddRow(layout, this, m_borderStyleList);
    m_borderColorLabel = AddRow(layout, this, m_borderColorButton);
    layout->addSpacing(4);
    layout->addWidget(m_resetButton);

    connect(m_checkerToggle, &QAbstractButton::toggled, this, [this](bool on) {
        SyncControlState();
        emit checkerBackgroundChanged(on);
    });
    // The control state is updated before the signal goes out, so listeners find the border colour
    // button already enabled or disabled.
    connect(m_borderStyleList, &QComboBox::currentIndexChanged, this, [this](int index) {
        SyncControlState();
        emit borderStyleChanged(PaintCanvasView::CanvasBorderStyle(index));
    });
    connect(m_backgroundButton, &QAbstractButton::clicked, this, &CanvasAppearancePanel::OpenBackgroundPicker);
    connect(m_borderColorButton, &QAbstractButton::clicked, this, &CanvasAppearancePanel::OpenBorderPicker);
    connect(m_resetButton, &QAbstractButton::clicked, this, &CanvasAppearancePanel::Reset);

    // Needs the labels and list entries made above, since it writes to them without a null check.
    Translate();
    SyncControlState();
}

bool CanvasAppearancePanel::IsCheckerBackground() const
{
    return m_checkerToggle && m_checkerToggle->isChecked();
}

// Emits nothing. An unchanged value returns early.
void CanvasAppearancePanel::SetCheckerBackground(bool on)
{
    if (!m_checkerToggle || m_checkerToggle->isChecked() == on)
        return;
    {
        // Blocking also keeps the lambda connected in the constructor from running, which is why
        // SyncControlState() is called by hand below.
        const QSignalBlocker blocker(m_checkerToggle);
        m_checkerToggle->setChecked(on);
    }
    SyncControlState();
}

bool CanvasAppearancePanel::IsCheckerToggleVisible() const
{
    return m_checkerToggleVisible;
}

// The wish is stored apart from the widget, because isVisible() would also be false whenever the
// panel itself is hidden.
void CanvasAppearancePanel::SetCheckerToggleVisible(bool visible)
{
    m_checkerToggleVisible = visible;
    m_checkerLabel->setVisible(visible);
    m_checkerToggle->setVisible(visible);
}

PaintCanvasView::CanvasBorderStyle CanvasAppearancePanel::BorderStyle() const
{
    return PaintCanvasView::CanvasBorderStyle(m_borderStyleList ? m_borderStyleList->currentIndex() : 0);
}

// Silent like SetCheckerBackground(), with the blocker limited to the inner scope so that the list
// can emit again afterwards.
void CanvasAppearancePanel::SetBorderStyle(PaintCanvasView::CanvasBorderStyle style)
{
    if (!m_borderStyleList || m_borderStyleList->currentIndex() == int(style))
        return;
    {
        const QSignalBlocker blocker(m_borderStyleList);
        m_borderStyleList->setCurrentIndex(int(style));
    }
    SyncControlState();
}

QColor CanvasAppearancePanel::BackgroundColor() const
{
    return m_backgroundButton ? m_backgroundButton->GetColor() : QColor();
}

void CanvasAppearancePanel::SetBackgroundColor(const QColor& color)
{
    if (m_backgroundButton && color.isValid())
        m_backgroundButton->SetColor(color);
}

QColor CanvasAppearancePanel::BorderColor() const
{
    return m_borderColorButton ? m_borderColorButton->GetColor() : QColor();
}

void CanvasAppearancePanel::SetBorderColor(const QColor& color)
{
    if (m_borderColorButton && color.isValid())
        m_borderColorButton->SetColor(color);
}

// Sets all visible texts again, so it can run any number of times, first in the constructor and
// later on a language change.
void CanvasAppearancePanel::Translate()
{
    m_checkerLabel->setText(tr("Checkerboard"));
    m_checkerToggle->setToolTip(tr("Show the transparency checkerboard instead of a solid color"));
    m_backgroundLabel->setText(tr("Background"));
    m_backgroundButton->setToolTip(tr("Background color"));
    m_borderLabel->setText(tr("Border"));
    m_borderStyleList->setToolTip(tr("Canvas boundary line"));
    m_borderColorLabel->setText(tr("Border color"));
    m_borderColorButton->setToolTip(tr("Border color"));
    m_resetButton->setText(tr("Reset"));
    m_resetButton->setToolTip(tr("Restore the default canvas appearance"));
    // Renaming the current entry would otherwise send out text changes, though the chosen style
    // stays the same.
    const QSignalBlocker blocker(m_borderStyleList);
    m_borderStyleList->setItemText(0, tr("None"));
    m_borderStyleList->setItemText(1, tr("Solid"));
    m_borderStyleList->setItemText(2, tr("Dashed"));
    // The list is as wide as the entry it shows. Renamed with its signals blocked it tells nobody, and the rows would
    // keep their old widths when the popup sizes itself to the panel.
    for (int i = 0; i < layout()->count(); ++i)
        if (QLayout* row = layout()->itemAt(i)->layout())
            row->invalidate();
    m_borderStyleList->updateGeometry();
    updateGeometry();
}

void CanvasAppearancePanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    QWidget::changeEvent(event);
}

// The setters are silent, so the four signals are sent by hand, even for values that were already
// at their default. They follow after all controls are set, so a listener that reads the panel on
// the first signal finds no old value.
void CanvasAppearancePanel::Reset()
{
    SetCheckerBackground(true);
    SetBackgroundColor(kDefaultBackgroundColor);
    SetBorderStyle(PaintCanvasView::CanvasBorderStyle::None);
    SetBorderColor(kDefaultBorderColor);
    SyncControlState();
    emit checkerBackgroundChanged(IsCheckerBackground());
    emit backgroundColorChanged(BackgroundColor());
    emit borderStyleChanged(BorderStyle());
    emit borderColorChanged(BorderColor());
}

// Entry 0 draws no border, so its colour cannot be edited then. The colour itself is kept for when
// a line is chosen again.
void CanvasAppearancePanel::SyncControlState()
{
    if (m_borderColorButton && m_borderStyleList)
        m_borderColorButton->setEnabled(m_borderStyleList->currentIndex() != 0);
}

// The button's present colour is where the picker starts, and the id differs from the one used for
// the border.
void CanvasAppearancePanel::OpenBackgroundPicker()
{
    OpenPicker(this, m_backgroundButton, QStringLiteral("canvas_background_color"), BackgroundColor(),
               [this](const QColor& color) { CommitBackgroundColor(color); });
}

void CanvasAppearancePanel::OpenBorderPicker()
{
    OpenPicker(this, m_borderColorButton, QStringLiteral("canvas_border_color"), BorderColor(),
               [this](const QColor& color) { CommitBorderColor(color); });
}

// The path for the user's choice; unlike SetBackgroundColor() it emits. Listeners get the colour
// read back from the button, so both agree.
void CanvasAppearancePanel::CommitBackgroundColor(const QColor& color)
{
    m_backgroundButton->SetColor(color);
    emit backgroundColorChanged(m_backgroundButton->GetColor());
}

void CanvasAppearancePanel::CommitBorderColor(const QColor& color)
{
    m_borderColorButton->SetColor(color);
    emit borderColorChanged(m_borderColorButton->GetColor());
}

} // namespace hx::paint
