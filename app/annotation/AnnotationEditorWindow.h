#pragma once

#include "app/board/canvas/BoardCanvas.h"
#include "app/items/annotation/AnnotationFileData.h"
#include "app/items/media/ImageItem.h"
#include "framework/ui/windows/ModernMainWindow.h"

#include <QPointer>
#include <QUuid>

#include <array>
#include <memory>

class AnnotationFileReader;
class AnnotationFrameCache;
class QMenu;
class QMenuBar;

namespace hx::paint {
class PaintCanvas;
class PaintLayer;
class PainterWidget;
} // namespace hx::paint

/// The window in which the user draws over the frames of an image, GIF or video item. There is one at most; closing it
/// only hides it, so that reopening the same item finds the drawing and its undo history as they were.
///
/// Saving bakes what the board shows into the item's annotation file in its board's content folder, and points the
/// item at it with one undoable board step. GUI thread only.
class AnnotationEditorWindow : public ModernMainWindow
{
    Q_OBJECT

public:
    explicit AnnotationEditorWindow(QWidget* parent = nullptr);
    ~AnnotationEditorWindow() override;

    // The one window

    /// Prepares the item's frames under a progress dialog on `parent` and shows the window; null when nothing opened
    /// (the user has been told why, unless they cancelled).
    static AnnotationEditorWindow* Open(ImageItem* item, BoardCanvas* canvas, QWidget* parent);
    /// Saves unsaved work without asking, then closes. False when that work could not be saved and the window stays
    /// open to keep it. With `board`, only while it edits an item of that board.
    static bool CloseAll(const BoardCanvas* board = nullptr);
    /// Saves unsaved work of an item of `board` without asking, and stays open. False when that work could not be
    /// saved.
    static bool SaveFor(const BoardCanvas* board);
    /// Unsaved work of an item of `board`: a change of that board, which its question to save covers.
    static bool HoldsUnsavedWorkFor(const BoardCanvas* board);
    /// Drops unsaved work of an item of `board`, as the board drops its own changes: the document goes back to what
    /// the item's file holds, and nothing is written.
    static void DiscardFor(const BoardCanvas* board);
    /// Also while the window is hidden, as long as it holds an item's frames.
    static bool HasOpenWindows();
    /// The window while it edits that item of `board`: another board may hold an item of the same id.
    static AnnotationEditorWindow* FindForItem(const BoardCanvas* board, const QUuid& itemUuid);
    static AnnotationEditorWindow* Instance() { return s_instance; }

    // The document (AnnotationEditorDocument.cpp)

    /// Sets the window up for `item` over `cache`, which must be ready. Unsaved work of the previous item is saved
    /// first; when that fails, nothing changes and the result is false.
    bool Reset(ImageItem* item, BoardCanvas* canvas, std::unique_ptr<AnnotationFrameCache> cache);
    /// True when the drawing was written, or removed for being empty. False when there was nothing to save to, or the
    /// save failed or was cancelled; the document then stays unsaved.
    bool Save();
    hx::paint::PaintCanvas* Canvas() const;
    hx::paint::PaintLayer* AnnotationLayer() const { return m_annotationLayer; }
    /// The media frame under the drawing; null without a document.
    hx::paint::PaintLayer* BackgroundLayer() const;
    hx::paint::PainterWidget* Painter() const { return m_painter; }
    ImageItem* Item() const { return m_item; }
    QUuid ItemUuid() const { return m_itemUuid; }
    bool IsSaving() const { return m_saving; }
    /// Unsaved drawings, or onion skin settings other than those of the file.
    bool IsDirty() const;

    void Translate();

signals:
    /// After the user's save wrote or removed the item's annotation file; not for the save made as the item leaves.
    /// `board` is the item's own, null when it has gone.
    void annotationSaved(BoardCanvas* board, const QUuid& itemUuid);
    /// After the save made as the item leaves changed the name of the drawing that the item gives: the record from
    /// which the board's history brings the item back changed with no step of its own, so that the state that the
    /// board's file holds may no longer be the one that the history calls saved.
    void drawingNamedAsItemLeft(BoardCanvas* board);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The window (AnnotationEditorWindow.cpp)
    void Initialize();
    void BuildMenus();
    void RegisterPainterShortcuts();
    void UnregisterPainterShortcuts();
    void DropEditorFocus();
    void RaiseTitleBarDeferred();
    void AskToSaveBeforeClosing();

    // The document (AnnotationEditorDocument.cpp)
    enum class SaveMode {
        Asking,  ///< With its progress dialog and questions; naming the file is a board step of its own.
        Leaving, ///< Into an item that a board step removes: without events or questions, named by the item directly.
    };
    /// Save() in either mode. When leaving, `failure` gets the reason a write failed, if there was one.
    bool SaveDrawing(SaveMode mode, QString* failure);
    void LoadExistingAnnotation();
    void ApplyTimelineSettings();
    /// The onion skin that the view shows, which a save bakes and stores.
    AnnotationGhostSettings ShownGhosts() const;
    void OnFrameChanged(int frame);
    void UpdateBackgroundFrame(int frame);
    void SetItemAnnotationPath(const QString& path);
    /// Where the item's board keeps its files; empty without a content folder.
    QString AnnotationFilePath() const;
    /// False when `path` is a file the editor could not read and the user keeps it.
    bool MayReplace(const QString& path);
    /// False, after saying so, when the item's board is read-only: the drawing stays in the editor, unsaved.
    bool MayWriteBoard();
    /// False when the board changed the item's file since the document was read or saved, and the user keeps that.
    bool MayOverwriteBoardChange();
    /// A document with nothing unsaved follows what the board did to its file, an undo or a removal.
    void OnBoardChanged();
    /// Before a board step takes the record of an item that it removes.
    void OnItemLeaving(const QUuid& uid);
    void OnItemDestroyed();
    void DropDocument();
    /// Builds the document again from the item's file, without its undo history.
    void ReloadFromFile();
    /// Which file the item names, and the size and time of the file a save would write: what the document was read
    /// from or last written to.
    QString FileStamp() const;
    /// The size and time of the file a save writes, empty when there is none.
    QString WrittenFileStamp() const;
    void RepaintBoard();

    QPointer<ImageItem> m_item;
    QPointer<BoardCanvas> m_boardCanvas;
    std::unique_ptr<AnnotationFrameCache> m_frameCache;
    std::shared_ptr<AnnotationFileReader> m_reader;
    hx::paint::PainterWidget* m_painter = nullptr;
    hx::paint::PaintLayer* m_annotationLayer = nullptr;

    QMenuBar* m_menuBar = nullptr;
    enum MenuIndex { FileMenu, EditMenu, ToolsMenu, ViewMenu, NavigationMenu, PlaybackMenu, kMenuCount };
    std::array<QMenu*, kMenuCount> m_menus{};
    QAction* m_saveAction = nullptr;
    QAction* m_closeAction = nullptr;

    QString m_baseName;
    /// The onion skin as loaded or last saved: it changes outside the undo history.
    AnnotationGhostSettings m_savedGhosts;
    /// The file at the item's place when the editor could not read it (a newer version's, or a damaged one), which a
    /// save replaces only when the user agrees.
    QString m_unreadableFile;
    /// FileStamp() as the document was loaded or last saved: a closed editor whose file changed since reads it again.
    QString m_fileStamp;
    QMetaObject::Connection m_itemDestroyedConnection;
    QMetaObject::Connection m_boardChangedConnection;
    QMetaObject::Connection m_itemLeavingConnection;
    /// WrittenFileStamp() as the document was loaded or last saved.
    QString m_writtenStamp;
    QUuid m_itemUuid;
    bool m_hasDocument = false;
    bool m_saving = false;
    bool m_saveCancelled = false;
    /// The item went while a save ran over its document, which is dropped once the save has returned.
    bool m_itemLostWhileSaving = false;
    bool m_closePromptPending = false;
    bool m_shortcutsRegistered = false;

    static inline QPointer<AnnotationEditorWindow> s_instance;
};
