/*
 * Checks the tiles that the board patterns draw, by reading single pixels. A tile is cached, so a
 * new colour shows only after ResetCache.
 */
#include "app/shell/patterns/CheckerPattern.h"
#include "app/shell/patterns/DotPattern.h"

#include "tests/support/Testing.h"

TEST(PatternTiles, CheckerTakesNewColours)
{
    CheckerPattern pattern(nullptr, 8, Qt::black, Qt::white);
    const QImage tile = pattern.Draw().toImage();
    ASSERT_EQ(tile.size(), QSize(16, 16));
    // A tile is two cells wide and high. With cells of 8, (7, 7) lies in the top left cell, which
    // has the second colour, and (8, 7) in the top right one, which has the first.
    EXPECT_EQ(tile.pixelColor(7, 7), Qt::white);
    EXPECT_EQ(tile.pixelColor(8, 7), Qt::black);

    // Another board's pattern of the same cell size keeps its own colours.
    CheckerPattern other(nullptr, 8, Qt::darkGray, Qt::gray);
    EXPECT_EQ(other.Draw().toImage().pixelColor(8, 7), Qt::darkGray);
    EXPECT_EQ(pattern.Draw().toImage().pixelColor(8, 7), Qt::black);

    pattern.SetColors(Qt::red, Qt::blue);
    pattern.ResetCache();
    EXPECT_EQ(pattern.Draw().toImage().pixelColor(8, 7), Qt::red);
    EXPECT_EQ(pattern.Draw().toImage().pixelColor(8, 8), Qt::blue);
}

TEST(PatternTiles, DotLiesInTheCornerAndIsCachedUntilAReset)
{
    DotPattern pattern(nullptr, {20, 20}, Qt::black, Qt::white, 2);
    EXPECT_EQ(pattern.Draw().toImage().pixelColor(1, 1), Qt::black);

    pattern.SetDotColor(Qt::red);
    // The dot still has its old white, from the cached tile. It covers (0, 0) but not (1, 1),
    // which showed the black background above.
    EXPECT_EQ(pattern.Draw().toImage().pixelColor(0, 0), Qt::white);
    pattern.ResetCache();
    EXPECT_EQ(pattern.Draw().toImage().pixelColor(0, 0), Qt::red);
}
