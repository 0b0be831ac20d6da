/*
 * Builds the small property rows for board items: a base row with an opacity slider and a colour
 * button, and derived rows that add their own controls to its layout. Traffic runs two ways. A
 * change made by the user leaves as a signal such as opacityChanged or colorChanged, while the
 * setters for values show a value from outside with the control's signals blocked, so that showing
 * a value is not reported as an edit. On a language change the row renews its texts through
 * Translate().
 */
#include "app/properties/editors/ItemEditors.h"
#include "framework/ui/icons/Icons.h"

#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/components/inputs/Dropdown.h"
#include "framework/ui/components/inputs/Toggle.h"
#include "framework/ui/widgets/color/ColorButton.h"
#include "framework/ui/widgets/color/ColorPicker.h"
#include "framework/ui/widgets/color/OpacitySlider.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QSignalBlocker>

namespace {

constexpr int kEditorPopupMarginPx = 40;
constexpr int kDirectionDropdownMaxWidthPx = 130;

// Translated afresh on each call and not kept, so a call after a language change gives the new
// text.
QString OpacityCaption()
{
    return QCoreApplication::translate("global", "Opacity");
}

/// Selects the entry whose data is `value`; keeps the selection when there is none.
void SelectByData(QComboBox* box, int value)
{
    // Without the blocker, setCurrentIndex would emit currentIndexChanged and the editor would
    // report the shown value as a choice of the user. In the direction list a value of 2 finds the
    // third entry.
    const QSignalBlocker blocker(box);
    const int index = box->findData(value, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        box->setCurrentIndex(index);
}

struct DirectionEntry {
    const char* icon;
    const char* text;
};
// The position in this table becomes the item's data and is cast to edgeutils::EdgeDirection, so
// the order has to follow the numbers of that enumeration. The context in each QT_TRANSLATE_NOOP
// has to equal the class name, as tr() in EdgeItemsEditor looks the text up under it.
constexpr DirectionEntry kDirections[] = {
    {":/resources/icons/arrow-nondirectional.svg", QT_TRANSLATE_NOOP("EdgeItemsEditor", "None")},
    {":/resources/icons/arrow-right.svg", QT_TRANSLATE_NOOP("EdgeItemsEditor", "One direction")},
    {":/resources/icons/arrow-bidirectional.svg", QT_TRANSLATE_NOOP("EdgeItemsEditor", "Both directions")},
};

} // namespace

// The widgets and the layout belong to the editor as their Qt parent, which deletes them; these
// pointers only refer to them.
struct OpacityColorEditor::Self {
    hx::ui::widgets::OpacitySlider* slider = nullptr;
    hx::ui::widgets::ColorButton* colorButton = nullptr;
    QHBoxLayout* layout = nullptr;
    Options options;
};

OpacityColorEditor::OpacityColorEditor(QWidget* parent, Options options)
    : QWidget(parent)
    , m_self(std::make_unique<Self>())
{
    m_self->options = options;
    m_self->layout = new QHBoxLayout(this);
    m_self->layout->setContentsMargins(0, 0, 0, 0);

    auto* slider = new hx::ui::widgets::OpacitySlider(this);
    slider->SetDrawBorder(false);
    slider->setRange(0, 100);
    slider->setOrientation(Qt::Horizontal);
    if (options.opacityCaption)
        slider->SetStaticText(OpacityCaption());
    if (options.singleStep)
        slider->setSingleStep(1);
    m_self->layout->addWidget(slider);
    // Connected after the range is set, so that setting up the slider emits no opacityChanged.
    connect(slider, &QSlider::valueChanged, this,
            [this, slider] { emit opacityChanged(slider->GetValueNormalized()); });
    m_self->slider = slider;

    m_self->colorButton = new hx::ui::widgets::ColorButton(this);
    m_self->layout->addWidget(m_self->colorButton);
    connect(m_self->colorButton, &QAbstractButton::clicked, this, &OpacityColorEditor::OpenColorPopup);
}

// Defined here, where Self is complete, because std::unique_ptr needs the full type to delete it.
OpacityColorEditor::~OpacityColorEditor() = default;

void OpacityColorEditor::SetOpacity(float opacity)
{
    const QSignalBlocker blocker(m_self->slider);
    m_self->slider->SetValueNormalized(opacity);
}

void OpacityColorEditor::SetColor(const QColor& color)
{
    const QSignalBlocker blocker(m_self->colorButton);
    m_self->colorButton->SetColor(color);
    // The picker is addressed through the same owner widget that OpenColorPopup passes when it
    // opens one.
    hx::ui::widgets::ColorPicker::FollowOwnerColor(this, color);
}

QHBoxLayout* OpacityColorEditor::Layout() const
{
    return m_self->layout;
}

hx::ui::widgets::ColorButton* OpacityColorEditor::GetColorButton() const
{
    return m_self->colorButton;
}

void OpacityColorEditor::OpenColorPopup()
{
    // The button is updated first, so a receiver of colorChanged that asks GetColorButton() finds
    // the new colour. The blocker ends with its own block, before the signal goes out.
    auto callback = [this](const QColor& color) {
        {
            const QSignalBlocker blocker(m_self->colorButton);
            m_self->colorButton->SetColor(color);
        }
        emit colorChanged(color);
    };
    hx::ui::widgets::ColorPicker::SpawnAsPopupAtSafePosition(
        this, QCursor::pos(), kEditorPopupMarginPx, callback, m_self->colorButton->GetColor(), true,
        QStringLiteral("default_color_picker"), m_self->options.popupOpacity);
}

void OpacityColorEditor::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    QWidget::changeEvent(event);
}

void OpacityColorEditor::Translate()
{
    // Checks the same option as the constructor; otherwise a language change would put a caption
    // on a slider that was built without one.
    if (m_self->options.opacityCaption)
        m_self->slider->SetStaticText(OpacityCaption());
}

VideoItemEditor::VideoItemEditor(QWidget* parent)
    : OpacityColorEditor(parent, {})
{
}

GifItemEditor::GifItemEditor(QWidget* parent)
    : OpacityColorEditor(parent, {})
{
}

ImageItemEditor::ImageItemEditor(QWidget* parent)
    : OpacityColorEditor(parent, {.opacityCaption = false})
{
}

MixedItemsEditor::MixedItemsEditor(QWidget* parent)
    : OpacityColorEditor(parent, {})
{
}

SvgItemEditor::SvgItemEditor(QWidget* parent)
    : OpacityColorEditor(parent, {.popupOpacity = false})
{
    // A widget hidden explicitly stays hidden when its parent is shown, so the button appears only
    // after SetColorControlVisible(true).
    GetColorButton()->hide();
}

void SvgItemEditor::SetColorControlVisible(bool visible)
{
    GetColorButton()->setVisible(visible);
}

GroupItemEditor::GroupItemEditor(QWidget* parent)
    : OpacityColorEditor(parent, {})
{
    auto* editLabel = new hx::ui::components::IconButton(QStringLiteral(":/resources/icons/edit.svg"), this);
    Layout()->addWidget(editLabel);
    connect(editLabel, &QAbstractButton::clicked, this, &GroupItemEditor::startLabelEditingRequested);

    m_cycleAudio = new hx::ui::components::Toggle(this);
    Layout()->addWidget(m_cycleAudio);
    connect(m_cycleAudio, &QAbstractButton::toggled, this, &GroupItemEditor::audioCyclingChanged);
    // Comes last, as Translate() writes to m_cycleAudio, which has to exist by then.
    Translate();
}

void GroupItemEditor::Translate()
{
    OpacityColorEditor::Translate();
    m_cycleAudio->setText(QCoreApplication::translate("global", "Cycle Audio"));
    m_cycleAudio->setToolTip(QCoreApplication::translate(
        "global", "When enabled, audio items in this group play sequentially by Y position instead of looping"));
}

void GroupItemEditor::SetAudioCyclingEnabled(bool enabled)
{
    // A change of state makes setChecked emit toggled, which would go out as audioCyclingChanged.
    const QSignalBlocker blocker(m_cycleAudio);
    m_cycleAudio->setChecked(enabled);
}

EdgeItemsEditor::EdgeItemsEditor(QWidget* parent)
    : OpacityColorEditor(parent, {.singleStep = true})
{
    GetColorButton()->setToolTip(tr("Color"));
    m_direction = new hx::ui::components::Dropdown(this);
    m_direction->setToolTip(tr("Line direction"));
    // The list is filled before the connection below is made: the first item added to an empty
    // combo box becomes current and emits currentIndexChanged, which would go out as a
    // directionChanged without any choice by the user.
    for (int i = 0; i < int(std::size(kDirections)); ++i)
        m_direction->addItem(hx::ui::IconFromFile(QString::fromLatin1(kDirections[i].icon)), tr(kDirections[i].text),
                             i);
    m_direction->setMaximumWidth(kDirectionDropdownMaxWidthPx);
    Layout()->addWidget(m_direction);
    Layout()->addStretch();
    connect(m_direction, &QComboBox::currentIndexChanged, this, [this](int index) {
        emit directionChanged(edgeutils::EdgeDirection(m_direction->itemData(index, Qt::UserRole).toInt()));
    });
}

void EdgeItemsEditor::SetDirection(edgeutils::EdgeDirection direction)
{
    SelectByData(m_direction, int(direction));
}

void EdgeItemsEditor::Translate()
{
    OpacityColorEditor::Translate();
    GetColorButton()->setToolTip(tr("Color"));
    m_direction->setToolTip(tr("Line direction"));
    // Item i still stands for table entry i, as the constructor added them in that order. Only the
    // text is replaced; selection and data stay, so no directionChanged follows.
    for (int i = 0; i < int(std::size(kDirections)); ++i)
        m_direction->setItemText(i, tr(kDirections[i].text));
}

ArrowItemsEditor::ArrowItemsEditor(QWidget* parent)
    : OpacityColorEditor(parent, {.singleStep = true})
{
    GetColorButton()->setToolTip(tr("Color"));
    m_lhsHead = LineItem::CreateHeadSelectionDropdown(this);
    m_rhsHead = LineItem::CreateHeadSelectionDropdown(this);
    Layout()->addWidget(m_lhsHead);
    Layout()->addWidget(m_rhsHead);
    // The head type travels as the item's data, not as its position: both handlers cast it back to
    // ArrowHeadType, and SetLhsHead and SetRhsHead look an entry up by the same number.
    connect(m_lhsHead, &QComboBox::currentIndexChanged, this, [this](int index) {
        emit lhsHeadChanged(LineItem::ArrowHeadType(m_lhsHead->itemData(index, Qt::UserRole).toInt()));
    });
    connect(m_rhsHead, &QComboBox::currentIndexChanged, this, [this](int index) {
        emit rhsHeadChanged(LineItem::ArrowHeadType(m_rhsHead->itemData(index, Qt::UserRole).toInt()));
    });
}

void ArrowItemsEditor::SetLhsHead(LineItem::ArrowHeadType type)
{
    SelectByData(m_lhsHead, int(type));
}

void ArrowItemsEditor::SetRhsHead(LineItem::ArrowHeadType type)
{
    SelectByData(m_rhsHead, int(type));
}

void ArrowItemsEditor::Translate()
{
    OpacityColorEditor::Translate();
    GetColorButton()->setToolTip(tr("Color"));
    LineItem::TranslateHeadSelectionDropdown(m_lhsHead);
    LineItem::TranslateHeadSelectionDropdown(m_rhsHead);
}
