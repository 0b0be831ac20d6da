#pragma once

#include "framework/ui/components/containers/Panel.h"
#include "framework/ui/widgets/text/TextFormatButtons.h"

#include <QTextCharFormat>

namespace hx::ui::widgets {

/// A popup of the three text styles, which its host places and shows. The setters are silent.
class BoldItalicUnderlinePopup : public components::Panel
{
    Q_OBJECT

public:
    explicit BoldItalicUnderlinePopup(QWidget* parent = nullptr);

    void SetBold(bool bold);
    void SetItalic(bool italic);
    void SetUnderline(bool underline);

signals:
    /// Carries only the property that changed.
    void charFormatChanged(const QTextCharFormat& newFormat);

private:
    textformat_detail::StyleButtons m_buttons;
};

} // namespace hx::ui::widgets
