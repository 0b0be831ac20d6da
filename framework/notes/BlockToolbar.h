#pragma once

#include "framework/notes/BlockType.h"

#include <QPointer>
#include <QWidget>

class QHBoxLayout;

namespace hx::ui::widgets {

class AbstractBlock;

/// The strip above a note's blocks that shows the active block's own toolbar. The toolbar that the last active block
/// made is kept, hidden, for the next block of its type to take over: a text block's formatting bar is a few dozen
/// widgets, which going from block to block made and destroyed each time.
class BlockToolbar : public QWidget
{
    Q_OBJECT

public:
    explicit BlockToolbar(QWidget* parent = nullptr);

    void SetActiveBlock(AbstractBlock* block);
    void Clear();
    QWidget* GetToolbarWidget() const { return m_block ? m_toolbar : nullptr; }

private:
    QHBoxLayout* m_layout;
    QPointer<QWidget> m_toolbar;
    QPointer<AbstractBlock> m_block;
    /// What m_toolbar shows or, with no block active, last showed.
    BlockType m_toolbarType = BlockType::Markdown;
};

} // namespace hx::ui::widgets
