/*
 * Sends a small picture through its Base64 text and back, pixel for pixel, and pins what text that
 * holds no picture, empty text and a null pixmap give.
 */
#include "app/shell/services/ImageEncoding.h"

#include "tests/support/Testing.h"

#include <QImage>
#include <QPixmap>

TEST(ImageEncoding, KeepsAThumbnailExactlyAsBase64Text)
{
    QImage image(5, 3, QImage::Format_ARGB32);
    image.fill(QColor(10, 200, 30));
    // One odd pixel in a corner would expose a flipped result.
    image.setPixelColor(4, 2, QColor(250, 0, 90));
    const QString text = PixmapToBase64(QPixmap::fromImage(image));
    ASSERT_TRUE(text.startsWith("iVBORw0KGgo")) << "PNG";

    EXPECT_EQ(Base64ToPixmap(text).toImage().convertToFormat(QImage::Format_ARGB32), image);
    EXPECT_TRUE(Base64ToPixmap(QString::fromLatin1(QByteArray("not a picture").toBase64())).isNull());
    EXPECT_TRUE(Base64ToPixmap({}).isNull());
    EXPECT_EQ(PixmapToBase64({}), "");
}
