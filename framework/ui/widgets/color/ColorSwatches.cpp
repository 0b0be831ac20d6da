/*
 * Builds a strip of colour buttons and, in user-colour mode, keeps their colours in one settings
 * entry that such strips share. SetColors() makes the buttons first and then lays the saved names
 * over them; clicks go out as colorSelected(). A change to one slot reaches its button first, and
 * SaveCustomColor() then reads it back from there and merges it into the saved list.
 */
#include "framework/ui/widgets/color/ColorSwatches.h"

#include "framework/settings/SettingsFile.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/widgets/color/ColorButton.h"

#include <QBoxLayout>
#include <QSettings>

#include <algorithm>
#include <utility>

namespace hx::ui::widgets {
namespace {

constexpr char kCustomColorsKey[] = "ColorSwatches/CustomColors";

} // namespace

ColorSwatches::ColorSwatches(QWidget* parent, Qt::Orientation orientation)
    : QWidget(parent)
{
    const bool horizontal = orientation == Qt::Horizontal;
    const QSizePolicy rowPolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    setSizePolicy(horizontal ? rowPolicy : rowPolicy.transposed());
    // Installs itself as layout(), which SetColors() uses, so it must exist before Reset() is
    // called.
    auto* buttons = new QBoxLayout(horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    buttons->setContentsMargins({});
    Reset();
}

void ColorSwatches::SetColors(const QList<QColor>& colors)
{
    ClearLayout(layout());
    m_buttons.clear();
    for (int index = 0; index < colors.size(); ++index) {
        auto* button = new ColorButton(colors[index], this);
        button->SetResetActionVisible(m_isUserColors);
        // The colour is read at the click, not captured, because SetColor() may have changed the
        // button since.
        connect(button, &ColorButton::clicked, this,
                [this, button, index] { emit colorSelected(button->GetColor(), index); });
        connect(button, &ColorButton::resetToDefault, this, [this, index] { SaveCustomColor(index); });
        m_buttons.append(button);
        layout()->addWidget(button);
    }
    LoadCustomColors();
}

void ColorSwatches::Reset()
{
    SetColors({QColor(0x303638), QColor(0xf0c808), QColor(0x5d4b20), QColor(0x469374), QColor(0x9341b3),
               QColor(0xe3427d), QColor(0xe68653), QColor(0xebe0b0), QColor(0xedfbba)});
}

void ColorSwatches::SetColor(int index, const QColor& color)
{
    if (index < 0 || index >= m_buttons.size())
        return;
    // The button comes first: SaveCustomColor() saves what the button holds.
    m_buttons[index]->SetColor(color);
    SaveCustomColor(index);
}

void ColorSwatches::SetIsUserColors(bool isUserColors)
{
    m_isUserColors = isUserColors;
    // A button's default colour is the invalid one, so "Reset" empties its slot.
    for (ColorButton* button : std::as_const(m_buttons))
        button->SetResetActionVisible(isUserColors);
}

void ColorSwatches::LoadCustomColors()
{
    if (!m_isUserColors)
        return;
    const QStringList saved = QSettings().value(kCustomColorsKey).toStringList();
    // The two lists may differ in length: with 12 saved names and 9 buttons, the last 3 names are
    // not read.
    for (qsizetype index = 0; index < std::min(saved.size(), m_buttons.size()); ++index) {
        if (!saved[index].isEmpty())
            m_buttons[index]->SetColor(QColor::fromString(saved[index]));
    }
}

namespace {

/// "#rrggbb", or "#aarrggbb" for a translucent colour, so that the slot shows the same colour in the next run.
QString SavedName(const QColor& color)
{
    if (!color.isValid())
        return {};
    // Opaque red becomes "#ff0000" and red at alpha 128 "#80ff0000"; QColor::fromString() reads
    // both back.
    return color.name(color.alpha() < 255 ? QColor::HexArgb : QColor::HexRgb);
}

void WriteSavedColors(const QStringList& names)
{
    hx::ui::ChangeSettings([&](QSettings& settings) { settings.setValue(kCustomColorsKey, names); });
}

} // namespace

void ColorSwatches::SaveCustomColors() const
{
    if (!m_isUserColors)
        return;
    QStringList names;
    for (const ColorButton* button : m_buttons)
        names << SavedName(button->GetColor());
    WriteSavedColors(names);
}

void ColorSwatches::SaveCustomColor(int index) const
{
    if (!m_isUserColors)
        return;
    // Only this slot: another row may have saved the others since this one was loaded.
    QStringList saved = QSettings().value(kCustomColorsKey).toStringList();
    // Grows a short list with empty names so that `index` exists, and never shortens one: 12 saved
    // names stay 12 when a row of 9 saves a slot.
    saved.resize(std::max(saved.size(), m_buttons.size()));
    saved[index] = SavedName(m_buttons[index]->GetColor());
    WriteSavedColors(saved);
}

} // namespace hx::ui::widgets
