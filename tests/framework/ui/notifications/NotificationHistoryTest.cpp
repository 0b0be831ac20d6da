/*
 * Checks the notification history from its list up to the bell and popup that show it. Entries go
 * into a NotificationTray, and the tests read them back from the tray itself or from a bell or
 * popup bound to it, which they paint and click as a user would. Each tray is local to its test,
 * so no entries carry over. After a press on the bell, the popup is found as the application's
 * active popup. The group registry is tested apart from these, by counting its signals.
 */
#include "framework/ui/notifications/NotificationBellButton.h"
#include "framework/ui/notifications/NotificationGroupRegistry.h"
#include "framework/ui/notifications/NotificationTray.h"
#include "framework/ui/notifications/NotificationTrayPopup.h"
#include "tests/support/Testing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScreen>

namespace {

using namespace hx::ui;
using namespace hx::ui::widgets;

QStringList TitlesIn(const NotificationTray& tray)
{
    QStringList titles;
    for (const NotificationData& data : tray.GetAll())
        titles << data.title;
    return titles;
}

TEST(NotificationHistory, MergesByKeyInPlaceAndMakesTheEntryUnread)
{
    NotificationTray tray;
    tray.Add({.id = "a", .mergeKey = "key", .title = "first"});
    tray.Add({.id = "b", .title = "second"});
    // The id alone does not merge: both "b" entries stay. With "a" read and the toast-only entry
    // left out, the unread ones are these two.
    tray.Add({.id = "b", .title = "third"});
    tray.Add({.id = "c", .title = "toast only", .addToTray = false});
    tray.MarkRead("a");
    EXPECT_EQ(tray.UnreadCount(), 2);

    // The new arrival joins "a" through the key: that entry keeps its last place and its title
    // "first", its count goes to 2, and it turns unread again, 2 + 1 = 3.
    tray.Add({.id = "d", .mergeKey = "key", .title = "again"});
    EXPECT_EQ(TitlesIn(tray), (QStringList{"third", "second", "first"}));
    EXPECT_EQ(tray.GetAll().last().count, 2);
    EXPECT_EQ(tray.UnreadCount(), 3);
}

TEST(NotificationHistory, TheBellOpensAListWhoseMarkRemovesTheClickedRow)
{
    NotificationTray tray;
    NotificationBellButton bell(nullptr, &tray);
    bell.show();
    for (const char* title : {"oldest", "middle", "newest"})
        tray.Add({.id = "same", .title = title, .message = "Saved to the board folder."});
    tray.Add({.mergeKey = "key", .title = "Export finished", .icon = QIcon(":/resources/icons/info.svg")});
    tray.Add({.mergeKey = "key", .title = "Export finished", .icon = QIcon(":/resources/icons/info.svg")});

    QTest::mousePress(&bell, Qt::LeftButton);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_TRUE(popup);
    test::SaveScreenshot(popup, "notification-popup");
    // The last label is the remove mark of the bottom row. Three rows have the same id, so removal
    // by id would take "newest" and "middle" along with "oldest".
    QTest::mouseClick(popup->findChildren<QLabel*>().last(), Qt::LeftButton);
    EXPECT_EQ(TitlesIn(tray), (QStringList{"Export finished", "newest", "middle"}));

    popup->close();
    EXPECT_FALSE(bell.isDown());
}

// The toast of conflicting shortcuts offered their settings; once it was gone, its entry in the history did not.
TEST(NotificationHistory, AnEntryKeepsTheButtonsOfItsToast)
{
    NotificationTray tray;
    NotificationBellButton bell(nullptr, &tray);
    bell.show();
    int opened = 0;
    tray.Add({.id = "conflicts",
              .title = "Keyboard shortcut conflicts",
              .actions = {{"Open shortcut settings", [&opened] { ++opened; }}, {"Inert"}}});

    QTest::mousePress(&bell, Qt::LeftButton);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_TRUE(popup);
    test::SaveScreenshot(popup, "notification-popup-actions");
    QStringList shown;
    QAbstractButton* open = nullptr;
    for (QAbstractButton* button : popup->findChildren<QAbstractButton*>()) {
        shown << button->text();
        if (button->text() == "Open shortcut settings")
            open = button;
    }
    EXPECT_EQ(shown, QStringList{"Open shortcut settings"}) << "a button without a callback would do nothing";
    ASSERT_TRUE(open);
    QTest::mouseClick(open, Qt::LeftButton);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(popup->isVisible());
}

TEST(NotificationHistory, TheBellWarnsWhileShortcutsConflict)
{
    NotificationTray tray;
    const NotificationBellButton bell(nullptr, &tray);
    const auto icon = [&] { return bell.icon().pixmap(22).toImage(); };
    const QImage calm = icon();
    tray.Add({.id = kShortcutConflictNotificationId});
    EXPECT_NE(icon(), calm);
    tray.Remove(kShortcutConflictNotificationId);
    EXPECT_EQ(icon(), calm);
}

// Three digits were wider than the bell: "300" covered it and was cut at the left.
TEST(NotificationHistory, TheBellsCountStaysWithinTheBell)
{
    NotificationTray tray;
    NotificationBellButton bell(nullptr, &tray);
    bell.show();
    const auto shown = [&](int count) {
        tray.ClearAll();
        for (int i = 0; i < count; ++i)
            tray.Add({.title = "Saved"});
        return bell.grab().toImage();
    };
    // The leftmost column of pixels changes as soon as a count reaches the bell's left edge.
    const auto leftEdge = [](const QImage& image) { return image.copy(0, 0, 1, image.height()); };
    const QImage none = shown(0);
    const QImage hundred = shown(100);
    test::SaveScreenshot(hundred, "notification-bell-many");
    EXPECT_EQ(leftEdge(hundred), leftEdge(none));
    // Counts above 99 share one picture: 345 looks like 100, while 99 still shows its own.
    EXPECT_EQ(shown(345), hundred);
    EXPECT_NE(shown(99), hundred);
}

TEST(NotificationHistory, ThePopupFitsItsRowsAndStaysOnTheScreen)
{
    NotificationTray tray;
    NotificationTrayPopup popup;
    popup.SetTray(&tray);
    const QRect screen = QApplication::primaryScreen()->availableGeometry();

    // Rows are 64 high with 4 between them and 16 in all around the list: two give 148 and one
    // gives 80. Twelve would need 12 * 64 + 11 * 4 + 16 = 828 and stop at 400. Going back to one
    // row shows that the popup shrinks again.
    const std::pair<int, int> heightsByRows[] = {{2, 2 * 64 + 4 + 16}, {12, 400}, {1, 64 + 16}};
    for (const auto& [rows, height] : heightsByRows) {
        tray.ClearAll();
        for (int i = 0; i < rows; ++i)
            tray.Add({.title = "Title"});
        // Neither point leaves room as it stands: from the bottom right the popup would run off
        // the screen, and the other point lies 100 pixels left of it.
        for (const QPoint corner : {screen.bottomRight(), screen.topLeft() - QPoint(100, 0)}) {
            popup.ShowAt(corner);
            EXPECT_EQ(popup.height(), height) << rows;
            EXPECT_TRUE(screen.contains(popup.geometry()));
            popup.hide();
        }
    }
}

/// The remove marks that the popup holds, also those of rows that wait to be deleted.
qsizetype RemoveMarksIn(const QWidget* popup)
{
    const QList<QLabel*> labels = popup->findChildren<QLabel*>();
    return std::ranges::count_if(labels,
                                 [](const QLabel* label) { return label->property("notification_id").isValid(); });
}

// Every change built all the rows again, also while the popup was closed: three hundred notifications of a burst
// held the program up for a minute once the bell had been opened.
TEST(NotificationHistory, ABurstBuildsTheListOnceAndOnlyWhileItShows)
{
    NotificationTray tray;
    NotificationBellButton bell(nullptr, &tray);
    bell.show();
    // Opens and closes the popup once with an empty tray, so that it exists, hidden and without
    // rows, when the burst comes.
    QTest::mousePress(&bell, Qt::LeftButton);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_TRUE(popup);
    popup->close();

    constexpr int kBurst = 60;
    const auto burst = [&](const QString& title) {
        for (int i = 0; i < kBurst; ++i)
            tray.Add({.id = QString::number(i), .title = title});
    };
    burst("closed");
    EXPECT_EQ(RemoveMarksIn(popup), 0);

    QTest::mousePress(&bell, Qt::LeftButton);
    ASSERT_EQ(QApplication::activePopupWidget(), popup);
    EXPECT_EQ(RemoveMarksIn(popup), kBurst);

    burst("open");
    // Still the old 60 marks: the rows are rebuilt from the event loop, not within Add.
    // QTRY_COMPARE runs that loop until the list holds both bursts, whose equal ids do not merge,
    // 2 * 60 = 120.
    EXPECT_EQ(RemoveMarksIn(popup), kBurst);
    QTRY_COMPARE(RemoveMarksIn(popup), 2 * kBurst);
    const QList<QLabel*> labels = popup->findChildren<QLabel*>();
    EXPECT_TRUE(std::ranges::any_of(labels, [](const QLabel* label) { return label->text() == "open"; }));
    popup->close();
}

TEST(NotificationGroups, AnnounceOnlyRealChanges)
{
    NotificationGroupRegistry registry;
    const QSignalSpy registered(&registry, &NotificationGroupRegistry::groupRegistered);
    const QSignalSpy unregistered(&registry, &NotificationGroupRegistry::groupUnregistered);
    for (const char* id : {"", "a", "a", "b"})
        registry.RegisterGroup({.id = id});
    registry.UnregisterGroup("unknown");
    registry.Clear();

    // Four calls announce three registrations: the empty id is turned away, and the second "a" is
    // announced again but held once. Clear then removes two groups, and the unknown id adds no
    // signal.
    EXPECT_EQ(registered.size(), 3);
    EXPECT_EQ(unregistered.size(), 2);
    EXPECT_FALSE(registry.IsValidGroup("a"));
}

} // namespace
