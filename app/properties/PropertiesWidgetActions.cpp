/*
 * Answers the clicks and toggles of the properties panel for links, missing files, PDFs, portals,
 * locks, drawings, videos and groups. Handlers that change an item check CanEdit first, and most
 * of them then push an undo command on canvas_ or emit a signal. The selection comes from items_,
 * whose weak entries may have expired. OwnEdit surrounds the pushes so that OnBoardChanged does
 * not refill the panel for its own change; handlers that need fresh controls ask for them
 * directly. Where a dialog runs, the link is looked up again by its id afterwards.
 */
#include "app/properties/PropertiesWidget.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/canvas/Canvas.h"
#include "app/canvas/editing/PropertyChanges.h"
#include "app/canvas/undo/MergeSvgDrawingsCommand.h"
#include "app/items/ItemType.h"
#include "app/items/content/SvgItem.h"
#include "app/items/interfaces/IFileItem.h"
#include "app/items/link/WebLinkItem.h"
#include "app/items/media/PdfItem.h"
#include "app/items/media/download/BulkRedownloader.h"
#include "app/items/media/download/MissingFile.h"
#include "app/items/structure/ItemGroup.h"
#include "app/items/undo/SetPropertyCommand.h"
#include "app/projects/Project.h"
#include "app/properties/editors/ItemEditors.h"
#include "framework/math/Math.h"
#include "framework/platform/UserPrompts.h"
#include "framework/ui/components/buttons/Button.h"
#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/components/inputs/TextEdit.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QVBoxLayout>

namespace {

// Both fields keep a fixed height, so longer text scrolls inside them and the dialog does not grow
// with it.
constexpr int kLinkTitleHeightPx = 36;
constexpr int kLinkDescriptionHeightPx = 96;

} // namespace

// Web links

void PropertiesWidget::OnWebLinkOpenClicked()
{
    if (WebLinkItem* link = FirstSelectedWebLinkItem())
        link->OpenUrl();
}

void PropertiesWidget::OnWebLinkCopyClicked()
{
    WebLinkItem* link = FirstSelectedWebLinkItem();
    // An empty address leaves the clipboard as it was instead of wiping it.
    if (link && !link->GetSourceURL().isEmpty())
        QGuiApplication::clipboard()->setText(link->GetSourceURL(), QClipboard::Clipboard);
}

void PropertiesWidget::OnWebLinkRefreshClicked()
{
    if (WebLinkItem* link = FirstSelectedWebLinkItem(); link && CanEdit())
        link->RefreshPreview();
}

// Edits title and description in a modal dialog and pushes both as one set of changes. The dialog
// is built on first use and then kept, so each opening has to load the fields and reset the
// accepted flag.
void PropertiesWidget::OnWebLinkEditClicked()
{
    WebLinkItem* link = FirstSelectedWebLinkItem();
    if (!link || !CanEdit())
        return;
    if (!web_link_edit_dialog_) {
        using hx::ui::widgets::MessageBoxDialog;
        web_link_edit_dialog_ = new MessageBoxDialog(window());
        web_link_edit_dialog_->SetTitle(tr("Edit link"));
        web_link_edit_dialog_->SetStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        web_link_edit_dialog_->SetDefaultButton(QMessageBox::Ok);
        // The builder sets web_link_title_edit_ and web_link_description_edit_, which the code
        // below writes to, so it has to run before the first exec.
        web_link_edit_dialog_->RebuildWithExternalDelegate([this](QWidget* content, QVBoxLayout* layout) {
            const auto field = [content, layout](int height, const QString& placeholder) {
                auto* edit = new hx::ui::widgets::TextEdit(content);
                edit->setAcceptRichText(false);
                edit->setFixedHeight(height);
                edit->setPlaceholderText(placeholder);
                layout->addWidget(edit);
                return edit;
            };
            web_link_title_edit_ = field(kLinkTitleHeightPx, tr("Title"));
            web_link_description_edit_ = field(kLinkDescriptionHeightPx, tr("Description"));
        });
        // Only a click on OK raises the flag; Cancel or closing the window leaves it false, and
        // the text is then dropped.
        if (auto* ok = web_link_edit_dialog_->GetButton(QMessageBox::Ok))
            connect(ok, &QAbstractButton::clicked, this, [this] { web_link_edit_accepted_ = true; });
    }
    web_link_title_edit_->setPlainText(link->GetLinkTitle());
    web_link_description_edit_->setPlainText(link->GetLinkDescription());
    // Reset on each opening: after one OK, a later Cancel would otherwise still find true and save
    // the text.
    web_link_edit_accepted_ = false;
    // Of the link, only this id is carried across exec, because the raw pointer may dangle by
    // then.
    const QUuid uid = link->GetUID();
    web_link_edit_dialog_->exec();

    // The dialog ran its own event loop: the card may be gone, and another one selected.
    const QSharedPointer<BaseRectItem> card = canvas_ ? canvas_->GetItemByUuid(uid).lock() : nullptr;
    link = qobject_cast<WebLinkItem*>(card.data());
    // CanEdit is asked a second time, since the answer may have changed while the dialog was open.
    if (!web_link_edit_accepted_ || !link || !CanEdit())
        return;
    const QString title = web_link_title_edit_->PlainText();
    const QString description = web_link_description_edit_->PlainText();
    // Unchanged text adds no step to the history. If just one field differs, both are still set,
    // together in one push.
    if (title == link->GetLinkTitle() && description == link->GetLinkDescription())
        return;
    PropertyChanges changes;
    changes.Set(*link, "linkTitle", title);
    changes.Set(*link, "linkDescription", description);
    const OwnEdit own(this);
    changes.Push(canvas_);
}

// Replaces the preview picture. The item changes first, through SetPreviewImage; the command is
// built afterwards from the values read before and after that call.
void PropertiesWidget::OnWebLinkReplaceImageClicked()
{
    WebLinkItem* link = FirstSelectedWebLinkItem();
    if (!link || !CanEdit())
        return;
    const QUuid uid = link->GetUID();
    const QString path = hx::platform::AskOpenFile(this, tr("Choose preview image"), QString(),
                                                   tr("Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)"));
    // The dialog ran its own event loop: the card may be gone, and another one selected.
    const QSharedPointer<BaseRectItem> card = canvas_ ? canvas_->GetItemByUuid(uid).lock() : nullptr;
    link = qobject_cast<WebLinkItem*>(card.data());
    if (path.isEmpty() || !link || !CanEdit())
        return;
    // Kept with the board, as a picture dropped on the card is: the chosen file may be moved or deleted later.
    const auto* board = qobject_cast<BoardCanvas*>(canvas_);
    // Names in use come from a board only; another kind of canvas passes an empty set. If the
    // import yields an empty string, the chosen path itself is used below.
    const QString imported =
        Project::ImportFileIntoContentFolder(path, nullptr, board ? board->ContentFileNamesInUse() : QSet<QString>());
    // Path and flag must be read before SetPreviewImage, or the old values would be lost to the
    // command.
    const QString oldPath = link->GetPreviewImagePath();
    const bool oldCustom = link->IsCustomImage();
    link->SetPreviewImage(imported.isEmpty() ? path : imported);
    BatchSetPropertiesCommand::Values oldValues;
    BatchSetPropertiesCommand::Values newValues;
    oldValues.insert(link->GetUID(), {QStringLiteral("previewImagePath"), oldPath});
    oldValues.insert(link->GetUID(), {QStringLiteral("customImage"), oldCustom});
    // Read back from the item and not taken from the local path, so the command holds what
    // SetPreviewImage settled on.
    newValues.insert(link->GetUID(), {QStringLiteral("previewImagePath"), link->GetPreviewImagePath()});
    newValues.insert(link->GetUID(), {QStringLiteral("customImage"), link->IsCustomImage()});
    const OwnEdit own(this);
    canvas_->PushCommand(new BatchSetPropertiesCommand(canvas_, oldValues, newValues));
}

void PropertiesWidget::OnWebLinkFooterToggled(bool on)
{
    WebLinkItem* link = FirstSelectedWebLinkItem();
    if (!link || link->GetShowFooter() == on)
        return;
    // The control has already flipped on screen, so a refused toggle puts it back to the item's
    // state.
    if (!CanEdit()) {
        web_link_item_editor_->SetFooterVisible(link->GetShowFooter());
        return;
    }
    // The check above leaves only the case where the item differs from on, so !on is its old
    // value: a shown footer switched off gives old true, new false.
    auto* command = new SetPropertyCommand(canvas_, link->GetUID(), QStringLiteral("showFooter"), !on, on);
    command->setText(tr("Toggle Footer"));
    const OwnEdit own(this);
    canvas_->PushCommand(command);
}

// Missing files

void PropertiesWidget::OnRelinkFileClicked()
{
    if (!CanEdit())
        return;
    emit relinkFileRequested();
    // Slots connected directly have finished when emit returns, so the refill sees whether the
    // files still need a relink.
    Refill();
}

// Starts a download for each selected file that needs relinking and has an address to fetch from;
// the rest are skipped. Nothing waits here: AppendCommonButtons has connected the signals for
// success and failure, whose handlers refill the panel.
void PropertiesWidget::OnRedownloadFileClicked()
{
    if (missingfile::IsBulkRedownloadActive() || !CanEdit())
        return;
    for (const QWeakPointer<BaseRectItem>& entry : items_) {
        const QSharedPointer<BaseRectItem> item = entry.lock();
        auto* file = dynamic_cast<IFileItem*>(item.data());
        if (!file || !file->NeedsRelink())
            continue;
        const QString url = missingfile::EffectiveRedownloadUrl(item.data(), file);
        if (url.isEmpty())
            continue;
        // This does not go through the undo stack, so the board is marked as modified by hand.
        if (item->GetDownloadUrl() != url) {
            item->SetDownloadUrl(url);
            item->MarkBoardModified();
        }
        item->Download(true);
    }
    // Holds off a second click while the files load; the next refill works out the state anew.
    redownload_button_->setEnabled(false);
}

void PropertiesWidget::OnMissingFileDownloadFinished()
{
    // During a bulk run the panel is not rebuilt after each file.
    if (!missingfile::IsBulkRedownloadActive())
        Refill();
}

void PropertiesWidget::OnMissingFileDownloadFailed(const QString& message)
{
    if (read_only_ || missingfile::IsBulkRedownloadActive())
        return;
    hx::ui::widgets::MessageBoxDialog::Warning(this, tr("Redownload Missing File"),
                                               message.isEmpty() ? tr("Failed to redownload the file.") : message);
    // The refill also switches the redownload button on again if no other selected file is still
    // loading.
    Refill();
}

// Pages, portals, lock, drawings, video and groups

void PropertiesWidget::OnPdfPageSelectorButtonClicked()
{
    if (!canvas_)
        return;
    const QList<PdfItem*> pdfs = canvas_->GetCanvasItems<PdfItem>(true);
    if (pdfs.isEmpty())
        return;
    // The item records the change of page as a step of the history; the panel only moves its slider along.
    const QSharedPointer<BaseRectItem> pdf = canvas_->GetItemByUuid(pdfs.first()->GetUID()).lock();
    // A page may be picked after the panel is gone: QPointer is null then, while the captured
    // shared pointer keeps the item alive for the callback.
    const QPointer<PropertiesWidget> self(this);
    pdfs.first()->SpawnPageSelector([self, pdf](int page) {
        const auto* playback = dynamic_cast<const IMediaPlayback*>(pdf.data());
        if (!self || !playback)
            return;
        // Maps 0..GetNumFrames to 0..1 and clamps: page 5 of 20 puts the slider at 0.25, page 25
        // of 20 at 1.
        self->playback_controls_->SetSeekPositionNormalized(
            hx::math::MapRangeClamped(float(page), 0.0f, float(playback->GetNumFrames()), 0.0f, 1.0f));
    });
}

void PropertiesWidget::OnPortalTeleportClicked()
{
    // Teleporting does not ask for CanEdit; the zoom request below does.
    if (canvas_ && !items_.isEmpty())
        emit teleportRequested();
}

void PropertiesWidget::OnPortalZoomClicked()
{
    if (canvas_ && !items_.isEmpty() && CanEdit())
        emit updatePortalZoomRequested();
}

// Gives all selected items the button's new state, so a mixed selection ends up uniform.
void PropertiesWidget::OnToggleLockedClicked()
{
    const bool on = lock_button_->isChecked();
    if (!CanEdit()) {
        if (const QSharedPointer<BaseRectItem> last = items_.isEmpty() ? nullptr : items_.last().lock()) {
            // The click has already flipped the button. It goes back to the last item's state with
            // signals blocked, so the correction is not taken for another toggle.
            const QSignalBlocker blocker(lock_button_);
            lock_button_->setChecked(last->IsLocked());
        }
        lock_button_->UpdateIcon();
        return;
    }
    lock_button_->UpdateIcon();
    PropertyChanges changes;
    for (const QWeakPointer<BaseRectItem>& entry : items_) {
        if (const QSharedPointer<BaseRectItem> item = entry.lock())
            changes.Set(*item, "locked", on);
    }
    const OwnEdit own(this);
    changes.Push(canvas_, tr("Toggle Lock"));
}

void PropertiesWidget::OnMergeDrawingsClicked()
{
    if (!CanEdit())
        return;
    QList<QUuid> drawings;
    for (const QWeakPointer<BaseRectItem>& entry : items_) {
        const QSharedPointer<BaseRectItem> item = entry.lock();
        if (item && item->type() == itemtype::kSvg && static_cast<SvgItem*>(item.data())->IsDrawing())
            drawings.append(item->GetUID());
    }
    // Other items in the selection are ignored: two drawings and a photo give two ids and go on,
    // one drawing and a photo stop here.
    if (drawings.size() < 2)
        return;
    const OwnEdit own(this);
    // The id in the last argument is made once, here, and handed to the command ready-made.
    canvas_->PushCommand(new MergeSvgDrawingsCommand(canvas_, drawings, QUuid::createUuid()));
    // OwnEdit holds back the refill that a board change brings, so the panel is filled by hand for
    // the selection after the merge.
    canvas_->TryFillPropertiesOnSelection();
}

void PropertiesWidget::OnSpawnVideoTrimEditor()
{
    auto* board = qobject_cast<BoardCanvas*>(canvas_);
    if (!board || items_.isEmpty() || !CanEdit())
        return;
    board->StartTrimmingVideoItem(items_.first().lock().data());
}

void PropertiesWidget::OnSpawnAiEdit()
{
    if (canvas_ && !items_.isEmpty() && CanEdit())
        emit aiEditRequested();
}

void PropertiesWidget::OnGroupAudioCyclingChanged(bool on)
{
    if (!CanEdit()) {
        // After a refusal the switch goes back to the value of the first group found in the
        // selection.
        for (const QWeakPointer<BaseRectItem>& entry : items_) {
            if (const auto* group = qobject_cast<const ItemGroup*>(entry.lock().data())) {
                group_item_editor_->SetAudioCyclingEnabled(group->GetAudioCycling());
                break;
            }
        }
        return;
    }
    // Through the undo stack, so that the board counts as changed.
    PropertyChanges changes;
    for (const QWeakPointer<BaseRectItem>& entry : items_) {
        const QSharedPointer<BaseRectItem> item = entry.lock();
        // Groups that already have the value are left out: for groups set on, off and off,
        // switching to on records two changes.
        if (item && item->type() == itemtype::kGroup && static_cast<ItemGroup*>(item.data())->GetAudioCycling() != on)
            changes.Set(*item, "audioCycling", on);
    }
    const OwnEdit own(this);
    changes.Push(canvas_);
}
