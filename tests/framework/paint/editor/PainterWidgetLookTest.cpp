/*
 * Fills the editor with half-finished drawings, shows it at several sizes and measures its widgets
 * for clipped text, cut-off controls and overlapping chrome. The helpers return lists of
 * offenders, so comparing with an empty list makes a failure print what is wrong. Slides and
 * layouts must have settled and the canvas must be fitted again before anything is measured, which
 * is why waits, processEvents and FitToWindow come in that order. Screenshots are saved along the
 * way for a person to look at.
 */
#include "framework/input/ShortcutHintBar.h"
#include "framework/paint/editor/PainterActionSet.h"
#include "framework/paint/editor/PainterWidget.h"
#include "framework/paint/layers/GroupLayer.h"
#include "framework/paint/panels/EditorTopBar.h"
#include "framework/paint/panels/LayerPanel.h"
#include "framework/paint/panels/ToolPropertiesPanel.h"
#include "framework/paint/timeline/TimelineWidget.h"
#include "framework/paint/view/PaintCanvasView.h"
#include "framework/ui/widgets/EdgeOverlayToolbar.h"
#include "tests/framework/paint/MemorySettings.h"
#include "tests/framework/paint/PaintFixture.h"
#include "tests/support/Files.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QLabel>
#include <QPainter>

namespace hx::paint {

namespace ids = action_ids;

namespace {

QImage Blob(const QSize& size, const QColor& color, const QRect& ellipse)
{
    QImage image(size, kLayerFormat);
    // A new QImage holds undefined pixels, so it is cleared before only the ellipse is painted.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(ellipse);
    return image;
}

/// A drawing of a few layers, with keys on the ink layer, the way a user would have it half done.
void Draw(PaintCanvas* canvas)
{
    // Changes the canvas through its own layer and key calls, leaving it on frame 6 with several
    // layers, one of them in a group.
    const QSize size = canvas->Size();
    canvas->PasteImageIntoActiveLayer(Solid(size, 0xfff2efe6), {0, 0});
    canvas->ActiveLayer()->SetName("Paper");
    GroupLayer* group = canvas->AddGroupLayerUndoable("Figure");
    PaintLayer* ink = canvas->AddPaintLayerUndoable("Ink", group);
    // The ellipse starts at 60 + frame * 20, so at x = 60, 180 and 300. The last ends at 460,
    // inside the 640-wide documents used here.
    for (int frame : {0, 6, 12}) {
        // The frame, its key and the active layer are set before the paste, so each ellipse goes
        // to the ink layer at its own key.
        canvas->SetCurrentFrame(frame);
        canvas->InsertKeyUndoable(ink, frame);
        canvas->SetActiveLayer(ink);
        canvas->PasteImageIntoActiveLayer(Blob(size, QColor(0x3a6ea5), QRect(60 + frame * 20, 80, 160, 160)), {0, 0});
    }
    canvas->SetCurrentFrame(6);
    canvas->AddPaintLayerUndoable("Colour notes");
    canvas->PasteImageIntoActiveLayer(Blob(size, QColor(0xd9534f), QRect(380, 60, 90, 90)), {0, 0});
}

/// Labels and buttons whose text is wider than the room they were given.
QStringList ClippedTexts(const QWidget* root)
{
    QStringList clipped;
    for (const QLabel* label : root->findChildren<QLabel*>()) {
        // Wrapped labels may break their text over lines and picture labels show none, so a
        // one-line width says nothing about them.
        if (!label->isVisible() || label->wordWrap() || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        // Compared with the room inside the label's margins: 60 pixels of text in 50 of room is
        // listed, an exact fit is not.
        if (label->fontMetrics().horizontalAdvance(label->text()) > label->contentsRect().width())
            clipped << label->text();
    }
    // Buttons are measured against their full width, so one is listed when its text is wider than
    // the whole button.
    for (const QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && !button->text().isEmpty() &&
            button->fontMetrics().horizontalAdvance(button->text()) > button->width())
            clipped << button->text();
    }
    return clipped;
}

/// Controls that a parent cuts off or that run out of the editor, by the name or text that tells them apart.
QStringList CutOffControls(const QWidget* root)
{
    // Clips each control by every ancestor up to the root and lists those that lose any of their
    // size.
    QStringList cut;
    const QRect bounds = root->rect();
    for (const QWidget* widget : root->findChildren<QWidget*>()) {
        // Plain containers are passed over, since a scrolled or nested one may rightly be larger
        // than what shows of it.
        const bool control = qobject_cast<const QAbstractButton*>(widget) ||
                             qobject_cast<const QAbstractSpinBox*>(widget) ||
                             qobject_cast<const QAbstractSlider*>(widget) || qobject_cast<const QLabel*>(widget);
        // Children in a window of their own, such as a popup, are not laid out inside the root and
        // are skipped.
        if (!control || !widget->isVisibleTo(root) || widget->window() != root->window())
            continue;
        // A button 40 wide at x = 620 in a root 640 wide keeps only 20 after the clipping, so its
        // size differs and it is listed.
        QRect shown(widget->mapTo(root, QPoint()), widget->size());
        for (const QWidget* parent = widget->parentWidget(); parent && parent != root; parent = parent->parentWidget())
            shown &= QRect(parent->mapTo(root, QPoint()), parent->size());
        shown &= bounds;
        if (shown.size() != widget->size()) {
            const auto* button = qobject_cast<const QAbstractButton*>(widget);
            const auto* label = qobject_cast<const QLabel*>(widget);
            cut << (button && !button->text().isEmpty() ? button->text()
                    : label                             ? label->text()
                    : !widget->toolTip().isEmpty()      ? widget->toolTip()
                                                        : QString::fromLatin1(widget->metaObject()->className()));
        }
    }
    return cut;
}

// Gives an empty rectangle for a missing or hidden widget. That intersects nothing, so absent
// chrome does not count as an overlap.
QRect Shown(const QWidget* widget, const QWidget* root)
{
    return widget && widget->isVisible() ? QRect(widget->mapTo(root, QPoint()), widget->size()) : QRect();
}

/// Where the active document's canvas shows, in the editor.
QRect CanvasRect(const PainterWidget& editor)
{
    // Needs an active document, as the view is used without a check.
    const PaintCanvasView* view = editor.ActiveView();
    // MapToDocument gives the document point at the view's top left corner. If that is (-10, -5)
    // at zoom 2, the canvas starts at (20, 10) in the view.
    const QPointF origin = -view->MapToDocument({0, 0}) * view->Zoom();
    const QRectF canvas(origin, QSizeF(editor.ActiveCanvas()->Size()) * view->Zoom());
    // Rounded outwards to whole pixels, moved into editor coordinates and cut to the visible part
    // of the view.
    return canvas.toAlignedRect().translated(view->mapTo(&editor, QPoint())) & Shown(view, &editor);
}

/// The floating chrome that covers another piece of it or the fitted canvas.
QStringList Overlaps(const PainterWidget& editor)
{
    const struct {
        const char* name;
        QRect rect;
    } pieces[] = {
        {"quick tools", Shown(editor.QuickToolsOverlay(), &editor)},
        {"timeline", Shown(editor.TimelineOverlay(), &editor)},
        {"hint bar", Shown(editor.HintBar(), &editor)},
        {"canvas", CanvasRect(editor)},
    };
    // Each pair is compared once, six for four pieces. "A over B" follows the order of the table,
    // not which one is drawn on top.
    QStringList overlaps;
    for (size_t i = 0; i < std::size(pieces); ++i)
        for (size_t j = i + 1; j < std::size(pieces); ++j)
            if (pieces[i].rect.intersects(pieces[j].rect))
                overlaps << QString("%1 over %2").arg(pieces[i].name, pieces[j].name);
    return overlaps;
}

/// Shows `editor` at `size` with two drawn documents and the timeline in, as a user finds it.
void ShowWithDrawings(PainterWidget& editor, const QSize& size)
{
    editor.resize(size);
    editor.show();
    // A failed ASSERT returns from this helper only; the calling test records the failure and
    // carries on.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    PaintCanvasConfig config = PaintCanvasConfig::AdvancedPreset({640, 400});
    // Draw sets keys on several frames, so the documents are made with animation on.
    config.SetFeature(PaintFeature::Animation, true);
    Draw(editor.AddDocument("Sketch", config));
    Draw(editor.AddDocument("Study", config));
    editor.TimelineOverlay()->SetSlideAnimationEnabled(false);
    // Relies on the timeline being wanted, so the callers seed "timelineVisible" with true;
    // otherwise this could wait in vain.
    ASSERT_TRUE(test::WaitUntil([&] { return !editor.TimelineOverlay()->IsSlidOut(); }));
    QCoreApplication::processEvents();
    // Comes last, because the room for the canvas depends on where the chrome has settled.
    editor.FitToWindow();
}

/// The editor with its open popup drawn where it shows on the screen.
QImage Composite(QWidget* editor, QWidget* popup)
{
    // Grabbing a widget leaves out other windows, so the popup is painted on top. Its position is
    // in screen coordinates: a popup at (300, 200) over an editor at (100, 50) is drawn at (200,
    // 150).
    QImage image = editor->grab().toImage();
    if (popup && popup->isVisible()) {
        QPainter painter(&image);
        painter.drawPixmap(popup->pos() - editor->mapToGlobal(QPoint()), popup->grab());
    }
    return image;
}

} // namespace

// Checks the editor first with no popup open, then opens the properties of each tool in turn and
// finally the layers.
TEST(PainterWidgetLook, EveryToolsPropertiesAndTheLayersFitTheirPopup)
{
    MemorySettings settings;
    settings.values = {{"timelineVisible", true}};
    PainterWidget editor(&settings, {});
    ShowWithDrawings(editor, {1280, 800});

    EXPECT_EQ(ClippedTexts(&editor), QStringList()) << "the editor itself";
    EXPECT_EQ(CutOffControls(&editor), QStringList());
    EXPECT_EQ(Overlaps(editor), QStringList());
    test::SaveScreenshot(&editor, "painter-editor");

    // The panels sit directly inside their popup, so the parent is the widget to wait for and
    // measure.
    const auto popupOf = [](QWidget* content) { return content->parentWidget(); };
    for (QAction* tool : editor.ActionSet()->ToolActions()) {
        const QString id = tool->data().toString();
        // The tool is chosen before its settings open, so the panel shows that tool's properties.
        tool->trigger();
        editor.ToggleBrushSettings();
        QWidget* popup = popupOf(editor.ToolPanel());
        ASSERT_TRUE(test::WaitUntil([&] { return popup->isVisible(); })) << id.toStdString();
        QCoreApplication::processEvents();
        EXPECT_EQ(ClippedTexts(popup), QStringList()) << id.toStdString();
        test::SaveScreenshot(Composite(&editor, popup), "painter-tool-" + id);
        // Closed so that the toggle for the next tool opens it again.
        popup->hide();
    }

    editor.ToggleLayersPanel();
    QWidget* layers = popupOf(editor.Layers());
    ASSERT_TRUE(test::WaitUntil([&] { return layers->isVisible(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(ClippedTexts(layers), QStringList());
    test::SaveScreenshot(Composite(&editor, layers), "painter-layers");
    layers->hide();
}

TEST(PainterWidgetLook, ANarrowOrShortEditorKeepsItsChromeApartAndWhole)
{
    // A host that shows the shortcut hints and hides some tools, in the sizes its window allows.
    PainterWidgetConfig config;
    // Changes which chrome is present, so the layout is also tried with a different set of tools
    // and with the hint bar in place.
    config.allowLayers = false;
    config.showNavigationHints = true;
    config.showAddTrack = false;
    config.hiddenTools = {"ellipseselect", "polygonselect", "magicwand", "colorrange"};
    for (const QSize size : {QSize(1280, 800), QSize(900, 700), QSize(640, 560)}) {
        const std::string name = QString("%1x%2").arg(size.width()).arg(size.height()).toStdString();
        // New settings and a new editor for each size, so hiding the timeline in one round does
        // not carry over to the next.
        MemorySettings settings;
        settings.values = {{"timelineVisible", true}};
        PainterWidget editor(&settings, config);
        ShowWithDrawings(editor, size);
        // A window grows to the minimum its layout asks for, so chrome that needs more room shows
        // up as a larger width.
        EXPECT_EQ(editor.width(), size.width()) << name << ": nothing forces the editor wider";
        EXPECT_EQ(CutOffControls(&editor), QStringList()) << name;
        EXPECT_EQ(ClippedTexts(&editor), QStringList()) << name;
        EXPECT_EQ(Overlaps(editor), QStringList()) << name;
        test::SaveScreenshot(&editor, QString::fromStdString("painter-hints-" + name));

        // Without the timeline the tools go back to one column and the canvas takes the room.
        editor.ToggleTimelineVisibility(false);
        ASSERT_TRUE(test::WaitUntil([&] { return editor.TimelineOverlay()->IsSlidOut(); })) << name;
        QCoreApplication::processEvents();
        // The canvas is fitted again to the room the timeline gave up, so the overlap check sees
        // the new layout.
        editor.FitToWindow();
        EXPECT_EQ(CutOffControls(&editor), QStringList()) << name << " without the timeline";
        EXPECT_EQ(Overlaps(editor), QStringList()) << name << " without the timeline";
        test::SaveScreenshot(&editor, QString::fromStdString("painter-hints-no-timeline-" + name));
    }
}

// The hints' room beside the quick tools was reckoned only when a document came, went or was switched to: once a resize
// or the timeline folded the tools into more columns, the hints covered the tool buttons.
TEST(PainterWidgetLook, TheHintsKeepClearOfTheQuickToolsAfterTheyFoldAgain)
{
    PainterWidgetConfig config;
    config.showNavigationHints = true;
    MemorySettings settings;
    settings.values = {{"timelineVisible", true}};
    PainterWidget editor(&settings, config);
    ShowWithDrawings(editor, {1280, 800});
    // The starting layout must be clear, or the later checks would not show what the resize did.
    ASSERT_EQ(Overlaps(editor), QStringList());

    editor.resize(1000, 560);
    // Waits until the overlay is narrower than the new editor width, a sign that the resize has
    // reached the floating chrome.
    ASSERT_TRUE(test::WaitUntil([&] { return editor.TimelineOverlay()->width() < 1000; }));
    QCoreApplication::processEvents();
    editor.FitToWindow();
    EXPECT_EQ(Overlaps(editor), QStringList()) << "after the resize";
    test::SaveScreenshot(&editor, "painter-hints-after-resize");

    // Waits for the timeline to be fully away before calling it back, so the tools are laid out
    // for both states.
    editor.ToggleTimelineVisibility(false);
    ASSERT_TRUE(test::WaitUntil([&] { return editor.TimelineOverlay()->IsSlidOut(); }));
    editor.ToggleTimelineVisibility(true);
    ASSERT_TRUE(test::WaitUntil([&] { return editor.TimelineOverlay()->GetSlideOffset() == 0; }));
    QCoreApplication::processEvents();
    editor.FitToWindow();
    EXPECT_EQ(Overlaps(editor), QStringList()) << "after the timeline came back";
}

// The hints named the keys the actions had when the editor opened, whatever the user rebound since.
TEST(PainterWidgetLook, TheHintsNameTheKeysTheActionsHaveNow)
{
    PainterWidgetConfig config;
    config.showNavigationHints = true;
    MemorySettings settings;
    PainterWidget editor(&settings, config);
    // Looks the hint up afresh on each call. An empty result means either no hint with that label
    // or a hint without keys.
    const auto keysOf = [&](const QString& label) {
        for (const auto& hint : editor.HintBar()->Hints())
            if (hint.label == label)
                return hint.keys;
        return QString();
    };
    // Shows that the hint exists and has keys, so the empty string expected at the end comes from
    // the cleared shortcut.
    ASSERT_FALSE(keysOf("Fit").isEmpty());
    editor.Action(ids::FIT)->setShortcut(QKeySequence("Ctrl+J"));
    // Shortcuts are written differently on each platform, so the expected text is made in the
    // native form too.
    EXPECT_EQ(keysOf("Fit"), QKeySequence("Ctrl+J").toString(QKeySequence::NativeText));
    editor.Action(ids::FIT)->setShortcut({});
    EXPECT_EQ(keysOf("Fit"), QString());
}

} // namespace hx::paint
