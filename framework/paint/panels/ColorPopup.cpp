/*
 * Lets the user choose a stroke colour and keeps the widgets in step with the document. Input from
 * the wheel, the swatches and the pickers ends in ApplyColor(), which sets the canvas colour,
 * reads it back into the widgets and, for final choices, saves it. Changes made elsewhere arrive
 * through the canvas signals and RefreshFromCanvas(). Widgets are updated with the wheel's signals
 * blocked, so a refresh is not mistaken for user input. Without a canvas the colour shown comes
 * from the settings, and choices are not applied.
 */
#include "framework/paint/panels/ColorPopup.h"

#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/editor/PainterSettings.h"
#include "framework/ui/widgets/color/ColorButton.h"
#include "framework/ui/widgets/color/ColorPicker.h"
#include "framework/ui/widgets/color/ColorSwatches.h"
#include "framework/ui/widgets/color/ColorWheel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace hx::paint {

namespace {

// The settings entry that ApplyColor() writes and EffectiveColor() reads.
const QString kColorKey = QStringLiteral("color");
constexpr int kWheelPx = 180;
constexpr int kCurrentButtonPx = 32;
constexpr int kPreviewPickerMarginPx = 8;
constexpr int kSlotPickerMarginPx = 10;
constexpr int kUserSlots = 9;
constexpr double kSecondRowAlpha = 0.8;

// The alpha affects how the swatches look, not what they paint with: ApplyColor() makes the colour
// opaque, so #ef476f at 0.8 still gives a solid #ef476f.
QList<QColor> Named(std::initializer_list<const char*> names, double alpha = 1.0)
{
    QList<QColor> colors;
    for (const char* name : names) {
        QColor color = QColor::fromString(QLatin1StringView(name));
        color.setAlphaF(float(alpha));
        colors << color;
    }
    return colors;
}

QColor Opaque(QColor color)
{
    color.setAlpha(255);
    return color;
}

} // namespace

// The saved colour reaches the wheel and the button with the first SetSettings() or
// AttachDocument() call; building the popup reads no settings.
ColorPopup::ColorPopup(PainterSettings* settings, QWidget* parent)
    : QWidget(parent)
    , m_settings(settings)
    , m_wheel(new ui::widgets::ColorWheel(this))
    , m_currentLabel(new QLabel(this))
    , m_currentButton(new ui::widgets::ColorButton(Qt::black, this))
{
    m_wheel->setFixedSize(kWheelPx, kWheelPx);
    m_currentButton->SetSize(kCurrentButtonPx);
    m_currentButton->setCursor(Qt::PointingHandCursor);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(6);
    auto* wheelRow = new QHBoxLayout;
    wheelRow->addStretch(1);
    wheelRow->addWidget(m_wheel);
    wheelRow->addStretch(1);
    layout->addLayout(wheelRow);
    auto* currentRow = new QHBoxLayout;
    currentRow->addWidget(m_currentLabel);
    currentRow->addWidget(m_currentButton);
    currentRow->addStretch(1);
    layout->addLayout(currentRow);

    layout->addWidget(AddSwatchRow(Named({"#000000", "#ffffff", "#303638", "#f0c808", "#5d4b20", "#469374", "#9341b3",
                                          "#e3427d", "#e68653", "#ebe0b0", "#edfbba"}),
                                   false));
    layout->addWidget(AddSwatchRow(
        Named({"#ef476f", "#f78c6b", "#ffd166", "#83d483", "#06d6a0", "#0cb0a9", "#118ab2", "#0c637f", "#073b4c"},
              kSecondRowAlpha),
        false));
    // Default-constructed colours are invalid, which marks these nine slots as empty.
    m_userRow = AddSwatchRow(QList<QColor>(kUserSlots), true);
    layout->addWidget(m_userRow);

    // While the wheel is being moved the colour is applied but not saved; the commit below saves
    // it once.
    connect(m_wheel, &ui::widgets::ColorWheel::colorChanged, this,
            [this](const QColor& color) { ApplyColor(color, false); });
    connect(m_wheel, &ui::widgets::ColorWheel::colorCommitted, this,
            [this](const QColor& color) { ApplyColor(color, true); });
    connect(m_currentButton, &QAbstractButton::clicked, this, &ColorPopup::OpenPreviewPicker);
    Translate();
}

ColorPopup::~ColorPopup() = default;

// Makes a row whose clicks apply the colour at once. The `userColors` flag decides what an empty
// swatch does.
ui::widgets::ColorSwatches* ColorPopup::AddSwatchRow(const QList<QColor>& colors, bool userColors)
{
    auto* row = new ui::widgets::ColorSwatches(this, Qt::Horizontal);
    row->SetIsUserColors(userColors);
    row->SetColors(colors);
    connect(row, &ui::widgets::ColorSwatches::colorSelected, this, [this, userColors](const QColor& color, int index) {
        // An invalid colour means an empty slot: a user row offers to fill it, a fixed row ignores
        // the click.
        if (!color.isValid()) {
            if (userColors)
                OpenUserSlotPicker(index);
            return;
        }
        {
            // Blocked so that moving the wheel does not apply the colour a first time as an
            // unsaved change.
            const QSignalBlocker blocker(m_wheel);
            m_wheel->SetColor(color);
        }
        ApplyColor(color, true);
    });
    return row;
}

void ColorPopup::SetSettings(PainterSettings* settings)
{
    m_settings = settings;
    RefreshFromCanvas();
}

// Passing null detaches, and the display falls back to the settings. The old connections go first,
// so attaching the same canvas twice does not double the refreshes.
void ColorPopup::AttachDocument(PaintCanvas* canvas)
{
    for (const QMetaObject::Connection& connection : std::as_const(m_documentConnections))
        disconnect(connection);
    m_documentConnections.clear();
    m_canvas = canvas;
    if (canvas) {
        m_documentConnections << connect(canvas, &PaintCanvas::strokeBrushChanged, this, &ColorPopup::RefreshFromCanvas)
                              << connect(canvas, &PaintCanvas::changed, this, &ColorPopup::RefreshFromCanvas);
    }
    RefreshFromCanvas();
}

void ColorPopup::Translate()
{
    m_currentLabel->setText(tr("Current"));
    m_currentButton->setToolTip(tr("Pick custom color"));
}

void ColorPopup::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    QWidget::changeEvent(event);
}

// Takes the canvas colour, then the saved one, then black. A saved string that is no colour parses
// as invalid and so ends at black too.
QColor ColorPopup::EffectiveColor() const
{
    QColor color = m_canvas ? m_canvas->StrokeColor() : QColor();
    if (!color.isValid() && m_settings)
        color = QColor::fromString(m_settings->Load(kColorKey, QStringLiteral("#000000")).toString());
    if (!color.isValid())
        color = Qt::black;
    return Opaque(color);
}

// Blocking the wheel keeps a refresh from coming back as an edit through ApplyColor().
void ColorPopup::RefreshFromCanvas()
{
    const QColor color = EffectiveColor();
    {
        const QSignalBlocker blocker(m_wheel);
        m_wheel->SetColor(color);
    }
    m_currentButton->SetColor(color);
}

// Without a canvas nothing is applied or saved, even when `persist` is set.
void ColorPopup::ApplyColor(const QColor& color, bool persist)
{
    if (!m_canvas || !color.isValid())
        return;
    const QColor requested = Opaque(color);
    m_canvas->SetStrokeColor(requested);
    // Read back right away, so the widgets show what the document really took, whether or not it
    // sent a signal.
    RefreshFromCanvas();
    // The request is remembered, not the palette colour the document may have snapped it to.
    if (persist && m_settings)
        m_settings->Save(kColorKey, requested.name(QColor::HexRgb));
}

void ColorPopup::OpenPreviewPicker()
{
    if (!m_currentButton)
        return;
    const QPoint anchor = m_currentButton->mapToGlobal(QPoint(m_currentButton->width() / 2, m_currentButton->height()));
    // Guards the callback in case it runs after the popup has been destroyed.
    const QPointer<ColorPopup> guard(this);
    ui::widgets::ColorPicker::SpawnAsPopupAtSafePosition(
        this, anchor, kPreviewPickerMarginPx,
        [guard](const QColor& color) {
            if (guard && color.isValid())
                guard->ApplyColor(Opaque(color), true);
        },
        EffectiveColor(), false, QStringLiteral("painter_color_popup"), false);
}

// Fills one empty slot and also makes its colour the current one.
void ColorPopup::OpenUserSlotPicker(int slot)
{
    if (!m_userRow)
        return;
    // The picker is anchored at the row's top-left corner, whichever slot was clicked.
    const QPoint anchor = m_userRow->mapToGlobal(QPoint(0, 0));
    const QPointer<ColorPopup> guard(this);
    const QPointer<ui::widgets::ColorSwatches> row(m_userRow);
    ui::widgets::ColorPicker::SpawnAsPopupAtSafePosition(
        this, anchor, kSlotPickerMarginPx,
        [guard, row, slot](const QColor& color) {
            // The row is checked separately, because the callback writes to it before it uses the
            // popup.
            if (!guard || !row || !color.isValid())
                return;
            row->SetColor(slot, Opaque(color));
            guard->ApplyColor(Opaque(color), true);
        },
        EffectiveColor(), false, QStringLiteral("painter_user_slot"), false);
}

} // namespace hx::paint
