/*
 * Captures items from scripts and checks the size, format and colours of the picture that comes
 * back. Each capture is an object with mime, width, height and base64 data; Decoded turns that
 * data into an image, so that tests can compare the real pixels with the reported size.
 */
#include "tests/app/scripting/api/ScriptApiFixture.h"

#include "tests/support/MediaFixtures.h"

#include <QBuffer>
#include <QImage>
#include <QJsonObject>

namespace test {
namespace {

using ItemCaptures = ScriptApiFixture;

// Data that cannot be decoded gives a null image, whose size fails the comparisons in the tests.
QImage Decoded(const QJsonObject& capture)
{
    return QImage::fromData(QByteArray::fromBase64(capture["base64"].toString().toLatin1()));
}

TEST_F(ItemCaptures, FitTheLimitInTheItemsOwnColours)
{
    ActiveCanvas().AddItemFromlocalFile(MakeImage("wide.png", {3000, 1000}, QColor(0, 160, 0)), {});
    const QJsonObject capture = Eval(R"(
        local item = tessary.items.all()[1]
        item:awaitReady():await()
        return item:capture()
    )")
                                    .toObject();
    EXPECT_EQ(capture["mime"].toString(), "image/jpeg");
    // The longer side is brought to 1024 and the other follows: 1000 * 1024 / 3000 = 341.3, kept
    // as 341.
    EXPECT_EQ(capture["width"].toInt(), 1024);
    EXPECT_EQ(capture["height"].toInt(), 341);

    const QImage image = Decoded(capture);
    ASSERT_EQ(image.size(), QSize(1024, 341));
    const QColor middle = image.pixelColor(512, 170);
    // JPEG is lossy, so the channels are compared with some room around (0, 160, 0).
    EXPECT_LT(middle.red(), 30);
    EXPECT_GT(middle.green(), 130);
    EXPECT_LT(middle.blue(), 30);
}

TEST_F(ItemCaptures, TakeItemsTooLargeForAPictureOfTheirSceneSize)
{
    // Captures used to be rendered at one pixel per scene unit and shrunk afterwards: this one would have needed 80 GB.
    AddBox({0, 0}, {200'000, 100'000});
    const QJsonObject capture = Eval("return tessary.items.all()[1]:capture({format = 'png'})").toObject();
    EXPECT_EQ(QSize(capture["width"].toInt(), capture["height"].toInt()), QSize(1024, 512));
}

TEST_F(ItemCaptures, FollowTheirOptions)
{
    AddBox({0, 0}, {200, 100});
    // nil and true leave the defaults in place. A maxSize of 10 is raised to 32, giving 32 by 16,
    // while 100000 does not enlarge the 200 by 100 box; 'webp' falls back to PNG.
    const struct {
        const char* options;
        const char* mime;
        QSize size;
    } cases[] = {
        {"nil", "image/jpeg", {200, 100}},
        {"true", "image/jpeg", {200, 100}},
        {"{maxSize = 10}", "image/jpeg", {32, 16}},
        {"{maxSize = '100'}", "image/jpeg", {100, 50}},
        {"{maxSize = 100000}", "image/jpeg", {200, 100}},
        {"{format = 'PNG'}", "image/png", {200, 100}},
        {"{format = 'JPG'}", "image/jpeg", {200, 100}},
        {"{format = 'webp', maxSize = 50}", "image/png", {50, 25}},
    };
    for (const auto& [options, mime, size] : cases) {
        const QJsonObject capture =
            Eval(QString("return tessary.image.capture(tessary.items.all()[1], %1)").arg(options)).toObject();
        EXPECT_EQ(capture["mime"].toString(), mime) << options;
        EXPECT_EQ(QSize(capture["width"].toInt(), capture["height"].toInt()), size) << options;
        EXPECT_EQ(Decoded(capture).size(), size) << options;
    }
    EXPECT_TRUE(
        ErrorOf("tessary.image.capture(tessary.boards.active())").endsWith("(tessary.Item expected, got userdata)"));
}

} // namespace
} // namespace test
