/*
 * Checks undo and redo by making hundreds of random edits and comparing fingerprints of the
 * document. The editor changes the document through its tools and undoable calls, while the runner
 * keeps one fingerprint for each index of the undo stack. After every edit, and then on the way
 * down to the empty stack and up again, the document must match the fingerprint stored for the
 * index it is at. All random choices come from one seeded generator, so a failing seed can be run
 * again.
 */
#include "framework/paint/effects/LayerEffect.h"
#include "framework/paint/layers/GroupLayer.h"
#include "tests/framework/paint/PaintFixture.h"

#include <QRandomGenerator>

#include <functional>
#include <iterator>

namespace hx::paint {

namespace {

// Edits and fingerprints share this range; a change on a later frame would not be rendered for
// comparison.
constexpr int kRandomFrames = 5;

/// Edits a document at random, the way a user could.
class RandomEditor
{
public:
    RandomEditor(TestDocument& doc, quint32 seed)
        : m_doc(doc)
        , m_random(seed)
    {
    }

    /// Makes at most one undo step.
    void Edit()
    {
        m_doc.SetCurrentFrame(Frame());
        m_doc.SetStrokeColor(QColor(Below(256), Below(256), Below(256), 128 + Below(128)));
        m_doc.SetStrokeBrush(Pick(PaintRegistries::Get().Brushes()));
        m_doc.SetStrokeStabilizerSettings({StabilizerMode(Below(4)), Below(101)});
        m_doc.SetLastStrokeModifiers(Below(4) ? Qt::NoModifier : Qt::ShiftModifier);
        const QList<Layer*> layers = m_doc.AllLayers();
        // May be a group, which cannot become the active layer. The tree edits below work on this
        // one, the key and pixel edits on the active layer, and the two can differ.
        Layer* any = layers[Below(int(layers.size()))];
        if (auto* paintLayer = qobject_cast<PaintLayer*>(any))
            m_doc.SetActiveLayer(paintLayer);
        PaintLayer* layer = m_doc.ActiveLayer();

        // One entry runs per call, and its arguments are drawn only then. Entries that appear
        // twice are twice as likely.
        const std::function<void()> edits[] = {
            [&] { m_doc.Drag(Pick(PaintRegistries::Get().Tools()), Path()); },
            [&] { m_doc.Drag(Pick(PaintRegistries::Get().Tools()), Path()); },
            [&] { m_doc.Drag("brush", Path()); },
            [&] { m_doc.Drag("fill", Path()); },
            [&] { m_doc.Drag("move", Path()); },
            [&] { m_doc.Drag("move", Path()); },
            [&] {
                m_doc.Block({Point(), QSize(20, 15)}, m_doc.StrokeColor().rgb());
            },
            [&] { Below(2) ? m_doc.CutSelectionToClipboard() : m_doc.PasteFromClipboard(Point()); },
            [&] { Below(3) ? m_doc.ClearSelectionUndoable() : m_doc.FeatherSelectionUndoable(2); },
            [&] { Below(2) ? m_doc.RotateActiveLayer(Below(3) * 5) : m_doc.ScaleActiveLayer(0.8, 0.7); },
            [&] {
                // Both moves are drawn independently, so they can share a frame, name a frame
                // without a key or lead back to the same frame.
                m_doc.MoveKeysUndoable({{layer, Frame(), Frame()}, {layer, Frame(), Frame()}});
            },
            [&] { Below(2) ? m_doc.InsertKeyUndoable(layer, Frame()) : m_doc.RemoveKeyUndoable(layer, Frame()); },
            [&] { m_doc.SetKeyHoldUndoable(layer, Frame(), Below(2), Below(3)); },
            [&] {
                m_doc.PasteKeyUndoable(layer, Frame(), Solid({30, 20}, kGreen), Point(), Below(2), 1);
            },
            [&] { m_doc.SetLayerOffsetUndoable(layer, Point() / 4); },
            [&] { EditText(layer); },
            [&] { EditTree(any, layers.size()); },
        };
        edits[Below(int(std::size(edits)))]();
    }

    /// Leaves a stroke or a move unfinished.
    void BeginGesture() { m_doc.Drag(Below(2) ? "brush" : "move", Path(), false); }
    // Gives 0 to limit - 1. The runner draws from it too, which keeps its own choices under the
    // same seed.
    int Below(int limit) { return m_random.bounded(limit); }

private:
    int Frame() { return Below(kRandomFrames); }
    // Gives x from -15 to 74 and y from -12 to 57, so on the 64 by 48 canvas paths also start, end
    // and pass beyond each edge.
    QPoint Point() { return {Below(90) - 15, Below(70) - 12}; }
    QList<QPointF> Path() { return {Point(), Point(), Point()}; }

    template <typename T>
    T* Pick(const PaintRegistry<T>& registry)
    {
        return registry.Create(registry.Ids().at(Below(int(registry.Ids().size()))), &m_doc);
    }

    void EditText(PaintLayer* layer)
    {
        const TextContent text{.text = QString::number(Below(1000)), .position = Point()};
        if (auto* textLayer = qobject_cast<TextLayer*>(layer))
            m_doc.SetTextLayerTextUndoable(textLayer, Frame(), text);
        else if (Below(4))
            m_doc.AddTextToActiveLayerUndoable(Frame(), text);
        else
            m_doc.AddTextLayerUndoable(Frame(), text, "Text");
    }

    void EditTree(Layer* layer, qsizetype layerCount)
    {
        // The cast to a group gives null for any other layer, so the new paint layer then gets no
        // parent group.
        const std::function<void()> edits[] = {
            [&] { m_doc.AddPaintLayerUndoable("Layer", qobject_cast<GroupLayer*>(layer)); },
            [&] { m_doc.AddGroupLayerUndoable("Group"); },
            [&] { m_doc.AttachMaskUndoable(m_doc.ActiveLayer(), "Mask", Qt::white); },
            [&] { m_doc.MoveLayerUndoable(layer, Below(3)); },
            [&] { m_doc.SetLayerBlendUndoable(layer, PaintBlendMode(Below(15))); },
            [&] {
                m_doc.AddEffectUndoable(m_doc.ActiveLayer(),
                                        Below(3) ? nullptr : Pick(PaintRegistries::Get().Effects()));
            },
        };
        // From six layers on, the chosen layer is removed instead, which keeps the tree and the
        // cost of each fingerprint small.
        if (layerCount > 5 && layer->Name() != "Background")
            m_doc.RemoveLayerUndoable(layer);
        else
            edits[Below(int(std::size(edits)))]();
    }

    TestDocument& m_doc;
    QRandomGenerator m_random;
};

/// Every frame and the selection, and also what lies beyond the canvas or under other layers.
QList<size_t> Fingerprint(const PaintCanvas& doc)
{
    // Hashes row by row and only the bytes that hold pixels, since the padding at the end of a
    // scan line may differ between equal images. Each row's hash seeds the next, so the order of
    // rows counts. An image without rows gives 0.
    const auto hash = [](const QImage& image) {
        size_t seed = 0;
        for (int y = 0; y < image.height(); ++y)
            seed = qHashBits(image.constScanLine(y), image.width() * image.depth() / 8, seed + 1);
        return seed;
    };
    QList<size_t> hashes{hash(doc.SelectionState()->Mask())};
    for (int frame = 0; frame < kRandomFrames; ++frame) {
        hashes.append(hash(doc.RenderFrame(frame)));
        for (const Layer* layer : doc.AllLayers()) {
            // Rendering hides pixels that are covered or off the canvas, so the content and
            // position of each paint layer are added on their own.
            if (const auto* paintLayer = qobject_cast<const PaintLayer*>(layer))
                hashes << hash(paintLayer->ContentAtFrame(frame)) << qHash(paintLayer->PositionAtFrame(frame));
        }
    }
    return hashes;
}

void RunRandomEdits(TestDocument::Kind kind, quint32 seed)
{
    TestDocument doc(kind);
    RandomEditor editor(doc, seed);
    QUndoStack& stack = *doc.GetUndoStack();
    // history[i] is the fingerprint at stack index i; the first entry is the untouched document.
    QList<QList<size_t>> history{Fingerprint(doc)};

    for (int edit = 0; edit < 300; ++edit) {
        const int index = stack.index();
        // About one time in twelve, undo arrives while a stroke or move is still open. It needs a
        // step to go back to, hence the check of the index.
        if (index > 0 && editor.Below(12) == 0) {
            editor.BeginGesture();
            stack.undo();
        } else {
            editor.Edit();
        }
        if (stack.index() > index) {
            // A new step discards the undone ones, and their fingerprints must go with them. After
            // an undo from 7 to 6, an edit brings the index to 7: entries 0 to 6 stay and the new
            // one becomes entry 7. An edit that made two steps would leave an empty entry between
            // them and fail on the way back.
            history.resize(stack.index());
            history.append(Fingerprint(doc));
        }
        // Also runs when no step was added, so an edit that changes the document without a step
        // fails here.
        ASSERT_EQ(Fingerprint(doc), history[stack.index()]) << "edit " << edit;
    }
    // Keeps the test from passing on a run in which most edits were refused.
    ASSERT_GT(stack.count(), 100);
    while (stack.canUndo()) {
        stack.undo();
        ASSERT_EQ(Fingerprint(doc), history[stack.index()]) << "undo to " << stack.index();
    }
    while (stack.canRedo()) {
        stack.redo();
        ASSERT_EQ(Fingerprint(doc), history[stack.index()]) << "redo to " << stack.index();
    }
}

} // namespace

TEST(PaintUndo, EveryStepOfRandomEditingIsUndoneAndRedoneExactly)
{
    for (const quint32 seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        RunRandomEdits(seed == 1 ? TestDocument::Still : TestDocument::Animated, seed);
    }
}

} // namespace hx::paint
