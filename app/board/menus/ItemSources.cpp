#include "app/board/window/BoardWindow.h"

#include "app/annotation/AnnotationEditorWindow.h"
#include "app/board/canvas/BoardCanvas.h"
#include "app/board/window/BoardWindowSelf.h"
#include "app/canvas/editing/OverlayStyle.h"
#include "app/canvas/undo/UndoMacro.h"
#include "app/compare/MediaComparisonWindow.h"
#include "app/items/BaseRectItem.h"
#include "app/items/link/WebLinkItem.h"
#include "app/items/media/GifItem.h"
#include "app/items/media/ImageItem.h"
#include "app/items/media/video/VideoItem.h"
#include "app/items/undo/RemoveAnnotationCommand.h"
#include "framework/overlay/CompositionOverlayPickerDialog.h"
#include "framework/overlay/CompositionOverlayRegistry.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUndoStack>

#include <algorithm>

namespace {

constexpr QRectF kDefaultOverlayTargetRect(0, 0, 160, 100);

using hx::ui::widgets::MessageBoxDialog;

/// Images, GIFs and videos: the items that the annotation editor and the comparison take. PDFs are not among them.
bool IsImageGifOrVideo(const BaseRectItem& item)
{
    const int type = item.type();
    return type == ImageItem::Type || type == GifItem::Type || type == VideoItem::Type;
}

QSharedPointer<BaseRectItem> LastSelectedItem(const Canvas& canvas)
{
    const Canvas::ItemList selection = canvas.GetCanvasItems(true);
    return selection.isEmpty() ? nullptr : selection.last().lock();
}

/// The item's picture with its overlays but the first, which the picker draws as it is being edited.
QPixmap PreviewWithoutFirstOverlay(BaseRectItem& item, const QSize& size)
{
    const QList<hx::overlay::CompositionOverlayConfig> overlays = item.GetCompositionOverlayConfigs();
    item.SetCompositionOverlayConfigs(overlays.mid(1));
    QPixmap preview = item.GetPreview(size);
    item.SetCompositionOverlayConfigs(overlays);
    return preview;
}

} // namespace

void BoardWindow::OnOpenLastSelectedItemSourceUrl()
{
    // Only http and https addresses open: the text comes from a board file.
    if (const auto item = LastSelectedItem(*GetActiveCanvas()))
        item->OpenSourceUrlWithDefaultBrowser();
}

void BoardWindow::OnOpenLastSelectedItemSourceFile()
{
    if (const auto item = LastSelectedItem(*GetActiveCanvas()))
        item->OpenSourceFileWithExternalApp();
}

void BoardWindow::OnOpenLastSelectedItemSourceFolder()
{
    if (const auto item = LastSelectedItem(*GetActiveCanvas()))
        item->OpenContainingFolder();
}

void BoardWindow::OnCopySelectedItemSourceUrl()
{
    QStringList urls;
    for (const auto& weak : GetActiveCanvas()->GetCanvasItems(true)) {
        if (const auto item = weak.lock(); item && !item->GetSourceURL().isEmpty())
            urls.append(item->GetSourceURL());
    }
    if (!urls.isEmpty())
        QGuiApplication::clipboard()->setText(urls.join(u'\n'));
}

void BoardWindow::OnRefreshSelectedLinkPreview()
{
    for (const auto& weak : GetActiveCanvas()->GetCanvasItems(true)) {
        if (auto* link = qobject_cast<WebLinkItem*>(weak.lock().data()))
            link->RefreshPreview();
    }
}

void BoardWindow::OnEditAnnotation()
{
    for (const auto& weak : GetActiveCanvas()->GetCanvasItems(true)) {
        if (const auto item = weak.lock(); item && IsImageGifOrVideo(*item)) {
            AnnotationEditorWindow* editor = AnnotationEditorWindow::Open(
                static_cast<ImageItem*>(item.data()), qobject_cast<BoardCanvas*>(GetActiveCanvas()), this);
            if (editor) {
                connect(editor, &AnnotationEditorWindow::annotationSaved, this, &BoardWindow::StoreAnnotationLink,
                        Qt::UniqueConnection);
                connect(editor, &AnnotationEditorWindow::drawingNamedAsItemLeft, this, &BoardWindow::MarkBoardModified,
                        Qt::UniqueConnection);
            }
            return;
        }
    }
    MessageBoxDialog::Warning(this, tr("Annotate"), tr("Select an image, GIF, or video item to annotate."));
}

void BoardWindow::OnRemoveAnnotation()
{
    Canvas* canvas = GetActiveCanvas();
    QList<QSharedPointer<ImageItem>> annotated;
    for (const auto& weak : canvas->GetCanvasItems(true)) {
        if (const auto image = weak.lock().objectCast<ImageItem>(); image && image->HasAnnotation())
            annotated << image;
    }
    if (annotated.isEmpty()) {
        MessageBoxDialog::Warning(this, tr("Annotation"), tr("The selected items have no annotation."));
        return;
    }
    // One step for the whole selection, as it was one action.
    const UndoMacro macro(canvas->GetUndoStack(), tr("Remove Annotation"));
    for (const QSharedPointer<ImageItem>& image : std::as_const(annotated))
        canvas->PushCommand(new RemoveAnnotationCommand(canvas, *image));
}

void BoardWindow::OnCompareMedia()
{
    QList<QSharedPointer<BaseRectItem>> media;
    for (const auto& weak : GetActiveCanvas()->GetCanvasItems(true)) {
        if (const auto item = weak.lock(); item && IsImageGifOrVideo(*item))
            media.append(item);
    }
    if (media.size() != 2) {
        MessageBoxDialog::Warning(this, tr("Compare Media"),
                                  tr("Select exactly two images, GIFs, or videos to compare."));
        return;
    }
    // A is the one the user selected first. Of two selected together, the one that joined the board first: the canvas
    // lists its selection newest first.
    std::ranges::reverse(media);
    std::ranges::stable_sort(media, {}, &BaseRectItem::GetSelectionStamp);
    const auto first = qSharedPointerDynamicCast<ImageItem>(media.at(0));
    const auto second = qSharedPointerDynamicCast<ImageItem>(media.at(1));
    // A window of the board's own, which the window manager keeps above it when the board is clicked.
    if (first && second)
        compare::MediaComparisonWindow::Open(first->GetFilePath(), second->GetFilePath(), this);
}

void BoardWindow::OnApplyCompositionOverlay()
{
    // A script can run the entry while the picker is open, which would start over what the user is choosing.
    if (m_self->overlayPicker && m_self->overlayPicker->isVisible())
        return;
    Canvas* canvas = GetActiveCanvas();
    const Canvas::ItemList selection = canvas->GetCanvasItems(true);
    if (selection.isEmpty())
        return;

    QRectF target = kDefaultOverlayTargetRect;
    hx::overlay::CompositionOverlayConfig config;
    const auto first = selection.first().lock();
    if (first) {
        target = first->rect();
        // The picker edits an overlay only when it can show it: one of a hidden category, or of no kind this version
        // knows, it would show as another, which accepting would put in its place. Such an item gets one more.
        if (const auto overlays = first->GetCompositionOverlayConfigs();
            !overlays.isEmpty() &&
            hx::overlay::CompositionOverlayRegistry::Get().VisibleIds().contains(overlays.first().overlay_id))
            config = overlays.first();
    }
    const bool editing = !config.overlay_id.isEmpty();
    if (!editing)
        config.params = LastUsedValue::GetCompositionOverlayStyle();

    if (!m_self->overlayPicker)
        m_self->overlayPicker = new hx::overlay::CompositionOverlayPickerDialog(this);
    hx::overlay::CompositionOverlayPickerDialog* picker = m_self->overlayPicker;
    picker->SetTargetRect(target);
    const QSize previewSize = picker->TargetPreviewSize();
    picker->SetTargetPreview(!first    ? QPixmap()
                             : editing ? PreviewWithoutFirstOverlay(*first, previewSize)
                                       : first->GetPreview(previewSize));
    picker->SetShowRemoveButton(editing);
    picker->SetInitialConfig(config);
    picker->resize(picker->SuggestedSize());
    picker->exec();

    // The dialog ran an event loop, in which the board may have closed.
    if (!m_self->overlayPicker || !GetCanvases().contains(canvas))
        return;
    if (picker->WasAccepted()) {
        const hx::overlay::CompositionOverlayConfig chosen = picker->Config();
        LastUsedValue::StoreCompositionOverlayStyle(chosen.params);
        // The picker shows the overlay it was opened on, and offers to remove it: accepting edits it.
        if (editing)
            canvas->ReplaceCompositionOverlay(config.overlay_id, chosen);
        else
            canvas->ApplyCompositionOverlay(chosen);
    } else if (picker->WasRemoveRequested()) {
        canvas->RemoveCompositionOverlays();
    }
}
