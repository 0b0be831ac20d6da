#pragma once

#include "framework/notes/AbstractBlock.h"

#include <QHash>
#include <QList>
#include <QPointer>

class QFrame;
class QMimeData;
class QTextCharFormat;
class QTextEdit;
class QVBoxLayout;

namespace hx::ui::widgets {

class CheckListItemRow;
class TextFormatEditor;

/// A to-do list as a tree: each item a short rich text with a checked flag. Rows show the visible items in order,
/// indented by depth; the keyboard adds, removes, indents and outdents items, and rows are dragged within the block.
///
/// Rows are kept across edits and only re-ordered, so that a long list stays quick to edit.
class CheckListBlock : public AbstractBlock
{
    Q_OBJECT

public:
    struct ItemNode {
        QString html;
        bool checked = false;
        bool expanded = true;
        QList<ItemNode> children;
        /// What a newer version stored for the item beside the keys above, written back unchanged.
        QJsonObject unknownKeys;
        /// Ties the item to its row for this session; never stored.
        quint64 key = 0;

        int TotalCount() const;
        int CheckedCount() const;
    };
    using Path = QList<int>;

    /// Items reach this depth at most by indenting (five levels).
    static constexpr int kMaxDepth = 4;
    static constexpr int kIndentPx = 48;

    explicit CheckListBlock(QWidget* parent = nullptr);
    ~CheckListBlock() override;

    BlockType GetBlockType() const override { return BlockType::Checklist; }
    QString GetBlockTypeName() const override;
    QJsonObject Serialize() const override;
    void Deserialize(const QJsonObject& data) override;
    QWidget* CreateToolbar(QWidget* parent) override;

    // The tree; a path that leads nowhere does nothing.
    const QList<ItemNode>& GetItems() const { return m_items; }
    /// An index outside the list appends.
    void AddItem(const QString& html, bool checked, const Path& path, int index);
    void RemoveItem(Path path);
    void ToggleChecked(const Path& path);
    void ToggleExpanded(const Path& path);
    void ChangeDepth(Path path, int delta);
    /// Moves the item to where row `dropRowIndex` begins; a drop into its own subtree changes nothing.
    void MoveItemInTree(const Path& path, int dropRowIndex);
    QList<ItemNode>* FindParent(Path path);
    ItemNode* FindItem(const Path& path);

    // The rows
    int GetRowCount() const { return int(m_rows.size()); }
    CheckListItemRow* GetRow(int index) const { return m_rows.value(index); }
    int FindRowIndexForPath(const Path& path) const;
    int DropRowIndexFromLocalPos(const QPoint& pos) const;
    QWidget* GetContainer() const { return m_container; }
    /// The payload of a drag of the row at `path`; it names this block, so that no other one acts on it.
    QByteArray DragPayload(const Path& path) const;

    void ApplyCharFormat(const QTextCharFormat& format);
    void ApplyFillColor(const QColor& color);
    void ResetFormat();
    void ApplyAlignment(Qt::Alignment alignment);
    void UpdateToolbarFormat();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void OnReadOnlyChanged() override;

private:
    void RebuildRows();
    /// Read-only, the rows keep the place of their drag handles without them.
    void ShowRowDragHandles();
    void WalkTreeForRows(QList<ItemNode>& list, const Path& path, int depth, QList<CheckListItemRow*>& rows,
                         QHash<quint64, CheckListItemRow*>& unused);
    CheckListItemRow* CreateRow(ItemNode& item, const Path& path, int depth);
    void UpdateAllProgressLabels();
    void OnRowFocused(QTextEdit* editor);
    void OnRowDragStarted(const Path& path, const QPoint& globalPressPoint);
    void ShowDropIndicator(int rowIndex);
    void HideDropIndicator();
    /// The path that a drag from this block carries; empty for any other drag.
    Path DraggedPath(const QMimeData* data) const;
    void FocusRow(int rowIndex);
    void FocusRowForPath(const Path& path);
    void EnsureNotEmpty();
    ItemNode NewItem(const QString& html = {}, bool checked = false);
    void MergeIntoActiveEditor(const QTextCharFormat& format, bool onlySelection);

    QList<ItemNode> m_items;
    QList<CheckListItemRow*> m_rows;
    QWidget* m_container;
    QVBoxLayout* m_rowLayout;
    QFrame* m_dropIndicator;
    QPointer<TextFormatEditor> m_toolbar;
    QPointer<QTextEdit> m_activeEditor;
    quint64 m_nextKey = 1;
};

} // namespace hx::ui::widgets
