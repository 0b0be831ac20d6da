/*
 * Checks the tool panel from outside: which buttons it lists, when it announces a selection, and
 * whether its icons are drawn legibly. Buttons are found by tool tip, while selection and signals
 * speak in tool ids such as "lasso". The first two tests build panels with some ids hidden; the
 * last two take their ids from the shared PaintRegistries and render an icon for each one through
 * MakeToolIcon.
 */
#include "framework/paint/panels/ToolSelectorPanel.h"
#include "framework/paint/registry/PaintRegistries.h"
#include "tests/support/Testing.h"

#include <QAbstractButton>
#include <QLayout>
#include <QPainter>

namespace hx::paint {
namespace {

/// The tool tips of the buttons, top to bottom.
QStringList ToolTipsInOrder(const ToolSelectorPanel& panel)
{
    QStringList tips;
    // Walks the layout rather than the child list, because only the layout gives the order on
    // screen. Items that hold no button, such as spacers, fail the cast and are skipped.
    for (int i = 0; i < panel.layout()->count(); ++i) {
        if (auto* button = qobject_cast<QAbstractButton*>(panel.layout()->itemAt(i)->widget()))
            tips << button->toolTip();
    }
    return tips;
}

// Matches the whole tip, case included, and returns null when no button has it.
QAbstractButton* ButtonWithTip(const ToolSelectorPanel& panel, const QString& tip)
{
    for (auto* button : panel.findChildren<QAbstractButton*>()) {
        if (button->toolTip() == tip)
            return button;
    }
    return nullptr;
}

TEST(ToolSelectorPanel, ListsTheRegisteredToolsThatAreNotHidden)
{
    const ToolSelectorPanel panel({"ruler", "text"});
    EXPECT_EQ(ToolTipsInOrder(panel),
              QStringList({"Brush", "Eraser", "Arrow", "Rectangle", "Ellipse", "Fill", "Move", "Rect Select",
                           "Ellipse Select", "Lasso", "Polygon Select", "Magic Wand", "Color Range"}));
    EXPECT_EQ(panel.ToolIds().size(), 13);
    EXPECT_FALSE(panel.ToolIds().contains("ruler"));
    EXPECT_EQ(ButtonWithTip(panel, "Brush")->size(), QSize(36, 36));
}

TEST(ToolSelectorPanel, ClicksAnnounceAndSelectingIsSilent)
{
    ToolSelectorPanel panel({"text"});
    QSignalSpy selected(&panel, &ToolSelectorPanel::toolSelected);
    EXPECT_EQ(panel.CurrentToolId(), "");

    panel.SetSelectedTool("fill");
    EXPECT_EQ(panel.CurrentToolId(), "fill");
    panel.SetSelectedTool("text"); // Hidden: no button.
    panel.SetSelectedTool("nosuch");
    EXPECT_EQ(panel.CurrentToolId(), "fill");
    // Three calls to SetSelectedTool have run by now, one of them effective, and none emitted the
    // signal.
    EXPECT_EQ(selected.count(), 0);

    QAbstractButton* lasso = ButtonWithTip(panel, "Lasso");
    lasso->click();
    // Clicking the tool that is already selected announces it again, hence two signals, the second
    // read at index 1.
    lasso->click();
    EXPECT_EQ(selected.count(), 2);
    EXPECT_EQ(selected.at(1).at(0).toString(), "lasso");
    EXPECT_TRUE(lasso->isChecked());
    EXPECT_EQ(panel.CurrentToolId(), "lasso");
    EXPECT_FALSE(ButtonWithTip(panel, "Fill")->isChecked());
}

TEST(ToolSelectorPanel, EveryBuiltInToolHasItsOwnPictureAndOthersAPlusSign)
{
    const ToolSelectorPanel panel;
    // An unknown id yields the fallback icon, which serves as the reference for the comparisons
    // below.
    const QImage plus = panel.MakeToolIcon("nosuch").pixmap(22, 22).toImage();
    // The plus sign crosses the centre and leaves the corners empty.
    EXPECT_GT(qAlpha(plus.pixel(11, 5)), 0);
    EXPECT_EQ(qAlpha(plus.pixel(4, 4)), 0);

    RegisterBuiltInPaintExtensions();
    for (const QString& id : PaintRegistries::Get().Tools().Ids()) {
        const QImage icon = panel.MakeToolIcon(id).pixmap(22, 22).toImage();
        EXPECT_FALSE(icon.isNull()) << id;
        // QImage equality also compares formats, so without the conversion two identical pictures
        // in different formats would count as different.
        EXPECT_NE(icon.convertToFormat(plus.format()), plus) << id;
    }
}

TEST(ToolSelectorPanel, IconsReadOnTheDarkThemeAtBothSizes)
{
    ToolSelectorPanel panel;
    panel.SetSelectedTool("brush");
    panel.show();
    test::SaveScreenshot(&panel, "tool-selector");

    const QStringList ids = PaintRegistries::Get().Tools().Ids();
    constexpr int kCellPx = 40;
    QImage sheet(ids.size() * kCellPx, 2 * kCellPx, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(panel.palette().color(QPalette::Window));
    QPainter painter(&sheet);
    for (int i = 0; i < ids.size(); ++i) {
        const QIcon icon = panel.MakeToolIcon(ids[i]);
        for (const int side : {16, 32}) {
            const int row = side == 16 ? 0 : 1;
            // Centres the icon in its cell: for the third tool, 16 px lands at (92, 12) and 32 px
            // at (84, 44).
            const QPoint at(i * kCellPx + (kCellPx - side) / 2, row * kCellPx + (kCellPx - side) / 2);
            painter.drawPixmap(at, icon.pixmap(side, side));
            // Light ink on the dark panel: the icon must stand out from the background.
            const QImage drawn = icon.pixmap(side, side).toImage();
            // Counts pixels that are both mostly opaque and light. More than half the side is
            // required: at least 9 at 16 px and 17 at 32 px.
            int inked = 0;
            for (int y = 0; y < drawn.height(); ++y) {
                for (int x = 0; x < drawn.width(); ++x)
                    inked += qAlpha(drawn.pixel(x, y)) > 128 && qGray(drawn.pixel(x, y)) > 128;
            }
            EXPECT_GT(inked, side / 2) << ids[i].toStdString() << " at " << side;
        }
    }
    painter.end();
    test::SaveScreenshot(sheet, "tool-icons");
}

} // namespace
} // namespace hx::paint
