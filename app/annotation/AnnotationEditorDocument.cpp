// The editor's document: set up over the item's frames, reloaded from its file, and baked back into it.

#include "app/annotation/AnnotationEditorWindow.h"

#include "app/annotation/AnnotationBaking.h"
#include "app/annotation/AnnotationFrameCache.h"
#include "app/annotation/AnnotationLoading.h"
#include "app/board/canvas/BoardCanvas.h"
#include "app/items/annotation/AnnotationFileNames.h"
#include "app/items/annotation/AnnotationFileReader.h"
#include "app/items/annotation/AnnotationFileWriter.h"
#include "app/items/media/ImageItem.h"
#include "app/items/undo/RemoveAnnotationCommand.h"
#include "app/items/undo/SetItemPropertyCommand.h"
#include "app/projects/ContentFileUtils.h"
#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/editor/PainterWidget.h"
#include "framework/paint/layers/PaintLayer.h"
#include "framework/paint/timeline/TimelineWidget.h"
#include "framework/paint/view/PaintCanvasView.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "framework/ui/dialogs/ProgressDialog.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>
#include <cmath>

using hx::paint::PaintLayer;
using hx::ui::widgets::MessageBoxDialog;

namespace {

constexpr int kMinFrameRate = 1;
constexpr int kMaxFrameRate = 120;

/// Each save that changes the item's file reference is its own board step, so that undo after a second save
/// restores what the first one set instead of skipping both.
class AnnotationPathCommand : public SetItemPropertyCommand
{
public:
    using SetItemPropertyCommand::SetItemPropertyCommand;
    int id() const override { return -1; }
};

} // namespace

hx::paint::PaintCanvas* AnnotationEditorWindow::Canvas() const
{
    return m_painter ? m_painter->ActiveCanvas() : nullptr;
}

PaintLayer* AnnotationEditorWindow::BackgroundLayer() const
{
    const hx::paint::PaintCanvas* canvas = Canvas();
    if (!canvas || canvas->RootLayers().isEmpty())
        return nullptr;
    return qobject_cast<PaintLayer*>(canvas->RootLayers().first());
}

bool AnnotationEditorWindow::Reset(ImageItem* item, BoardCanvas* canvas, std::unique_ptr<AnnotationFrameCache> cache)
{
    if (!item || !cache || !cache->IsReady() || !m_painter || m_saving)
        return false;
    const QPointer<ImageItem> guardedItem = item;
    const QPointer<BoardCanvas> guardedCanvas = canvas;
    // The previous item's drawings are kept until they are safe in its file.
    if (IsDirty() && !Save())
        return false;
    if (!guardedItem)
        return false;

    DropEditorFocus();
    m_painter->CloseAllDocuments();
    m_annotationLayer = nullptr;
    m_reader.reset();
    if (m_itemDestroyedConnection)
        disconnect(m_itemDestroyedConnection);
    if (m_boardChangedConnection)
        disconnect(m_boardChangedConnection);
    if (m_itemLeavingConnection)
        disconnect(m_itemLeavingConnection);

    m_item = guardedItem;
    m_boardCanvas = guardedCanvas;
    m_itemUuid = item->GetUID();
    m_frameCache = std::move(cache);

    const QSize canvasSize = m_frameCache->CanvasSize();
    auto config = hx::paint::PaintCanvasConfig::AnnotationPreset(canvasSize);
    config.SetFeature(hx::paint::PaintFeature::Animation, true);

    m_unreadableFile.clear();
    if (const QString path = item->ResolvedAnnotationPath(); !path.isEmpty()) {
        m_reader = AnnotationFileReader::Open(path);
        if (!m_reader && QFileInfo::exists(path))
            m_unreadableFile = path;
    } else if (const QString own = AnnotationFilePath(); !own.isEmpty() && QFileInfo::exists(own)) {
        // The item's own file, which it does not name (its board was not saved, or the naming was undone), is what
        // the next save writes over: start from its drawings rather than lose them.
        m_reader = AnnotationFileReader::Open(own);
        if (!m_reader)
            m_unreadableFile = own;
        else if (m_reader->ItemUuid() != m_itemUuid)
            m_reader.reset();
    }

    const QString name = QFileInfo(item->GetFilePath()).completeBaseName();
    hx::paint::PaintCanvas* document = m_painter->AddDocument(name.isEmpty() ? tr("Annotation") : name, config);
    if (!document) {
        m_hasDocument = false;
        return false;
    }
    document->SetHoldMode(m_reader && m_reader->HoldsPrevious() ? hx::paint::FrameHoldMode::HoldPrevious
                                                                : hx::paint::FrameHoldMode::HoldExplicit);

    if (PaintLayer* background = BackgroundLayer()) {
        background->SetName(tr("Media Frame"));
        background->SetLocks(hx::paint::LayerLock::LockPrimary | hx::paint::LayerLock::LockSecondary);
        if (const QImage frame = m_frameCache->Frame(0); !frame.isNull())
            background->SetBaseContentAt(frame, QPoint());
    }

    m_annotationLayer = new PaintLayer(canvasSize, tr("Annotation"), document);
    LoadExistingAnnotation();
    document->AddLayerRaw(m_annotationLayer, nullptr, -1);
    document->SetActiveLayer(m_annotationLayer);
    if (m_reader)
        document->SetTagsRaw(annotation::TagsWithinMedia(m_reader->Tags(), m_frameCache->FrameCount()));
    document->GetUndoStack()->clear();

    connect(document, &hx::paint::PaintCanvas::frameChanged, this, &AnnotationEditorWindow::OnFrameChanged);
    m_painter->SelectTool(QStringLiteral("brush"));
    ApplyTimelineSettings();

    m_baseName = name;
    Translate();
    m_itemDestroyedConnection = connect(item, &QObject::destroyed, this, &AnnotationEditorWindow::OnItemDestroyed);
    if (m_boardCanvas) {
        m_boardChangedConnection = connect(m_boardCanvas->GetUndoStack(), &QUndoStack::indexChanged, this,
                                           &AnnotationEditorWindow::OnBoardChanged, Qt::QueuedConnection);
        m_itemLeavingConnection =
            connect(m_boardCanvas.data(), &BoardCanvas::itemLeaving, this, &AnnotationEditorWindow::OnItemLeaving);
    }
    m_hasDocument = true;
    m_fileStamp = FileStamp();
    m_writtenStamp = WrittenFileStamp();
    return true;
}

QString AnnotationEditorWindow::FileStamp() const
{
    if (!m_item)
        return {};
    const QString named = m_item->ResolvedAnnotationPath();
    const QFileInfo file(named.isEmpty() ? AnnotationFilePath() : named);
    if (!file.exists())
        return named;
    return QStringLiteral("%1|%2|%3|%4")
        .arg(named, file.absoluteFilePath())
        .arg(file.size())
        .arg(file.lastModified().toMSecsSinceEpoch());
}

void AnnotationEditorWindow::ReloadFromFile()
{
    if (!m_frameCache)
        return;
    if (hx::paint::PaintCanvas* canvas = Canvas())
        canvas->GetUndoStack()->setClean();
    // The file's onion skin comes back with the rest.
    m_savedGhosts = ShownGhosts();
    if (!m_item) {
        DropDocument();
        return;
    }
    Reset(m_item, m_boardCanvas, std::move(m_frameCache));
}

void AnnotationEditorWindow::LoadExistingAnnotation()
{
    if (!m_reader || !m_annotationLayer || !m_frameCache)
        return;
    annotation::LoadAnnotationKeys(*m_reader, m_annotationLayer, m_frameCache->CanvasSize(),
                                   m_frameCache->FrameCount());
}

void AnnotationEditorWindow::ApplyTimelineSettings()
{
    hx::paint::TimelineWidget* timeline = m_painter ? m_painter->Timeline() : nullptr;
    if (!timeline || !m_frameCache)
        return;
    timeline->SetTimelineLength(std::max(0, m_frameCache->FrameCount() - 1));
    timeline->SetTimelineLengthLocked(true);
    timeline->SetFrameRate(std::clamp(int(std::lround(m_frameCache->Fps())), kMinFrameRate, kMaxFrameRate));
    timeline->SetFrameRateLocked(true);
    const AnnotationGhostSettings ghosts = m_reader ? m_reader->Ghosts() : AnnotationGhostSettings{};
    timeline->SetGhostEnabled(ghosts.enabled);
    timeline->SetGhostRange(ghosts.before, ghosts.after);
    timeline->SetGhostOpacity(ghosts.opacity);
    m_savedGhosts = ShownGhosts();
}

AnnotationGhostSettings AnnotationEditorWindow::ShownGhosts() const
{
    const hx::paint::PaintCanvasView* view = m_painter ? m_painter->ActiveView() : nullptr;
    if (!view)
        return {};
    return {.enabled = view->IsOnionEnabled(),
            .before = view->OnionBefore(),
            .after = view->OnionAfter(),
            .opacity = view->OnionOpacity()};
}

void AnnotationEditorWindow::OnFrameChanged(int frame)
{
    UpdateBackgroundFrame(frame);
}

void AnnotationEditorWindow::UpdateBackgroundFrame(int frame)
{
    PaintLayer* background = BackgroundLayer();
    if (!background || !m_frameCache)
        return;
    const QImage image = m_frameCache->Frame(frame);
    if (image.isNull())
        return;
    background->SetBaseContentAt(image, QPoint());
    background->BumpContentRevision();
    if (hx::paint::PaintCanvasView* view = m_painter->ActiveView())
        view->update();
}

QString AnnotationEditorWindow::AnnotationFilePath() const
{
    // The item's own board decides, whichever project is current.
    if (m_boardCanvas) {
        const QDir folder = m_boardCanvas->EffectiveContentFolder();
        return contentfileutils::HasContentFolder(folder)
                   ? folder.absoluteFilePath(AnnotationFileNameForItem(m_itemUuid))
                   : QString();
    }
    return AnnotationAbsolutePathForItem(m_itemUuid);
}

bool AnnotationEditorWindow::MayReplace(const QString& path)
{
    if (m_unreadableFile.isEmpty() || QFileInfo(path) != QFileInfo(m_unreadableFile) || !QFileInfo::exists(path))
        return true;
    DropEditorFocus();
    const auto answer = MessageBoxDialog::Question(
        this, tr("Annotation"),
        tr("The annotation file of this item cannot be read: a newer version of the program may have written it, or "
           "it is damaged. Saving replaces it with this drawing. Save anyway?"),
        QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Cancel);
    if (answer != QMessageBox::Save)
        return false;
    m_unreadableFile.clear();
    return true;
}

QString AnnotationEditorWindow::WrittenFileStamp() const
{
    const QFileInfo file(AnnotationFilePath());
    return file.exists() ? QStringLiteral("%1|%2").arg(file.size()).arg(file.lastModified().toMSecsSinceEpoch())
                         : QString();
}

bool AnnotationEditorWindow::MayOverwriteBoardChange()
{
    // Only the file that the save writes matters here: a board step that names it or not leaves its drawing as it is.
    if (WrittenFileStamp() == m_writtenStamp)
        return true;
    DropEditorFocus();
    const auto answer = MessageBoxDialog::Question(
        this, tr("Annotation"),
        tr("The annotation of this item was changed on the board since the editor read it. Saving replaces that with "
           "this drawing. Save anyway?"),
        QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Cancel);
    return answer == QMessageBox::Save;
}

void AnnotationEditorWindow::OnBoardChanged()
{
    // A save's own steps, and what the board does during its events, are seen when it is done.
    if (m_saving || !m_frameCache || !m_item || IsDirty() || FileStamp() == m_fileStamp)
        return;
    ReloadFromFile();
}

bool AnnotationEditorWindow::MayWriteBoard()
{
    if (!m_boardCanvas || !m_boardCanvas->IsReadOnly())
        return true;
    DropEditorFocus();
    MessageBoxDialog::Error(this, tr("Annotation"),
                            tr("The board is read-only, so the annotation cannot be saved. It stays here until the "
                               "board can take it."));
    return false;
}

bool AnnotationEditorWindow::Save()
{
    return SaveDrawing(SaveMode::Asking, nullptr);
}

bool AnnotationEditorWindow::SaveDrawing(SaveMode mode, QString* failure)
{
    if (!m_item || !m_annotationLayer || !m_frameCache || m_saving)
        return false;
    const bool asking = mode == SaveMode::Asking;
    m_saving = true;
    const auto done = qScopeGuard([this] {
        m_saving = false;
        if (std::exchange(m_itemLostWhileSaving, false))
            OnItemDestroyed();
    });

    const QString path = AnnotationFilePath();
    if (path.isEmpty()) {
        const QString reason = tr("The project content folder is not available.");
        if (!asking) {
            *failure = reason;
            return false;
        }
        DropEditorFocus();
        MessageBoxDialog::Error(this, tr("Annotation"), reason);
        return false;
    }
    if (!asking) {
        // Nothing here may be asked: what a question would keep is kept.
        const bool readOnly = m_boardCanvas && m_boardCanvas->IsReadOnly();
        const bool keepsUnreadable =
            !m_unreadableFile.isEmpty() && QFileInfo(path) == QFileInfo(m_unreadableFile) && QFileInfo::exists(path);
        if (readOnly || keepsUnreadable || WrittenFileStamp() != m_writtenStamp)
            return false;
    } else if (!MayWriteBoard() || !MayReplace(path) || !m_item || m_itemLostWhileSaving ||
               !MayOverwriteBoardChange() || !m_item || m_itemLostWhileSaving) {
        // A read-only board keeps its file and its history. The question runs events, in which the item may go.
        return false;
    }

    const AnnotationGhostSettings ghosts = ShownGhosts();
    const int mediaFrames = m_frameCache->FrameCount();

    hx::ui::widgets::ProgressDialog* dialog = nullptr;
    if (asking) {
        dialog = new hx::ui::widgets::ProgressDialog(this);
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->setWindowTitle(tr("Annotation"));
        dialog->setLabelText(tr("Rendering annotation..."));
        dialog->setRange(0, std::max(1, mediaFrames));
        dialog->setCancelButtonText(tr("Cancel"));
        m_saveCancelled = false;
        connect(dialog, &hx::ui::widgets::ProgressDialog::canceled, this, [this] { m_saveCancelled = true; });
        DropEditorFocus();
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
        QApplication::processEvents();
    }
    const auto retire = qScopeGuard([dialog] { hx::ui::RetireWidget(dialog); });

    // Events run here: the item may go, which cancels the save.
    const auto progress = [this, dialog](int doneSteps, int total) {
        if (!dialog)
            return true;
        if (m_saveCancelled || m_itemLostWhileSaving)
            return false;
        dialog->setRange(0, std::max(1, total));
        dialog->setValue(doneSteps);
        QApplication::processEvents();
        return !m_saveCancelled && !m_itemLostWhileSaving;
    };

    hx::paint::PaintCanvas* document = Canvas();
    const annotation::AnnotationBakeResult result =
        annotation::BakeAnnotation(document, m_annotationLayer, BackgroundLayer(), mediaFrames, ghosts, progress);
    if (asking) {
        // A bake with nothing to draw takes no steps, and so never heard of a cancel.
        QApplication::processEvents();
        if (result.cancelled || m_saveCancelled || !m_item || m_itemLostWhileSaving)
            return false;
        // The board may have turned read-only while the bake ran its events.
        if (!MayWriteBoard())
            return false;
    }

    AnnotationFileData data;
    data.itemUuid = m_itemUuid;
    data.canvasSize = m_frameCache->CanvasSize();
    data.mediaFrameCount = mediaFrames;
    data.fps = m_frameCache->Fps();
    data.holdsPrevious = result.holdsPrevious;
    data.layerOffset = result.layerOffset;
    data.positionKeys = result.positionKeys;
    data.keyHolds = result.keyHolds;
    data.frames = result.frames;
    data.sourceFrames = result.sourceFrames;
    data.ghosts = ghosts;
    data.tags = document->Tags();

    const QString namedBefore = m_item->GetAnnotationPath();
    const bool empty = std::ranges::none_of(data.frames, [](const AnnotationFileFrame& frame) {
        return !AnnotationFileWriter::IsImageEmpty(frame.Image());
    });
    if (empty && data.tags.isEmpty() && !asking) {
        // Inside the board's step: the item only stops naming its file, which the steps before it may name again.
        m_item->SetAnnotationPath(QString());
        m_item->update();
        RepaintBoard();
    } else if (empty && data.tags.isEmpty()) {
        // As Remove Annotation does, so that a board undo brings the drawing back with its name. The item's own file
        // that it does not name (its naming was undone) goes the same way: deleted outright, no undo would bring back
        // the drawing that a redo names again.
        const QString named = m_item->GetAnnotationPath();
        const QString file = named.isEmpty() ? path : m_item->ResolvedAnnotationPath();
        if (m_boardCanvas && (!named.isEmpty() || QFile::exists(path))) {
            m_boardCanvas->PushCommand(
                new RemoveAnnotationCommand(m_boardCanvas, *m_item, named.isEmpty() ? path : QString()));
            RepaintBoard();
        } else if (!QFile::exists(path) || QFile::remove(path)) {
            SetItemAnnotationPath(QString());
        }
        // A file that would not go leaves the item as it was; the next opening would read the drawing again.
        if (!m_item || (m_item->GetAnnotationPath() == named && QFileInfo::exists(file))) {
            if (m_item) {
                DropEditorFocus();
                MessageBoxDialog::Error(this, tr("Annotation"),
                                        tr("Could not remove '%1'.").arg(QDir::toNativeSeparators(file)));
            }
            return false;
        }
    } else {
        if (dialog)
            dialog->setLabelText(tr("Rendering annotation..."));
        QString error;
        if (!AnnotationFileWriter::Save(path, data, &error, progress)) {
            if (!asking) {
                *failure = error;
                return false;
            }
            if (m_saveCancelled || m_itemLostWhileSaving)
                return false;
            DropEditorFocus();
            MessageBoxDialog::Error(this, tr("Annotation"), error);
            return false;
        }
        if (!m_item)
            return false;
        if (asking) {
            SetItemAnnotationPath(AnnotationFileNameForItem(m_itemUuid));
        } else {
            // A step of the board is under way, whose record of the item must name the file: no step of its own.
            m_item->SetAnnotationPath(AnnotationFileNameForItem(m_itemUuid));
            m_item->update();
            RepaintBoard();
        }
    }
    document->GetUndoStack()->setClean();
    m_savedGhosts = ghosts;
    m_fileStamp = FileStamp();
    m_writtenStamp = WrittenFileStamp();
    // A save as the item leaves names the file in the record of the board's step alone: the board's file on disk
    // changes only when the board is saved.
    if (asking)
        emit annotationSaved(m_boardCanvas, m_itemUuid);
    else if (m_item && m_item->GetAnnotationPath() != namedBefore)
        emit drawingNamedAsItemLeft(m_boardCanvas);
    return true;
}

void AnnotationEditorWindow::OnItemLeaving(const QUuid& uid)
{
    if (uid != m_itemUuid || !m_item || m_saving || !IsDirty())
        return;
    // The record that an undo brings the item back from is taken next: the unsaved drawing goes into the item first.
    QString reason;
    if (SaveDrawing(SaveMode::Leaving, &reason))
        return;
    // Told once the step is done: a box runs events, which the step may not.
    QPointer<QWidget> board = m_boardCanvas ? m_boardCanvas->window() : nullptr;
    QTimer::singleShot(0, this, [this, board, reason] {
        QString text = tr("The item was removed before its annotation was saved, and its drawing could not be kept.");
        if (!reason.isEmpty())
            text += QStringLiteral("\n\n") + reason;
        MessageBoxDialog::Error(board ? board.data() : this, tr("Annotation"), text);
    });
}

void AnnotationEditorWindow::SetItemAnnotationPath(const QString& path)
{
    if (!m_item)
        return;
    if (m_boardCanvas && m_item->GetAnnotationPath() != path) {
        m_boardCanvas->PushCommand(new AnnotationPathCommand(
            m_boardCanvas, m_itemUuid, QStringLiteral("annotationPath"), m_item->GetAnnotationPath(), path));
    } else {
        m_item->SetAnnotationPath(path);
        m_item->update();
    }
    RepaintBoard();
}

void AnnotationEditorWindow::RepaintBoard()
{
    if (!m_boardCanvas)
        return;
    // The overlays and the tag list follow the file, which no property change may have announced.
    QTimer::singleShot(0, m_boardCanvas, [canvas = m_boardCanvas] {
        if (!canvas)
            return;
        canvas->resetCachedContent();
        canvas->viewport()->update();
        canvas->update();
        if (canvas->IsPropertiesWidgetVisible())
            canvas->TryFillPropertiesOnSelection();
    });
}

void AnnotationEditorWindow::OnItemDestroyed()
{
    // The bake works on the document; it stops at its next step, and the document goes after it.
    if (m_saving) {
        m_itemLostWhileSaving = true;
        return;
    }
    DropDocument();
    close();
}

void AnnotationEditorWindow::DropDocument()
{
    DropEditorFocus();
    if (m_painter)
        m_painter->CloseAllDocuments();
    m_annotationLayer = nullptr;
    m_reader.reset();
    m_frameCache.reset();
    m_item = nullptr;
    m_hasDocument = false;
    if (m_itemDestroyedConnection)
        disconnect(m_itemDestroyedConnection);
    if (m_boardChangedConnection)
        disconnect(m_boardChangedConnection);
    if (m_itemLeavingConnection)
        disconnect(m_itemLeavingConnection);
}
