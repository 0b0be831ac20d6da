/*
 * Hands the selection to the jobs that extract frames, render it as one picture, or export it to a
 * folder.
 */
#include "app/board/canvas/BoardCanvas.h"
#include "app/board/canvas/media/MediaCommandSupport.h"
#include "app/board/canvas/media/render/FolderExportJob.h"
#include "app/board/canvas/media/render/FrameExtractionJob.h"
#include "app/board/canvas/media/render/SelectionPictureJob.h"
#include "app/items/media/ImageItem.h"
#include "framework/platform/UserPrompts.h"

void BoardCanvas::OnExtractFrameFromSelection()
{
    if (const QList<ImageItem*> items = SelectedItemsOf<ImageItem>(*this); !items.isEmpty())
        FrameExtractionJob::Start(this, {items.begin(), items.end()});
}

void BoardCanvas::ExtractSelectionAsImageItem(double scale)
{
    SelectionPictureJob::Start(this, SelectionPictureJob::ETarget::Board, scale);
}

void BoardCanvas::CopySelectionAsImageToClipboard(double scale)
{
    SelectionPictureJob::Start(this, SelectionPictureJob::ETarget::Clipboard, scale);
}

void BoardCanvas::ExportSelectionToExternalFolder()
{
    // Checked before the prompt, so that nobody picks a folder for an empty selection.
    if (GetCanvasItems(true).isEmpty())
        return;
    // The canvas may be destroyed while the prompt is open; `this` must not be touched then.
    const QPointer<BoardCanvas> alive(this);
    const QString folder = hx::platform::AskFolder(this, tr("Select export folder"));
    // The selection is read only now, after the prompt; an empty folder name starts nothing.
    if (alive && !folder.isEmpty())
        FolderExportJob::Start(this, SelectedItemsOf<BaseRectItem>(*this), folder);
}
