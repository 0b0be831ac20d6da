/*
 * Compares icons made by IconFromFile with plain QIcon objects on the same paths, pixel by pixel,
 * and checks when the maker of a deferred icon runs. The comparison takes both ways Qt hands out
 * an icon, paint and pixmap, over sizes, pixel ratios and modes. Other cases cover missing files,
 * a file that appears later and a photo stored on its side.
 */
#include "framework/ui/icons/Icons.h"

#include "tests/support/MediaFixtures.h"
#include "tests/support/Testing.h"

#include <QPainter>
#include <QTemporaryDir>

namespace {

/// What `icon` paints into a transparent square, at that device pixel ratio.
QImage Painted(const QIcon& icon, int sizePx, qreal ratio, QIcon::Mode mode)
{
    // The image holds physical pixels, 16 at a ratio of 2.0 giving 32 by 32, while the painter
    // works in logical ones. The ratio must be set before the painter opens, or the icon would
    // fill a quarter of the square.
    QImage image(QSize(sizePx, sizePx) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, QRect(0, 0, sizePx, sizePx), Qt::AlignCenter, mode);
    return image;
}

} // namespace

TEST(IconFromFile, PaintsAndMeasuresAsTheFileItselfWould)
{
    for (const char* path : {":/resources/icons/plus.svg", ":/resources/icons/search.svg"}) {
        const QIcon direct(QString::fromLatin1(path));
        const QIcon deferred = hx::ui::IconFromFile(QString::fromLatin1(path));
        ASSERT_FALSE(deferred.isNull()) << path;
        for (const int sizePx : {16, 32}) {
            // Asks for a box twice as high as wide, so that an icon that ignores proportions would
            // measure differently.
            EXPECT_EQ(deferred.actualSize(QSize(sizePx, sizePx * 2)), direct.actualSize(QSize(sizePx, sizePx * 2)));
            for (const qreal ratio : {1.0, 2.0}) {
                for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
                    EXPECT_EQ(Painted(deferred, sizePx, ratio, mode), Painted(direct, sizePx, ratio, mode))
                        << path << ' ' << sizePx << " px at " << ratio;
                    const QPixmap got = deferred.pixmap(QSize(sizePx, sizePx), ratio, mode);
                    const QPixmap want = direct.pixmap(QSize(sizePx, sizePx), ratio, mode);
                    EXPECT_EQ(got.devicePixelRatio(), want.devicePixelRatio());
                    EXPECT_EQ(got.toImage(), want.toImage()) << path << ' ' << sizePx << " px at " << ratio;
                }
            }
        }
    }
}

TEST(IconFromFile, IsNullForAMissingFileAndReadsAUsersFileAnew)
{
    EXPECT_TRUE(hx::ui::IconFromFile({}).isNull());
    EXPECT_TRUE(hx::ui::IconFromFile(QStringLiteral(":/resources/icons/no-such-icon.svg")).isNull());

    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("picture.png"));
    // Asks for the path while the file is still absent, which gives a remembered result the chance
    // to show up after the save.
    EXPECT_EQ(hx::ui::IconFromFile(path).isNull(), QIcon(path).isNull());
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(path));
    // An icon made before the file existed must not stand for the new one.
    const QIcon icon = hx::ui::IconFromFile(path);
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.pixmap(8, 8).toImage().pixelColor(4, 4), QColor(Qt::red));
}

// The thumbnail of a phone photo lay on its side, as the photo's pixels are stored.
TEST(IconFromFile, ShowsAPhonePhotoUpright)
{
    const QIcon icon = hx::ui::IconFromFile(test::MakePhonePhoto("phone.jpg"));
    // Upright, the photo is 48 wide and 64 high; the larger box of 480 by 640 must not enlarge it.
    EXPECT_EQ(icon.actualSize(QSize(480, 640)), QSize(48, 64));
    EXPECT_TRUE(test::ShowsUprightPhoto(icon.pixmap(QSize(48, 64)).toImage()));
}

TEST(DeferredIcon, MakesItsIconOnceAndOnlyWhenUsed)
{
    int made = 0;
    const QIcon icon = hx::ui::DeferredIcon([&made] {
        ++made;
        return QIcon(QStringLiteral(":/resources/icons/plus.svg"));
    });
    // The copy is taken before first use and is the one that makes the icon; the original has to
    // share that result, or made would reach 2.
    const QIcon copy = icon;
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(copy.pixmap(16, 16).isNull());
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(made, 1);
}
