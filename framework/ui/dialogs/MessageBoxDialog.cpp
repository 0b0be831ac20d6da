#include "framework/ui/dialogs/MessageBoxDialog.h"

#include "framework/ui/UiHelpers.h"
#include "framework/ui/components/Picture.h"
#include "framework/ui/components/buttons/Button.h"
#include "framework/ui/components/containers/OverlayWidget.h"
#include "framework/ui/components/containers/Panel.h"
#include "framework/ui/components/inputs/Slider.h"
#include "framework/ui/dialogs/ActionButtonOrder.h"
#include "framework/ui/dialogs/DialogFrame.h"
#include "framework/ui/theme/ThemeManager.h"
#include "framework/ui/theme/UIComponent.h"
#include "framework/ui/windows/ResizeMoveEventFilter.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>

#include <algorithm>

namespace hx::ui::widgets {

namespace {

constexpr QSize kMessageBoxSize(400, 200);
constexpr int kSectionGapPx = 16;
constexpr int kRowSpacingPx = 8;
constexpr double kOverlayDarkness = 0.5;
// The text a standard button got from the dialog, so that a language switch tells it from one the caller set.
constexpr const char* kStandardTextProperty = "standardText";

struct ButtonLook {
    QString text;
    ERole role = BACKGROUND_LIGHT;
};

ButtonLook LookOf(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Ok:
        return {MessageBoxDialog::tr("OK"), PRIMARY};
    case QMessageBox::Save:
        return {MessageBoxDialog::tr("Save"), PRIMARY};
    case QMessageBox::Yes:
        return {MessageBoxDialog::tr("Yes"), PRIMARY};
    case QMessageBox::No:
        return {MessageBoxDialog::tr("No")};
    case QMessageBox::Abort:
        return {MessageBoxDialog::tr("Abort")};
    case QMessageBox::Retry:
        return {MessageBoxDialog::tr("Retry")};
    case QMessageBox::Ignore:
        return {MessageBoxDialog::tr("Ignore")};
    case QMessageBox::Close:
        return {MessageBoxDialog::tr("Close")};
    case QMessageBox::Cancel:
        return {MessageBoxDialog::tr("Cancel")};
    case QMessageBox::Discard:
        return {MessageBoxDialog::tr("Discard"), DANGER};
    default:
        return {QString::number(button)};
    }
}

QList<QMessageBox::StandardButton> AllStandardButtons()
{
    QList<QMessageBox::StandardButton> buttons;
    for (uint bit = QMessageBox::FirstButton; bit <= QMessageBox::LastButton; bit <<= 1)
        buttons.append(static_cast<QMessageBox::StandardButton>(bit));
    return buttons;
}

/// The button that Return presses: the default one when it is shown, else the first of the row that only backs out,
/// so that a question whose default is missing never confirms, and never discards, by Return.
QMessageBox::StandardButton ReturnButtonOf(const QList<QMessageBox::StandardButton>& row,
                                           QMessageBox::StandardButton defaultButton)
{
    if (row.contains(defaultButton))
        return defaultButton;
    for (const QMessageBox::StandardButton button : row) {
        if (ActionButtonGroupFor(button) == EActionButtonGroup::NEGATIVE && button != QMessageBox::Discard)
            return button;
    }
    return row.size() == 1 && row.first() != QMessageBox::Discard ? row.first() : QMessageBox::NoButton;
}

/// Holds the message, so that one of any length leaves the buttons on the screen: the box grows to show it whole while
/// the screen has room, and scrolls the rest, also a word too long for any line.
class MessageScrollArea : public QScrollArea
{
public:
    MessageScrollArea(QLabel* label, QWidget* parent)
        : QScrollArea(parent)
        , m_label(label)
    {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setWidget(label);
        // The panel shows through, as it does behind a plain label.
        label->setAutoFillBackground(false);
        viewport()->setAutoFillBackground(false);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    bool hasHeightForWidth() const override { return true; }

    int heightForWidth(int width) const override
    {
        // As if the vertical scroll bar took its room, since one shown while the box was small stays as long as the
        // text needs it: at this height the text fits with it and without it.
        const int inner = width - 2 * frameWidth() - verticalScrollBar()->sizeHint().width();
        const int scrollBar =
            m_label->minimumSizeHint().width() > inner ? horizontalScrollBar()->sizeHint().height() : 0;
        return m_label->heightForWidth(inner) + scrollBar + 2 * frameWidth();
    }

    QSize sizeHint() const override
    {
        const int width = std::min(m_label->sizeHint().width(), kMessageBoxSize.width());
        return {width, heightForWidth(width)};
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        // Centred in a line wider than the box, the start of every line would lie out of view.
        const bool scrolls = m_label->minimumSizeHint().width() > viewport()->width();
        m_label->setAlignment(scrolls ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        QScrollArea::resizeEvent(event);
    }

public:
    QSize minimumSizeHint() const override
    {
        const int line = m_label->fontMetrics().height();
        return {line, std::min(heightForWidth(kMessageBoxSize.width()), line)};
    }

private:
    QLabel* m_label;
};

} // namespace

struct MessageBoxDialog::Self {
    explicit Self(MessageBoxDialog* owner);

    QHBoxLayout* BuildTitleRow();
    QLabel* AddBodyLabel();
    void BuildContentForMessageBox();
    void ClearBody();
    void updateButtons();
    void RetranslateButtons();
    void FitWrappedText() const;
    /// After the body was built anew.
    void FitNewContent() const;
    void PostInit();
    void RemoveOverlay();

    MessageBoxDialog* dialog;
    DialogFrame frame;
    QFont bodyFont = ThemeManager::Get()->font(TYPOGRAPHY_MEDIUM);
    QPointer<OverlayWidget> overlay;
    /// Where a new content starts from before it grows to what it needs.
    QSize initialSize = kMessageBoxSize;

    QVBoxLayout* panelLayout;
    components::Picture* titleIcon = nullptr;
    QLabel* titleLabel = nullptr;
    QVBoxLayout* bodyLayout = new QVBoxLayout;
    QWidget* buttonRow;

    // The body; null unless it is the one in place
    QLabel* textLabel = nullptr;
    QLineEdit* lineEdit = nullptr;
    QString initialInputText;
    QPointer<QWidget> focusWidget;

    StandardButtons standardButtons = QMessageBox::Ok | QMessageBox::Cancel;
    StandardButton defaultButton = QMessageBox::Ok;
    QList<StandardButton> buttonOrder;
    QHash<StandardButton, components::Button*> buttons;

    StandardButton result = QMessageBox::NoButton;
    QVariant inputResult;
};

MessageBoxDialog::Self::Self(MessageBoxDialog* owner)
    : dialog(owner)
    , frame(InstallDialogFrame(owner))
    , panelLayout(new QVBoxLayout(frame.panel))
    , buttonRow(new QWidget(frame.panel))
{
    frame.panel->setObjectName(QStringLiteral("messageBoxContent"));
    frame.filter->SetResizeEnabled(false);

    auto* buttonLayout = new QHBoxLayout(buttonRow);
    buttonLayout->setContentsMargins({});
    buttonLayout->setSpacing(kRowSpacingPx);
    buttonLayout->addStretch();

    panelLayout->setContentsMargins(kSectionGapPx, kSectionGapPx, kSectionGapPx, kSectionGapPx);
    panelLayout->setSpacing(kSectionGapPx);
    panelLayout->addLayout(BuildTitleRow());
    panelLayout->addLayout(bodyLayout);
    panelLayout->addWidget(buttonRow);
    BuildContentForMessageBox();
}

QHBoxLayout* MessageBoxDialog::Self::BuildTitleRow()
{
    titleIcon = new components::Picture(frame.panel);
    titleIcon->setObjectName(QStringLiteral("messageBoxTitleIcon"));
    titleIcon->setMinimumSize(16, 16);
    titleIcon->setMaximumSize(32, 32);
    titleIcon->hide();

    titleLabel = new QLabel(frame.panel);
    titleLabel->setObjectName(QStringLiteral("messageBoxTitle"));
    titleLabel->setFont(ThemeManager::Get()->fontTitle(TYPOGRAPHY_LARGE));
    titleLabel->setAlignment(Qt::AlignCenter);
    // Titles and texts carry names from outside, such as file names, which are never markup, and may be long: a
    // title wraps rather than widen the box past its screen.
    titleLabel->setTextFormat(Qt::PlainText);
    titleLabel->setWordWrap(true);

    auto* row = new QHBoxLayout;
    row->setSpacing(kRowSpacingPx);
    row->addStretch();
    row->addWidget(titleIcon);
    row->addWidget(titleLabel);
    row->addStretch();
    return row;
}

QLabel* MessageBoxDialog::Self::AddBodyLabel()
{
    auto* label = new QLabel(frame.panel);
    label->setFont(bodyFont);
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    bodyLayout->addWidget(label);
    return label;
}

void MessageBoxDialog::Self::BuildContentForMessageBox()
{
    textLabel = new QLabel;
    textLabel->setObjectName(QStringLiteral("messageBoxText"));
    textLabel->setFont(bodyFont);
    textLabel->setAlignment(Qt::AlignCenter);
    textLabel->setTextFormat(Qt::PlainText);
    textLabel->setWordWrap(true);
    bodyLayout->addWidget(new MessageScrollArea(textLabel, frame.panel));
}

void MessageBoxDialog::Self::ClearBody()
{
    ClearLayout(bodyLayout);
    textLabel = nullptr;
    lineEdit = nullptr;
}

void MessageBoxDialog::Self::FitNewContent() const
{
    // From the first size again, as a new box would start: the layout's minimum and FitWrappedText() grow it as far as
    // this content needs, and nothing else would shrink it back from the last content's size. The panel's own layout
    // first: until it has taken in the new content, the dialog's layout goes on seeing the panel at the last one's
    // size.
    panelLayout->activate();
    if (QLayout* layout = dialog->layout())
        layout->activate();
    dialog->resize(initialSize);
    if (dialog->isVisible())
        FitWrappedText();
}

void MessageBoxDialog::Self::updateButtons()
{
    qDeleteAll(std::exchange(buttons, {}));

    QList<StandardButton> row;
    const QList<StandardButton> order = buttonOrder.isEmpty() ? AllStandardButtons() : buttonOrder;
    for (const StandardButton which : OrderActionButtons(order, AffirmativeButtonLeads())) {
        if (standardButtons.testFlag(which) && !row.contains(which))
            row.append(which);
    }

    const StandardButton returnButton = ReturnButtonOf(row, defaultButton);
    for (const StandardButton which : std::as_const(row)) {
        const ButtonLook look = LookOf(which);
        auto* button = new components::Button(look.text, buttonRow);
        button->setObjectName(QStringLiteral("messageBoxButton_%1").arg(which));
        // Only the button that Return presses is drawn as the primary one, and moving the focus does not change it:
        // the buttons draw no focus, so Return must never press one that does not look like it.
        ERole role = look.role == PRIMARY ? BACKGROUND_LIGHT : look.role;
        if (which == returnButton && role != DANGER)
            role = PRIMARY;
        button->GetUIComponent()->SetRole(role);
        button->setAutoDefault(false);
        button->setDefault(which == returnButton);
        connect(button, &QAbstractButton::clicked, dialog, [this, which] {
            result = which;
            dialog->accept();
        });
        button->setProperty(kStandardTextProperty, look.text);
        buttons.insert(which, button);
        buttonRow->layout()->addWidget(button);
    }
}

void MessageBoxDialog::Self::RetranslateButtons()
{
    // A text the caller gave stays; the ones the dialog chose follow the language.
    for (auto it = buttons.cbegin(); it != buttons.cend(); ++it) {
        components::Button* button = it.value();
        if (button->text() != button->property(kStandardTextProperty).toString())
            continue;
        const QString text = LookOf(it.key()).text;
        button->setText(text);
        button->setProperty(kStandardTextProperty, text);
    }
}

void MessageBoxDialog::Self::FitWrappedText() const
{
    // A window's minimum size takes no account of word wrap.
    const int needed = dialog->layout()->totalHeightForWidth(dialog->width());
    const int height = std::min(needed, dialog->screen()->availableGeometry().height());
    if (height > dialog->height())
        dialog->resize(dialog->width(), height);
}

void MessageBoxDialog::Self::PostInit()
{
    result = QMessageBox::NoButton;
    if (lineEdit) {
        lineEdit->setText(initialInputText);
        lineEdit->setFocus();
        lineEdit->selectAll();
    }
    if (focusWidget) {
        focusWidget->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(focusWidget))
            edit->selectAll();
    }
}

void MessageBoxDialog::Self::RemoveOverlay()
{
    RetireWidget(overlay);
    overlay = nullptr;
}

MessageBoxDialog::MessageBoxDialog(QWidget* parent)
    : QDialog(parent)
    , m_self(std::make_unique<Self>(this))
{
    if (parent)
        setWindowModality(Qt::WindowModal);
    resize(kMessageBoxSize);
}

MessageBoxDialog::~MessageBoxDialog()
{
    // A dialog that is deleted while it shows gets no hide event, and its parent would stay dimmed.
    delete m_self->overlay;
}

void MessageBoxDialog::SetInitialSize(const QSize& size)
{
    // No larger than the screen that the dialog opens on, or its buttons would be out of reach.
    const QWidget* anchor = parentWidget() ? parentWidget()->window() : this;
    const QSize available = anchor->screen() ? anchor->screen()->availableGeometry().size() : size;
    m_self->initialSize = size.boundedTo(available);
    resize(m_self->initialSize);
}

void MessageBoxDialog::SetTitleIcon(const QString& svgPath)
{
    m_self->titleIcon->SetFile(svgPath);
    m_self->titleIcon->show();
}

void MessageBoxDialog::SetTitle(const QString& title)
{
    m_self->titleLabel->setText(title);
}

QString MessageBoxDialog::Title() const
{
    return m_self->titleLabel->text();
}

void MessageBoxDialog::SetText(const QString& text)
{
    if (m_self->textLabel)
        m_self->textLabel->setText(text);
}

void MessageBoxDialog::RebuildWithExternalDelegate(const ContentCallback& callback)
{
    if (!callback)
        return;
    m_self->ClearBody();
    callback(m_self->frame.panel, m_self->bodyLayout);
    m_self->FitNewContent();
}

void MessageBoxDialog::BuildContentForTextInput(const QString& label, const QString& text,
                                                const QString& validatorPattern)
{
    m_self->ClearBody();
    m_self->AddBodyLabel()->setText(label);

    auto* edit = m_self->lineEdit = new QLineEdit(m_self->frame.panel);
    edit->setObjectName(QStringLiteral("messageBoxTextInput"));
    edit->setFont(m_self->bodyFont);
    edit->setAlignment(Qt::AlignCenter);
    if (!validatorPattern.isEmpty())
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(validatorPattern), edit));
    m_self->bodyLayout->addWidget(edit);

    m_self->initialInputText = text;
    m_self->inputResult = text;
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& edited) { m_self->inputResult = edited; });
    m_self->FitNewContent();
}

void MessageBoxDialog::BuildContentForIntSliderInput(int value, int minimum, int maximum)
{
    auto* slider = new components::Slider(m_self->frame.panel);
    slider->setRange(minimum, maximum);
    slider->setValue(value);
    slider->SetLabelRenderingPolicy(LB_RENDER_STATIC_TEXT);
    slider->SetStaticText(QString::number(slider->value()));
    connect(slider, &QSlider::valueChanged, this, [this, slider](int moved) {
        m_self->inputResult = moved;
        slider->SetStaticText(QString::number(moved));
        slider->update();
    });
    m_self->bodyLayout->addWidget(slider);
}

void MessageBoxDialog::SetFocusWidget(QWidget* widget)
{
    m_self->focusWidget = widget;
}

void MessageBoxDialog::addWidget(QWidget* widget, int stretch, Qt::Alignment alignment)
{
    m_self->panelLayout->addWidget(widget, stretch, alignment);
}

void MessageBoxDialog::insertWidget(QWidget* widget, int index, int stretch, Qt::Alignment alignment)
{
    m_self->panelLayout->insertWidget(index, widget, stretch, alignment);
}

void MessageBoxDialog::addSpacing(int size)
{
    m_self->panelLayout->addSpacing(size);
}

void MessageBoxDialog::SetStandardButtons(StandardButtons buttons)
{
    m_self->standardButtons = buttons;
    m_self->updateButtons();
}

void MessageBoxDialog::SetDefaultButton(StandardButton button)
{
    m_self->defaultButton = button;
    m_self->updateButtons();
}

void MessageBoxDialog::SetButtonOrder(const QList<StandardButton>& order)
{
    m_self->buttonOrder = order;
    m_self->updateButtons();
}

void MessageBoxDialog::SetButtonText(StandardButton button, const QString& text)
{
    if (components::Button* shown = GetButton(button))
        shown->setText(text);
}

void MessageBoxDialog::SetButtonIcon(StandardButton button, const QIcon& icon)
{
    if (components::Button* shown = GetButton(button))
        shown->setIcon(icon);
}

void MessageBoxDialog::SetButtonRole(StandardButton button, ERole role)
{
    if (components::Button* shown = GetButton(button))
        shown->GetUIComponent()->SetRole(role);
}

components::Button* MessageBoxDialog::GetButton(StandardButton button) const
{
    return m_self->buttons.value(button);
}

void MessageBoxDialog::SetHeaderDragHeight(int height)
{
    m_self->frame.filter->SetHeaderDragHeight(height);
}

void MessageBoxDialog::MakeResizable(bool resizable)
{
    m_self->frame.filter->SetResizeEnabled(resizable);
}

MessageBoxDialog::StandardButton MessageBoxDialog::GetResult() const
{
    return m_self->result;
}

QVariant MessageBoxDialog::GetInputResult() const
{
    return m_self->inputResult;
}

void MessageBoxDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_self->RetranslateButtons();
    QDialog::changeEvent(event);
}

void MessageBoxDialog::showEvent(QShowEvent* event)
{
    if (parentWidget() && !m_self->overlay) {
        m_self->overlay = new OverlayWidget(parentWidget());
        m_self->overlay->setDarkness(kOverlayDarkness);
        m_self->overlay->show();
    }
    // Coming back from being minimised must not reset what the user has typed.
    if (event->spontaneous()) {
        QDialog::showEvent(event);
        return;
    }
    m_self->FitWrappedText();
    QDialog::showEvent(event);
    m_self->PostInit();
}

void MessageBoxDialog::hideEvent(QHideEvent* event)
{
    m_self->RemoveOverlay();
    QDialog::hideEvent(event);
}

} // namespace hx::ui::widgets
