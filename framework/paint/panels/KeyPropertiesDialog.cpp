/*
 * Lets the user set whether a key is held and for how many frames, in a message box whose body is
 * a frame label, a toggle and a number box. The constructor has the base class build that body
 * through BuildBody(), and the other methods work on the widgets made there. SetKey() loads one
 * key and clears the confirmation, which a click on OK sets again; the getters read straight from
 * the widgets.
 */
#include "framework/paint/panels/KeyPropertiesDialog.h"

#include "framework/paint/panels/DialogRows.h"
#include "framework/ui/components/buttons/Button.h"
#include "framework/ui/components/inputs/SpinBox.h"
#include "framework/ui/components/inputs/Toggle.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace hx::paint {

namespace {
constexpr int kMaxHoldFrames = 100000;
}

KeyPropertiesDialog::KeyPropertiesDialog(QWidget* parent)
    : MessageBoxDialog(parent)
{
    SetTitle(tr("Key Properties"));
    SetStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    SetDefaultButton(QMessageBox::Ok);
    RebuildWithExternalDelegate([this](QWidget* body, QVBoxLayout* layout) { BuildBody(body, layout); });
    // The toggle reports changes of its state, not its first state, so the box is greyed out by
    // hand here.
    m_holdFramesBox->setEnabled(false);
    if (auto* ok = GetButton(QMessageBox::Ok))
        connect(ok, &QAbstractButton::clicked, this, [this] { m_accepted = true; });
    Translate();
}

void KeyPropertiesDialog::BuildBody(QWidget* body, QVBoxLayout* layout)
{
    m_frameLabel = new QLabel(body);
    m_frameLabel->setObjectName(QStringLiteral("KeyPropertiesFrameLabel"));
    layout->addWidget(m_frameLabel);
    m_holdToggle = new ui::components::Toggle(tr("Hold"), body);
    m_holdFramesBox = new ui::components::SpinBox(body);
    m_holdFramesBox->setRange(0, kMaxHoldFrames);
    m_holdingLabel = AddLabelRow(layout, body, tr("Holding"), m_holdToggle, false);
    m_framesLabel = AddLabelRow(layout, body, tr("Frames"), m_holdFramesBox, true);
    // Switching the hold off greys the count out but keeps it.
    connect(m_holdToggle, &QAbstractButton::toggled, m_holdFramesBox, &QWidget::setEnabled);
}

void KeyPropertiesDialog::SetKey(int frame, bool holdEnabled, int holdFrames)
{
    m_accepted = false;
    // Kept in a field because Translate() writes the label anew from it.
    m_frame = std::max(0, frame);
    m_frameLabel->setText(tr("Key at frame %1").arg(m_frame));
    {
        // With the toggle silenced, its link to the number box does not run either; that is why
        // the box is enabled or disabled explicitly below.
        const QSignalBlocker blocker(m_holdToggle);
        m_holdToggle->setChecked(holdEnabled);
    }
    // Counts outside the range are clamped: -5 becomes 0 and 250000 becomes 100000.
    m_holdFramesBox->setValue(std::clamp(holdFrames, 0, m_holdFramesBox->maximum()));
    m_holdFramesBox->setEnabled(holdEnabled);
}

bool KeyPropertiesDialog::HoldEnabled() const
{
    return m_holdToggle && m_holdToggle->isChecked();
}

int KeyPropertiesDialog::HoldFrames() const
{
    return m_holdFramesBox ? m_holdFramesBox->value() : 0;
}

void KeyPropertiesDialog::Translate()
{
    SetTitle(tr("Key Properties"));
    m_holdToggle->setText(tr("Hold"));
    m_holdToggle->setToolTip(tr("Keep this key's drawing visible on later frames"));
    m_holdingLabel->setText(tr("Holding"));
    m_framesLabel->setText(tr("Frames"));
    m_holdFramesBox->setToolTip(tr("Extra frames held after this key"));
    m_frameLabel->setText(tr("Key at frame %1").arg(m_frame));
}

void KeyPropertiesDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    // The base class translates the standard buttons.
    MessageBoxDialog::changeEvent(event);
}

} // namespace hx::paint
