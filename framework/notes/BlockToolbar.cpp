/*
 * Shows the toolbar of one block at a time and reuses it when the next block has the same type.
 * Going from text block A to text block B hands A's toolbar over; going on to an image block
 * discards it and asks that block for its own.
 */
#include "framework/notes/BlockToolbar.h"

#include "framework/notes/AbstractBlock.h"

#include <QHBoxLayout>

namespace hx::ui::widgets {

BlockToolbar::BlockToolbar(QWidget* parent)
    : QWidget(parent)
    , m_layout(new QHBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
}

void BlockToolbar::SetActiveBlock(AbstractBlock* block)
{
    // The previous block must let go of the toolbar before the next one takes it over, or both
    // would act on it.
    Clear();
    m_block = block;
    if (!block)
        return;
    if (m_toolbar && m_toolbarType == block->GetBlockType() && block->TakeOverToolbar(m_toolbar)) {
        m_toolbar->show();
        return;
    }
    if (m_toolbar)
        m_toolbar->deleteLater();
    m_toolbar = block->CreateToolbar(this);
    m_toolbarType = block->GetBlockType();
    if (m_toolbar) {
        m_layout->addWidget(m_toolbar, 0);
        m_toolbar->show();
    }
}

void BlockToolbar::Clear()
{
    if (m_toolbar) {
        if (m_block)
            m_block->ReleaseToolbar(m_toolbar);
        m_toolbar->hide();
    }
    m_block = nullptr;
}

} // namespace hx::ui::widgets
