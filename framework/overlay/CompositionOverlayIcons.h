#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace hx::overlay {

enum class CompositionOverlayActionSign { None, Add, Remove, Next, Previous };

/// The overlay `id` in the theme's text colour, with `sign` on a badge in the lower left corner.
QPixmap RenderCompositionOverlayActionPixmap(const QString& id, CompositionOverlayActionSign sign, const QSize& size);
/// The same picture at `size` and at half of it, for menu actions.
QIcon RenderCompositionOverlayActionIcon(const QString& id, CompositionOverlayActionSign sign, const QSize& size);

} // namespace hx::overlay
