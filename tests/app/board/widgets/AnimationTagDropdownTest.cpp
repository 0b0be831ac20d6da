/*
 * Checks how AnimationTagDropdown fills and reports its selection. SetTags replaces the entries
 * and selects by id without a signal, while a change of the current index emits tagSelected with
 * the id of the entry. One signal spy spans the whole first test, so the silent refills and the
 * two later picks are told apart by its count.
 */
#include "app/board/widgets/AnimationTagDropdown.h"
#include "tests/support/Testing.h"

#include <QAbstractItemView>

namespace {

// Makes a fresh id on each call, so tags are told apart by id even when their names match.
hx::paint::AnimationTag Tag(const QString& name, const QColor& color = {255, 0, 0})
{
    return {QUuid::createUuid(), name, color};
}

TEST(AnimationTagDropdown, RefillingSelectsQuietlyAndPickingEmitsTheId)
{
    AnimationTagDropdown dropdown;
    QSignalSpy selected(&dropdown, &AnimationTagDropdown::tagSelected);
    ASSERT_EQ(dropdown.count(), 1);
    EXPECT_EQ(dropdown.currentText(), "None");
    EXPECT_TRUE(dropdown.SelectedTagId().isNull());

    const hx::paint::AnimationTag walk = Tag("walk");
    const hx::paint::AnimationTag run = Tag("run");
    dropdown.SetTags({walk, run}, run.id);
    EXPECT_EQ(dropdown.count(), 3);
    EXPECT_EQ(dropdown.currentText(), "run");
    // An id that belongs to no tag falls back to "None" at index 0.
    dropdown.SetTags({walk, run}, QUuid::createUuid());
    EXPECT_EQ(dropdown.currentIndex(), 0);
    dropdown.SetTags({}, {});
    dropdown.SetTags({walk, run}, {});
    EXPECT_TRUE(selected.isEmpty());

    // "None" takes index 0, so index 1 is the first tag, `walk`; going back to 0 reports a null
    // id.
    dropdown.setCurrentIndex(1);
    dropdown.setCurrentIndex(0);
    ASSERT_EQ(selected.size(), 2);
    EXPECT_EQ(selected[0][0].value<QUuid>(), walk.id);
    EXPECT_TRUE(selected[1][0].value<QUuid>().isNull());
}

TEST(AnimationTagDropdown, ATagWithoutColourShowsTheDefaultBlue)
{
    const QImage square = AnimationTagDropdown::TagColorIcon(QColor()).pixmap(12, 12).toImage();
    EXPECT_EQ(square.pixelColor(6, 6), QColor(120, 200, 255));
    EXPECT_EQ(AnimationTagDropdown::TagColorIcon(Qt::green).pixmap(12, 12).toImage().pixelColor(6, 6),
              QColor(Qt::green));
}

} // namespace
