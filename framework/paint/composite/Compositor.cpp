/*
 * Builds the picture of a frame by walking the layer tree: a drawing is run through its effects,
 * cut to the wanted rectangle, multiplied by its mask and blended into the image of its parent. A
 * Pass carries frame, hold mode and rectangle unchanged through the recursion, so the images
 * blended together share one size and origin. Root layers are blended within the limits of the
 * document's configuration, children of a group with their own opacity and mode as they are. Onion
 * skins take a separate path that reads the key drawings directly, without effects or masks.
 */
#include "framework/paint/composite/Compositor.h"

#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/effects/LayerEffect.h"
#include "framework/paint/layers/LayerImage.h"
#include "framework/paint/layers/MaskLayer.h"
#include "framework/paint/selection/SelectionTools.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace hx::paint::composite {

namespace {

constexpr double kFaintestOnionWeight = 0.05;

/// What is being rendered: one rectangle of the canvas at one frame.
struct Pass {
    int frame;
    FrameHoldMode mode;
    QRect rect;
};

// A mask is not blended as a picture of its own; it acts through ModulateRegionWithMask(). The
// render recursion does not descend into a hidden group, so its children disappear with it.
bool IsComposited(const Layer& layer)
{
    return layer.IsVisible() && layer.Role() != LayerRole::Mask;
}

// The result refers to the layer's drawing or to its effect cache, not to a copy. The cache is
// checked against frame and content revision but not against the hold mode, so whoever changes the
// mode must invalidate it, as PaintCanvas::SetHoldMode() does.
const QImage& EffectAwareContent(const PaintLayer& layer, const Pass& pass)
{
    const QImage& drawing = layer.ContentForHold(pass.frame, pass.mode);
    const QList<LayerEffect*> effects = layer.Effects();
    if (effects.isEmpty() || layer.Role() == LayerRole::Mask)
        return drawing;
    if (layer.EffectCacheFrame() != pass.frame || layer.EffectCacheRevision() != layer.ContentRevision()) {
        QImage result = drawing;
        for (const LayerEffect* effect : effects)
            effect->Apply(result);
        layer.StoreEffectCache(result, pass.frame, layer.ContentRevision());
    }
    return layer.EffectRenderCache();
}

/// The layer's drawing where it lies inside the pass's rectangle, and transparent around it.
QImage PlaceOnCanvas(const PaintLayer& layer, const Pass& pass)
{
    const QImage& drawing = EffectAwareContent(layer, pass);
    // Turns canvas coordinates into those of the drawing. With the layer at (10, 5), a pass over
    // (0, 0) 100x80 reads (-10, -5) 100x80, and copy() leaves the pixels outside the drawing
    // transparent.
    const QRect part = pass.rect.translated(-layer.PositionAtFrame(pass.frame));
    if (drawing.isNull())
        return TransparentImage(part.size());
    return part == drawing.rect() ? drawing : drawing.copy(part);
}

/// The luminance of a placed mask drawing, one byte per pixel. Where the drawing is transparent it counts as black.
QImage LumaAlphaFromPlaced(const QImage& placed)
{
    return placed.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_Grayscale8);
}

void ModulateRegionWithMask(QImage& image, const MaskLayer& mask, const Pass& pass)
{
    // Placing the mask with the same pass gives it the size of `image`, so the two match pixel for
    // pixel.
    selectiontools::MultiplyByMask(image, LumaAlphaFromPlaced(PlaceOnCanvas(mask, pass)));
}

void Blend(QPainter& painter, const QPoint& at, const QImage& image, double opacity, PaintBlendMode mode)
{
    painter.setOpacity(opacity);
    painter.setCompositionMode(ToCompositionMode(mode));
    painter.drawImage(at, image);
}

QImage RenderLayerRegion(const Layer& layer, const Pass& pass)
{
    QImage result;
    if (const auto* paintLayer = qobject_cast<const PaintLayer*>(&layer)) {
        result = PlaceOnCanvas(*paintLayer, pass);
    } else {
        // A group is put together on its own transparent image, so a child's blend mode reaches
        // the siblings below it but not the picture under the group.
        result = TransparentImage(pass.rect.size());
        QPainter painter(&result);
        for (const Layer* child : layer.Children()) {
            if (IsComposited(*child))
                Blend(painter, {}, RenderLayerRegion(*child, pass), child->Opacity(), child->BlendMode());
        }
    }
    // The mask comes after the children and so cuts the group as a whole. The painter on `result`
    // has ended with its block before the pixels are changed here.
    const MaskLayer* mask = layer.FindMask();
    if (mask && mask->IsVisible() && layer.Role() != LayerRole::Mask)
        ModulateRegionWithMask(result, *mask, pass);
    return result;
}

void CompositeIntoImpl(const PaintCanvas* canvas, int frame, QImage& target, const QRegion& region,
                       const Layer* excluded)
{
    if (!canvas || canvas->Size().isEmpty())
        return;
    // Only `region` is painted afterwards, so a fresh target stays transparent elsewhere.
    if (target.size() != canvas->Size() || target.format() != kLayerFormat)
        target = TransparentImage(canvas->Size());
    const QRegion visible = region & target.rect();
    if (visible.isEmpty())
        return;

    // Layers are rendered for the bounding rectangle, and the clip protects what lies between the
    // parts of the region. Two 10x10 squares at (0, 0) and (90, 90) render 100x100 but change only
    // the squares.
    const Pass pass{frame, canvas->HoldMode(), visible.boundingRect()};
    const PaintCanvasConfig config = canvas->Config();
    QImage part = PartOf(target, pass.rect);
    QPainter painter(&part);
    painter.setClipRegion(visible.translated(-pass.rect.topLeft()));
    // The old pixels must go first, or the layers would be blended over the previous picture. In
    // the default mode a transparent fill would change nothing.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(part.rect(), Qt::transparent);
    for (const Layer* layer : canvas->RootLayers()) {
        if (layer == excluded || !IsComposited(*layer))
            continue;
        Blend(painter, {}, RenderLayerRegion(*layer, pass),
              config.IsEnabled(PaintFeature::LayerOpacity) ? layer->Opacity() : 1.0,
              config.IsBlendAllowed(layer->BlendMode()) ? layer->BlendMode() : PaintBlendMode::Normal);
    }
}

struct Neighbor {
    const PaintLayer* layer;
    int keyFrame;
    int distance;
    int range;
};

/// Farthest first, so that nearer skins cover them.
QList<Neighbor> OnionNeighbors(const PaintCanvas& canvas, int frame, int before, int after)
{
    QList<Neighbor> neighbors;
    for (const Layer* candidate : canvas.AllLayers()) {
        const auto* layer = qobject_cast<const PaintLayer*>(candidate);
        if (!layer || !IsComposited(*layer))
            continue;
        for (const int keyFrame : layer->KeyFrames()) {
            const int distance = std::abs(keyFrame - frame);
            // Each side has its own limit. At frame 10 with 2 before and 1 after, keys 8, 9 and 11
            // are taken, while 10 itself and 12 are not. A range of 0 lets no key through, so a
            // stored `range` is at least 1.
            const int range = keyFrame < frame ? before : after;
            if (distance > 0 && distance <= range)
                neighbors.append({layer, keyFrame, distance, range});
        }
    }
    // The sort is stable, so skins at the same distance keep the order of the layer tree.
    std::ranges::stable_sort(neighbors, std::greater(), &Neighbor::distance);
    return neighbors;
}

} // namespace

QImage RenderFrame(const PaintCanvas* canvas, int frame, const Layer* excluded)
{
    // The null image makes CompositeIntoImpl() create the target. For an empty document it returns
    // before that, and the result stays null.
    QImage image;
    if (canvas)
        CompositeIntoImpl(canvas, frame, image, QRect(QPoint(), canvas->Size()), excluded);
    return image;
}

void CompositeInto(const PaintCanvas* canvas, int frame, QImage& target, const QRegion& region)
{
    CompositeIntoImpl(canvas, frame, target, region, nullptr);
}

QImage RenderLayer(const Layer* layer, int frame, const QSize& canvasSize, FrameHoldMode mode)
{
    if (!layer || !layer->IsVisible() || canvasSize.isEmpty())
        return TransparentImage(canvasSize);
    return RenderLayerRegion(*layer, {frame, mode, QRect(QPoint(), canvasSize)});
}

QImage RenderOnion(const PaintCanvas* canvas, int frame, int before, int after)
{
    QImage image = TransparentImage(canvas->Size());
    if (image.isNull() || !canvas->Config().IsEnabled(PaintFeature::Animation))
        return image;
    QPainter painter(&image);
    for (const auto& [layer, keyFrame, distance, range] : OnionNeighbors(*canvas, frame, before, after)) {
        // With a range of 3, distances 1, 2 and 3 weigh 1.0, 0.67 and 0.33. The lower bound
        // matters for ranges above 20: the farthest of 30 would otherwise get 0.033.
        const double weight = std::clamp(double(range - distance + 1) / range, kFaintestOnionWeight, 1.0);
        // Each skin lies where the layer was at the key's own frame, not at the current one.
        Blend(painter, layer->PositionAtFrame(keyFrame), layer->ContentAtFrame(keyFrame), weight * layer->Opacity(),
              PaintBlendMode::Normal);
    }
    painter.end();
    return image;
}

} // namespace hx::paint::composite
