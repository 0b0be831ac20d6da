/*
 * Checks the icons that RenderBoardIcon makes for board tabs by reading single pixels of the
 * result. Without a thumbnail the icon gets a fill colour and initials from the title; with one it
 * shows the middle of the picture. The pixel positions all derive from kBoardIconSidePx, and the
 * last test repeats the main checks at a device pixel ratio of 2.
 */
#include "app/board/tabs/BoardIcon.h"
#include "tests/support/Testing.h"

#include <QImage>
#include <QPainter>

namespace {

/// The pixels of the fill, and whether anything else is drawn on it.
struct IconReading {
    QColor fill;
    bool hasLightMarks = false;
};

// Samples the fill at x = 3 on the middle row, left of the scanned area, so that the initials
// cannot be mistaken for it. A fill of value 190 has a lightness below 190, so only something
// drawn on it can pass 230.
IconReading Read(const QPixmap& icon)
{
    const QImage image = icon.toImage();
    IconReading reading{image.pixelColor(3, kBoardIconSidePx / 2), false};
    for (int y = 4; y < kBoardIconSidePx - 4; ++y) {
        for (int x = 4; x < kBoardIconSidePx - 4; ++x)
            reading.hasLightMarks |= image.pixelColor(x, y).lightness() > 230;
    }
    return reading;
}

TEST(BoardIcon, ABoardWithoutThumbnailHasItsInitialsOnAColourOfItsOwn)
{
    const QPixmap icon = RenderBoardIcon({}, "mood board");
    ASSERT_EQ(icon.size(), QSize(kBoardIconSidePx, kBoardIconSidePx));
    const IconReading mood = Read(icon);
    EXPECT_NEAR(mood.fill.hsvSaturation(), 140, 2);
    EXPECT_NEAR(mood.fill.value(), 190, 2);
    EXPECT_TRUE(mood.hasLightMarks);
    EXPECT_EQ(icon.toImage(), RenderBoardIcon({}, "mood board").toImage());
    // The corners are cut round.
    EXPECT_EQ(icon.toImage().pixelColor(0, 0).alpha(), 0);

    // A title of digits alone gives no initials, but its fill still differs from that of the other
    // title.
    const IconReading digits = Read(RenderBoardIcon({}, "2024 01"));
    EXPECT_FALSE(digits.hasLightMarks);
    EXPECT_NE(digits.fill, mood.fill);
}

TEST(BoardIcon, AThumbnailIsCroppedToItsMiddle)
{
    // Red, green and blue thirds of 50, 100 and 50 px: only green lies in the middle square.
    QPixmap thumbnail(200, 100);
    QPainter painter(&thumbnail);
    painter.fillRect(0, 0, 50, 100, Qt::red);
    painter.fillRect(50, 0, 100, 100, Qt::green);
    painter.fillRect(150, 0, 50, 100, Qt::blue);
    painter.end();

    const QImage icon = RenderBoardIcon(thumbnail, "ignored").toImage();
    // The middle square spans x = 50 to 150 of the thumbnail, exactly the green part. Looking near
    // both edges as well as in the centre shows a crop that is shifted or squeezed.
    for (const int x : {3, kBoardIconSidePx / 2, kBoardIconSidePx - 4}) {
        const QColor pixel = icon.pixelColor(x, kBoardIconSidePx / 2);
        EXPECT_GT(pixel.green(), 200) << x;
        EXPECT_LT(pixel.red(), 60) << x;
        EXPECT_LT(pixel.blue(), 60) << x;
    }
}

TEST(BoardIcon, AScaledScreenGetsTheSameIconWithMorePixels)
{
    QPixmap thumbnail(200, 100);
    thumbnail.fill(Qt::green);
    for (const QPixmap& icon : {RenderBoardIcon({}, "mood board", 2), RenderBoardIcon(thumbnail, "ignored", 2)}) {
        EXPECT_EQ(icon.size(), QSize(2 * kBoardIconSidePx, 2 * kBoardIconSidePx));
        // The pixmap carries its ratio: twice the pixels divided by 2 leaves the layout size
        // unchanged.
        EXPECT_EQ(icon.deviceIndependentSize(), QSizeF(kBoardIconSidePx, kBoardIconSidePx));
        const QImage image = icon.toImage();
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << "the rounded corners are cut at the new size";
        EXPECT_EQ(image.pixelColor(2 * kBoardIconSidePx - 1, kBoardIconSidePx).alpha(), 255)
            << "the fill reaches the right edge";
    }
}

} // namespace
