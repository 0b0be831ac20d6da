/*
 * An annotation layer is turned into the frames of a file, together with the source drawings,
 * holds and position keys needed to load it again. BakeAnnotation() first collects the keys that
 * lie within the media, then decides whether those keys can serve as the output or each frame must
 * be composited. The first way flattens each drawing onto the canvas; the second walks the
 * timeline, leaves out repeated frames where possible and stores the rest as PNG. Where the file
 * holds frames, transparent ones mark where a drawing ends. The progress callback can cancel
 * either pass.
 */
#include "app/annotation/AnnotationBaking.h"

#include "app/items/annotation/AnnotationFileWriter.h"
#include "framework/paint/composite/Compositor.h"
#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/layers/PaintLayer.h"

#include <QBuffer>
#include <QDataStream>
#include <QPainter>

#include <algorithm>

namespace annotation {
namespace {

using hx::paint::FrameHoldMode;
using hx::paint::Layer;
using hx::paint::PaintCanvas;
using hx::paint::PaintLayer;

/// The key on the frame as a canvas-sized image, null when it has no drawing.
QImage RenderFlatKey(const PaintLayer* layer, int frame, const QSize& canvasSize)
{
    const hx::paint::Keyframe* key = layer->KeyAt(frame);
    if (!key || AnnotationFileWriter::IsImageEmpty(key->Content()))
        return {};
    // The place of a drawing is the layer's offset plus its movement at this frame.
    const QPoint position = layer->Offset() + layer->PositionDeltaAtFrame(frame);
    // A drawing that already covers the canvas exactly is returned without painting a new image.
    if (position.isNull() && key->Content().size() == canvasSize)
        return key->Content();
    QImage flat(canvasSize, QImage::Format_ARGB32_Premultiplied);
    flat.fill(Qt::transparent);
    QPainter painter(&flat);
    painter.drawImage(position, key->Content());
    return flat;
}

/// Equal for two frames that composite alike. It holds addresses, so it is valid during one bake only.
QByteArray FrameSignature(const PaintCanvas* canvas, const Layer* excludedLayer, int frame)
{
    // Lists what affects the composite, layer by layer in root order. The excluded layer, masks
    // and hidden layers are left out, so a change in them does not make two frames differ.
    QByteArray signature;
    QDataStream out(&signature, QIODevice::WriteOnly);
    for (const Layer* layer : canvas->RootLayers()) {
        if (layer == excludedLayer || layer->Role() == hx::paint::LayerRole::Mask || !layer->IsVisible())
            continue;
        // Opacity is compared in whole thousandths, so 0.5 becomes 500.
        out << quint64(quintptr(layer)) << qint64(layer->Opacity() * 1000);
        // The cache key identifies the image data without reading its pixels: a drawing held over
        // several frames keeps the same key.
        if (const auto* paint = qobject_cast<const PaintLayer*>(layer))
            out << paint->PositionAtFrame(frame) << paint->ContentForHold(frame, canvas->HoldMode()).cacheKey();
    }
    return signature;
}

/// A frame kept as PNG, which is far smaller than its pixels; the raw image when it cannot be encoded.
AnnotationFileFrame Encoded(int frame, const QImage& image)
{
    QBuffer png;
    if (png.open(QIODevice::WriteOnly) && image.save(&png, "PNG"))
        return {.frame = frame, .png = png.data()};
    return {.frame = frame, .image = image};
}

/// A transparent frame, encoded once: it ends a drawing in a file whose frames are held until the next one, and
/// stands for an erased key among the drawing keys.
class EmptyFrame
{
public:
    explicit EmptyFrame(const QSize& canvasSize)
        : m_size(canvasSize)
    {
    }

    AnnotationFileFrame At(int frame)
    {
        // The pixels are the same for every frame, so the first PNG is kept and later calls change
        // only the frame number.
        if (m_png.isEmpty()) {
            QImage transparent(m_size, QImage::Format_ARGB32_Premultiplied);
            transparent.fill(Qt::transparent);
            m_png = Encoded(frame, transparent).png;
        }
        return {.frame = frame, .png = m_png};
    }

private:
    QSize m_size;
    QByteArray m_png;
};

// Returns false only when the callback asks to stop; without a callback the bake runs on.
bool Report(const BakeProgress& progress, int done, int total)
{
    return !progress || progress(done, total);
}

} // namespace

// The ghosts are painted over the finished frame, not beneath it. They are left out when the
// canvas has no animation.
QImage RenderDisplayFrame(const PaintCanvas* canvas, const Layer* excludedLayer, int frame,
                          const AnnotationGhostSettings& ghosts)
{
    QImage image = hx::paint::composite::RenderFrame(canvas, frame, excludedLayer);
    if (image.isNull() || !ghosts.enabled || !canvas || !canvas->Config().IsEnabled(hx::paint::PaintFeature::Animation))
        return image;
    const QImage onion = hx::paint::composite::RenderOnion(canvas, frame, ghosts.before, ghosts.after);
    if (!onion.isNull()) {
        QPainter painter(&image);
        painter.setOpacity(std::clamp(ghosts.opacity, 0.0, 1.0));
        painter.drawImage(0, 0, onion);
    }
    return image;
}

// A missing canvas or layer, media without frames, or a layer without keys inside the media gives
// a result with no frames. A cancelled bake sets `cancelled` and also returns no frames, so
// callers must check that flag to tell the two apart.
AnnotationBakeResult BakeAnnotation(const PaintCanvas* canvas, const PaintLayer* layer, const Layer* excludedLayer,
                                    int mediaFrameCount, const AnnotationGhostSettings& ghosts,
                                    const BakeProgress& progress)
{
    AnnotationBakeResult result;
    if (!canvas || !layer || mediaFrameCount <= 0)
        return result;
    const QSize canvasSize = canvas->Size();
    result.holdsPrevious = canvas->HoldMode() == FrameHoldMode::HoldPrevious;

    QList<int> keys;
    // Keys outside the media are dropped. The code below takes the last entry as the latest key,
    // so it relies on KeyFrames() being in ascending order.
    for (const int key : layer->KeyFrames()) {
        if (key >= 0 && key < mediaFrameCount)
            keys.append(key);
    }
    if (keys.isEmpty())
        return result;

    // A moving layer keeps its offset apart from its drawings. For a still layer the offset is
    // already painted into the flattened keys, so recording it as well would count it twice.
    const bool positionAnimated = layer->IsPositionAnimated();
    if (positionAnimated)
        result.layerOffset = layer->Offset();

    bool anyHold = false;
    // The sum of key and hold is made in 64 bits so that a very long hold cannot overflow. A key
    // at 10 that holds for 5 frames reaches 15, and in media of 12 frames it is cut to 11.
    qint64 last = keys.last();
    for (const int key : keys) {
        const hx::paint::Keyframe* keyframe = layer->KeyAt(key);
        if (!keyframe)
            continue;
        if (keyframe->HoldEnabled() || keyframe->HoldFrames() >= 1)
            result.keyHolds.append({key, keyframe->HoldEnabled(), keyframe->HoldFrames()});
        if (keyframe->HoldEnabled()) {
            anyHold = true;
            last = std::max<qint64>(last, qint64(key) + keyframe->HoldFrames());
        }
    }
    last = std::min<qint64>(last, mediaFrameCount - 1);

    // The keys alone are not enough when a hold has its own length, when ghosts change from frame
    // to frame, or when a held drawing moves between keys.
    const bool perFrame = anyHold || ghosts.enabled || (result.holdsPrevious && positionAnimated);
    // Flattened keys are skipped only when every frame is composited and the layer moves, because
    // then neither the output nor the sources use them.
    const bool flatKeys = !perFrame || !positionAnimated;
    EmptyFrame emptyFrame(canvasSize);

    QList<AnnotationFileFrame> flat;
    // With drawings at 0 and 12 and erased keys at 5 and 8, this list gets 0, 5 and 12 on a canvas
    // that holds frames, and 0 and 12 on one that does not. The key at 8 adds nothing, as the
    // picture is already empty.
    QList<AnnotationFileFrame> flatWithEnds; ///< With the empty frames that end a held drawing.
    QList<AnnotationFileFrame> flatSources;  ///< With the erased keys that end a drawing, which a reload must keep.
    if (flatKeys) {
        bool showing = false;
        for (int i = 0; i < keys.size(); ++i) {
            if (!Report(progress, i, int(keys.size()))) {
                result.cancelled = true;
                return result;
            }
            const QImage image = RenderFlatKey(layer, keys[i], canvasSize);
            if (image.isNull()) {
                // An erased key would otherwise leave the drawing before it on screen.
                if (showing)
                    flatSources.append(emptyFrame.At(keys[i]));
                if (result.holdsPrevious && showing)
                    flatWithEnds.append(emptyFrame.At(keys[i]));
                showing = false;
                continue;
            }
            flat.append({keys[i], image});
            flatWithEnds.append({keys[i], image});
            flatSources.append({keys[i], image});
            showing = true;
        }
    }

    // Drawings of a moving layer are stored as they are, without their position, and the movement
    // goes into `positionKeys`. Flattening them would fix each drawing in place and cut off what
    // lies outside the canvas.
    if (positionAnimated) {
        bool drawn = false;
        for (const int key : keys) {
            const hx::paint::Keyframe* keyframe = layer->KeyAt(key);
            if (!keyframe)
                continue;
            const bool empty = AnnotationFileWriter::IsImageEmpty(keyframe->Content());
            if (!empty)
                result.sourceFrames.append({key, keyframe->Content()});
            else if (drawn)
                result.sourceFrames.append(emptyFrame.At(key)); // it ends the drawing before it
            drawn = !empty;
        }
        for (const int frame : layer->PositionKeyFrames()) {
            if (frame >= 0 && frame < mediaFrameCount)
                result.positionKeys.append({frame, layer->PositionKeyAt(frame)});
        }
    } else if (perFrame) {
        result.sourceFrames = flatSources;
    }

    if (!perFrame) {
        result.frames = flatWithEnds;
        // Reports the end of the work, so the answer no longer matters. The total is at least 1
        // because all keys may be erased.
        Report(progress, int(flat.size()), std::max(1, int(flat.size())));
        return result;
    }

    // From here on `end` is the last frame that can still show something new: the last key or the
    // end of the longest hold.
    int end = std::max(keys.last(), int(last));
    // A held drawing goes on moving after its last key, until its last position key.
    if (result.holdsPrevious && !result.positionKeys.isEmpty())
        end = std::max(end, result.positionKeys.last().frame);
    // With 2 ghosts before and a last key at 20, frames 21 and 22 still show a ghost.
    if (ghosts.enabled && ghosts.before > 0)
        end += ghosts.before; // The ghosts of the last drawings show on the frames after them.
    end = std::min(end, mediaFrameCount - 1);

    const auto render = [&](int frame) {
        return ghosts.enabled ? RenderDisplayFrame(canvas, excludedLayer, frame, ghosts)
                              : hx::paint::composite::RenderFrame(canvas, frame, excludedLayer);
    };
    QByteArray previousSignature;
    bool rendered = false;
    bool showing = false;
    for (int frame = 0; frame <= end; ++frame) {
        // Progress starts again at 0 with a new total here, even if the pass over the keys has
        // already reported its own.
        if (!Report(progress, frame, end + 1)) {
            result.cancelled = true;
            break;
        }
        // With ghosts on, every frame is rendered, because the signature does not cover the
        // neighbouring drawings that the ghosts show.
        if (!ghosts.enabled) {
            QByteArray signature = FrameSignature(canvas, excludedLayer, frame);
            // A repeated frame may be left out because, without holds and ghosts, this loop runs
            // only for a canvas that holds the previous frame, so the earlier one stays on screen.
            if (!anyHold && rendered && signature == previousSignature)
                continue;
            previousSignature = std::move(signature);
            rendered = true;
        }
        const QImage image = render(frame);
        if (AnnotationFileWriter::IsImageEmpty(image)) {
            // Only the first empty frame after a drawing is written; the ones that follow find
            // nothing showing.
            if (result.holdsPrevious && showing)
                result.frames.append(emptyFrame.At(frame));
            showing = false;
            continue;
        }
        result.frames.append(Encoded(frame, image));
        showing = true;
    }
    // A partial bake must not pass for a full one, so the frames and sources gathered so far are
    // dropped.
    if (result.cancelled) {
        result.frames.clear();
        result.sourceFrames.clear();
        result.positionKeys.clear();
        return result;
    }
    // A hold that ends before the media does leaves the picture empty after it.
    if (result.holdsPrevious && showing && end + 1 < mediaFrameCount &&
        AnnotationFileWriter::IsImageEmpty(render(end + 1)))
        result.frames.append(emptyFrame.At(end + 1));
    return result;
}

} // namespace annotation
