#pragma once

#include <QPointer>
#include <QWidget>

class QHBoxLayout;

namespace hx::ui::widgets {

class AbstractBlock;

/// The strip above a note's blocks that shows the active block's own toolbar. The toolbar lives exactly as long as
/// its block stays active.
class BlockToolbar : public QWidget
{
    Q_OBJECT

public:
    explicit BlockToolbar(QWidget* parent = nullptr);

    void SetActiveBlock(AbstractBlock* block);
    void Clear();
    QWidget* GetToolbarWidget() const { return m_toolbar; }

private:
    QHBoxLayout* m_layout;
    QPointer<QWidget> m_toolbar;
    QPointer<AbstractBlock> m_block;
};

} // namespace hx::ui::widgets
