/*
 * Checks the settings store that writes an INI file, and the helpers that pick a brush for
 * painting or erasing. The store tests save through one object and read back through another
 * store, a plain QSettings or the raw bytes, which shows what really reached the disk. Load on the
 * saving store shows the value it works with, which may be newer than the file. The helper tests
 * use MemorySettings instead and need no file.
 */
#include "framework/paint/editor/PainterSettings.h"
#include "framework/paint/editor/BrushModes.h"
#include "tests/framework/paint/MemorySettings.h"
#include "tests/framework/paint/PaintFixture.h"
#include "tests/support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>

namespace hx::paint {

namespace {

// Removes what an earlier run left behind and returns the path without creating the file, so tests
// can rely on defaults and on the file being absent.
QString FreshIni(const QString& name)
{
    const QString path = test::ScratchPath(name);
    QFile::remove(path);
    return path;
}

} // namespace

TEST(QSettingsPainterSettings, KeepsGroupsApartAndSharesOneFile)
{
    const QString path = FreshIni("settings/painter.ini");
    QSettingsPainterSettings painter(path, "painter");
    QSettingsPainterSettings annotation(path, "annotation");
    // Opened before anything is saved, so it must pick up a value that another store writes later.
    QSettingsPainterSettings painterAgain(path, "painter");

    painter.Save("color", "#112233");
    annotation.Save("color", "#445566");
    EXPECT_EQ(painterAgain.Load("color", "#000000").toString(), "#112233");
    EXPECT_EQ(annotation.Load("color", "#000000").toString(), "#445566");
    EXPECT_EQ(annotation.Load("pixelPerfect", false).toBool(), false);

    painter.Save("pixelPerfect", true);
    // Read while the stores are still alive: with no mouse button held, Save has to reach the file
    // at once. The group becomes the first part of the key.
    QSettings file(path, QSettings::IniFormat);
    EXPECT_EQ(file.value("painter/pixelPerfect").toString(), "true");
    EXPECT_EQ(file.value("annotation/color").toString(), "#445566");

    // Reading from a file that does not exist just gives the default, here an invalid value.
    EXPECT_FALSE(QSettingsPainterSettings(FreshIni("settings/missing.ini"), "painter").Load("x", QVariant()).isValid());
}

// One drag of a brush slider rewrote the file five times at every move.
TEST(QSettingsPainterSettings, ADragWritesTheFileOnceItIsLetGo)
{
    const QString path = FreshIni("settings/dragged.ini");
    QSettingsPainterSettings painter(path, "painter");
    QWidget slider;
    slider.show();
    // Any widget will do, as the store only needs a mouse button to be down for it to hold back
    // its writes.
    QTest::mousePress(&slider, Qt::LeftButton);
    for (int radius = 1; radius <= 5; ++radius)
        painter.Save("radius", radius);
    // The store answers with the waiting value while there is still no file.
    EXPECT_EQ(painter.Load("radius", 0).toInt(), 5);
    EXPECT_FALSE(QFile::exists(path));

    QTest::mouseRelease(&slider, Qt::LeftButton);
    // The write follows some time after the release, so the test waits for the file before reading
    // it.
    ASSERT_TRUE(test::WaitUntil([&] { return QFile::exists(path); }));
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("painter/radius").toInt(), 5);
    // With the button up again, the value is in the file as soon as Save returns.
    painter.Save("radius", 6);
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("painter/radius").toInt(), 6);
}

// A brush setting written onto a full disk left an empty or cut painter file in place of the old one.
TEST(QSettingsPainterSettings, AWriteThatTheDiskRefusesKeepsTheFileAndTheValueForThisRun)
{
    const QString path = FreshIni("settings/full.ini");
    QSettingsPainterSettings painter(path, "painter");
    painter.Save("radius", 5);
    const QByteArray before = test::ReadFile(path);
    // 2000 characters cannot fit into the 100 bytes the limit leaves beyond the present size.
    const QString preset(2000, 'b');
    {
        // The limit holds only to the end of this block, so the later save can succeed.
        const test::FileSizeLimit full(before.size() + 100);
        painter.Save("preset", preset);
    }
    // The bytes are unchanged, so the failed write did not touch the good file.
    EXPECT_EQ(test::ReadFile(path), before);
    EXPECT_EQ(painter.Load("preset", QString()).toString(), preset);

    // Saving another key also writes the preset that was refused before, so the value is delayed
    // and not lost.
    painter.Save("radius", 6);
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("painter/preset").toString(), preset);
}

TEST(QSettingsPainterSettings, DefaultsToThePainterFileOfTheConfigurationFolder)
{
    const QSettingsPainterSettings store;
    EXPECT_EQ(store.Group(), "painter");
    EXPECT_EQ(store.FilePath(),
              QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/painter.ini"));
    // The folder has to exist once the store is built, or a first save would have nowhere to go.
    EXPECT_TRUE(QDir(QFileInfo(store.FilePath()).path()).exists());
    // A null path selects the default file whatever the group, so both groups share it.
    EXPECT_EQ(QSettingsPainterSettings(QString(), "annotation").FilePath(), store.FilePath());
}

TEST(PainterEditorHelpers, ConvertBetweenBrushValuesAndSliders)
{
    const struct {
        int diameter;
        int radius;
    } toRadius[] = {{1, 1}, {2, 1}, {12, 6}, {13, 7}, {0, 0}};
    for (const auto& [diameter, radius] : toRadius)
        EXPECT_EQ(DiameterToRadius(diameter), radius) << diameter;
    const struct {
        int radius;
        int diameter;
    } toDiameter[] = {{0, 1}, {6, 12}, {200, 400}, {250, 400}};
    for (const auto& [radius, diameter] : toDiameter)
        EXPECT_EQ(RadiusToDiameter(radius), diameter) << radius;

    EXPECT_DOUBLE_EQ(OpacityToSlider(1.0), 1.0);
    EXPECT_NEAR(OpacityFromSlider(0.5), 0.2176, 1e-4);
    // Near the top the curve is steeper: the last 0.05 of the slider changes the opacity by about
    // 0.107.
    EXPECT_NEAR(OpacityFromSlider(0.95), 0.893, 1e-3);
    EXPECT_DOUBLE_EQ(OpacityFromSlider(1.5), 1.0);
    EXPECT_DOUBLE_EQ(OpacityToSlider(-0.2), 0.0);
    // Within 0 to 1 the two conversions undo each other, so a value shown on the slider and read
    // back does not drift.
    EXPECT_NEAR(OpacityToSlider(OpacityFromSlider(0.37)), 0.37, 1e-12);

    EXPECT_EQ(ClampShapeValue(1), Brush::Shape::Square);
    EXPECT_EQ(ClampShapeValue(2), Brush::Shape::Circle);
    EXPECT_EQ(ClampShapeValue(-1), Brush::Shape::Circle);
    // Without a store both loaders fall back to the round preset and the circle.
    EXPECT_EQ(LoadModePreset(nullptr, true), "round");
    EXPECT_EQ(LoadModeShape(nullptr, false), Brush::Shape::Circle);
}

TEST(PainterEditorHelpers, ChooseTheModeFromTheDocumentOrTheTool)
{
    TestDocument document;
    EXPECT_FALSE(IsEraserMode(&document, "brush"));
    EXPECT_TRUE(IsEraserMode(&document, "eraser"));
    EXPECT_TRUE(IsEraserMode(nullptr, "eraser"));
    document.SetStrokeErases(true);
    EXPECT_TRUE(IsEraserMode(&document, "brush"));
}

TEST(PainterEditorHelpers, SeedAModeFromTheBrushAndThenSwapBrushesBetweenModes)
{
    // The presets are later looked up by id, so they are registered first.
    RegisterBuiltInPaintExtensions();
    TestDocument document;
    MemorySettings settings;
    EXPECT_FALSE(ApplyModeBrushState(nullptr, &settings, false));
    EXPECT_FALSE(ApplyModeBrushState(&document, nullptr, false));

    Brush* brush = document.StrokeBrush();
    ASSERT_TRUE(brush);
    brush->SetDabShape(Brush::Shape::Square);
    // Neither the preset nor the shape setting holds this size, so finding 30 after a swap proves
    // it was carried over.
    brush->SetDiameter(30);

    // The first switch to the eraser remembers the present brush, and a circle, and only changes the shape.
    EXPECT_TRUE(ApplyModeBrushState(&document, &settings, true));
    EXPECT_EQ(settings.values.value("eraserPreset").toString(), brush->Id());
    EXPECT_EQ(settings.values.value("eraserShape").toInt(), 0);
    EXPECT_EQ(document.StrokeBrush(), brush);
    EXPECT_EQ(brush->DabShape(), Brush::Shape::Circle);
    EXPECT_FALSE(ApplyModeBrushState(&document, &settings, true));

    settings.values["eraserPreset"] = "soft";
    settings.values["brushPreset"] = "round";
    settings.values["brushShape"] = 1;
    // Created after the first switches, so it counts only the two swaps below.
    QSignalSpy swaps(&document, &PaintCanvas::strokeBrushChanged);
    // False although the brush changes: a swap is announced by the signal, not by the return
    // value.
    EXPECT_FALSE(ApplyModeBrushState(&document, &settings, true));
    Brush* eraser = document.StrokeBrush();
    EXPECT_EQ(eraser->Id(), "soft");
    EXPECT_EQ(eraser->Diameter(), 30);
    // As the brush's parent, the document owns it and deletes it.
    EXPECT_EQ(eraser->parent(), &document);

    EXPECT_FALSE(ApplyModeBrushState(&document, &settings, false));
    EXPECT_EQ(document.StrokeBrush()->Id(), "round");
    EXPECT_EQ(document.StrokeBrush()->Diameter(), 30);
    EXPECT_EQ(document.StrokeBrush()->DabShape(), Brush::Shape::Square);
    EXPECT_EQ(swaps.count(), 2);

    // A preset that no brush is registered under keeps the brush and applies only the shape.
    settings.values["brushPreset"] = "gone";
    settings.values["brushShape"] = 0;
    Brush* kept = document.StrokeBrush();
    // True because the kept brush turns from square to circle.
    EXPECT_TRUE(ApplyModeBrushState(&document, &settings, false));
    EXPECT_EQ(document.StrokeBrush(), kept);
    EXPECT_EQ(kept->DabShape(), Brush::Shape::Circle);
}

} // namespace hx::paint
