#pragma once

#include "framework/paint/commands/PaintCommand.h"
#include "framework/paint/layers/TextContent.h"

#include <QHash>
#include <QImage>

#include <optional>

namespace hx::paint {

class TextLayer;

/// Sets the text of one key of a text layer or, unless `perFrame`, of its base content. The offset and the position
/// keys stay as they are.
class PaintTextLayerCommand : public PaintCommand
{
public:
    PaintTextLayerCommand(PaintCanvas* document, TextLayer* layer, int frame, bool perFrame, const TextContent& text);

private:
    void Apply(Direction direction) override;
    void RestoreOldText();

    TextLayer* const m_layer;
    const int m_frame;
    const bool m_perFrame;
    const TextContent m_newText;
    QHash<int, TextContent> m_oldFrameTexts;
    TextContent m_oldBaseText;
    std::optional<QImage> m_oldPixels; ///< None when the text creates its key.
};

} // namespace hx::paint
