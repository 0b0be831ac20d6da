#pragma once

#include "framework/ui/components/containers/Panel.h"

namespace hx::ui::widgets {

/// A popup of the three horizontal alignments, which its host places and shows.
class TextAlignmentPopup : public components::Panel
{
    Q_OBJECT

public:
    explicit TextAlignmentPopup(QWidget* parent = nullptr);

signals:
    void alignmentChanged(Qt::Alignment alignment);
};

} // namespace hx::ui::widgets
