/*
 * Puts the colour, width, style and corner radius of an outline in one row and turns user edits
 * into signals. Rows of the two combo boxes carry their value as item data, by which SetPen()
 * finds a row and the handlers read the choice back. Setters block the signals of the boxes they
 * change, so values pushed in by the owner do not return as edits. Translate() sets the tool tips
 * and width names, both at construction and on a language change.
 */
#include "framework/ui/widgets/editors/BorderEditor.h"
#include "framework/ui/icons/Icons.h"

#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/components/containers/Separator.h"
#include "framework/ui/components/inputs/Dropdown.h"
#include "framework/ui/widgets/color/ColorButton.h"
#include "framework/ui/widgets/color/ColorPicker.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPen>
#include <QSpinBox>

namespace hx::ui::widgets {
namespace {

constexpr QMargins kBorderRowMargins(2, 0, 2, 0);
constexpr int kBorderRowSpacingPx = 4;
constexpr int kBorderSeparatorPx = 2;
constexpr int kBorderColorButtonPx = 24;
constexpr int kBorderColorPopupMarginPx = 40;
constexpr int kLargestCornerRadiusPx = 100;

// The macro only marks the texts for translation and stores them as they are; tr() looks them up
// at run time, so the context given here must match the class. Translate() depends on the order,
// since entry n is row n of the width box.
constexpr struct {
    EBorderWidth width;
    const char* text;
} kBorderWidths[] = {
    {BORDER_NONE, QT_TRANSLATE_NOOP("hx::ui::widgets::BorderEditor", "No border")},
    {BORDER_THIN, QT_TRANSLATE_NOOP("hx::ui::widgets::BorderEditor", "Thin")},
    {BORDER_MEDIUM, QT_TRANSLATE_NOOP("hx::ui::widgets::BorderEditor", "Medium")},
    {BORDER_THICK, QT_TRANSLATE_NOOP("hx::ui::widgets::BorderEditor", "Thick")},
    {BORDER_EXTRA_THICK, QT_TRANSLATE_NOOP("hx::ui::widgets::BorderEditor", "Extra Thick")},
};

constexpr struct {
    Qt::PenStyle style;
    const char* iconPath;
} kBorderStyles[] = {
    {Qt::SolidLine, ":/resources/icons/solid-line.svg"},
    {Qt::DashLine, ":/resources/icons/line-dashed.svg"},
    {Qt::DotLine, ":/resources/icons/line-dotted.svg"},
};

} // namespace

BorderEditor::BorderEditor(QWidget* parent)
    : QWidget(parent)
    , m_colorButton(new ColorButton(this))
    , m_widthBox(new QComboBox(this))
    , m_styleBox(new components::Dropdown(this))
    , m_radiusBox(new QSpinBox(this))
    , m_resetButton(new components::IconButton(":/resources/icons/reset.svg", this))
{
    m_colorButton->setFixedSize(kBorderColorButtonPx, kBorderColorButtonPx);
    m_colorButton->setContentsMargins(kBorderRowMargins);
    m_widthBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // Stored as int so that findData() in SetPen() can match it against the int from
    // QPen::width().
    for (const auto& [width, text] : kBorderWidths)
        m_widthBox->addItem(tr(text), int(width));
    for (const auto& [style, iconPath] : kBorderStyles)
        m_styleBox->addItem(hx::ui::IconFromFile(iconPath), {}, QVariant::fromValue(style));
    m_radiusBox->setRange(0, kLargestCornerRadiusPx);
    Translate();

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kBorderRowMargins);
    row->setSpacing(kBorderRowSpacingPx);
    row->addWidget(m_colorButton);
    row->addWidget(m_widthBox);
    row->addWidget(m_styleBox);
    row->addWidget(CreateSeparator(Qt::Vertical, BACKGROUND_LIGHT, kBorderSeparatorPx));
    row->addWidget(m_radiusBox);
    row->addWidget(m_resetButton);

    // Connected after the boxes are filled, because the first item added moves a combo box from
    // index -1 to 0 and would already run these handlers.
    connect(m_colorButton, &QAbstractButton::clicked, this, &BorderEditor::OnColorButtonClicked);
    connect(m_widthBox, &QComboBox::currentIndexChanged, this,
            [this] { emit borderWidthChagned(m_widthBox->currentData().toInt()); });
    connect(m_styleBox, &QComboBox::currentIndexChanged, this,
            [this] { emit borderStyleChanged(m_styleBox->currentData().value<Qt::PenStyle>()); });
    connect(m_radiusBox, &QSpinBox::valueChanged, this, &BorderEditor::cornerRadiusChanged);
    connect(m_resetButton, &QAbstractButton::clicked, this, &BorderEditor::onResetRequested);
}

void BorderEditor::SetPen(const QPen& pen)
{
    const QSignalBlocker widthBlocker(m_widthBox);
    const QSignalBlocker styleBlocker(m_styleBox);
    // An unknown width makes findData() return -1, and setting that index clears the box. The
    // style is tested first for the same reason, so its last choice stays.
    m_widthBox->setCurrentIndex(m_widthBox->findData(pen.width()));
    if (const int row = m_styleBox->findData(QVariant::fromValue(pen.style())); row >= 0)
        m_styleBox->setCurrentIndex(row);
    SetColor(pen.color());
}

// Needs no signal blocker: the editor listens to the button's clicks, not to changes of its
// colour.
void BorderEditor::SetColor(const QColor& color)
{
    m_colorButton->SetColor(color);
}

void BorderEditor::SetCornerRadius(int radius)
{
    const QSignalBlocker blocker(m_radiusBox);
    // The spin box bounds the value to its range, so a radius of 150 shows as 100.
    m_radiusBox->setValue(radius);
}

void BorderEditor::SetCornerRadiusVisible(bool visible)
{
    m_radiusBox->setVisible(visible);
}

void BorderEditor::Translate()
{
    m_colorButton->setToolTip(tr("Border Color"));
    m_widthBox->setToolTip(tr("Border Width"));
    m_styleBox->setToolTip(tr("Border Style"));
    m_radiusBox->setToolTip(tr("Corner Radius"));
    m_resetButton->setToolTip(tr("Reset Border"));
    // Replaces the text alone; the item data and the current row stay as they are, so a language
    // change does not alter the chosen width.
    for (int row = 0; row < m_widthBox->count(); ++row)
        m_widthBox->setItemText(row, tr(kBorderWidths[row].text));
}

void BorderEditor::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    QWidget::changeEvent(event);
}

void BorderEditor::OnColorButtonClicked()
{
    const auto onColor = [this](const QColor& color) {
        // Reported before the button is updated, so the button ends on the picked colour even if a
        // connected slot sets another one through SetPen(). SetColor() does not emit colorChanged,
        // so the pick is reported once.
        emit colorChanged(color);
        SetColor(color);
    };
    ColorPicker::SpawnAsPopupAtSafePosition(this, QCursor::pos(), kBorderColorPopupMarginPx, onColor,
                                            m_colorButton->GetColor());
}

} // namespace hx::ui::widgets
