#pragma once

#include "framework/notes/BlockType.h"
#include "framework/notes/NoteDocument.h"

#include <QPoint>
#include <QPointer>
#include <QUndoGroup>
#include <QUuid>
#include <QWidget>

#include <functional>

class QFrame;
class QLineEdit;
class QMimeData;
class QScrollArea;
class QShortcut;
class QUndoStack;
class QVBoxLayout;

namespace hx::ui::components {
class IconButton;
}

namespace hx::ui::widgets {

class AbstractBlock;
class BlockToolbar;

/// The nearest ancestor of `widget`, itself included, that is a block; null when none.
AbstractBlock* FindBlockParent(QWidget* widget);

/// Where a file dropped onto a note is kept: a file outside `baseDir` is copied into it under the digest of its path.
/// Gives `path` unchanged without a folder, for a file already inside it and when the copy fails.
QString ImportNoteDropFile(const QString& path, const QString& baseDir);

/// The editing surface of one note: its title, the active block's toolbar and the blocks in a scrolling column.
/// Inserting, removing and moving blocks are steps of its own undo stack, which joins the given undo group.
///
/// Blocks are reordered by dragging their handle; a block dragged from another note is refused, since only this
/// editor knows the block it names.
class NoteEditorWidget : public QWidget
{
    Q_OBJECT

public:
    using FileImporter = std::function<QString(const QString& path)>;

    /// The editor's history joins `undoGroup`, which may go before the editor does.
    explicit NoteEditorWidget(QUndoGroup* undoGroup, QWidget* parent = nullptr);
    ~NoteEditorWidget() override;

    /// Replaces title, blocks and history. A document without blocks gets one empty text block.
    void LoadFromDocument(const NoteDocument& document);
    NoteDocument SaveToDocument() const;
    /// The data of the blocks that an undo or redo would bring back, such as a removed image block that names a file.
    QList<QJsonObject> BlocksWithinHistory() const;

    // The blocks; none of these is a step of the history.
    void ClearBlocks();
    void AddBlock(AbstractBlock* block);
    /// Takes ownership and makes the block active.
    void InsertBlock(int index, AbstractBlock* block);
    /// The block is deleted later.
    void RemoveBlock(AbstractBlock* block);
    void MoveBlock(int from, int to);
    void SetActiveBlock(AbstractBlock* block);
    AbstractBlock* GetActiveBlock() const { return m_activeBlock; }
    int GetBlockIndex(AbstractBlock* block) const;
    int GetBlockCount() const;
    AbstractBlock* GetBlockAt(int index) const;
    AbstractBlock* FindBlockById(const QUuid& id) const;
    /// Gives the keyboard to the end of the last block, where writing goes on; also before the editor is shown.
    void FocusLastBlock();

    void SetContentBaseDir(const QString& dir) { m_contentBaseDir = dir; }
    QString GetContentBaseDir() const { return m_contentBaseDir; }
    /// Replaces ImportNoteDropFile() for dropped files.
    void SetDroppedFileImporter(FileImporter importer) { m_importer = std::move(importer); }
    /// Shows the note without letting it change: the title, the blocks and the history take no input, and nothing can
    /// be dropped. The text reads as it does while it can be edited.
    void SetReadOnly(bool readOnly);
    bool IsReadOnly() const { return m_readOnly; }
    QUndoStack* GetUndoStack() const { return m_undoStack; }
    QLineEdit* GetTitleField() const { return m_titleEdit; }
    BlockToolbar* GetBlockToolbar() const { return m_blockToolbar; }

    /// What a drag of `block` carries; it names this editor, so that no other one acts on it.
    QMimeData* CreateBlockDragData(AbstractBlock* block) const;

signals:
    void urlClicked(const QString& url);
    void titleChanged(const QString& title);
    void contentModified();

public slots:
    void OnTitleReturnPressed();
    void OnBlockFocusChanged();
    void OnCtrlEnterPressed(hx::ui::widgets::AbstractBlock* block);
    void OnAutocompleteBlockSelected(hx::ui::widgets::BlockType type);
    void OnBlockMenuRequested(hx::ui::widgets::AbstractBlock* block, QWidget* source);
    void OnDeleteBlock(hx::ui::widgets::AbstractBlock* block);
    void OnMoveBlockUp(hx::ui::widgets::AbstractBlock* block);
    void OnMoveBlockDown(hx::ui::widgets::AbstractBlock* block);
    void OnDragStarted(hx::ui::widgets::AbstractBlock* block, const QPoint& dragStartPos);
    /// Backspace at the start of a text block: its text joins the text block above. Below a block of another kind
    /// nothing is lost: an empty block goes as an undoable step, and one with text stays.
    void OnMoveToPreviousBlock(hx::ui::widgets::AbstractBlock* block);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ShowTexts();
    void SetupUI();
    /// InsertBlock() without making the block active or scrolling to it, each of which lays out every block.
    void PlaceBlock(int index, AbstractBlock* block);
    /// Makes the block's texts only readable, and what would change it take no input, or the other way round.
    void ShowBlockReadOnly(AbstractBlock* block);
    void ConnectBlock(AbstractBlock* block);
    void RebuildLayout();
    int DropIndexFromLocalPos(const QPoint& pos) const;
    void ShowDropIndicator(int index);
    void HideDropIndicator();
    /// The index of the block that a drag from this editor carries; -1 for any other drag.
    int DraggedBlockIndex(const QMimeData* data) const;
    void HandleExternalDrop(const QMimeData* mimeData, int index);
    void ShowBlockTypeMenu(const QPoint& globalPos);
    void FocusBlock(AbstractBlock* block, bool atEnd);
    bool HandleContainerEvent(QEvent* event);
    bool HandlePointerEvent(QWidget* widget, QEvent* event);

    BlockToolbar* m_blockToolbar = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    QWidget* m_blocksContainer = nullptr;
    QVBoxLayout* m_blocksLayout = nullptr;
    AbstractBlock* m_activeBlock = nullptr;
    AbstractBlock* m_draggedBlock = nullptr;
    QPoint m_dragStartPos{-1, -1};
    QString m_contentBaseDir;
    FileImporter m_importer;
    QList<AbstractBlock*> m_blocks;
    /// The note's top-level keys of a newer version, written back with it.
    QJsonObject m_unknownKeys;
    QLineEdit* m_titleEdit = nullptr;
    QFrame* m_dropIndicator = nullptr;
    QShortcut* m_deleteShortcut = nullptr;
    QShortcut* m_undoShortcut = nullptr;
    QShortcut* m_redoShortcut = nullptr;
    QUndoStack* m_undoStack = nullptr;
    QPointer<QUndoGroup> m_undoGroup;
    components::IconButton* m_undoButton = nullptr;
    components::IconButton* m_redoButton = nullptr;
    bool m_readOnly = false;
    QObject* m_readOnlyGuard = nullptr;
    const QUuid m_editorId = QUuid::createUuid();
};

} // namespace hx::ui::widgets
