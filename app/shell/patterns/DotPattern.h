#pragma once

#include "app/shell/patterns/PixmapBuilder.h"

#include <optional>

/// A tile with one square dot, centred on its top-left corner.
class DotPattern : public PixmapBuilder
{
    Q_OBJECT

public:
    DotPattern(QObject* parent, const QSize& size, const QColor& bgColor, const QColor& dotColor, quint8 dotSize);

    QPixmap Draw() override;
    void ResetCache() override { m_cache.reset(); }

    void SetDotColor(const QColor& color) { m_dotColor = color; }

private:
    quint8 m_dotSize;
    std::optional<QPixmap> m_cache;
    QColor m_dotColor;
};
