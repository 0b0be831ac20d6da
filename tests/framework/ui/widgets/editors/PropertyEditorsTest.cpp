#include "framework/ui/widgets/editors/BorderEditor.h"
#include "framework/ui/widgets/editors/RatingPopup.h"
#include "framework/ui/widgets/editors/RatingWidget.h"
#include "tests/support/Testing.h"
#include "tests/support/WidgetInput.h"

#include <QComboBox>
#include <QPen>
#include <QSlider>

using namespace hx::ui::widgets;

TEST(BorderEditor, ShowsAPenSilentlyAndReportsTheUsersChoice)
{
    BorderEditor editor;
    QSignalSpy widths(&editor, &BorderEditor::borderWidthChagned);
    QSignalSpy styles(&editor, &BorderEditor::borderStyleChanged);
    auto* widthBox = test::ByToolTip<QComboBox>(editor, "Border Width");
    auto* styleBox = test::ByToolTip<QComboBox>(editor, "Border Style");

    editor.SetPen(QPen(Qt::red, 2, Qt::DotLine));
    editor.SetPen(QPen(Qt::red, 3, Qt::DashDotLine));
    EXPECT_EQ(widthBox->currentIndex(), -1);

    QTest::keyClick(widthBox, Qt::Key_End);
    QTest::keyClick(styleBox, Qt::Key_Up);
    EXPECT_EQ(widths, QList<QVariantList>{{8}});
    EXPECT_EQ(styles, QList<QVariantList>{{QVariant::fromValue(Qt::DashLine)}});
    editor.resize(editor.sizeHint());
    editor.show();
    test::SaveScreenshot(&editor, "border-editor");
}

TEST(RatingPopup, ReportsOnlyWhatTheUserPicks)
{
    RatingPopup popup;
    QSignalSpy ratings(&popup, &RatingPopup::ratingChanged);
    popup.SetRating(1);
    popup.show();
    QTest::mouseClick(popup.findChild<QSlider*>(), Qt::LeftButton, {}, {84, 16});
    EXPECT_EQ(ratings, QList<QVariantList>{{3}});
    test::SaveScreenshot(&popup, "rating-popup");

    // The middle of each star, the 4th and 5th among them, gives that star.
    ratings.clear();
    for (int star = 1; star <= 5; ++star)
        QTest::mouseClick(popup.findChild<QSlider*>(), Qt::LeftButton, {}, {20 + (star - 1) * 32, 16});
    EXPECT_EQ(ratings, (QList<QVariantList>{{1}, {2}, {3}, {4}, {5}}));
}

// The popup shows the rating of one of the selected items; choosing that rating for all of them did nothing.
TEST(RatingPopup, ReportsAPickOfTheRatingItShows)
{
    RatingPopup popup;
    QSignalSpy ratings(&popup, &RatingPopup::ratingChanged);
    popup.SetRating(3);
    popup.show();
    auto* slider = popup.findChild<QSlider*>();
    QTest::mouseClick(slider, Qt::LeftButton, {}, {84, 16});
    EXPECT_EQ(ratings, QList<QVariantList>{{3}});

    ratings.clear();
    QTest::mouseClick(slider, Qt::LeftButton, {}, {116, 16});
    test::TurnWheel(slider, {116, 16}, 120);
    EXPECT_EQ(ratings.size(), 2);
    EXPECT_EQ(ratings.value(0), QVariantList{4});
}

TEST(RatingWidget, PressTakesTheNearestRatingAndLightsThatManyStars)
{
    RatingWidget stars(nullptr, 3);
    stars.show();
    auto* slider = stars.findChild<QSlider*>();
    ASSERT_EQ(slider->size(), QSize(104, 32));
    QSignalSpy ratings(&stars, &RatingWidget::ratingChanged);
    const auto litStars = [slider] {
        const QImage image = slider->grab().toImage();
        int lit = 0;
        for (int star = 0; star < 3; ++star)
            lit += qGray(image.pixel(20 + star * 32, 16)) > 128; // the middle of a star is filled only when lit
        return lit;
    };

    // The slider's even steps decided, so a click in the left part of a star gave one star less, and the left of
    // the first star cleared the rating. A press on a star gives that star; only the edge before the first clears.
    const struct {
        int x;
        int rating;
    } presses[] = {{9, 1}, {20, 1}, {31, 1}, {2, 0}, {41, 2}, {60, 2}, {73, 3}, {103, 3}};
    for (const auto& [x, rating] : presses) {
        QTest::mouseClick(slider, Qt::LeftButton, {}, {x, 16});
        EXPECT_EQ(stars.GetRating(), rating) << x;
        EXPECT_EQ(litStars(), rating) << x;
    }
    EXPECT_EQ(ratings, (QList<QVariantList>{{1}, {0}, {2}, {3}}));
}
