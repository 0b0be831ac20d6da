#include "framework/ui/widgets/editors/BorderEditor.h"
#include "framework/ui/widgets/editors/RatingPopup.h"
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
    QTest::mouseClick(popup.findChild<QSlider*>(), Qt::LeftButton, {}, {100, 16});
    EXPECT_EQ(ratings, QList<QVariantList>{{3}});
    test::SaveScreenshot(&popup, "rating-popup");
}
