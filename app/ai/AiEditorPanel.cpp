/*
 * Builds the panel's widgets once, then turns the selected model's input schema into a form,
 * checks that form on Run and gathers it into one JSON object. `Setup` stores the models, paths
 * and thumbnails and fills the dropdown; the dropdown's index signal leads to `OnModelChanged`,
 * which rebuilds the form from that stored data. The strips, fields, title labels and optional
 * names are shared through `Self` and matched by property name. `OnRunRequested` turns away an
 * incomplete form or too much media before `BuildInput` encodes the files, then emits the result
 * and closes the panel.
 */
#include "app/ai/AiEditorPanel.h"
#include "framework/ui/icons/Icons.h"

#include "app/ai/AiAttachmentsWidget.h"
#include "app/ai/AiForm.h"
#include "app/ai/AiInferenceClient.h"
#include "app/ai/AiModelInfo.h"
#include "app/shell/Notifications.h"
#include "framework/stringutils/StringUtils.h"
#include "framework/ui/components/buttons/Button.h"
#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/components/containers/Popup.h"
#include "framework/ui/components/inputs/Dropdown.h"
#include "framework/ui/notifications/NotificationData.h"
#include "framework/ui/theme/ThemeManager.h"
#include "framework/ui/widgets/text/TextResources.h"
#include "framework/ui/windows/WindowButtons.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSet>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

constexpr QSize kPanelSize(500, 650);
constexpr int kParametersIconPx = 22;
constexpr int kPopupWidthPx = 360;
constexpr int kPopupMinHeightPx = 360;
constexpr int kPopupMarginPx = 14;
constexpr int kPopupScrollMaxHeightPx = 460;
constexpr int kPopupOffsetPx = 6;
constexpr int kPromptMinHeightPx = 90;
constexpr int kPromptMaxHeightPx = 150;
constexpr int kMediaLimitToastMs = 6000;

// Writes the role's present colour into the label's own palette, so a later change of role or
// theme needs another call. A null label is accepted, because `OnRunRequested` looks titles up by
// name and gets null for a name that has none.
void ApplyLabelColor(QLabel* label, hx::ui::ERole role)
{
    if (!label)
        return;
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, hx::ui::ThemeManager::Get()->Color(role, Qt::black));
    label->setPalette(palette);
}

QLabel* MakeMutedLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // Models, their prices and their fields are described by the service.
    label->setTextFormat(Qt::PlainText);
    ApplyLabelColor(label, hx::ui::TEXT_MUTED);
    return label;
}

QLabel* MakeFieldTitleLabel(const QString& text, QWidget* parent)
{
    QLabel* label = MakeMutedLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    ApplyLabelColor(label, hx::ui::TEXT);
    return label;
}

// The label starts without a parent; the layout it is added to gives it one. Word wrap lets a long
// description grow in height instead of width.
QLabel* MakeDescriptionLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() - 1.0);
    font.setItalic(true);
    label->setFont(font);
    ApplyLabelColor(label, hx::ui::TEXT_MUTED);
    return label;
}

// Empties the layout but keeps the layout itself, so that the next form can be built into it.
// Nested layouts are emptied first, then deleted with their item.
void ClearLayout(QLayout* layout)
{
    if (!layout)
        return;
    while (QLayoutItem* item = layout->takeAt(0)) {
        // A layout item does not own its widget, so the widget needs its own deletion.
        // `deleteLater` puts that off until control is back in the event loop; until then the old
        // widgets still exist, and pointers to them have to be dropped by the caller.
        if (QWidget* widget = item->widget())
            widget->deleteLater();
        else if (QLayout* nested = item->layout())
            ClearLayout(nested);
        // For a nested layout the item is the layout itself; for a widget it is just the wrapper.
        // Spacers have neither and go here too, including the stretch at the end of the popup's
        // layout.
        delete item;
    }
}

// Adding the editor to the layout makes it a child of the container, so deleting the container on
// the next rebuild deletes the editor as well.
QWidget* MakeFieldContainer(QWidget* editor, const QString& description)
{
    auto* container = new QWidget();
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(editor);
    if (!description.isEmpty())
        layout->addWidget(MakeDescriptionLabel(description));
    return container;
}

// Compares the whole key, ignoring case: "Prompt" matches, "negative_prompt" does not and stays an
// ordinary field.
bool IsPromptKey(const QString& key)
{
    return key.compare(QLatin1StringView("prompt"), Qt::CaseInsensitive) == 0;
}

} // namespace

// Holds two kinds of state. The widgets made in the constructor live as long as the panel, while
// the media maps, `fields`, `optionalNames` and `fieldLabels` describe one model's form and are
// refilled by `RebuildForm`. The raw pointers own nothing: the widgets belong to their Qt parents.
struct AiEditorPanel::Self {
    // In the same order as the dropdown's rows, so a row index is also an index into this list.
    QList<AiModelInfo> models;
    // The files given to `Setup`. They are put into the primary strip again on each rebuild, so
    // choosing another model starts from this list and not from what the user has since added or
    // removed.
    QList<QString> imagePaths;
    QHash<QString, QPixmap> thumbnails;
    hx::ui::components::Dropdown* modelDropdown = nullptr;
    QLabel* pricingLabel = nullptr;
    QLabel* descriptionLabel = nullptr;
    QWidget* promptSection = nullptr;
    QLabel* promptTitleLabel = nullptr;
    QLabel* promptDescriptionLabel = nullptr;
    QLabel* modelTitleLabel = nullptr;
    QLabel* popupTitleLabel = nullptr;
    hx::ui::components::Button* resetButton = nullptr;
    QTextEdit* promptEditor = nullptr;
    QString promptDescription;
    // False when the model has no prompt field. The editor may then still hold text typed for
    // another model, and `BuildInput` leaves it out.
    bool promptShown = false;
    bool promptRequired = false;
    QHash<QString, AiAttachmentsWidget*> mediaInputs;
    QHash<QString, bool> mediaMultiple;
    QHash<QString, bool> mediaRequired;
    /// The carriers in the model's order, so that the request and the checks do not depend on hashing.
    QList<QString> mediaOrder;
    hx::ui::components::Button* runButton = nullptr;
    hx::ui::components::IconButton* parametersButton = nullptr;
    hx::ui::widgets::Popup* popup = nullptr;
    // Ends with a stretch that keeps the entries at the top; new entries are inserted before it.
    QVBoxLayout* optionalLayout = nullptr;
    QVBoxLayout* requiredLayout = nullptr;
    // The model's fields without the prompt, which `RebuildForm` takes out because it has a fixed
    // editor of its own.
    QList<ai_form::AiFormField> fields;
    // Names of fields and of media inputs alike, that is, of whatever was put into the popup.
    QSet<QString> optionalNames;
    // Titles by field key or media name, for colouring what is missing. The prompt's title is kept
    // apart in `promptTitleLabel`.
    QHash<QString, QLabel*> fieldLabels;
};

AiEditorPanel::AiEditorPanel(const QList<AiModelInfo>& models, const QList<QString>& imagePaths,
                             const QHash<QString, QPixmap>& thumbnails, const QString& presetModelId, QWidget* parent)
    : PanelWithHeader(parent)
    , m_self(std::make_unique<Self>())
{
    Self& self = *m_self;
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setWindowModality(Qt::NonModal);
    resize(kPanelSize);
    GetUIComponent()->SetRole(hx::ui::BACKGROUND);
    SetDrawTitle(true);
    SetHeaderCentered(true);
    SetDrawIcon(false);
    SetHeaderVisible(true);
    SetHideOnClose(true);
    GetWindowButtons()->SetMinimizeButtonVisible(false);
    GetWindowButtons()->SetMaximizeButtonVisible(false);
    SetResizingEnabled(true);

    self.runButton = new hx::ui::components::Button(this);
    self.runButton->setIcon(hx::ui::IconFromFile(QStringLiteral(":/resources/icons/arrow-right.svg")));
    self.runButton->GetUIComponent()->SetRole(hx::ui::PRIMARY);

    self.parametersButton = new hx::ui::components::IconButton(QStringLiteral(":/resources/icons/settings.svg"), this);
    self.parametersButton->SetSize(kParametersIconPx);
    AddHeaderWidget(self.parametersButton, 0, Qt::AlignRight);
    InsertHeaderLayoutStretch(1, 2);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* content = new QWidget(scroll);
    // Follows the panel's width instead of widening the page past it: the editors shrink, nothing is cut off.
    content->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    self.modelTitleLabel = MakeFieldTitleLabel(QString(), content);
    column->addWidget(self.modelTitleLabel);

    auto* modelRow = new QHBoxLayout();
    modelRow->setContentsMargins(0, 0, 0, 0);
    modelRow->setSpacing(8);
    self.modelDropdown = new hx::ui::components::Dropdown(content);
    self.pricingLabel = MakeMutedLabel(QString(), content);
    self.pricingLabel->setObjectName(QStringLiteral("model_pricing_label"));
    self.pricingLabel->hide();
    modelRow->addWidget(self.modelDropdown, 1);
    modelRow->addWidget(self.pricingLabel, 0, Qt::AlignRight);
    column->addLayout(modelRow);

    self.descriptionLabel = MakeDescriptionLabel(QString());
    self.descriptionLabel->setObjectName(QStringLiteral("model_description_label"));
    self.descriptionLabel->hide();
    column->addWidget(self.descriptionLabel);
    column->addSpacing(10);

    self.promptSection = new QWidget(content);
    auto* promptLayout = new QVBoxLayout(self.promptSection);
    promptLayout->setContentsMargins(0, 0, 0, 0);
    promptLayout->setSpacing(6);
    self.promptTitleLabel = MakeFieldTitleLabel(QString(), self.promptSection);
    self.promptDescriptionLabel = MakeDescriptionLabel(QString());
    self.promptEditor = new QTextEdit(self.promptSection);
    // A prompt is plain text; a paste keeps only its words.
    self.promptEditor->setAcceptRichText(false);
    self.promptEditor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    self.promptEditor->setMinimumHeight(kPromptMinHeightPx);
    self.promptEditor->setMaximumHeight(kPromptMaxHeightPx);
    promptLayout->addWidget(self.promptTitleLabel);
    promptLayout->addWidget(self.promptDescriptionLabel);
    promptLayout->addWidget(self.promptEditor);
    column->addWidget(self.promptSection);

    self.requiredLayout = new QVBoxLayout();
    self.requiredLayout->setContentsMargins(0, 0, 0, 0);
    self.requiredLayout->setSpacing(6);
    column->addLayout(self.requiredLayout);
    // Takes up the spare height, so a short form stays at the top of the page.
    column->addStretch(1);
    scroll->setWidget(content);
    layout()->addWidget(scroll);
    // The cast is unchecked: this panel's layout has to be a `QBoxLayout`. The stretch gives the
    // spare height to the scroll area, which leaves the Run row at the bottom.
    static_cast<QBoxLayout*>(layout())->setStretchFactor(scroll, 1);

    auto* bottom = new QHBoxLayout();
    bottom->setContentsMargins(0, 4, 0, 0);
    bottom->addStretch(1);
    bottom->addWidget(self.runButton);
    static_cast<QBoxLayout*>(layout())->addLayout(bottom);

    self.popup = new hx::ui::widgets::Popup(this);
    self.popup->setFixedWidth(kPopupWidthPx);
    self.popup->setMinimumHeight(kPopupMinHeightPx);
    auto* popupLayout = new QVBoxLayout(self.popup);
    popupLayout->setContentsMargins(kPopupMarginPx, kPopupMarginPx, kPopupMarginPx, kPopupMarginPx);
    popupLayout->setSpacing(10);
    auto* popupHeader = new QHBoxLayout();
    popupHeader->setContentsMargins(0, 0, 0, 0);
    popupHeader->setSpacing(8);
    self.popupTitleLabel = new QLabel(self.popup);
    QFont bold = self.popupTitleLabel->font();
    bold.setBold(true);
    self.popupTitleLabel->setFont(bold);
    self.resetButton = new hx::ui::components::Button(self.popup);
    self.resetButton->GetUIComponent()->SetRole(hx::ui::PRIMARY);
    popupHeader->addWidget(self.popupTitleLabel);
    popupHeader->addStretch(1);
    popupHeader->addWidget(self.resetButton);
    popupLayout->addLayout(popupHeader);
    auto* popupScroll = new QScrollArea(self.popup);
    popupScroll->setWidgetResizable(true);
    popupScroll->setFrameShape(QFrame::NoFrame);
    popupScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    popupScroll->setMaximumHeight(kPopupScrollMaxHeightPx);
    auto* popupContent = new QWidget(popupScroll);
    popupContent->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    self.optionalLayout = new QVBoxLayout(popupContent);
    self.optionalLayout->setContentsMargins(0, 0, 0, 0);
    self.optionalLayout->setSpacing(8);
    popupScroll->setWidget(popupContent);
    // The popup paints its own lighter background; the page shows it through. setWidget() turns filling on, so after.
    popupScroll->viewport()->setAutoFillBackground(false);
    popupContent->setAutoFillBackground(false);
    popupLayout->addWidget(popupScroll);

    // Has to be connected before `Setup` runs below: the form is built from this signal, and the
    // first items would otherwise be added without one.
    connect(self.modelDropdown, &QComboBox::currentIndexChanged, this, &AiEditorPanel::OnModelChanged);
    connect(self.runButton, &QPushButton::clicked, this, &AiEditorPanel::OnRunRequested);
    connect(self.resetButton, &QPushButton::clicked, this, &AiEditorPanel::ResetOptionalFields);
    connect(self.parametersButton, &QAbstractButton::clicked, this, [this] {
        if (m_self->popup->isVisible())
            m_self->popup->hide();
        else
            ShowAdditionalPopup();
    });

    Translate();
    Setup(models, imagePaths, thumbnails, presetModelId);
}

// Defined here because `Self` is just declared in the header, and `unique_ptr` needs the complete
// type to delete it.
AiEditorPanel::~AiEditorPanel() = default;

void AiEditorPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    PanelWithHeader::changeEvent(event);
}

void AiEditorPanel::Translate()
{
    Self& self = *m_self;
    SetHeaderTitle(tr("AI Edit"));
    setWindowTitle(tr("AI Edit"));
    self.runButton->setText(tr("Run"));
    self.parametersButton->setToolTip(tr("Additional parameters"));
    self.modelTitleLabel->setText(tr("Model"));
    self.promptTitleLabel->setText(tr("Prompt"));
    self.promptEditor->setPlaceholderText(tr("type your prompt here..."));
    self.popupTitleLabel->setText(tr("Additional parameters"));
    self.resetButton->setText(tr("Reset all"));
}

void AiEditorPanel::Setup(const QList<AiModelInfo>& models, const QList<QString>& imagePaths,
                          const QHash<QString, QPixmap>& thumbnails, const QString& presetModelId)
{
    Self& self = *m_self;
    // These three have to be stored before the dropdown is filled. Adding the first item to the
    // empty box makes it current, and the signal runs `OnModelChanged(0)` at once, which reads all
    // of them.
    self.models = models;
    self.imagePaths = imagePaths;
    self.thumbnails = thumbnails;

    self.modelDropdown->clear();
    for (const AiModelInfo& model : models)
        self.modelDropdown->addItem(model.name, model.id);

    // Stays 0 when the preset is empty or matches no model.
    int index = 0;
    for (int i = 0; !presetModelId.isEmpty() && i < models.size(); ++i) {
        if (models[i].id == presetModelId) {
            index = i;
            break;
        }
    }
    self.promptEditor->clear();
    // These two labels outlive the rebuilt form, so the warning colour left by a refused run has
    // to be taken back here. The field titles need no such step, since a rebuild makes new ones.
    ApplyLabelColor(self.promptTitleLabel, hx::ui::TEXT);
    ApplyLabelColor(self.promptDescriptionLabel, hx::ui::TEXT_MUTED);
    // Filling the box from empty has built the first model's form already; another index builds its own.
    self.modelDropdown->setCurrentIndex(index);
}

QString AiEditorPanel::SelectedModelId() const
{
    // `Setup` stores the id as the item's user data next to the visible name. With no current item
    // the result is an empty string.
    return m_self->modelDropdown->currentData(Qt::UserRole).toString();
}

void AiEditorPanel::OnModelChanged(int index)
{
    // Clearing the dropdown reports index -1, which ends here.
    if (index < 0 || index >= m_self->models.size())
        return;
    RebuildForm(m_self->models[index]);
    UpdateModelInfo(index);
}

void AiEditorPanel::UpdateModelInfo(int index)
{
    if (index < 0 || index >= m_self->models.size())
        return;
    const AiModelInfo& model = m_self->models[index];
    m_self->pricingLabel->setText(model.displayPriceUsd);
    m_self->pricingLabel->setVisible(!model.displayPriceUsd.isEmpty());
    m_self->descriptionLabel->setText(model.description);
    m_self->descriptionLabel->setVisible(!model.description.isEmpty());
}

void AiEditorPanel::RebuildForm(const AiModelInfo& model)
{
    Self& self = *m_self;
    // The entries point to widgets that `ClearLayout` is about to schedule for deletion, so they
    // are dropped in this same call, before the event loop can delete them.
    self.fields.clear();
    self.fieldLabels.clear();
    self.optionalNames.clear();
    ClearLayout(self.requiredLayout);
    ClearLayout(self.optionalLayout);
    // `ClearLayout` has removed the old stretch as well. It has to be back before anything is
    // inserted, since the insert positions below count on it being last.
    self.optionalLayout->addStretch(1);

    // A schema without "properties" or "required" gives an empty object or list here, so nothing
    // is taken as required.
    const QJsonObject properties = model.inputSchema.value(QLatin1StringView("properties")).toObject();
    QList<QString> required;
    for (const auto& name : model.inputSchema.value(QLatin1StringView("required")).toArray())
        required << name.toString();

    self.mediaInputs.clear();
    self.mediaMultiple.clear();
    self.mediaRequired.clear();
    self.mediaOrder.clear();
    self.fields = ai_form::BuildFields(properties, required, model.mediaCarriers);
    // Runs before the fields are inserted, so the media come first both on the page and in the
    // popup.
    InsertMediaWidgets(model, properties, required);

    self.promptShown = false;
    self.promptRequired = false;
    self.promptDescription.clear();
    // Runs backwards because `removeAt` moves the later entries down: after removing entry 2 the
    // old entry 3 sits at 2, but it has been looked at already. The generated prompt widget is
    // dropped in favour of the fixed editor, and its entry must go too, or `CollectValues` would
    // be handed a field whose widget is being deleted.
    for (qsizetype i = self.fields.size() - 1; i >= 0; --i) {
        const ai_form::AiFormField& field = self.fields[i];
        if (!IsPromptKey(field.key))
            continue;
        self.promptShown = true;
        self.promptRequired = field.required;
        self.promptDescription = field.description;
        if (field.widget)
            field.widget->deleteLater();
        self.fields.removeAt(i);
    }
    self.promptSection->setVisible(self.promptShown);
    self.promptTitleLabel->setText(tr("Prompt"));
    self.promptDescriptionLabel->setText(self.promptDescription);
    self.promptDescriptionLabel->setVisible(!self.promptDescription.isEmpty());

    for (const ai_form::AiFormField& field : std::as_const(self.fields)) {
        if (field.required) {
            InsertFormField(self.requiredLayout, field);
        } else {
            self.optionalNames.insert(field.key);
            InsertFormField(self.optionalLayout, field);
        }
    }
}

void AiEditorPanel::InsertMediaWidgets(const AiModelInfo& model, const QJsonObject& properties,
                                       const QList<QString>& requiredNames)
{
    Self& self = *m_self;
    // The one strip that receives the files from `Setup`: the first input with "image" in its
    // name, else the first input. For "video", "start_image", "end_image" it is "start_image".
    QString primary;
    for (const QString& carrier : model.mediaCarriers) {
        if (carrier.contains(QLatin1StringView("image"), Qt::CaseInsensitive)) {
            primary = carrier;
            break;
        }
    }
    if (primary.isEmpty() && !model.mediaCarriers.isEmpty())
        primary = model.mediaCarriers.first();

    for (const QString& name : model.mediaCarriers) {
        // A name listed twice gets one strip; a second one would replace the first in the maps
        // while both stayed visible.
        if (self.mediaInputs.contains(name))
            continue;
        const QJsonObject property = properties.value(name).toObject();
        // Anything but "string" counts as a list, also a property without a type. `BuildInput`
        // uses this to choose between an array and a single value.
        const bool multiple = property.value(QLatin1StringView("type")).toString() != u"string";
        self.mediaMultiple.insert(name, multiple);
        const int minimum = property.value(QLatin1StringView("minItems")).toInt(0);
        // Without "maxItems" a list gets -1, which the strip takes as no limit. A single value is
        // held to 1, whatever the schema says.
        const int maximum = multiple ? property.value(QLatin1StringView("maxItems")).toInt(-1) : 1;

        auto* media = new AiAttachmentsWidget(self.thumbnails);
        // The limits come before the paths, because `SetPaths` cuts the list to the maximum: three
        // files given to a single-value input leave one.
        media->SetLimits(minimum, maximum);
        connect(media, &AiAttachmentsWidget::mediaRejected, this, &AiEditorPanel::ShowMediaLimit);
        if (name == primary)
            media->SetPaths(self.imagePaths);
        self.mediaInputs.insert(name, media);
        self.mediaOrder << name;

        QString title = property.value(QLatin1StringView("title")).toString();
        if (title.isEmpty())
            title = name;
        auto* block = new QWidget();
        auto* blockLayout = new QVBoxLayout(block);
        blockLayout->setContentsMargins(0, 0, 0, 0);
        blockLayout->setSpacing(6);
        QLabel* titleLabel = MakeFieldTitleLabel(title, block);
        blockLayout->addWidget(titleLabel);
        blockLayout->addWidget(media);
        if (const QString description = property.value(QLatin1StringView("description")).toString();
            !description.isEmpty())
            blockLayout->addWidget(MakeDescriptionLabel(description));

        const bool isRequired = requiredNames.contains(name);
        self.mediaRequired.insert(name, isRequired);
        self.fieldLabels.insert(name, titleLabel);
        if (isRequired) {
            self.requiredLayout->addWidget(block);
        } else {
            self.optionalNames.insert(name);
            // Goes before the closing stretch: with just the stretch present the count is 1 and
            // the block lands at 0.
            self.optionalLayout->insertWidget(self.optionalLayout->count() - 1, block);
        }
    }
}

void AiEditorPanel::InsertFormField(QVBoxLayout* layout, const ai_form::AiFormField& field)
{
    QLabel* title = MakeFieldTitleLabel(field.title, layout->parentWidget());
    m_self->fieldLabels.insert(field.key, title);
    // The popup's layout ends with a stretch, the page's does not. With one block and the stretch
    // in the popup the count is 2, so the title goes to 1, the editor to 2 and the stretch moves
    // to 3.
    const int position = layout->count() - (layout == m_self->optionalLayout ? 1 : 0);
    layout->insertWidget(position, title);
    layout->insertWidget(position + 1, MakeFieldContainer(field.widget, field.description));
}

void AiEditorPanel::ShowAdditionalPopup()
{
    Self& self = *m_self;
    // The size has to be settled before `width()` is used for the position.
    self.popup->adjustSize();
    const QPoint anchor = self.parametersButton->mapToGlobal(QPoint(0, 0));
    // Lines up the right edges and leaves a small gap below the button. A button 30 wide at x 1000
    // puts the 360 wide popup at 670, so both end at 1030.
    self.popup->move(anchor + QPoint(self.parametersButton->width() - self.popup->width(),
                                     self.parametersButton->height() + kPopupOffsetPx));
    self.popup->show();
    self.popup->raise();
}

void AiEditorPanel::ShowMediaLimit(const QString& message)
{
    hx::ui::NotificationData notification;
    notification.id = QStringLiteral("ai_media_rejected");
    notification.title = tr("Media limit");
    notification.message = message;
    notification.role = hx::ui::WARNING;
    notification.durationMs = kMediaLimitToastMs;
    notification.addToTray = false;
    ShowNotification(this, notification, false);
}

void AiEditorPanel::ResetOptionalFields()
{
    // Goes through `fields`, so the prompt and the files in the optional strips stay as they are.
    for (ai_form::AiFormField& field : m_self->fields) {
        if (m_self->optionalNames.contains(field.key))
            ai_form::ResetField(field);
    }
}

void AiEditorPanel::OnRunRequested()
{
    Self& self = *m_self;
    // Collects names instead of stopping at the first, so that one click on Run marks everything
    // that is missing.
    QList<QString> missing;
    if (self.promptShown && self.promptRequired && self.promptEditor &&
        self.promptEditor->toPlainText().trimmed().isEmpty())
        missing << QStringLiteral("prompt");

    for (const ai_form::AiFormField& field : std::as_const(self.fields)) {
        // Just required text is checked, and below only in line and text editors; a string field
        // with another kind of widget passes, as do fields of other types.
        if (!field.required || field.type != u"string")
            continue;
        const auto* line = qobject_cast<QLineEdit*>(field.widget);
        const auto* text = qobject_cast<QTextEdit*>(field.widget);
        if ((line && line->text().trimmed().isEmpty()) || (text && text->toPlainText().trimmed().isEmpty()))
            missing << field.key;
    }

    for (const QString& name : std::as_const(self.mediaOrder)) {
        const AiAttachmentsWidget* media = self.mediaInputs.value(name);
        const int count = int(media->Paths().size());
        const int usable = media->UsableCount();
        const int minimum = media->MinItems();
        // A tile whose file is gone or too large would be left out of a paid request without a word: it counts as
        // missing, like an empty required input.
        const bool incomplete = usable < count;
        // A required input needs at least one usable file even when its minimum is 0. An optional
        // one may stay empty, but once it has a file the minimum applies: with a minimum of 2, no
        // files pass and one file does not.
        if (self.mediaRequired.value(name) ? (usable < std::max(1, minimum) || incomplete)
                                           : (count > 0 && (usable < minimum || incomplete)))
            missing << name;
    }

    // The media go into the request as Base64, a third larger than their files: media that make a request larger than
    // the platform takes are not read into memory at all, which for many large videos would be gigabytes.
    qint64 encodedBytes = 0;
    for (const QString& name : std::as_const(self.mediaOrder)) {
        // Base64 turns each started group of 3 bytes into 4 characters: 10 bytes make 4 groups, so
        // 16. Adding 2 before the division rounds up.
        for (const QString& path : self.mediaInputs.value(name)->Paths())
            encodedBytes += 4 * ((QFileInfo(path).size() + 2) / 3);
    }
    // Missing input is dealt with first; the size is reported once the form is otherwise complete.
    if (missing.isEmpty() && encodedBytes > AiInferenceClient::kMaxPayloadBytes) {
        // The text is looked up in the translations of `AiInferenceClient`, where `tr` would
        // search those of this class.
        ShowMediaLimit(QCoreApplication::translate("AiInferenceClient", "Request payload is %1 — max allowed is %2 MB.")
                           .arg(hx::stringutils::FormatDataSize(encodedBytes),
                                QString::number(AiInferenceClient::kMaxPayloadBytes / (qint64{1024} * 1024))));
        return;
    }

    if (missing.isEmpty()) {
        // The input is built before the signal goes out, and the panel closes after the emit.
        emit runRequested(SelectedModelId(), BuildInput());
        close();
        return;
    }
    bool optionalMissing = false;
    for (const QString& name : std::as_const(missing)) {
        // The prompt was taken out of `fields`, so it has no entry in `fieldLabels` and its fixed
        // title is used instead.
        ApplyLabelColor(name == u"prompt" ? self.promptTitleLabel : self.fieldLabels.value(name), hx::ui::DANGER);
        // An optional name gets into `missing` through the media check, when a strip holds files
        // but too few usable ones. Its title sits in the popup, which is therefore opened below so
        // that the colour can be seen.
        optionalMissing |= self.optionalNames.contains(name);
    }
    if (optionalMissing)
        ShowAdditionalPopup();
}

// Does not check anything itself: required input and the size limit are handled in
// `OnRunRequested`, so another caller gets whatever the form holds.
QJsonObject AiEditorPanel::BuildInput() const
{
    const Self& self = *m_self;
    QJsonObject input = ai_form::CollectValues(self.fields);
    // A prompt that is shown goes in even when it is empty.
    if (self.promptShown && self.promptEditor)
        input.insert(QStringLiteral("prompt"), hx::ui::widgets::PlainTextOf(*self.promptEditor->document()));
    for (const QString& name : self.mediaOrder) {
        const QList<QString> uris = self.mediaInputs.value(name)->DataUris();
        // An input without usable files gets no key at all, rather than an empty array or string.
        if (uris.isEmpty())
            continue;
        // A list input gets an array even for one file; a single-value input gets the bare string.
        if (self.mediaMultiple.value(name))
            input.insert(name, QJsonArray::fromStringList(uris));
        else
            input.insert(name, uris.first());
    }
    return input;
}
