/*
 * Edits one animation tag in a form and hands the result back as an AnimationTag. The constructor
 * builds the rows once; SetTag() then loads a tag into the widgets and Tag() reads them back, so
 * one dialog can be shown again and again. The tag's id and colour live in members: the id has no
 * widget, and the colour is written by the picker's callback. The direction list depends on one
 * fixed order, shared by the two conversion functions and by Translate().
 */
#include "framework/paint/panels/TagPropertiesDialog.h"

#include "framework/paint/panels/DialogRows.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/components/buttons/Button.h"
#include "framework/ui/components/inputs/Dropdown.h"
#include "framework/ui/components/inputs/SpinBox.h"
#include "framework/ui/widgets/color/ColorButton.h"
#include "framework/ui/widgets/color/ColorPicker.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

namespace hx::paint {

namespace {

// Stands in as well for a tag whose own colour is invalid, see SetTag().
const QColor kDefaultTagColor(120, 200, 255);
constexpr int kDefaultFrameMaximum = 100000;
constexpr int kTagPickerMarginPx = 8;

// The numbers are rows of the direction list, so they must match the order in which Translate()
// names them: 0 forward, 1 reverse, 2 ping-pong. A value without a case of its own lands on row 0.
int DirectionToIndex(AnimationDirection direction)
{
    switch (direction) {
    case AnimationDirection::Reverse:
        return 1;
    case AnimationDirection::PingPong:
        return 2;
    default:
        return 0;
    }
}

// Inverse of DirectionToIndex(). Empty item data converts to 0 and so reads as forward.
AnimationDirection IndexToDirection(int index)
{
    switch (index) {
    case 1:
        return AnimationDirection::Reverse;
    case 2:
        return AnimationDirection::PingPong;
    default:
        return AnimationDirection::Forward;
    }
}

} // namespace

TagPropertiesDialog::TagPropertiesDialog(QWidget* parent)
    : MessageBoxDialog(parent)
    , m_color(kDefaultTagColor)
    , m_frameMaximum(kDefaultFrameMaximum)
{
    // The body is built in the middle of the constructor: it needs m_color and m_frameMaximum from
    // the initializer list, while SetFocusWidget() needs the m_nameEdit that BuildBody() creates.
    SetTitle(tr("New Tag"));
    SetTitleIcon(QStringLiteral(":/resources/icons/tag.svg"));
    SetStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    SetDefaultButton(QMessageBox::Ok);
    RebuildWithExternalDelegate([this](QWidget* body, QVBoxLayout* layout) { BuildBody(body, layout); });
    SetFocusWidget(m_nameEdit);
    // The click leaves a lasting mark, which stays until the next SetTag(). Closing the dialog by
    // Cancel does not touch it.
    if (auto* ok = GetButton(QMessageBox::Ok))
        connect(ok, &QAbstractButton::clicked, this, [this] { m_accepted = true; });
}

void TagPropertiesDialog::BuildBody(QWidget* body, QVBoxLayout* layout)
{
    m_nameEdit = new QLineEdit(body);
    m_nameEdit->setTextMargins(4, 4, 4, 4);
    m_nameEdit->setStyleSheet(ui::GetFocusBorderStyleSheet(QStringLiteral("QLineEdit"), 1));
    // This label and those below start empty. Translate() fills them at the end, so the texts are
    // kept in one place for the first build and for a later change of language.
    m_nameLabel = AddLabelRow(layout, body, QString(), m_nameEdit, true);

    m_colorButton = new ui::widgets::ColorButton(m_color, body);
    connect(m_colorButton, &ui::widgets::ColorButton::colorClicked, this, [this] { OpenColorPicker(); });
    m_colorLabel = AddLabelRow(layout, body, QString(), m_colorButton, false);

    m_startBox = new ui::components::SpinBox(body);
    m_startBox->setRange(0, m_frameMaximum);
    m_startLabel = AddLabelRow(layout, body, QString(), m_startBox, true);
    m_endBox = new ui::components::SpinBox(body);
    m_endBox->setRange(0, m_frameMaximum);
    m_endLabel = AddLabelRow(layout, body, QString(), m_endBox, true);

    m_directionList = new ui::components::Dropdown(body);
    // Each item carries its own index as data, which Tag() reads back. The texts come from
    // Translate(), which addresses the items by the same index.
    for (int index = 0; index < 3; ++index)
        m_directionList->addItem(QString(), index);
    m_directionLabel = AddLabelRow(layout, body, QString(), m_directionList, true);

    connect(m_nameEdit, &QLineEdit::textChanged, this, &TagPropertiesDialog::SyncOkButton);
    // Must come last, because Translate() skips any widget that does not exist yet.
    Translate();
}

void TagPropertiesDialog::SyncOkButton(const QString& name)
{
    // A name of blanks alone counts as empty, which matches Tag(), where the same trimming would
    // leave nothing.
    if (auto* ok = GetButton(QMessageBox::Ok))
        ok->setEnabled(!name.trimmed().isEmpty());
}

void TagPropertiesDialog::SetFrameMaximum(int maximum)
{
    // Kept in the member even when the boxes do not exist, since BuildBody() takes its ranges from
    // it and SetTag() clamps to it.
    m_frameMaximum = std::max(0, maximum);
    for (ui::components::SpinBox* box : {m_startBox, m_endBox}) {
        if (box)
            box->setMaximum(m_frameMaximum);
    }
}

void TagPropertiesDialog::SetTag(const AnimationTag& tag)
{
    m_accepted = false;
    m_tagId = tag.id;
    m_color = tag.color.isValid() ? tag.color : kDefaultTagColor;
    m_nameEdit->setText(tag.name);
    m_colorButton->SetColor(m_color);
    // With a maximum of 100, a tag from 90 to 140 shows as 90 to 100, and Tag() then returns the
    // shortened range.
    m_startBox->setValue(std::clamp(tag.start, 0, m_frameMaximum));
    m_endBox->setValue(std::clamp(tag.end, 0, m_frameMaximum));
    m_directionList->setCurrentIndex(DirectionToIndex(tag.direction));
    // Called directly because textChanged stays silent when the text is the same as before: an
    // empty name set on an already empty field would otherwise leave OK enabled.
    SyncOkButton(tag.name);
}

AnimationTag TagPropertiesDialog::Tag() const
{
    AnimationTag tag;
    // The id passes through unchanged, so the caller can tell which tag the result belongs to.
    tag.id = m_tagId;
    tag.name = m_nameEdit ? m_nameEdit->text().trimmed() : QString();
    tag.color = m_color;
    tag.start = m_startBox ? m_startBox->value() : 0;
    tag.end = m_endBox ? m_endBox->value() : 0;
    // The two boxes do not limit each other, so the user may enter them the wrong way round: start
    // 12 and end 5 come back as 5 to 12.
    if (tag.end < tag.start)
        std::swap(tag.start, tag.end);
    tag.direction =
        m_directionList ? IndexToDirection(m_directionList->currentData().toInt()) : AnimationDirection::Forward;
    return tag;
}

void TagPropertiesDialog::OpenColorPicker()
{
    if (!m_colorButton)
        return;
    const QPoint anchor = m_colorButton->mapToGlobal(m_colorButton->rect().bottomLeft());
    // The callback holds a guarded pointer instead of `this`, so a colour that arrives after the
    // dialog is gone is dropped.
    const QPointer<TagPropertiesDialog> guard(this);
    ui::widgets::ColorPicker::SpawnAsPopupAtSafePosition(
        this, anchor, kTagPickerMarginPx,
        [guard](const QColor& color) {
            if (!guard)
                return;
            // Both are needed: Tag() returns the member, while the button only displays the
            // colour.
            guard->m_color = color;
            guard->m_colorButton->SetColor(color);
        },
        m_color, true, QStringLiteral("tag_color_picker"), true);
}

void TagPropertiesDialog::Translate()
{
    if (m_nameEdit)
        m_nameEdit->setPlaceholderText(tr("Tag name"));
    const std::pair<QLabel*, QString> labels[] = {
        {m_nameLabel, tr("Name")}, {m_colorLabel, tr("Color")},         {m_startLabel, tr("Start")},
        {m_endLabel, tr("End")},   {m_directionLabel, tr("Direction")},
    };
    for (const auto& [label, text] : labels) {
        if (label)
            label->setText(text);
    }
    if (m_colorButton)
        m_colorButton->setToolTip(tr("Tag color"));
    if (m_directionList) {
        // Renaming the items is no choice by the user, so listeners of the list hear nothing of
        // it.
        const QSignalBlocker blocker(m_directionList);
        m_directionList->setItemText(0, tr("Forward"));
        m_directionList->setItemText(1, tr("Reverse"));
        m_directionList->setItemText(2, tr("Ping-pong"));
    }
}

void TagPropertiesDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    // The base class translates the standard buttons.
    MessageBoxDialog::changeEvent(event);
}

} // namespace hx::paint
