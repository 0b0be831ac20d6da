/*
 * Drives the colour popup and the canvas appearance panel as a user would, then checks what
 * reaches the document, the settings store and the signals. The tests emit the child widgets'
 * signals or click buttons found by tool tip, so they depend on the untranslated texts. Colours
 * travel from swatch or wheel through the popup into the document, and reach the store on a
 * commit. Panel setters must stay silent, whereas a change in the list or a reset must be
 * reported.
 */
#include "framework/paint/editor/PainterSettings.h"
#include "framework/paint/panels/CanvasAppearancePanel.h"
#include "framework/paint/panels/ColorPopup.h"
#include "framework/ui/widgets/color/ColorButton.h"
#include "framework/ui/widgets/color/ColorSwatches.h"
#include "framework/ui/widgets/color/ColorWheel.h"
#include "tests/framework/paint/MemorySettings.h"
#include "tests/framework/paint/PaintFixture.h"
#include "tests/support/FewWords.h"
#include "tests/support/WidgetInput.h"

#include <QComboBox>
#include <QSignalSpy>

namespace hx::paint {
namespace {

// Reads the colour off the button that carries the tool tip. If none matches, the result is an
// invalid QColor, which differs from black, so a missing button can't pass for the black fallback.
QColor ShownColor(const ColorPopup& popup)
{
    for (auto* button : popup.findChildren<ui::widgets::ColorButton*>()) {
        if (button->toolTip() == "Pick custom color")
            return button->GetColor();
    }
    return {};
}

TEST(ColorPopup, WithoutADocumentShowsTheStoredColourOrBlack)
{
    MemorySettings settings;
    ColorPopup popup(nullptr);
    popup.SetSettings(nullptr);
    EXPECT_EQ(ShownColor(popup), QColor(Qt::black));
    settings.values["color"] = "#12ab34";
    popup.SetSettings(&settings);
    EXPECT_EQ(ShownColor(popup), QColor("#12ab34"));
    // The store is changed behind the popup's back, so attaching, even with a null document, is
    // what makes it read again. Text that is no colour gives black rather than keeping #12ab34.
    settings.values["color"] = "no colour";
    popup.AttachDocument(nullptr);
    EXPECT_EQ(ShownColor(popup), QColor(Qt::black));
}

TEST(ColorPopup, SwatchesAndTheWheelSetTheStrokeColourAndStoreItOnCommit)
{
    MemorySettings settings;
    TestDocument document;
    ColorPopup popup(&settings);
    popup.AttachDocument(&document);
    const int steps = document.Steps();

    // The second preset row is shown translucent but paints opaque.
    const QList<ui::widgets::ColorSwatches*> rows = popup.findChildren<ui::widgets::ColorSwatches*>();
    ASSERT_EQ(rows.size(), 3);
    // QColor's comparison includes alpha, so the next check fails if the 0.8 of the swatch reaches
    // the stroke colour.
    emit rows[1]->colorSelected(QColor::fromRgbF(0xef / 255.0f, 0x47 / 255.0f, 0x6f / 255.0f, 0.8f), 0);
    EXPECT_EQ(document.StrokeColor(), QColor("#ef476f"));
    EXPECT_EQ(settings.values.value("color"), "#ef476f");

    auto* wheel = popup.findChild<ui::widgets::ColorWheel*>();
    // Counted from here because the swatch has already stored a colour. The two wheel changes
    // reach the document without a save, and the commit then adds exactly one.
    const int saves = settings.saves;
    emit wheel->colorChanged(QColor("#336699"));
    emit wheel->colorChanged(QColor("#3366aa"));
    EXPECT_EQ(document.StrokeColor(), QColor("#3366aa"));
    EXPECT_EQ(settings.saves, saves);
    emit wheel->colorCommitted(QColor("#3366aa"));
    EXPECT_EQ(settings.saves, saves + 1);

    // Another part of the editor changes the colour: the popup follows.
    document.SetStrokeColor(QColor("#102030"));
    EXPECT_EQ(ShownColor(popup), QColor("#102030"));
    EXPECT_EQ(document.Steps(), steps); // the stroke colour is a setting, not an edit
}

TEST(CanvasAppearancePanel, TheBorderColourFollowsTheStyleAndSettersStaySilent)
{
    CanvasAppearancePanel panel;
    QSignalSpy style(&panel, &CanvasAppearancePanel::borderStyleChanged);
    auto* list = panel.findChild<QComboBox*>();
    auto* borderColor = test::ByToolTip(panel, "Border color");
    ASSERT_NE(borderColor, nullptr);
    EXPECT_FALSE(borderColor->isEnabled());

    list->setCurrentIndex(1);
    EXPECT_TRUE(borderColor->isEnabled());
    EXPECT_EQ(style.count(), 1);
    list->setCurrentIndex(0);
    EXPECT_FALSE(borderColor->isEnabled());

    // The style count of 2 below comes from the two list changes above; these setters must add
    // nothing. The invalid background colour must leave the panel reporting 17, 17, 17.
    panel.SetBorderStyle(PaintCanvasView::CanvasBorderStyle::Dashed);
    panel.SetBackgroundColor(QColor());
    panel.SetCheckerBackground(false);
    EXPECT_EQ(style.count(), 2);
    EXPECT_TRUE(borderColor->isEnabled());
    EXPECT_EQ(panel.BackgroundColor(), QColor(17, 17, 17));

    panel.SetCheckerToggleVisible(false);
    EXPECT_FALSE(panel.IsCheckerBackground());
    EXPECT_FALSE(panel.IsCheckerToggleVisible());
}

TEST(CanvasAppearancePanel, TheBorderListShowsItsWholeEntryAfterALanguageChange)
{
    CanvasAppearancePanel panel;
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    auto* list = panel.findChild<QComboBox*>();
    list->setCurrentIndex(1);
    // Fits the panel to the short text first, so that the longer entry really has to widen it.
    panel.adjustSize();

    test::FewWords longer("hx::paint::CanvasAppearancePanel", {{"Solid", "A solid line all around the canvas"}});
    QCoreApplication::installTranslator(&longer);
    // Qt posts the language change to the top-level widgets, so the new text appears once events
    // have run.
    QCoreApplication::processEvents();
    ASSERT_EQ(list->currentText(), "A solid line all around the canvas");
    panel.adjustSize(); // as the popup does each time it opens
    EXPECT_TRUE(test::WaitUntil([&] { return list->width() >= list->sizeHint().width(); }))
        << list->width() << " of " << list->sizeHint().width();
    QCoreApplication::removeTranslator(&longer);
}

TEST(CanvasAppearancePanel, ResetReportsAllFourValuesEvenWhenUnchanged)
{
    CanvasAppearancePanel panel;
    // Each signal adds its name, so one comparison covers the order as well as missing and
    // repeated reports. The panel is new, which means the reset has to report values nobody has
    // changed.
    QList<QString> order;
    QObject::connect(&panel, &CanvasAppearancePanel::checkerBackgroundChanged, [&] { order << "checker"; });
    QObject::connect(&panel, &CanvasAppearancePanel::backgroundColorChanged, [&] { order << "background"; });
    QObject::connect(&panel, &CanvasAppearancePanel::borderStyleChanged, [&] { order << "style"; });
    QObject::connect(&panel, &CanvasAppearancePanel::borderColorChanged, [&] { order << "border"; });
    test::ByToolTip(panel, "Restore the default canvas appearance")->click();
    EXPECT_EQ(order, (QList<QString>{"checker", "background", "style", "border"}));
    EXPECT_TRUE(panel.IsCheckerBackground());
    EXPECT_EQ(panel.BorderColor(), QColor(230, 230, 230));
}

} // namespace
} // namespace hx::paint
