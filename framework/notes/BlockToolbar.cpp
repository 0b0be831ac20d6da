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
    Clear();
    m_block = block;
    if (!block)
        return;
    if (QWidget* toolbar = block->CreateToolbar(this)) {
        m_toolbar = toolbar;
        m_layout->addWidget(toolbar, 0);
        toolbar->show();
    }
}

void BlockToolbar::Clear()
{
    if (m_toolbar) {
        m_layout->removeWidget(m_toolbar);
        m_toolbar->hide();
        m_toolbar->deleteLater();
    }
    m_toolbar = nullptr;
    m_block = nullptr;
}

} // namespace hx::ui::widgets
