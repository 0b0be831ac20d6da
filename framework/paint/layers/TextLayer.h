#pragma once

#include "framework/paint/layers/PaintLayer.h"
#include "framework/paint/layers/TextContent.h"

#include <QHash>

namespace hx::paint {

/// A paint layer that remembers the texts its drawings were rendered from, so that they can be edited until the layer
/// is rasterized.
class TextLayer : public PaintLayer
{
    Q_OBJECT

public:
    TextLayer(const QSize& size, const QString& name, QObject* parent = nullptr);

    static QImage Rasterize(const TextContent& content, const QSize& size);

    /// The texts of ContentAtFrame() and of ContentForHold().
    TextContent TextAtFrame(int frame) const;
    TextContent TextForHold(int frame, FrameHoldMode mode) const;
    bool HasTextAt(int frame) const;

    /// Renders into the key on `frame` when `animated`, and otherwise into the base content.
    void SetTextRaw(int frame, const TextContent& content, bool animated);
    void ClearTextRaw(int frame, bool animated);
    /// Leaves the pixels alone.
    void RestoreTextRaw(const QHash<int, TextContent>& frameTexts, const TextContent& baseText);
    QHash<int, TextContent> FrameTextRaw() const { return m_frameTexts; }
    TextContent BaseTextRaw() const { return m_baseText; }

    bool IsRasterized() const { return m_rasterized; }
    void SetRasterizedRaw(bool rasterized) { m_rasterized = rasterized; }

protected:
    void OnContentShifted(const QPoint& shift) override;

private:
    std::optional<int> LastTextFrameUpTo(int frame) const;

    QHash<int, TextContent> m_frameTexts;
    TextContent m_baseText;
    bool m_rasterized = false;
};

} // namespace hx::paint
