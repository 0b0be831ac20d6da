#include "framework/ui/UiHelpers.h"

#include "tests/support/Testing.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

namespace hx::ui {

TEST(UiHelpers, TextColorFollowsLuminanceNotAlpha)
{
    EXPECT_EQ(GetTextColorFor(QColor(0x80, 0x80, 0x80, 0)), QColor(Qt::black));
    EXPECT_EQ(GetTextColorFor(QColor(0x73, 0x73, 0x73)), QColor(Qt::white));
}

TEST(UiHelpers, SaturateClampsItsAmountAndKeepsTheSpec)
{
    const QColor color = QColor::fromHslF(0.5f, 0.25f, 0.5f).toRgb();
    EXPECT_NEAR(saturate(color, 150).hslSaturationF(), 0.5, 0.01);
    EXPECT_EQ(saturate(color, -100).hslSaturation(), 0);
    EXPECT_EQ(saturate(color, 10).spec(), QColor::Rgb);
    EXPECT_EQ(saturate_fast(Qt::gray, 10).rgb(), QColor(Qt::gray).toHsl().rgb());
}

// A list seen from far off on a board flipped upside down drew its icons less than a pixel high through the flip, and
// Qt's raster engine read past the icon's rows: the program went down while painting the board.
TEST(UiHelpers, APictureUpsideDownAndUnderAPixelHighIsLeftOutAndOthersAreDrawn)
{
    QPixmap icon(16, 16);
    icon.fill(Qt::transparent);
    {
        QPainter painter(&icon);
        painter.setBrush(Qt::red);
        painter.drawEllipse(1, 1, 14, 14);
    }
    const QRectF target(12, 76.15625, 18, 18);
    QImage board(800, 600, QImage::Format_RGB32);
    board.fill(Qt::white);
    QPainter painter(&board);
    for (const qreal dy : {49.83, 449.83}) {
        painter.setTransform(QTransform(0.0451, 0, 0, -0.0451, 394.5, dy));
        DrawPicture(painter, target, icon, icon.rect());
        DrawPicture(painter, target, icon.toImage(), icon.rect());
    }
    // Upright, or upside down but large enough, it is drawn.
    painter.setTransform(QTransform(1, 0, 0, 1, 100, 100));
    DrawPicture(painter, target, icon, icon.rect());
    painter.setTransform(QTransform(1, 0, 0, -1, 300, 300));
    DrawPicture(painter, target, icon.toImage(), icon.rect());
    painter.end();
    EXPECT_EQ(board.pixelColor(QTransform(1, 0, 0, 1, 100, 100).map(target.center()).toPoint()), QColor(Qt::red));
    EXPECT_EQ(board.pixelColor(QTransform(1, 0, 0, -1, 300, 300).map(target.center()).toPoint()), QColor(Qt::red));
}

// A level of a picture drawn at its own size on screen, as at 100 % or the level of half the sides at 50 %, was scaled
// by a factor of all but 1: a column shown twice and another left out, or with smoothing every pixel blurred into its
// neighbours, at several times the cost of a copy. Its pixels are copied, to the whole pixels that the scaling covers,
// of the device, also where it has twice the pixels.
TEST(UiHelpers, APictureAsLargeOnScreenAsItIsInPixelsIsCopiedPixelForPixel)
{
    QImage pixels(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x)
            pixels.setPixelColor(x, y, QColor(x * 6, y * 8, (x + y) % 2 ? 40 : 220));
    }
    const QPixmap picture = QPixmap::fromImage(pixels);
    const QRectF target(0, 0, 400, 300);
    const struct {
        QRect source;
        QTransform world;
        QPoint copiedAt;
    } cases[] = {
        {picture.rect(), QTransform::fromTranslate(10.3, 5.6).scale(39.8 / 400, 30.2 / 300), {10, 6}},
        {picture.rect(), QTransform::fromTranslate(70, 40).scale(0.1, 0.1), {70, 40}},
        {QRect(5, 4, 20, 10), QTransform::fromTranslate(20.4, 50.5).scale(19.8 / 400, 10.2 / 300), {20, 51}},
    };
    for (const qreal ratio : {1.0, 2.0}) {
        for (const bool smooth : {false, true}) {
            for (const auto& [source, toDevice, copiedAt] : cases) {
                QImage board(160, 120, QImage::Format_RGB32);
                board.fill(Qt::white);
                QImage expected = board;
                QPainter(&expected).drawImage(copiedAt, pixels, source);
                board.setDevicePixelRatio(ratio);
                const QTransform world = toDevice * QTransform::fromScale(1 / ratio, 1 / ratio);
                QPainter painter(&board);
                painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
                painter.setWorldTransform(world);
                ASSERT_TRUE(DrawPicturePixelForPixel(painter, target, picture, source));
                EXPECT_EQ(painter.worldTransform(), world);
                EXPECT_EQ(painter.testRenderHint(QPainter::SmoothPixmapTransform), smooth);
                painter.end();
                board.setDevicePixelRatio(1);
                EXPECT_EQ(board, expected)
                    << "ratio " << ratio << ", smooth " << smooth << ", at " << copiedAt.x() << ", " << copiedAt.y();
            }
        }
    }

    // Otherwise it is left to DrawPicture.
    const struct {
        const char* what;
        QTransform world;
        QRectF source;
    } declined[] = {
        {"a pixel smaller", QTransform::fromTranslate(10, 10).scale(0.0975, 0.1), picture.rect()},
        {"turned", QTransform::fromTranslate(40, 10).rotate(90).scale(0.1, 0.1), picture.rect()},
        {"flipped", QTransform::fromTranslate(80, 10).scale(-0.1, 0.1), picture.rect()},
        {"parts of pixels", QTransform::fromTranslate(10, 10).scale(0.1, 0.1), QRectF(0.5, 0, 40, 30)},
    };
    for (const auto& [what, world, source] : declined) {
        QImage board(160, 120, QImage::Format_RGB32);
        board.fill(Qt::white);
        const QImage blank = board;
        QPainter painter(&board);
        painter.setWorldTransform(world);
        EXPECT_FALSE(DrawPicturePixelForPixel(painter, target, picture, source)) << what;
        painter.end();
        EXPECT_EQ(board, blank) << what;
    }
    QPicture recorded;
    QPainter recording(&recorded);
    recording.setWorldTransform(QTransform::fromScale(0.1, 0.1));
    EXPECT_FALSE(DrawPicturePixelForPixel(recording, target, picture, picture.rect())) << "not a raster device";
}

TEST(UiHelpers, FillsTheFieldStyleSheet)
{
    EXPECT_EQ(GetFocusBorderStyleSheet("QLineEdit", 2),
              "QLineEdit { border-style: solid; border-radius: 4px; background-color: #111111; border-width: 2px; "
              "border-color: rgb(71, 71, 71); } QLineEdit:focus { border-style: solid; border-radius: 4px; "
              "border-width: 2px; border-color: rgb(124, 181, 238); }");
}

TEST(UiHelpers, ClearLayoutRetiresNestedWidgets)
{
    QWidget root;
    auto* outer = new QVBoxLayout(&root);
    auto* nested = new QVBoxLayout;
    const QPointer<QWidget> direct = new QWidget, inNested = new QWidget;
    outer->addWidget(direct);
    outer->addLayout(nested);
    outer->addStretch();
    nested->addWidget(inNested);
    root.show();

    ClearLayout(outer);
    EXPECT_EQ(outer->count(), 0);
    ASSERT_TRUE(direct && inNested) << "a widget may be clearing the layout from one of its own signals";
    EXPECT_TRUE(direct->isHidden() && inNested->isHidden());

    test::FlushEvents();
    EXPECT_FALSE(direct || inNested);
}

TEST(UiHelpers, PopupsOpenAboveElseBelowAndStayOnScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize size(200, 100);
    EXPECT_EQ(FindSafePopupPosition(screen.center(), size, 10).bottom(), screen.center().y() - 10);
    EXPECT_EQ(FindSafePopupPosition(screen.topLeft() + QPoint(300, 20), size, 10).top(), screen.top() + 30);

    for (const QSize popup : {size, QSize(200, screen.height() * 3 / 4)}) {
        for (const QPoint anchor : {screen.topLeft(), screen.topRight(), screen.bottomRight(), screen.center()})
            EXPECT_TRUE(screen.contains(FindSafePopupPosition(anchor, popup, 10))) << anchor.x() << ',' << anchor.y();
    }
}

TEST(UiHelpers, WindowsSitCentredOverTheirAnchorAndInsideTheScreen)
{
    const QRect screen(0, 0, 1920, 1080);
    const struct {
        QRect anchor;
        QSize size;
        QRect expected;
    } cases[] = {
        {{110, 90, 1700, 900}, {1200, 800}, {360, 140, 1200, 800}},
        // An anchor near an edge does not push the window off the screen.
        {{1500, 700, 400, 300}, {1200, 800}, {720, 280, 1200, 800}},
        {{-300, -200, 400, 300}, {600, 400}, {0, 0, 600, 400}},
        // A window larger than the screen shrinks to it.
        {{0, 0, 1920, 1080}, {2400, 1600}, {0, 0, 1920, 1080}},
    };
    for (const auto& [anchor, size, expected] : cases)
        EXPECT_EQ(CenteredWindowRect(anchor, size, screen), expected) << anchor.x() << ',' << anchor.y();
    // On a second screen to the right.
    EXPECT_EQ(CenteredWindowRect({2000, 100, 800, 600}, {400, 300}, {1920, 0, 1280, 1024}), QRect(2200, 250, 400, 300));
}

TEST(UiHelpers, PlacesAWindowOverItsAnchorsWindow)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget anchorWindow;
    auto* inner = new QWidget(&anchorWindow);
    anchorWindow.setGeometry(QRect(available.topLeft() + QPoint(40, 30), QSize(500, 400)));
    QWidget window;
    window.resize(200, 100);

    PlaceWindowOver(&window, inner);
    EXPECT_EQ(window.frameGeometry().center(), anchorWindow.frameGeometry().center());

    window.resize(available.width() * 2, 100);
    PlaceWindowOver(&window, inner);
    EXPECT_TRUE(available.contains(window.frameGeometry()));
    PlaceWindowOver(&window, nullptr);
    PlaceWindowOver(nullptr, inner);
}

TEST(UiHelpers, MakesDisplayNames)
{
    EXPECT_EQ(UpperCamelCaseToDisplayName("toHTML"), "To H T M L");
    EXPECT_EQ(UpperCamelCaseToDisplayName(""), "");
    EXPECT_EQ(UpperCaseToDisplayName("MAX_ROLE", "_"), "Max role");
    EXPECT_EQ(RoleToString(INFO), "Info");
    EXPECT_EQ(RoleToString(MAX_ROLE), "Unknown");
}

/// A document as a tool tip's label lays it out, noting the pictures that it asks for.
class RecordingDocument : public QTextDocument
{
public:
    QStringList asked;

protected:
    QVariant loadResource(int type, const QUrl& name) override
    {
        asked << name.toString();
        return QTextDocument::loadResource(type, QUrl());
    }
};

// A layer, a plug-in action or a model named in markup once had its tool tip load the files that the markup named.
TEST(UiHelpers, APlainToolTipShowsItsTextWordForWord)
{
    for (const QString text : {"<img src='/dev/zero'>", "<b>Bold</b> layer", "/boards/<i>x</i>/a.tessary",
                               "Line one\n<i>two</i>", "a < b > c", "Plain", ""}) {
        SCOPED_TRACE(text.toStdString());
        const QString tip = PlainToolTip(text);
        RecordingDocument shown;
        Qt::mightBeRichText(tip) ? shown.setHtml(tip) : shown.setPlainText(tip);
        shown.size();
        EXPECT_EQ(shown.toPlainText(), text);
        EXPECT_EQ(shown.asked, QStringList());
    }
}

} // namespace hx::ui
