/*
 * Drives an UpdateManager against a local HTTP server, with a timer in the place of the user. The
 * server answers /check from the fixture's response object and /install.sh with a shell script
 * that creates a marker file, so the marker tells whether the installer ran. A test queues the
 * buttons to press, starts a check, and the timer presses them in the boxes as they open and
 * collects their texts. What is then compared is the boxes, the signals, the stored time of the
 * last check and the files left in the temporary directory.
 */
#include "app/shell/services/UpdateManager.h"

#include "app/identifiers/Settings.h"
#include "app/shell/services/UpdateOffer.h"
#include "framework/stringutils/StringUtils.h"
#include "framework/ui/components/buttons/Button.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "framework/ui/dialogs/ProgressDialog.h"
#include "framework/ui/windows/BaseWindow.h"
#include "tests/support/HttpServer.h"
#include "tests/support/MiniPreferences.h"
#include "tests/support/Testing.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCryptographicHash>
#include <QDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QScopeGuard>
#include <QSettings>
#include <QTextDocument>
#include <QTimer>
#include <QTranslator>

using hx::ui::widgets::MessageBoxDialog;

// The members depend on the order of their declaration: marker is needed for installer, server and
// installer for response, and preferences for manager, which keeps to the end of their life by
// being destroyed before them.
class UpdateManagerTest : public testing::Test
{
protected:
    UpdateManagerTest()
    {
        // The manager member already exists when this body runs, so the address has to be read at
        // the time of a check. The tests that change the variable rely on that too.
        qputenv("TESSARY_UPDATE_URL", server.Url("/check").toEncoded());
        // The object is turned into JSON at each request, so a test can change a field between two
        // checks without setting the route again.
        server.Route("/check",
                     [this](const auto&) { return test::HttpResponse{.body = QJsonDocument(response).toJson()}; });
        server.Serve("/install.sh", installer);
        QObject::connect(&user, &QTimer::timeout, [this] { AnswerBox(); });
        // The timer also ticks while a modal box runs an event loop of its own, which is how a box
        // that blocks its caller gets an answer.
        user.start(1);
    }

    // Uses up the answers from first to last. Once none are left a box gets Ok, so that an
    // unexpected one does not stay open and block the test.
    void AnswerBox()
    {
        // A modal widget of another kind, or none at all, leaves the queued answers untouched
        // until a later tick.
        auto* box = qobject_cast<MessageBoxDialog*>(QApplication::activeModalWidget());
        if (!box)
            return;
        QString text;
        for (const QLabel* label : box->findChildren<QLabel*>())
            text += ShownText(*label) + '\n';
        // Recorded before the click, which may end this box and bring the next one.
        boxes << text;
        test::SaveScreenshot(box, QString("update-%1").arg(boxes.size()));
        // A box without the button asked for is not the box that was expected.
        if (auto* button = box->GetButton(answers.isEmpty() ? QMessageBox::Ok : answers.takeFirst()))
            button->click();
        else
            box->reject();
    }

    /// What the label shows, with its markup taken as the label takes it.
    static QString ShownText(const QLabel& label)
    {
        // AutoText is settled by the same guess that QLabel makes, so tags vanish from the result
        // just where the user would not see them either.
        const bool rich = label.textFormat() == Qt::RichText ||
                          (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
        if (!rich)
            return label.text();
        QTextDocument shown;
        shown.setHtml(label.text());
        return shown.toPlainText();
    }

    /// Checks by hand, answers the boxes in turn and returns the text of the last.
    QString CheckAndAnswer(const QList<QMessageBox::StandardButton>& buttons)
    {
        // Queued before the check starts, as a check without an address fails on the spot and its
        // box may come at once.
        answers = buttons;
        manager.CheckForUpdates(false);
        // The last answer is taken only after the text of its box was recorded, so the last entry
        // is the box that took it. What that click sets off may still be under way.
        EXPECT_TRUE(test::WaitUntil([this] { return answers.isEmpty(); }));
        // If no box was shown the index is -1, for which value() gives an empty string.
        return boxes.value(boxes.size() - 1);
    }

    // Invalid while no time is stored, which the tests read as no check having been completed.
    static QVariant LastCheck() { return QSettings().value("Updates/last_check_time"); }

    const QString marker = test::ScratchPath("installed");
    const QByteArray installer = "#!/bin/sh\ntouch '" + marker.toUtf8() + "'\n";
    test::HttpServer server;
    // The hash is taken from the same bytes that the server hands out. The size is not the
    // script's own length, and the download is accepted all the same.
    QJsonObject response{
        {"updateAvailable", true},
        {"latestVersion", "1.4.0"},
        {"releaseDate", "2027-01-15"},
        {"installerUrl", server.Url("/install.sh").toString()},
        {"installerSize", "1536"},
        {"sha256", QString(QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex())},
        {"changelog", QJsonObject{{"newFeatures", QJsonArray{"Portals"}}, {"bugFixes", QJsonArray{"Saving"}}}},
    };
    test::MiniPreferences preferences{
        Settings::Categories::SYSTEM,
        {{Settings::System::AUTO_CHECK, true}, {Settings::System::CHECK_INTERVAL_DAYS, 1}}};
    UpdateManager manager{&preferences};
    QTimer user;
    QList<QMessageBox::StandardButton> answers;
    QStringList boxes;
};

TEST_F(UpdateManagerTest, OffersDownloadsVerifiesAndStartsTheInstaller)
{
    // Ok takes the offer and Yes the question whether to install. The installer is a process of
    // its own, so its marker has to be waited for.
    CheckAndAnswer({QMessageBox::Ok, QMessageBox::Yes});
    EXPECT_TRUE(test::WaitUntil([&] { return QFile::exists(marker); }));

    // 1536 / 1024 = 1.5, so a kB counts 1024 bytes here.
    EXPECT_TRUE(boxes[0].contains("Release date: 2027-01-15 | Size: 1.5 kB"));
    EXPECT_EQ(server.Requests()[0].headers["user-agent"], "Tessary/1.3.0");
    EXPECT_EQ(QJsonDocument::fromJson(server.Requests()[0].body).object(),
              (QJsonObject{{"currentVersion", "1.3.0"}, {"platform", "macos"}}));
}

TEST_F(UpdateManagerTest, KeepsAPostponedInstallerWhereOnlyTheUserCanReachIt)
{
    const QString text = CheckAndAnswer({QMessageBox::Ok, QMessageBox::No, QMessageBox::Ok});
    // Takes the first file listed, which relies on the installer being the only one in the
    // temporary directory.
    const QFileInfo file(QDir::temp().filePath(test::ListFiles(QDir::tempPath()).value(0)));
    EXPECT_TRUE(text.contains(file.filePath()));
    // This looks at the directory around the file: without its execute bit, group and others
    // cannot reach what is inside, whatever the rights of the file itself.
    EXPECT_FALSE(QFileInfo(file.path()).permissions() & (QFile::ExeGroup | QFile::ExeOther));
    EXPECT_FALSE(QFile::exists(marker));
}

TEST_F(UpdateManagerTest, KeepsNothingOfAFailedDownload)
{
    // A SHA-256 has 64 hex digits, so no download can match this.
    response["sha256"] = "00";
    EXPECT_TRUE(CheckAndAnswer({QMessageBox::Ok, QMessageBox::Ok}).contains("Verification Failed"));

    // Longer than promised, it is not the installer that was offered, and is not held in memory to the end.
    response["sha256"] = QString(QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex());
    // The hash is right again, so only the size is wrong, by a single byte.
    response["installerSize"] = installer.size() - 1;
    EXPECT_TRUE(CheckAndAnswer({QMessageBox::Ok, QMessageBox::Ok}).contains("Failed to download update"));
    EXPECT_EQ(test::ListFiles(QDir::tempPath()), QStringList{});
    response["installerSize"] = installer.size();

    server.Route("/install.sh", {.body = installer, .delivery = test::HttpResponse::EDelivery::Stalled});
    // Plays a user who closes the progress dialog of a download that has stalled. It must end in
    // the same failure box and leave no partial file.
    QObject::connect(&user, &QTimer::timeout, [] {
        if (auto* progress = qobject_cast<hx::ui::widgets::ProgressDialog*>(QApplication::activeModalWidget()))
            progress->close();
    });
    EXPECT_TRUE(CheckAndAnswer({QMessageBox::Ok, QMessageBox::Ok}).contains("Failed to download update"));
    EXPECT_EQ(test::ListFiles(QDir::tempPath()), QStringList{});
}

TEST_F(UpdateManagerTest, OffersASkippedVersionAgainOnlyWhenItIsCritical)
{
    CheckAndAnswer({QMessageBox::Ignore});
    // With the stored time cleared, the wait below can be satisfied only by the second check.
    QSettings().remove("Updates/last_check_time");
    const QSignalSpy offers(&manager, &UpdateManager::updateAvailable);
    // The argument true makes this a silent check, from which the skipped version must be held
    // back.
    manager.CheckForUpdates(true);
    ASSERT_TRUE(test::WaitUntil([] { return LastCheck().isValid(); }));
    EXPECT_EQ(offers.size(), 0);

    response["critical"] = true;
    EXPECT_TRUE(CheckAndAnswer({QMessageBox::Ignore}).contains("Critical Update"));
}

TEST_F(UpdateManagerTest, TellsOnlyAUserWhoAskedThatThereIsNothingToOffer)
{
    server.Serve("/garbage", "[]");
    // No address, a path without a route, and a body that is valid JSON but an array where an
    // object is expected.
    const std::pair<QUrl, const char*> cases[] = {
        {{}, "not configured"},
        {server.Url("/missing"), "Failed to check for updates: "},
        {server.Url("/garbage"), "Received invalid response"},
    };
    for (const auto& [address, text] : cases) {
        qputenv("TESSARY_UPDATE_URL", address.toEncoded());
        boxes.clear();
        const QSignalSpy failures(&manager, &UpdateManager::updateCheckFailed);
        // Each address is tried twice: silently, where the signal alone tells of the failure, and
        // then by hand, where a box does.
        manager.CheckForUpdates(true);
        ASSERT_TRUE(test::WaitUntil([&] { return !failures.isEmpty(); }));
        EXPECT_TRUE(CheckAndAnswer({QMessageBox::Ok}).contains(text)) << text;
        // A late box from the silent check would turn up here, be answered with Ok and raise the
        // count to 2.
        test::FlushEvents();
        EXPECT_EQ(boxes.size(), 1) << text;
    }
    // A failed check must not count as done, or the next automatic one would wait out the whole
    // interval.
    EXPECT_FALSE(LastCheck().isValid());

    qputenv("TESSARY_UPDATE_URL", server.Url("/check").toEncoded());
    // Without updateAvailable the answer means that there is no update.
    response = {};
    EXPECT_TRUE(CheckAndAnswer({QMessageBox::Ok}).contains("You have the latest version!"));
}

TEST_F(UpdateManagerTest, ChecksByItselfOnlyWhenAllowedAndDue)
{
    // Without an address a check fails on the spot, which shows whether one was made.
    qunsetenv("TESSARY_UPDATE_URL");
    // The interval is 5 days. Switched off, even 9 days make no check; 2 days are too few; exactly
    // 5 are enough. The -400 puts the last check 400 days into the future, as after a clock that
    // was set wrong, and must count as due, or no check would be made until then.
    const struct {
        bool enabled;
        int daysAgo;
        int checks;
    } cases[] = {{false, 9, 0}, {true, 2, 0}, {true, 5, 1}, {true, -400, 1}};
    preferences.SetSettingValue(Settings::Categories::SYSTEM, Settings::System::CHECK_INTERVAL_DAYS, 5);
    for (const auto& [enabled, daysAgo, checks] : cases) {
        preferences.SetSettingValue(Settings::Categories::SYSTEM, Settings::System::AUTO_CHECK, enabled);
        QSettings().setValue("Updates/last_check_time", QDateTime::currentDateTime().addDays(-daysAgo));
        const QSignalSpy attempts(&manager, &UpdateManager::updateCheckFailed);
        manager.ScheduleUpdateCheck(0);
        // Lets the check scheduled with a delay of 0 run before the attempts are counted.
        test::FlushEvents();
        EXPECT_EQ(attempts.size(), checks) << daysAgo;
    }
}

// A check the server accepted and never answered left a user who asked without any answer, for ever.
TEST_F(UpdateManagerTest, ACheckTheServerNeverAnswersEndsAsAFailedCheck)
{
    server.Route("/check", {.delivery = test::HttpResponse::EDelivery::Silent});
    // Short, since the test sits through the whole limit twice, once for each check.
    manager.SetAnswerTimeLimit(std::chrono::milliseconds(300));

    const QSignalSpy failures(&manager, &UpdateManager::updateCheckFailed);
    manager.CheckForUpdates(true);
    ASSERT_TRUE(test::WaitUntil([&] { return !failures.isEmpty(); }));
    test::FlushEvents();
    EXPECT_EQ(boxes, QStringList{});

    const QString box = CheckAndAnswer({QMessageBox::Ok});
    EXPECT_TRUE(box.contains("Update Check Failed")) << box;
    EXPECT_TRUE(box.contains("The update server did not answer.")) << box;
    // One signal for each of the two checks: running out of time must not be reported twice.
    EXPECT_EQ(failures.size(), 2);
    EXPECT_FALSE(LastCheck().isValid());
}

// The installer ran while the board window, asked to close, stayed open with its unsaved changes.
TEST_F(UpdateManagerTest, StartsTheInstallerOnlyOnceEveryWindowHasClosed)
{
    class Window : public QWidget
    {
    public:
        int asked = 0;
        bool stays = true;

    protected:
        void closeEvent(QCloseEvent* event) override
        {
            ++asked;
            event->setAccepted(!stays);
        }
    } window;
    window.show();

    // The Yes makes the manager ask the window to close, and the refusal brings the third box.
    const QString text = CheckAndAnswer({QMessageBox::Ok, QMessageBox::Yes, QMessageBox::Ok});
    EXPECT_TRUE(text.contains("Update Postponed")) << text;
    EXPECT_EQ(window.asked, 1);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(QFile::exists(marker));

    window.stays = false;
    answers = {QMessageBox::Yes};
    // The postponed installer was kept, so it is offered again without another check or download,
    // and a single Yes is enough.
    manager.AskToInstallDownloadedUpdate();
    EXPECT_EQ(window.asked, 2);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(test::WaitUntil([&] { return QFile::exists(marker); }));
    // True is Qt's default. Left at false, it would keep the program running after its last window
    // has closed.
    EXPECT_TRUE(QGuiApplication::quitOnLastWindowClosed());
}

// A window that takes its close only once a job of its own has ended (a drop in progress) was read as a window kept
// open: the update was postponed, and the window then closed by itself. The update waits for it; once it has closed
// the windows that the closing had not reached yet are asked; it is postponed if the window stays in the end, and a
// window destroyed while waited for has gone.
TEST_F(UpdateManagerTest, WaitsForAWindowWhoseCloseComesOnceItsJobHasEnded)
{
    class Window : public BaseWindow
    {
    public:
        Window()
            : BaseWindow(nullptr)
        {
            show();
        }
        bool busy = true;
        bool pending = false;
        bool stays = false;
        int asked = 0;

        bool IsClosePending() const override { return pending; }
        // The flags are cleared before close(), which runs closeEvent at once and would put the
        // close off again if busy were still set. The signal comes last, as it carries the
        // outcome.
        void EndJob()
        {
            busy = pending = false;
            const bool closed = close();
            emit PendingCloseEnded(closed);
        }

    protected:
        // A close during the job is refused and noted as pending, but not counted; asked counts
        // only those that come after the job.
        void closeEvent(QCloseEvent* event) override
        {
            pending = busy;
            asked += int(!busy);
            event->setAccepted(!busy && !stays);
        }
    };
    // Downloads the installer once and postpones it, so that each part below can go straight to
    // the question.
    CheckAndAnswer({QMessageBox::Ok, QMessageBox::No, QMessageBox::Ok});
    // Says Yes to the question, which must be the only new box: neither a postponement nor the
    // installer may come while a window is still busy.
    const auto install = [this] {
        answers = {QMessageBox::Yes};
        const qsizetype shown = boxes.size();
        manager.AskToInstallDownloadedUpdate();
        EXPECT_EQ(boxes.size(), shown + 1) << "asked while the window is busy: " << boxes.join('\n').toStdString();
        EXPECT_FALSE(QFile::exists(marker));
    };

    {
        // The job's progress is the window's: closed, it would cancel the job.
        SCOPED_TRACE("stays");
        Window window;
        window.stays = true;
        QDialog progress(&window);
        progress.setWindowModality(Qt::WindowModal);
        progress.show();
        install();
        ASSERT_TRUE(window.pending);
        EXPECT_TRUE(progress.isVisible());
        progress.hide();
        window.EndJob();
        // The close refused during the job is not counted, the one made by EndJob() is.
        EXPECT_EQ(window.asked, 1);
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(boxes.last().contains("Update Postponed")) << boxes.last().toStdString();
        EXPECT_FALSE(QFile::exists(marker));
        EXPECT_TRUE(QGuiApplication::quitOnLastWindowClosed());
    }
    {
        SCOPED_TRACE("destroyed");
        auto* window = new Window;
        install();
        ASSERT_TRUE(window->pending);
        // EndJob() is not called, so the destruction itself has to let the update go on.
        delete window;
        EXPECT_TRUE(test::WaitUntil([&] { return QFile::exists(marker); }));
        EXPECT_TRUE(QGuiApplication::quitOnLastWindowClosed());
        // Otherwise the next part would find this marker and take it for an installer started too
        // early.
        QFile::remove(marker);
    }
    {
        // The closing stops at the first of them, which waits: the other is asked once the first has closed.
        SCOPED_TRACE("two");
        Window windows[2];
        // A dialog of a window is closed once its window has closed.
        QDialog dialog(&windows[0]);
        dialog.show();
        install();
        for (int turn = 0; turn < 2; ++turn) {
            // Which window is reached first is left open. EndJob() clears pending, so the second
            // turn finds the other window, provided that the closing went on to it.
            Window* waiting = windows[0].pending ? &windows[0] : windows[1].pending ? &windows[1] : nullptr;
            ASSERT_TRUE(waiting) << "turn " << turn;
            EXPECT_FALSE(QFile::exists(marker));
            waiting->EndJob();
        }
        for (const Window& window : windows) {
            // A window that has closed must not be asked again when the closing goes on to the
            // other.
            EXPECT_EQ(window.asked, 1);
            EXPECT_FALSE(window.isVisible());
        }
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_TRUE(test::WaitUntil([&] { return QFile::exists(marker); }));
        EXPECT_TRUE(QGuiApplication::quitOnLastWindowClosed());
    }
}

// Markup in the service's answer was drawn as markup, links and pictures among it.
TEST_F(UpdateManagerTest, ShowsTheVersionAndDateThatTheServiceSentAsText)
{
    // ShownText() drops what a label takes for markup, so these tags can be found in the text only
    // if the user sees them as characters.
    response["latestVersion"] = "<h1>1.4.0</h1>";
    response["releaseDate"] = "<a href='https://example.com'>2027</a>";
    const QString text = CheckAndAnswer({QMessageBox::Cancel});
    EXPECT_TRUE(text.contains("New Version <h1>1.4.0</h1> is Available!")) << text;
    EXPECT_TRUE(text.contains("Release date: <a href='https://example.com'>2027</a> | Size: 1.5 kB")) << text;
}

// The download's progress was glued from "Downloaded", a size, "of" and a size, in English word order.
TEST_F(UpdateManagerTest, TellsTheDownloadsProgressInOneSentenceOfTheLanguage)
{
    class Catalogue : public QTranslator
    {
    public:
        // Swaps the two sizes, which works only if the whole sentence is translated as one text.
        // For others the null string makes Qt look further and end with the source text.
        QString translate(const char* context, const char* source, const char*, int) const override
        {
            if (QByteArrayView(context) == "UpdateManager" && QByteArrayView(source) == "Downloaded %1 of %2")
                return "%2 in all, %1 so far";
            return {};
        }
        // No catalogue file is loaded, so the base class would call this translator empty.
        bool isEmpty() const override { return false; }
    } catalogue;
    QCoreApplication::installTranslator(&catalogue);
    // Runs on every way out of the test, and before catalogue, declared earlier, is destroyed.
    const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&catalogue); });

    QStringList shown;
    QObject::connect(&manager, &UpdateManager::downloadProgress, [&] {
        if (auto* progress = qobject_cast<hx::ui::widgets::ProgressDialog*>(QApplication::activeModalWidget())) {
            for (const QLabel* label : progress->findChildren<QLabel*>())
                shown << label->text();
        }
    });
    CheckAndAnswer({QMessageBox::Ok, QMessageBox::No, QMessageBox::Ok});
    const QString size = hx::stringutils::FormatDataSize(installer.size());
    // At the end of the download both sizes are the installer's real length, not the 1536 bytes
    // promised, and the words around them tell which is which.
    EXPECT_TRUE(shown.contains(size + " in all, " + size + " so far")) << shown.join('\n').toStdString();
}
