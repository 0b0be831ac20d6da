/*
 * Sets up the panel's popup layout, then adds alignment buttons to it, whose clicks are passed on
 * as alignmentChanged().
 */
#include "framework/ui/widgets/text/TextAlignmentPopup.h"

#include "framework/ui/widgets/text/TextFormatButtons.h"

namespace hx::ui::widgets {

TextAlignmentPopup::TextAlignmentPopup(QWidget* parent)
    : Panel(parent)
{
    textformat_detail::SetUpButtonPopup(this);
    textformat_detail::AddAlignmentButtons(this, [this](Qt::Alignment alignment) { emit alignmentChanged(alignment); });
}

} // namespace hx::ui::widgets
