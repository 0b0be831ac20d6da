/*
 * Shows toasts through a ToastManager over a real window and checks where they stand, how long
 * they live and what they leave in the notification history. The fixture shows a notification and
 * looks its toast up by id. A toast that is being dismissed counts as gone although its widget
 * still exists, so tests that need the deletion itself watch a QPointer. Fading, timeouts and
 * window stacking happen in the event loop and are waited for.
 */
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "framework/ui/notifications/NotificationTray.h"
#include "framework/ui/notifications/ToastManager.h"
#include "framework/ui/notifications/ToastWidget.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Files.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/Testing.h"

#include <QApplication>
#include <QFile>
#include <QGraphicsOpacityEffect>
#include <QHoverEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>

namespace {

using namespace hx::ui;
using namespace hx::ui::widgets;

// Gives each test its own window and manager. The history is a shared instance that outlives a
// test, so the constructor empties it; otherwise the counts would include entries of earlier
// tests. The window is declared first and so destroyed after the manager.
class Toasts : public testing::Test
{
protected:
    Toasts()
    {
        window.setGeometry(60, 40, 700, 500);
        window.show();
        history.ClearAll();
    }

    /// Null once the toast is on its way out.
    static ToastWidget* Find(const QString& id)
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* toast = qobject_cast<ToastWidget*>(widget);
            if (toast && toast->GetId() == id && !toast->IsDismissing())
                return toast;
        }
        return nullptr;
    }

    // Overrides whatever duration the caller set, so a test of timeouts has to call the manager
    // directly. The result is null when no toast came up.
    ToastWidget* Show(NotificationData data, QWidget* parent = nullptr)
    {
        data.durationMs = 0;
        manager.Show(parent ? parent : &window, data);
        return Find(data.id);
    }

    QWidget window;
    ToastManager manager;
    NotificationTray& history = *NotificationTray::Instance();
};

TEST_F(Toasts, SixLeaveFiveStackedInTheCornerOfTheMovingWindow)
{
    auto* page = new QWidget(&window);
    page->setGeometry(window.rect());
    page->show();
    for (int i = 1; i <= 6; ++i)
        Show({.id = QString::number(i), .title = "Title"}, page);
    window.move(200, 90);
    test::FlushEvents();

    EXPECT_FALSE(Find("1"));
    EXPECT_EQ(history.TotalCount(), 6);
    // QRect's bottomRight is the last pixel inside: a window of 700 by 500 at (200, 90) gives
    // (899, 589), and the margin of 16 makes (883, 573). Toast 2, the oldest left, sits there, and
    // each later one stands above the one before it with a gap of 8.
    QPoint corner = window.geometry().bottomRight() - QPoint(16, 16);
    for (int i = 2; i <= 6; ++i) {
        const ToastWidget* toast = Find(QString::number(i));
        ASSERT_TRUE(toast);
        EXPECT_EQ(toast->geometry().bottomRight(), corner) << i;
        corner.ry() -= toast->height() + 8;
    }
}

TEST_F(Toasts, TheSameIdUpdatesInPlaceAndMakesRoom)
{
    const ToastWidget* first = Show({.id = "job", .title = "Export", .message = "Started"});
    const ToastWidget* second = Show({.id = "other", .title = "Other"});
    const int shortHeight = first->height();

    EXPECT_EQ(Show({.id = "job", .title = "Export", .message = QString("Many words. ").repeated(60)}), first);
    EXPECT_GT(first->height(), shortHeight);
    EXPECT_EQ(first->height(), 130);
    // The second toast stands above the first, so the growth of the first must push it up.
    // bottom() is the last row inside the toast, hence the 1 besides the gap of 8.
    EXPECT_EQ(second->geometry().bottom() + 1 + 8, first->y());
    EXPECT_EQ(history.TotalCount(), 2);
}

TEST_F(Toasts, NewsIsNotLostToAToastThatIsFadingOut)
{
    Show({.id = "job", .title = "Started"})->OnTimeout();
    EXPECT_TRUE(Show({.id = "job", .title = "Failed"}));
}

TEST_F(Toasts, GoWithTheirParent)
{
    const QPointer overHidden = Show({.id = "a"});
    auto* page = new QWidget(&window);
    page->show();
    const QPointer overDeleted = Show({.id = "b"}, page);
    ASSERT_TRUE(overHidden && overDeleted);

    delete page;
    window.hide();
    EXPECT_FALSE(Show({.id = "c"}));
    EXPECT_FALSE(history.Contains("c"));
    EXPECT_TRUE(test::WaitUntil([&] { return !overHidden && !overDeleted; }));
}

TEST_F(Toasts, TimeOutExceptUnderThePointer)
{
    manager.Show(&window, {.id = "hovered", .durationMs = 1});
    const QPointer hovered = Find("hovered");
    const auto hover = [&](QEvent::Type type) {
        QHoverEvent event(type, QPointF(), QPointF(), QPointF());
        QApplication::sendEvent(hovered, &event);
    };
    // Sent before the event loop runs again, so the timer of 1 ms cannot fire first. The toast of
    // 20 ms then serves as a clock: once it is gone, the hovered one has outlived its own time.
    hover(QEvent::HoverEnter);
    manager.Show(&window, {.id = "later", .durationMs = 20});

    ASSERT_TRUE(test::WaitUntil([] { return !Find("later"); }));
    ASSERT_TRUE(Find("hovered"));
    hover(QEvent::HoverLeave);
    EXPECT_TRUE(test::WaitUntil([&] { return !hovered; }));
}

TEST_F(Toasts, ButtonsRunTheirCallbackAndDismiss)
{
    QStringList ran;
    const NotificationData data{
        .id = "a",
        .title = "Export finished",
        .message = "The picture is in your folder.",
        .icon = QIcon(":/resources/icons/info.svg"),
        .closeButtonText = "Close",
        .onCloseClicked = [&] { ran << "close"; },
        .actions = {{.label = "Idle", .role = SECONDARY}, {.label = "Open", .callback = [&] { ran << "open"; }}},
    };
    const struct {
        const char* button;
        QStringList ran;
    } cases[] = {{"Idle", {}}, {"Open", {"open"}}, {"Close", {"close"}}};
    // A button without a callback neither runs anything nor dismisses, so the toast of "Idle" is
    // still up when "Open" comes round, and Show updates it. An empty expectation thus also means
    // that the toast stays.
    for (const auto& [text, expected] : cases) {
        ran.clear();
        ToastWidget* toast = Show(data);
        if (text == cases[0].button) {
            const auto* fade = qobject_cast<QGraphicsOpacityEffect*>(toast->graphicsEffect());
            ASSERT_TRUE(test::WaitUntil([fade] { return fade->opacity() == 1.0; }));
            test::SaveScreenshot(toast, "toast");
        }
        for (QPushButton* button : toast->findChildren<QPushButton*>()) {
            if (button->text() == text)
                button->click();
        }
        EXPECT_EQ(ran, expected) << text;
        EXPECT_EQ(Find("a") != nullptr, expected.isEmpty()) << text;
    }
}

TEST_F(Toasts, DismissalWaitsForTheFullMessage)
{
    ToastWidget* toast = Show({.id = "a", .message = "The whole story"});
    test::ScriptedMessageBoxes boxes;
    // The answer is set before the click, as the box opens and closes within it. While the box is
    // up, Dismiss must be held back; it takes effect once the box has closed.
    boxes.Answer("OK", [&](MessageBoxDialog&) {
        manager.Dismiss("a");
        EXPECT_FALSE(toast->IsDismissing());
    });
    QTest::mouseClick(toast->findChild<QScrollArea*>()->widget(), Qt::LeftButton);

    EXPECT_EQ(boxes.Last().title, "Details");
    EXPECT_EQ(boxes.Last().text, "The whole story");
    EXPECT_FALSE(Find("a"));
}

TEST_F(Toasts, ReadNoFileThatTheirWordsName)
{
    // Read to its end, a huge file would be held for as long as the toast is shown.
    const QString huge = test::ScratchPath("huge.png");
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(qint64(300) << 20));
    }
    const QString markup = QString("<b>bold</b><img src=\"%1\">").arg(huge);
    const qint64 before = test::ResidentBytes();
    ToastWidget* toast = Show({.id = "a", .title = markup, .message = markup});
    ASSERT_TRUE(toast);
    toast->grab();
    // Loading the file would add about 300 MiB, so growth below 100 MiB shows that neither the
    // title nor the message did so.
    EXPECT_LT(test::ResidentBytes() - before, qint64(100) << 20);
}

/// The window manager's stacking order, bottom first.
QList<WId> StackedWindows()
{
    const test::ProcessResult result = test::RunProcess("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"});
    QList<WId> windows;
    for (const QByteArray& word : result.output.split(' ')) {
        bool ok = false;
        // Words come in the form "0x1a00007,", so the comma goes first. Base 16 alone would also
        // accept a plain word such as "add", which the check for "0x" drops.
        const WId id = word.trimmed().replace(",", "").toULongLong(&ok, 16);
        if (ok && word.trimmed().startsWith("0x"))
            windows << id;
    }
    return windows;
}

TEST_F(Toasts, StayAboveAFocusedWindowThatFillsTheScreen)
{
    if (QGuiApplication::platformName() != "xcb") {
        EXPECT_TRUE(test::RunOnVirtualDisplay());
        return;
    }
    // Window managers lift such a window over every stays-on-top window.
    QWidget full(nullptr, Qt::FramelessWindowHint);
    full.setGeometry(full.screen()->geometry());
    full.show();
    full.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&full, test::kDefaultTimeoutMs));

    ToastWidget* toast = Show({.id = "a", .title = "Title"}, &full);
    ASSERT_TRUE(toast && QTest::qWaitForWindowExposed(toast, test::kDefaultTimeoutMs));
    EXPECT_TRUE(test::WaitUntil([&] {
        // indexOf gives -1 for a window that is not listed, and a listed toast would rank above
        // that, so the list must contain the full window too. The window manager restacks in its
        // own time, hence the polling.
        const QList<WId> stack = StackedWindows();
        return stack.contains(full.winId()) && stack.indexOf(toast->winId()) > stack.indexOf(full.winId());
    })) << testing::PrintToString(StackedWindows());
}

} // namespace
