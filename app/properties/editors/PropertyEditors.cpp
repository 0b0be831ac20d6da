/*
 * Binds an editor widget to one property of a board item, with versions for colours, enumerations
 * and numbers from 0 to 1. SetItemData stores the item's uid and the property name and looks the
 * item up. FetchValueNoSignals then carries the value to the control through the overridden
 * SetEditorValueNoSignals, and a change in the control comes back through WriteValue as an undo
 * command. The control's signals are blocked while a value is shown; otherwise showing it would
 * push a command.
 */
#include "app/properties/editors/PropertyEditors.h"

#include "app/canvas/Canvas.h"
#include "app/items/BaseRectItem.h"
#include "app/items/undo/SetItemPropertyCommand.h"
#include "framework/math/Math.h"
#include "framework/ui/components/inputs/Dropdown.h"
#include "framework/ui/components/inputs/Slider.h"
#include "framework/ui/widgets/color/ColorButton.h"
#include "framework/ui/widgets/color/ColorPicker.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QUndoStack>

namespace {

constexpr int kPropertyPopupMarginPx = 40;
constexpr int kSliderMaximum = 100;
constexpr int kSliderMinWidthPx = 150;

} // namespace

void BasePropertyEditor::SetItemData(const QUuid& uid, const QString& propertyName)
{
    m_uid = uid;
    m_propertyName = propertyName;
    FetchItem();
}

void BasePropertyEditor::FetchItem()
{
    // The pointer is weak, so an open editor does not keep a removed item alive. Without a canvas
    // it is empty, and reading and writing then find no item.
    m_item = m_canvas ? m_canvas->GetItemByUuid(m_uid) : QWeakPointer<BaseRectItem>();
}

QVariant BasePropertyEditor::ReadValue() const
{
    const QSharedPointer<BaseRectItem> item = m_item.lock();
    // Uses the item found by the last FetchItem(). A name for which the item has no property gives
    // an invalid value as well.
    return item ? item->property(m_propertyName.toUtf8().constData()) : QVariant();
}

void BasePropertyEditor::WriteValue(const QVariant& value)
{
    // Once this lookup yields an item, m_canvas cannot be null below, since FetchItem() gives an
    // empty pointer without a canvas.
    FetchItem();
    const QSharedPointer<BaseRectItem> item = m_item.lock();
    if (!item)
        return;
    // ReadValue() supplies the old value, so it has to run before the property changes; undo goes
    // back to what it returned.
    m_canvas->PushGestureCommand(
        new SetItemPropertyCommand(m_canvas, item->GetUID(), m_propertyName, ReadValue(), value));
}

void BasePropertyEditor::FetchValueNoSignals()
{
    SetEditorValueNoSignals(ReadValue());
}

void BasePropertyEditor::SetEditorValueNoSignals(const QVariant& /*value*/) {}

// Colour

ColorPropertyEditor::ColorPropertyEditor(QWidget* parent)
    : BasePropertyEditor(parent)
{
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_button = new hx::ui::widgets::ColorButton(this);
    m_layout->addWidget(m_button);
    connect(m_button, &QAbstractButton::clicked, this, &ColorPropertyEditor::OnClick);
}

ColorPropertyEditor::~ColorPropertyEditor()
{
    // The button is a child and is deleted only in the QWidget destructor, after this class's part
    // is gone; cut off here, it can no longer reach OnClick.
    disconnect(m_button, &QAbstractButton::clicked, this, &ColorPropertyEditor::OnClick);
}

void ColorPropertyEditor::OnClick()
{
    // The button is repainted only when the value is shown again.
    hx::ui::widgets::ColorPicker::SpawnAsPopupAtSafePosition(
        this, QCursor::pos(), kPropertyPopupMarginPx, [this](const QColor& color) { WriteValue(QVariant(color)); },
        m_button->GetColor());
}

void ColorPropertyEditor::SetEditorValueNoSignals(const QVariant& value)
{
    // An invalid value, as ReadValue() gives when the item is gone, cannot be converted, and the
    // button keeps its last colour.
    if (!value.canConvert<QColor>())
        return;
    const QSignalBlocker blocker(m_button);
    m_button->SetColor(value.value<QColor>());
    hx::ui::widgets::ColorPicker::FollowOwnerColor(this, value.value<QColor>());
}

// Enumerations

EnumPropertyEditor::EnumPropertyEditor(QWidget* parent)
    : BasePropertyEditor(parent)
{
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_dropdown = new hx::ui::components::Dropdown(this);
    m_layout->addWidget(m_dropdown);
    connect(m_dropdown, &QComboBox::currentIndexChanged, this, &EnumPropertyEditor::OnDropdownIndexChanged);
}

EnumPropertyEditor::~EnumPropertyEditor()
{
    disconnect(m_dropdown, &QComboBox::currentIndexChanged, this, &EnumPropertyEditor::OnDropdownIndexChanged);
}

void EnumPropertyEditor::SetEnum(const QMetaEnum& metaEnum)
{
    m_enum = metaEnum;
    RebuildDropdown();
}

void EnumPropertyEditor::SetDisplayNameOverride(int keyIndex, const QString& name)
{
    m_names.insert(keyIndex, name);
}

void EnumPropertyEditor::SetIcon(int keyIndex, const QIcon& icon)
{
    m_icons.insert(keyIndex, icon);
}

void EnumPropertyEditor::RebuildDropdown()
{
    // clear() and the first addItem both move the current index; unblocked, filling the list would
    // write a value to the item. Afterwards the first key is selected until a value is shown
    // again.
    const QSignalBlocker blocker(m_dropdown);
    m_dropdown->clear();
    for (int i = 0; i < m_enum.keyCount(); ++i) {
        // Without an override the key's own name is shown. The position in the list equals the key
        // index, which OnDropdownIndexChanged relies on to find the value.
        m_dropdown->addItem(m_names.value(i, QString::fromLatin1(m_enum.key(i))), QVariant(m_enum.value(i)));
        if (const QIcon icon = m_icons.value(i); !icon.isNull())
            m_dropdown->setItemIcon(i, icon);
    }
}

void EnumPropertyEditor::OnDropdownIndexChanged(int index)
{
    WriteValue(QVariant(m_enum.value(index)));
}

void EnumPropertyEditor::SetEditorValueNoSignals(const QVariant& value)
{
    const QSignalBlocker blocker(m_dropdown);
    // The value serves directly as the position, so an enumeration with the values 10 and 20 would
    // not work here.
    m_dropdown->setCurrentIndex(value.toInt());
}

// Normalised numbers

FloatPropertyEditorNormalized::FloatPropertyEditorNormalized(QWidget* parent)
    : BasePropertyEditor(parent)
{
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_slider = new hx::ui::components::Slider(this);
    m_slider->setOrientation(Qt::Horizontal);
    m_slider->setRange(0, kSliderMaximum);
    m_slider->setSingleStep(1);
    m_slider->setMinimumWidth(kSliderMinWidthPx);
    m_layout->addWidget(m_slider);
    connect(m_slider, &QSlider::valueChanged, this, &FloatPropertyEditorNormalized::OnSliderValueChanged);
}

FloatPropertyEditorNormalized::~FloatPropertyEditorNormalized()
{
    disconnect(m_slider, &QSlider::valueChanged, this, &FloatPropertyEditorNormalized::OnSliderValueChanged);
}

float FloatPropertyEditorNormalized::ToNormalizedValue(double sliderValue) const
{
    // Slider position 25 gives 0.25, and anything past 100 stays at 1.
    return hx::math::MapRangeClamped(float(sliderValue), 0, kSliderMaximum, 0, 1);
}

float FloatPropertyEditorNormalized::ToSliderValue(float value) const
{
    // 0.5 gives 50; a value outside 0 to 1 lands on the nearer end, so 1.7 gives 100.
    return hx::math::MapRangeClamped(value, 0, 1, 0, kSliderMaximum);
}

void FloatPropertyEditorNormalized::SetText(const QString& text)
{
    m_slider->SetStaticText(text);
}

void FloatPropertyEditorNormalized::OnSliderValueChanged(double sliderValue)
{
    WriteValue(QVariant(ToNormalizedValue(sliderValue)));
}

void FloatPropertyEditorNormalized::SetEditorValueNoSignals(const QVariant& value)
{
    if (!value.canConvert<double>())
        return;
    // Unblocked, setValue would emit valueChanged, and OnSliderValueChanged would write the value
    // back to the item, reduced to steps of a hundredth.
    m_slider->blockSignals(true);
    m_slider->setValue(int(ToSliderValue(float(value.toDouble()))));
    m_slider->blockSignals(false);
}
