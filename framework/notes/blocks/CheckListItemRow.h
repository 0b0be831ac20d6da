#pragma once

#include "framework/notes/blocks/CheckListBlock.h"

#include <QWidget>

class QCheckBox;
class QHBoxLayout;
class QLabel;

namespace hx::ui::components {
class IconButton;
}

namespace hx::ui::widgets {

/// One visible item of a checklist. It edits the item's text in place and reports its keys as requests.
class CheckListItemRow : public QWidget
{
    Q_OBJECT

public:
    using Path = CheckListBlock::Path;

    CheckListItemRow(CheckListBlock::ItemNode* item, const Path& path, int depth, QWidget* parent);

    Path GetPath() const { return m_path; }
    QTextEdit* GetEditor() const { return m_editor; }
    QCheckBox* GetCheckBox() const { return m_checkBox; }
    QWidget* GetDragHandle() const;
    QLabel* GetProgressLabel() const { return m_progress; }
    QWidget* GetArrow() const;
    CheckListBlock::ItemNode* GetNode() const { return m_item; }
    void SetNode(CheckListBlock::ItemNode* item)
    {
        m_item = item;
        m_key = item->key;
    }
    /// The key of the item, readable also while the tree is being changed.
    quint64 GetKey() const { return m_key; }
    void SetPathDepth(const Path& path, int depth);

    void UpdateArrow();
    void UpdateProgress();
    void UpdateStrikethrough();
    /// The item's text without the checked look, every character in the theme's text colour.
    QString CurrentCleanHtml() const;
    void AdjustHeight();

signals:
    void newItemRequested(QList<int> path);
    void deleteRequested(QList<int> path);
    void checkedChanged(QList<int> path, bool checked);
    void toggleExpandedRequested(QList<int> path);
    void indentRequested(QList<int> path);
    void outdentRequested(QList<int> path);
    void focusUpRequested(QList<int> path);
    void focusDownRequested(QList<int> path);
    void focusReceived(QTextEdit* editor);
    void dragStarted(QList<int> path, QPoint globalPressPoint);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnContentChanged();
    bool HandleKey(QKeyEvent* event);

    bool m_updating = false;
    QPoint m_pressPoint;
    CheckListBlock::ItemNode* m_item;
    quint64 m_key;
    Path m_path;
    int m_depth;
    QHBoxLayout* m_layout;
    components::IconButton* m_dragHandle;
    components::IconButton* m_arrow;
    QCheckBox* m_checkBox;
    QLabel* m_progress;
    QTextEdit* m_editor;
};

} // namespace hx::ui::widgets
