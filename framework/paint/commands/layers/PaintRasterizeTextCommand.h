#pragma once

#include "framework/paint/commands/PaintCommand.h"
#include "framework/paint/layers/TextContent.h"

#include <QHash>

namespace hx::paint {

class TextLayer;

/// Makes a text layer forget its texts and keep its pixels.
class PaintRasterizeTextCommand : public PaintCommand
{
public:
    PaintRasterizeTextCommand(PaintCanvas* document, TextLayer* layer);

private:
    void Apply(Direction direction) override;

    TextLayer* const m_layer;
    QHash<int, TextContent> m_frameTexts;
    TextContent m_baseText;
};

} // namespace hx::paint
