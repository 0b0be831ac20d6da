#include "framework/paint/editor/PainterActionSet.h"
#include "framework/paint/editor/PainterWidget.h"
#include "framework/paint/layers/GroupLayer.h"
#include "framework/paint/panels/EditorTopBar.h"
#include "framework/paint/panels/LayerPanel.h"
#include "framework/paint/panels/ToolPropertiesPanel.h"
#include "framework/paint/timeline/TimelineWidget.h"
#include "framework/ui/widgets/EdgeOverlayToolbar.h"
#include "tests/framework/paint/MemorySettings.h"
#include "tests/framework/paint/PaintFixture.h"
#include "tests/support/Files.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPainter>

namespace hx::paint {

namespace ids = action_ids;

namespace {

QImage Blob(const QSize& size, const QColor& color, const QRect& ellipse)
{
    QImage image(size, kLayerFormat);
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
    const QSize size = canvas->Size();
    canvas->PasteImageIntoActiveLayer(Solid(size, 0xfff2efe6), {0, 0});
    canvas->ActiveLayer()->SetName("Paper");
    GroupLayer* group = canvas->AddGroupLayerUndoable("Figure");
    PaintLayer* ink = canvas->AddPaintLayerUndoable("Ink", group);
    for (int frame : {0, 6, 12}) {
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
        if (!label->isVisible() || label->wordWrap() || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        if (label->fontMetrics().horizontalAdvance(label->text()) > label->contentsRect().width())
            clipped << label->text();
    }
    for (const QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && !button->text().isEmpty() &&
            button->fontMetrics().horizontalAdvance(button->text()) > button->width())
            clipped << button->text();
    }
    return clipped;
}

/// The editor with its open popup drawn where it shows on the screen.
QImage Composite(QWidget* editor, QWidget* popup)
{
    QImage image = editor->grab().toImage();
    if (popup && popup->isVisible()) {
        QPainter painter(&image);
        painter.drawPixmap(popup->pos() - editor->mapToGlobal(QPoint()), popup->grab());
    }
    return image;
}

} // namespace

TEST(PainterWidgetLook, EveryToolsPropertiesAndTheLayersFitTheirPopup)
{
    MemorySettings settings;
    settings.values = {{"timelineVisible", true}};
    PainterWidget editor(&settings, {});
    editor.resize(1280, 800);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    PaintCanvasConfig config = PaintCanvasConfig::AdvancedPreset({640, 400});
    config.SetFeature(PaintFeature::Animation, true);
    Draw(editor.AddDocument("Sketch", config));
    Draw(editor.AddDocument("Study", config));
    editor.TimelineOverlay()->SetSlideAnimationEnabled(false);
    ASSERT_TRUE(test::WaitUntil([&] { return !editor.TimelineOverlay()->IsSlidOut(); }));
    QCoreApplication::processEvents();

    EXPECT_EQ(ClippedTexts(&editor), QStringList()) << "the editor itself";
    test::SaveScreenshot(&editor, "painter-editor");

    const auto popupOf = [](QWidget* content) { return content->parentWidget(); };
    for (QAction* tool : editor.ActionSet()->ToolActions()) {
        const QString id = tool->data().toString();
        tool->trigger();
        editor.ToggleBrushSettings();
        QWidget* popup = popupOf(editor.ToolPanel());
        ASSERT_TRUE(test::WaitUntil([&] { return popup->isVisible(); })) << id.toStdString();
        QCoreApplication::processEvents();
        EXPECT_EQ(ClippedTexts(popup), QStringList()) << id.toStdString();
        test::SaveScreenshot(Composite(&editor, popup), "painter-tool-" + id);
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

} // namespace hx::paint
