/*
 * Covers painting from the single dab up to whole gestures: brush stamps, stabilizer output,
 * strokes, fills and the shape tools. Most tests drag a tool over a small document and compare the
 * bounds of the ink, a few pixels and the number of undo steps. Others leave the gesture open on
 * purpose, to look at its preview or to see how an interruption or a change of tool closes it.
 */
#include "tests/framework/paint/PaintFixture.h"

#include <QPointer>

#include <functional>

namespace hx::paint {

TEST(PaintBrush, StampsFollowShapeFlowAndTaper)
{
    RegisterBuiltInPaintExtensions();
    const std::unique_ptr<Brush> brush(PaintRegistries::Get().Brushes().Create("round", nullptr));
    // The alpha of the colour is ignored, since opacity belongs to the brush. At a diameter of 2
    // the round dab fills all four pixels.
    EXPECT_EQ(brush->Stamp(QColor(255, 0, 0, 128), 1.0, 2), Solid({2, 2}, kRed));
    EXPECT_EQ(brush->Stamp(Qt::red, 1.0).pixel(0, 0), kClear);
    brush->SetOpacity(0.5);
    // Opacity and pressure multiply: 255 * 0.5 * 0.5 rounds to 64. Red is 64 too, because the
    // pixels are premultiplied.
    EXPECT_EQ(brush->Stamp(Qt::red, 0.5).pixel(6, 6), qRgba(64, 0, 0, 64));
    brush->SetPressureEnabled(false);
    brush->SetDabShape(Brush::Shape::Square);
    brush->SetHardness(1.0);
    // With pressure off only the opacity counts, so the value is 128, and the hard square has it
    // in every pixel.
    EXPECT_EQ(brush->Stamp(Qt::red, 0.5), Solid({12, 12}, qRgba(128, 0, 0, 128)));

    EXPECT_EQ(brush->TaperedDiameter(0), 3);
    EXPECT_EQ(brush->TaperedDiameter(20), 8);
    EXPECT_EQ(brush->TaperedDiameter(400), 12);
}

TEST(PaintStabilizer, EachModeReleasesItsOwnPoints)
{
    const struct {
        StabilizerSettings settings;
        QList<double> released;
        qsizetype flushed;
    } cases[] = {
        {{StabilizerMode::None, 50}, {0, 3, 6}, 0},
        {{StabilizerMode::Basic, 50}, {0, 1.5, 3.75}, 0},
        {{StabilizerMode::Smoothing, 5}, {0, 1.5, 4.5}, 0},
        {{StabilizerMode::Deferred, 50}, {0}, 2},
    };
    for (const auto& [settings, released, flushed] : cases) {
        StrokeStabilizer stabilizer;
        stabilizer.SetSettings(settings);
        QList<QPointF> out;
        QList<QPointF> expected;
        for (const double x : {0, 3, 6})
            stabilizer.AddPoint({x, 0}, &out);
        for (const double x : released)
            expected.append({x, 0});
        EXPECT_EQ(out, expected) << StabilizerModeName(settings.mode);
        stabilizer.Flush(&out);
        EXPECT_EQ(out.size(), released.size() + flushed);
    }
}

TEST(PaintStroke, SpacesItsDabsAndEntersFromOutside)
{
    TestDocument doc(TestDocument::Animated);
    // The whole stroke misses the canvas, so it leaves neither a step nor a key.
    doc.Drag("brush", {{-30, -30}, {-20, -30}});
    EXPECT_EQ(doc.Steps(), 0);
    EXPECT_FALSE(doc.IsAnimated());

    doc.SetStrokeStabilizerSettings({StabilizerMode::Deferred, 100});
    doc.Drag("brush", {{-20, 10}, {30, 10}});
    // The diameter is 6, so the ink reaches 3 pixels past x 30 and covers rows 7 to 12. The part
    // left of the canvas is not drawn.
    EXPECT_EQ(doc.Ink(), QRect(0, 7, 33, 6));
    doc.Drag("ruler", {{-20, 30}, {30, 30}});
    EXPECT_EQ(doc.Ink(), QRect(0, 7, 33, 26));

    const QSignalSpy dabs(&doc, &PaintCanvas::contentRegionChanged);
    doc.StepBrushDiameter(6);
    doc.Drag("ruler", {{20, 30}, {30, 30}});
    // Counts the regions reported along a line of ten pixels, so a change in dab spacing shows
    // here.
    EXPECT_EQ(dabs.size(), 5);
}

TEST(PaintStroke, AReplacedBrushGoesOnlyWhenTheDocumentOwnsIt)
{
    TestDocument doc;
    for (int i = 0; i < 5; ++i)
        doc.SetStrokeBrush(new Brush("round"));
    QObject host;
    // This brush has a parent already, so the document only borrows it. The QPointer becomes null
    // if the brush is deleted all the same.
    QPointer<Brush> borrowed = new Brush("round", &host);
    doc.SetStrokeBrush(borrowed);
    doc.SetStrokeBrush(new Brush("round"));
    // No event loop runs in the test, so deferred deletions must be carried out by hand before the
    // children are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(doc.findChildren<Brush*>(Qt::FindDirectChildrenOnly).size(), 1);
    EXPECT_TRUE(borrowed);
    EXPECT_EQ(doc.StrokeBrush()->parent(), &doc);
}

TEST(PaintStroke, UndoLeavesNoPaintBeyondTheCanvas)
{
    TestDocument doc;
    doc.Block({-20, -20, 100, 100}, kRed);
    // A deep copy, so painting into the layer cannot change the reference.
    const QImage before = doc.ActiveLayer()->BaseContent().copy();
    doc.Drag("brush", {{0, 0}, {70, 47}});
    doc.Drag("rect", {{-10, -10}, {30, 30}});
    // Index 1 is the state just after the block. The comparison takes in the layer's pixels beyond
    // the canvas, which a rendered frame would not show.
    doc.GetUndoStack()->setIndex(1);
    EXPECT_EQ(doc.ActiveLayer()->BaseContent(), before);
}

TEST(PaintStroke, AnyOtherEditCancelsAnOpenStrokeOrMove)
{
    // Each interruption also runs on a second document that had no gesture. Both must end up
    // alike, which means that the open stroke or move left no trace.
    const std::function<void(TestDocument&)> interruptions[] = {
        [](TestDocument& doc) { doc.Undo(); },
        [](TestDocument& doc) { doc.RemoveKeyUndoable(doc.ActiveLayer(), 0); },
        [](TestDocument& doc) { doc.RemoveKeyUndoable(doc.ActiveLayer(), 2); },
        [](TestDocument& doc) { doc.MoveKeyUndoable(doc.ActiveLayer(), 0, 2); },
        [](TestDocument& doc) { doc.RemoveLayerUndoable(doc.ActiveLayer()); },
        [](TestDocument& doc) {
            doc.Block({-9, -9, 20, 20}, kBlue);
        },
        [](TestDocument& doc) { doc.SetEditable(false); },
    };
    for (const auto& interrupt : interruptions) {
        // Frame 0 holds the drawing's key. Frame 2 shows the same drawing without a key of its
        // own, so one made by the gesture would give itself away.
        for (const int frame : {0, 2}) {
            for (const char* toolId : {"brush", "move"}) {
                TestDocument doc(TestDocument::Animated);
                TestDocument undisturbed(TestDocument::Animated);
                for (TestDocument* each : {&doc, &undisturbed}) {
                    each->Block({5, 5, 9, 9}, kRed);
                    each->SetCurrentFrame(frame);
                }
                PaintTool* tool = doc.Tool(toolId);
                doc.Drag(tool, {{8, 8}, {30, 20}}, false);
                interrupt(doc);
                // The tool still gets the rest of its gesture after the interruption and must not
                // paint or move with it.
                tool->StrokePoint(&doc, {{40, 40}});
                tool->EndStroke(&doc, {{40, 40}});

                interrupt(undisturbed);
                EXPECT_EQ(doc.Steps(), undisturbed.Steps());
                // The loop variable refers into the array, so the difference of the addresses is
                // the index of the interruption.
                EXPECT_EQ(doc.RenderFrame(), undisturbed.RenderFrame()) << toolId << (&interrupt - interruptions);
            }
        }
    }
}

TEST(PaintStroke, ControlErasesForOneStrokeAndAToolChangeClosesIt)
{
    TestDocument doc;
    doc.Block({0, 0, 64, 48}, kRed);
    doc.SetLastStrokeModifiers(Qt::ControlModifier);
    PaintTool* brush = doc.Tool("brush");
    doc.Drag(brush, {{10, 10}}, false);
    // Closes the open stroke as a step of its own, and erasing ends with it.
    brush->Deactivate(&doc);
    EXPECT_EQ(doc.At(10, 10), kClear);
    EXPECT_FALSE(doc.StrokeErases());
    EXPECT_EQ(doc.Steps(), 2);
}

TEST(PaintStroke, AFeatheredSelectionClipsStrokesAtHalfAndFillsAtZero)
{
    TestDocument doc;
    doc.Select({20, 0, 10, 48});
    doc.FeatherSelectionUndoable(3);
    doc.Drag("brush", {{0, 10}, {63, 10}});
    // The feather leaves columns 20 to 29 at half strength or more, and the stroke keeps to those.
    EXPECT_EQ(doc.Ink(), QRect(20, 7, 10, 6));
    doc.Undo();
    // Starts outside the selection and paints nothing. The next fill also covers the weak values
    // of the feather, 3 columns further on each side.
    doc.Drag("fill", {{5, 5}});
    doc.Drag("fill", {{25, 5}});
    EXPECT_EQ(doc.Ink(), QRect(17, 0, 16, 48));
}

TEST(PaintStroke, AFillStopsAtAnOutline)
{
    TestDocument doc;
    // The layer no longer starts at the canvas origin, so the fill has to turn canvas points into
    // layer pixels.
    doc.ActiveLayer()->SetOffset({-7, 3});
    doc.StrokeBrush()->SetDiameter(1);
    doc.Drag("ellipse", {{10, 10}, {50, 40}});
    doc.SetStrokeColor(Qt::red);
    doc.Drag("fill", {{0, 0}});
    EXPECT_EQ(doc.At(63, 47), kRed);
    EXPECT_EQ(doc.At(30, 25), kClear);
    // Filling red with red changes nothing, so the outline and the first fill stay the only two
    // steps.
    doc.Drag("fill", {{63, 47}});
    EXPECT_EQ(doc.Steps(), 2);
}

TEST(PaintTools, AnArrowsHeadFollowsItsLength)
{
    TestDocument doc;
    // The head is a fifth of the length, from 6 up to 60, and its corner lies 0.45 of that off the
    // line: length 100 gives 20 and 9, length 500 gives 60 and 27. At length 4 the head starts at
    // 0 but keeps the width that belongs to 6.
    const std::pair<double, QPointF> cases[] = {{100, {80, 9}}, {10, {4, 2.7}}, {4, {0, 2.7}}, {500, {440, 27}}};
    for (const auto& [length, corner] : cases) {
        // Not released, because the path is read from the preview of the open gesture.
        doc.Drag("arrow", {{0, 0}, {length, 0}}, false);
        const QPainterPath path = doc.AuxPreviewPath();
        EXPECT_EQ(QPointF(path.elementAt(path.elementCount() - 1)), corner);
    }
}

TEST(PaintTools, EveryRegisteredIdCreatesItsOwnTool)
{
    TestDocument doc;
    auto& tools = PaintRegistries::Get().Tools();
    EXPECT_EQ(tools.Ids().size(), 15);
    for (const QString& id : tools.Ids()) {
        EXPECT_EQ(doc.Tool(id)->Id(), id);
        EXPECT_EQ(doc.Tool(id)->Name(), tools.TranslatedDisplayName(id));
    }
    EXPECT_EQ(doc.Tool("unknown"), nullptr);
}

} // namespace hx::paint
