/*
 * Connects three checkable style buttons to one signal. User clicks come back through the callback
 * and leave as charFormatChanged(), while the setters use setChecked(), which doesn't emit
 * clicked(), so a host can update the buttons without an echo.
 */
#include "framework/ui/widgets/text/BoldItalicUnderlinePopup.h"

#include "framework/ui/components/buttons/IconButton.h"

namespace hx::ui::widgets {

BoldItalicUnderlinePopup::BoldItalicUnderlinePopup(QWidget* parent)
    : Panel(parent)
{
    textformat_detail::SetUpButtonPopup(this);
    m_buttons = textformat_detail::AddStyleButtons(
        this, [this](const QTextCharFormat& format) { emit charFormatChanged(format); });
}

void BoldItalicUnderlinePopup::SetBold(bool bold)
{
    m_buttons.bold->setChecked(bold);
}

void BoldItalicUnderlinePopup::SetItalic(bool italic)
{
    m_buttons.italic->setChecked(italic);
}

void BoldItalicUnderlinePopup::SetUnderline(bool underline)
{
    m_buttons.underline->setChecked(underline);
}

} // namespace hx::ui::widgets
