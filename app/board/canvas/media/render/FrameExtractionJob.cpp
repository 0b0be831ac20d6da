/*
 * Turns each item of a list into a still image placed beside it, one item at a time. After the
 * pictures are loaded, a chain of steps renders item `index`, stores the PNG in a background task,
 * notes a JSON record for it and goes on to the next index. The board itself is changed only at
 * the end, when the collected records are pushed together. Until then the stored files belong to
 * the job, so a cancelled run removes those it wrote.
 */
#include "app/board/canvas/media/render/FrameExtractionJob.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/board/canvas/import/ImageStore.h"
#include "app/board/canvas/media/MediaCommandSupport.h"
#include "app/canvas/undo/AddItemToCanvasCommand.h"
#include "app/canvas/undo/UndoMacro.h"
#include "app/items/ItemJsonHelper.h"
#include "app/items/media/ImageItem.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "framework/ui/dialogs/ProgressDialog.h"

#include <QCoreApplication>
#include <QDir>

FrameExtractionJob::FrameExtractionJob(BoardCanvas* canvas, const GuardedItems& items)
    : RenderJob(canvas, BoardCanvas::tr("Preparing high-res frames..."), int(items.size()))
    , m_items(items)
{
}

void FrameExtractionJob::Start(BoardCanvas* canvas, const GuardedItems& items)
{
    auto* job = new FrameExtractionJob(canvas, items);
    job->Prepare(items, [job] {
        job->m_dialog->setLabelText(BoardCanvas::tr("Rendering frames..."));
        job->Extract(0);
    });
}

void FrameExtractionJob::Extract(int index)
{
    // Named as the menu names the command.
    if (EndIfBoardIsReadOnly(QCoreApplication::translate("BoardWindow", "Extract Frame")))
        return;
    // With three items the steps run for 0, 1 and 2, and index 3 ends the job; an empty list ends
    // at once with nothing inserted.
    if (index == m_items.size()) {
        // Finish() only schedules the deletion, so the members that InsertFrames() reads are still
        // valid in this same turn.
        Finish();
        InsertFrames();
        return;
    }
    m_dialog->setValue(index);
    RenderItem(m_items[index], [this, index](const QImage& frame) {
        const QString folder = m_canvas->WritableContentFolder().absolutePath();
        // The folder and the names in use are read before the task starts, so the pool thread
        // works on copies and does not touch the canvas.
        RunStoreTask(
            [frame, folder, inUse = m_canvas->ContentFileNamesInUse()] {
                Stored stored;
                stored.path = StoreImageAsPng(frame, folder, inUse, &stored.written);
                return stored;
            },
            [this, index, rendered = !frame.isNull()](const QString& path) {
                const BaseRectItem* source = m_items[index];
                // An item that left the board while its frame was stored, deleted or undone, gets no frame beside it,
                // and nothing would name the file.
                if (!path.isEmpty() && source && source->scene() == m_canvas->scene())
                    AddRecord(*source, path);
                else if (!path.isEmpty())
                    Discard(path);
                else if (rendered)
                    m_notStored = true;
                // Reached from every branch above, so one frame that fails or is discarded does
                // not stop the rest.
                Extract(index + 1);
            });
    });
}

void FrameExtractionJob::AddRecord(const BaseRectItem& source, const QString& path)
{
    const double offset = kResultOffsetPx / m_canvas->ViewScale();
    m_records.append(ImageItem::CreateJsonFromLocalFile(QUuid::createUuid(), path, {}, [&](ImageItem& frame) {
        frame.SetWidth(source.GetWidth());
        frame.SetHeight(source.GetHeight());
        // The shift comes after the scene transform, so it runs along the scene's axes even for a
        // rotated item.
        frame.SetItemTransform(source.sceneTransform() * QTransform::fromTranslate(offset, offset));
        frame.SetZ(frame.GetZ() + 1);
    }));
}

void FrameExtractionJob::InsertFrames()
{
    // Must come before the job is deleted, as its destructor removes the files it still owns.
    HandOver();
    if (!m_records.isEmpty()) {
        const UndoMacro macro(m_canvas->GetUndoStack(), BoardCanvas::tr("Extract frames"));
        QList<QUuid> uids;
        for (const QJsonObject& record : std::as_const(m_records)) {
            uids.append(ItemJsonHelper(record).GetUID());
            m_canvas->PushCommand(new AddItemToCanvasCommand(m_canvas, uids.last(), record, /*select=*/true));
        }
        m_canvas->ReplaceSelectionWith(uids);
    }
    // A full or read-only disk: without a word the command would seem to do nothing, or less than it was asked.
    if (!m_notStored)
        return;
    // Named as the menu names the command.
    const QString title = QCoreApplication::translate("BoardWindow", "Extract Frame");
    hx::ui::widgets::MessageBoxDialog::Warning(
        m_canvas, title, BoardCanvas::tr("The picture could not be saved in the board's folder."));
}
