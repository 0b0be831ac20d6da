/*
 * Edits labels of the selected items through a dialog that is built once and reused, and starts
 * the renaming of groups and audio items. Each opening resets the accepted flag, the request id
 * and the target item, and reconnects the captioning signals, before the dialog runs. A requested
 * caption comes back by signal, is matched by its request id and only fills the text field. Labels
 * are written after OK alone, gathered for all targets and pushed together.
 */
#include "app/properties/PropertiesWidget.h"

#include "app/ai/ImageCaptioningSubsystem.h"
#include "app/canvas/Canvas.h"
#include "app/canvas/editing/PropertyChanges.h"
#include "app/items/LabelDefs.h"
#include "app/items/media/audio/AudioItem.h"
#include "app/items/structure/ItemGroup.h"
#include "app/items/undo/SetAudioDisplayNameCommand.h"
#include "app/projects/Project.h"
#include "app/shell/subsystems/SubsystemRegistry.h"
#include "framework/ui/components/buttons/Button.h"
#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/components/inputs/TextEdit.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr int kLabelFieldHeightPx = 36;

// Looked up afresh on each call instead of being cached, as the project may change between calls.
// Callers take null to mean that captioning is unavailable.
ImageCaptioningSubsystem* ProjectCaptioning()
{
    SubsystemRegistry* registry = Project::GetSubsystemRegistry();
    return registry ? registry->GetProjectSubsystem<ImageCaptioningSubsystem>() : nullptr;
}

} // namespace

// OnEditLabelClicked uses the text field and the caption button as soon as this returns, so the
// delegate below must have assigned both by then.
void PropertiesWidget::CreateLabelDialog()
{
    using hx::ui::widgets::MessageBoxDialog;
    label_dialog_ = new MessageBoxDialog(window());
    label_dialog_->SetTitle(tr("Label"));
    label_dialog_->SetStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    label_dialog_->SetDefaultButton(QMessageBox::Ok);
    label_dialog_->RebuildWithExternalDelegate([this](QWidget* content, QVBoxLayout* layout) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        label_text_edit_ = new hx::ui::widgets::TextEdit(content);
        // Labels are read and written as plain text, so pasted formatting is not taken over.
        label_text_edit_->setAcceptRichText(false);
        label_text_edit_->setFixedHeight(kLabelFieldHeightPx);
        label_text_edit_->setPlaceholderText(tr("type text..."));
        row->addWidget(label_text_edit_);
        label_caption_button_ =
            new hx::ui::components::IconButton(QStringLiteral(":/resources/icons/wand.svg"), content);
        label_caption_button_->setToolTip(tr("Generate caption"));
        row->addWidget(label_caption_button_, 0, Qt::AlignTop);
        connect(label_caption_button_, &QAbstractButton::clicked, this, &PropertiesWidget::OnGenerateCaptionForLabel);
        layout->addLayout(row);
    });
    // OnEditLabelClicked ignores what exec() returns and looks at this flag, so Cancel or closing
    // the window leaves it false. Connected once, because the dialog outlives a single opening.
    if (auto* ok = label_dialog_->GetButton(QMessageBox::Ok))
        connect(ok, &QAbstractButton::clicked, this, [this] { label_dialog_accepted_ = true; });
}

void PropertiesWidget::OnEditLabelClicked()
{
    if (items_.isEmpty() || !CanEdit())
        return;
    // The last listed item decides whether the dialog opens and which text it shows, but OK writes
    // to all label-capable targets. With A labelled "cat" and then B labelled "dog", the field
    // shows "dog", and OK without typing labels both "dog".
    const QSharedPointer<BaseRectItem> item = items_.last().lock();
    if (!item || !labeldefs::IsLabelCapableItem(item.data()))
        return;
    if (!label_dialog_)
        CreateLabelDialog();

    // Projects, and their subsystems, may have changed since the last opening.
    ImageCaptioningSubsystem* captioning = ProjectCaptioning();
    // Without this, a second opening would connect the slots again and each result would arrive
    // twice. Disconnecting a handle that was never connected does nothing.
    QObject::disconnect(label_caption_finished_connection_);
    QObject::disconnect(label_caption_failed_connection_);
    if (captioning) {
        label_caption_finished_connection_ = connect(captioning, &ImageCaptioningSubsystem::captioningFinished, this,
                                                     &PropertiesWidget::OnLabelCaptionFinished);
        label_caption_failed_connection_ = connect(captioning, &ImageCaptioningSubsystem::captioningFailed, this,
                                                   &PropertiesWidget::OnLabelCaptionFailed);
    }
    label_text_edit_->setPlainText(item->GetLabel());
    // Left true from an earlier OK, the flag would make a Cancel apply the text.
    label_dialog_accepted_ = false;
    // With a null id, a late result of a request from an earlier opening is ignored. That request
    // can no longer re-enable the button, which is why it is enabled again below.
    label_caption_request_id_ = QUuid();
    label_target_item_ = item.data();
    label_caption_button_->setVisible(captioning && imagecaption::IsCaptionCapableItem(item.data()));
    label_caption_button_->setToolTip(tr("Generate caption"));
    label_caption_button_->setEnabled(true);

    // The dialog runs an event loop of its own, in which the selection, and with it the panel, may change.
    const ItemList targets = items_;
    label_dialog_->exec();
    if (!label_dialog_accepted_ || !CanEdit())
        return;
    // An empty text is accepted and written as the label. Targets deleted while the dialog was
    // open fail to lock and are skipped.
    const QString text = label_text_edit_->PlainText();
    PropertyChanges changes;
    for (const QWeakPointer<BaseRectItem>& entry : targets) {
        const QSharedPointer<BaseRectItem> listed = entry.lock();
        if (listed && labeldefs::IsLabelCapableItem(listed.data()))
            changes.Set(*listed, "label", text);
    }
    const OwnEdit own(this);
    changes.Push(canvas_, tr("Set Label"));
}

void PropertiesWidget::OnGenerateCaptionForLabel()
{
    ImageCaptioningSubsystem* captioning = ProjectCaptioning();
    if (!captioning || !label_target_item_)
        return;
    // The caption is made for the item the dialog was opened on, even if the selection has changed
    // since.
    const QPixmap image = imagecaption::GetCaptionSourcePixmap(label_target_item_);
    if (image.isNull()) {
        hx::ui::widgets::MessageBoxDialog::Info(label_dialog_ ? static_cast<QWidget*>(label_dialog_) : this,
                                                tr("AI Captioning"), tr("This item has no image to caption."));
        return;
    }
    // The disabled button also marks the request as pending: the check after the enqueue reads it,
    // so it must be disabled before the request is queued.
    label_caption_button_->setEnabled(false);
    label_caption_button_->setToolTip(tr("Generating…"));
    // An idle queue starts the request, and may fail it, before the call returns its id: take the id as it starts,
    // so that such a failure is recognised as this request's.
    label_caption_request_id_ = QUuid();
    const QMetaObject::Connection started =
        connect(captioning, &ImageCaptioningSubsystem::captioningStarted, this, [this](QUuid id) {
            if (label_caption_request_id_.isNull())
                label_caption_request_id_ = id;
        });
    // If request A starts and fails inside this call, the lambda stores A, OnLabelCaptionFailed
    // clears it and enables the button, and the returned A is not stored again. If the request has
    // to wait, the button stays disabled and the returned id is stored.
    const QUuid id = captioning->EnqueueCaptionRequest(image);
    QObject::disconnect(started);
    // Unless it already ended.
    if (!label_caption_button_->isEnabled())
        label_caption_request_id_ = id;
}

void PropertiesWidget::OnLabelCaptionFinished(const QUuid& requestId, const QString& caption)
{
    // The null test matters because the stored id is null when nothing is pending, and a null
    // request id would then match.
    if (requestId.isNull() || requestId != label_caption_request_id_)
        return;
    label_caption_request_id_ = QUuid();
    label_caption_button_->setEnabled(true);
    label_caption_button_->setToolTip(tr("Generate caption"));
    // An empty caption keeps what the user typed; any other replaces it.
    if (!caption.isEmpty())
        label_text_edit_->setPlainText(caption);
}

void PropertiesWidget::OnLabelCaptionFailed(const QUuid& requestId, const QString& message)
{
    if (requestId.isNull() || requestId != label_caption_request_id_)
        return;
    // The id and the button are restored before the message is shown, so the dialog is ready for
    // another try.
    label_caption_request_id_ = QUuid();
    label_caption_button_->setEnabled(true);
    label_caption_button_->setToolTip(tr("Generate caption"));
    hx::ui::widgets::MessageBoxDialog::Info(label_dialog_ ? static_cast<QWidget*>(label_dialog_) : this,
                                            tr("AI Captioning"), message);
}

void PropertiesWidget::OnStartGroupLabelEditingRequested()
{
    if (!CanEdit())
        return;
    // Only the first group in list order starts editing; other items are passed over.
    for (const QWeakPointer<BaseRectItem>& entry : items_) {
        if (auto* group = qobject_cast<ItemGroup*>(entry.lock().data())) {
            group->StartEditingLabel();
            return;
        }
    }
}

void PropertiesWidget::OnStartAudioDisplayNameEditingRequested()
{
    if (!CanEdit())
        return;
    for (const QWeakPointer<BaseRectItem>& entry : items_) {
        // The strong pointer keeps the audio item alive while the name dialog is open.
        const QSharedPointer<BaseRectItem> item = entry.lock();
        auto* audio = qobject_cast<AudioItem*>(item.data());
        if (!audio)
            continue;
        const auto [name, button] = hx::ui::widgets::MessageBoxDialog::GetText(
            this, tr("Rename Audio"), tr("Enter a display name for the audio file:"), audio->GetOriginalFileName());
        const OwnEdit own(this);
        // Editing may have become forbidden while the dialog was open, so it is checked again. An
        // empty name changes nothing.
        if (button == QMessageBox::Ok && !name.isEmpty() && CanEdit())
            canvas_->PushCommand(new SetAudioDisplayNameCommand(canvas_, tr("Rename Audio"), audio->GetUID(),
                                                                audio->GetOriginalFileName(), name));
        return;
    }
}
