/*
 * Builds the panel's rows of controls for notes, web links and colour swatches, and turns the
 * user's clicks into signals. Values come in through the setters and go out through the signals;
 * no row changes an item itself. The two rows with a colour button open the shared colour picker,
 * whose callback updates the button and emits the new colour. Texts are set in Translate, which
 * each constructor calls once its controls exist and changeEvent calls again when the language
 * changes.
 */
#include "app/properties/editors/ItemEditors.h"
#include "framework/ui/icons/Icons.h"

#include "framework/platform/QtCompat.h"
#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/components/containers/Separator.h"
#include "framework/ui/components/inputs/Toggle.h"
#include "framework/ui/widgets/color/ColorButton.h"
#include "framework/ui/widgets/color/ColorPicker.h"

#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QPointer>
#include <QSignalBlocker>

#include <iterator>

namespace {

constexpr int kPopupMarginPx = 40;
constexpr int kSwatchPopupMarginPx = 8;
constexpr int kSwatchButtonSizePx = 32;
constexpr int kWebLinkSpacingPx = 4;
constexpr int kSwatchSpacingPx = 8;
/// By the value of the display format, which is the entry's index.
constexpr const char* kDisplayFormatTexts[] = {
    QT_TRANSLATE_NOOP("ColorSwatchItemEditor", "Hex"),
    QT_TRANSLATE_NOOP("ColorSwatchItemEditor", "RGBA"),
    QT_TRANSLATE_NOOP("ColorSwatchItemEditor", "HSL"),
    QT_TRANSLATE_NOOP("ColorSwatchItemEditor", "Off"),
};

} // namespace

// Notes

struct NoteItemEditor::Self {
    // The widgets are children of the editor and are deleted by Qt; this struct merely points at
    // them.
    hx::ui::components::IconButton* editButton = nullptr;
    hx::ui::widgets::ColorButton* colorButton = nullptr;
};

NoteItemEditor::NoteItemEditor(QWidget* parent)
    : QWidget(parent)
    , m_self(std::make_unique<Self>())
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_self->editButton = new hx::ui::components::IconButton(this);
    m_self->editButton->SetIcon(hx::ui::IconFromFile(QStringLiteral(":/resources/icons/edit.svg")));
    connect(m_self->editButton, &QAbstractButton::clicked, this, &NoteItemEditor::OnEditClicked);
    m_self->colorButton = new hx::ui::widgets::ColorButton(this);
    connect(m_self->colorButton, &QAbstractButton::clicked, this, &NoteItemEditor::OnColorClicked);
    layout->addWidget(m_self->editButton);
    layout->addWidget(m_self->colorButton);
    // Has to come after the buttons are created, since it writes to them.
    Translate();
}

void NoteItemEditor::Translate()
{
    m_self->editButton->setToolTip(tr("Edit note"));
}

// Qt sends LanguageChange when a translator is installed or removed. Texts already set do not
// change by themselves, so they are fetched again.
void NoteItemEditor::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    QWidget::changeEvent(event);
}

// Defined here because the unique_ptr needs the complete Self to delete it, and the header only
// declares that type.
NoteItemEditor::~NoteItemEditor() = default;

// Shows a colour that comes from outside. The button is muted meanwhile, and colorChanged is not
// emitted, so filling the row does not look like a pick by the user.
void NoteItemEditor::SetColor(const QColor& color)
{
    m_self->colorButton->blockSignals(true);
    m_self->colorButton->SetColor(color);
    m_self->colorButton->blockSignals(false);
    // The editor is named as owner here just as it is when OnColorClicked opens the picker; the
    // two must match.
    hx::ui::widgets::ColorPicker::FollowOwnerColor(this, color);
}

// Covers the edit button alone; the colour button stays usable.
void NoteItemEditor::SetEditingEnabled(bool enabled)
{
    if (m_self->editButton)
        m_self->editButton->setEnabled(enabled);
}

// isEnabled() is also false while a parent widget is disabled, so this can return false after
// SetEditingEnabled(true).
bool NoteItemEditor::IsEditingEnabled() const
{
    return m_self->editButton && m_self->editButton->isEnabled();
}

void NoteItemEditor::OnEditClicked()
{
    emit editClicked();
}

// Opens the picker at the mouse position with the button's present colour. The callback may run
// after the row has been rebuilt, so it holds a guarded pointer and does nothing once the editor
// is gone. It sets the button directly and not through SetColor, so a pick is not sent back to the
// picker.
void NoteItemEditor::OnColorClicked()
{
    const QPointer<NoteItemEditor> self(this);
    auto callback = [self](const QColor& color) {
        if (!self)
            return;
        emit self->colorChanged(color);
        self->m_self->colorButton->SetColor(color);
    };
    hx::ui::widgets::ColorPicker::SpawnAsPopupAtSafePosition(this, QCursor::pos(), kPopupMarginPx, callback,
                                                             m_self->colorButton->GetColor());
}

// Web links

struct WebLinkItemEditor::Self {
    hx::ui::components::IconButton* open = nullptr;
    hx::ui::components::IconButton* copy = nullptr;
    hx::ui::components::IconButton* refresh = nullptr;
    hx::ui::components::IconButton* edit = nullptr;
    hx::ui::components::IconButton* replaceImage = nullptr;
    hx::ui::components::Toggle* footer = nullptr;
};

// The row only forwards clicks: opening, copying and refreshing are left to whoever listens to the
// signals.
WebLinkItemEditor::WebLinkItemEditor(QWidget* parent)
    : QWidget(parent)
    , m_self(std::make_unique<Self>())
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kWebLinkSpacingPx);
    // Adds each button to the layout as it is made, so the order of the calls below is the order
    // on screen.
    const auto addButton = [this, layout](const char* icon) {
        auto* button = new hx::ui::components::IconButton(this);
        button->SetIcon(QString::fromLatin1(icon));
        layout->addWidget(button);
        return button;
    };
    m_self->open = addButton(":/resources/icons/world-www.svg");
    m_self->copy = addButton(":/resources/icons/copy.svg");
    m_self->refresh = addButton(":/resources/icons/reload.svg");
    m_self->edit = addButton(":/resources/icons/edit.svg");
    m_self->replaceImage = addButton(":/resources/icons/images.svg");
    m_self->footer = new hx::ui::components::Toggle(this);
    // Checked before the connections are made, so the starting state does not go out as
    // footerToggled.
    m_self->footer->setChecked(true);
    layout->addWidget(m_self->footer);
    Translate();

    connect(m_self->open, &QAbstractButton::clicked, this, &WebLinkItemEditor::openRequested);
    connect(m_self->copy, &QAbstractButton::clicked, this, &WebLinkItemEditor::copyLinkRequested);
    connect(m_self->refresh, &QAbstractButton::clicked, this, &WebLinkItemEditor::refreshRequested);
    connect(m_self->edit, &QAbstractButton::clicked, this, &WebLinkItemEditor::editTextRequested);
    connect(m_self->replaceImage, &QAbstractButton::clicked, this, &WebLinkItemEditor::replaceImageRequested);
    // Unlike clicked, toggled also fires when code changes the state, which is why
    // SetFooterVisible has to block it.
    connect(m_self->footer, &QAbstractButton::toggled, this, &WebLinkItemEditor::footerToggled);
}

WebLinkItemEditor::~WebLinkItemEditor() = default;

void WebLinkItemEditor::SetFooterVisible(bool visible)
{
    // Mutes the toggle until the method returns, then restores its earlier blocking state.
    const QSignalBlocker blocker(m_self->footer);
    m_self->footer->setChecked(visible);
}

// Opening, copying, editing the text and the footer toggle stay as they are.
void WebLinkItemEditor::SetDiskWritesEnabled(bool enabled)
{
    if (m_self->refresh)
        m_self->refresh->setEnabled(enabled);
    if (m_self->replaceImage)
        m_self->replaceImage->setEnabled(enabled);
}

// One button answers for both, as SetDiskWritesEnabled gives them the same state.
bool WebLinkItemEditor::IsDiskWritesEnabled() const
{
    return m_self->replaceImage && m_self->replaceImage->isEnabled();
}

void WebLinkItemEditor::Translate()
{
    if (m_self->open)
        m_self->open->setToolTip(tr("Open link in browser"));
    if (m_self->copy)
        m_self->copy->setToolTip(tr("Copy link"));
    if (m_self->refresh)
        m_self->refresh->setToolTip(tr("Refresh preview"));
    if (m_self->edit)
        m_self->edit->setToolTip(tr("Edit title and description"));
    if (m_self->replaceImage)
        m_self->replaceImage->setToolTip(tr("Replace preview image"));
    if (m_self->footer) {
        m_self->footer->setText(tr("Footer"));
        m_self->footer->setToolTip(tr("Show the site name and favicon strip at the bottom"));
    }
}

void WebLinkItemEditor::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    QWidget::changeEvent(event);
}

// Colour swatches

ColorSwatchItemEditor::ColorSwatchItemEditor(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kSwatchSpacingPx);
    // Wraps a control in a row of its own with a stretch behind it, so spare width goes to the
    // stretch and not to the control.
    const auto addRow = [layout](QWidget* widget) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(widget);
        row->addStretch();
        layout->addLayout(row);
    };

    m_colorButton = new hx::ui::widgets::ColorButton(Qt::white, this);
    m_colorButton->setFixedSize(kSwatchButtonSizePx, kSwatchButtonSizePx);
    addRow(m_colorButton);

    m_formatBox = new QComboBox(this);
    // The entries start without text, which Translate fills in. Each stores its format value, 0 to
    // 3, equal to its index.
    for (int format = 0; format < int(std::size(kDisplayFormatTexts)); ++format)
        m_formatBox->addItem(QString(), format);
    addRow(m_formatBox);
    layout->addWidget(hx::ui::CreateVerticalSeparator(hx::ui::BORDER_MUTED));

    m_captionToggle = new hx::ui::components::Toggle(this);
    m_captionToggle->setLayoutDirection(Qt::RightToLeft);
    m_captionToggle->setChecked(true);
    addRow(m_captionToggle);
    layout->addWidget(hx::ui::CreateVerticalSeparator(hx::ui::BORDER_MUTED));

    // Connected after the controls are filled: the first entry moves the combo box from index -1
    // to 0, and the toggle is checked above, and both would otherwise be reported as changes by
    // the user.
    connect(m_colorButton, &QAbstractButton::clicked, this, &ColorSwatchItemEditor::OnColorButtonClicked);
    connect(m_formatBox, &QComboBox::currentIndexChanged, this, &ColorSwatchItemEditor::OnFormatChanged);
    hx::platform::ConnectCheckStateChanged(m_captionToggle, this,
                                           [this](Qt::CheckState state) { OnShowCaptionChanged(state); });
    Translate();
}

// Replaces only the texts, so the chosen entry and the stored values survive a change of language.
// tr() looks the words up under this class's name, which the table's QT_TRANSLATE_NOOP context
// must therefore match.
void ColorSwatchItemEditor::Translate()
{
    for (int format = 0; format < int(std::size(kDisplayFormatTexts)); ++format)
        m_formatBox->setItemText(format, tr(kDisplayFormatTexts[format]));
    m_captionToggle->setText(tr("Show Caption"));
}

void ColorSwatchItemEditor::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    QWidget::changeEvent(event);
}

void ColorSwatchItemEditor::SetColor(const QColor& color)
{
    m_colorButton->SetColor(color);
    emit colorChanged(color);
}

// The format is used as an index, so the entries must keep the order of its values.
// setCurrentIndex signals only a real change, and the explicit emit covers the rest: going from 0
// to 2, listeners hear 2 twice, first through OnFormatChanged; setting 2 again, they hear it once.
void ColorSwatchItemEditor::SetDisplayFormat(hx::ui::colorutils::ColorDisplayFormat format)
{
    m_formatBox->setCurrentIndex(int(format));
    emit displayFormatChanged(int(format));
}

// As with the format, a real change is also reported through OnShowCaptionChanged, and an
// unchanged value by the explicit emit alone.
void ColorSwatchItemEditor::SetShowCaption(bool show)
{
    m_captionToggle->setChecked(show);
    emit showCaptionChanged(show);
}

void ColorSwatchItemEditor::OnColorButtonClicked()
{
    // The middle of the button's lower edge: with its fixed size of 32 that is (16, 32) in the
    // button's own coordinates. The popup thus belongs to the button, wherever the mouse is.
    const QPoint anchor = m_colorButton->mapToGlobal(QPoint(m_colorButton->width() / 2, m_colorButton->height()));
    auto callback = [this](const QColor& color) {
        m_colorButton->SetColor(color);
        emit colorChanged(color);
    };
    hx::ui::widgets::ColorPicker::SpawnAsPopupAtSafePosition(this, anchor, kSwatchPopupMarginPx, callback,
                                                             m_colorButton->GetColor());
}

void ColorSwatchItemEditor::OnFormatChanged(int index)
{
    // Sends the value stored with the entry, not its translated text, so listeners do not depend
    // on the language.
    emit displayFormatChanged(m_formatBox->itemData(index, Qt::UserRole).toInt());
}

void ColorSwatchItemEditor::OnShowCaptionChanged(Qt::CheckState state)
{
    // Anything but fully checked counts as off.
    emit showCaptionChanged(state == Qt::Checked);
}
