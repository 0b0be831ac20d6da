#include "app/identifiers/BoardTypes.h"
#include "app/identifiers/Settings.h"
#include "app/items/media/ImageItem.h"
#include "app/projects/Project.h"
#include "app/shell/services/UpdateManager.h"
#include "framework/ui/dialogs/ProgressDialog.h"
#include "tests/support/BoardWindowFixture.h"
#include "tests/support/HttpServer.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/Testing.h"
#include "tests/support/Waiting.h"

#include <QCryptographicHash>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <functional>
#include <optional>

namespace {

using hx::ui::widgets::ProgressDialog;

constexpr int kLargeDrop = 3000;

class LargeDrop : public test::BoardWindowFixture
{
protected:
    void Drop(const QList<QUrl>& urls)
    {
        QMimeData data;
        data.setUrls(urls);
        ActiveCanvas().CreateItemFromMimeData(&data, {});
    }

    qsizetype Images() const { return ActiveCanvas().GetCanvasItems<ImageItem>(false).size(); }
    ProgressDialog* Progress() const { return ActiveCanvas().findChild<ProgressDialog*>(); }
    bool ProgressShows() const { return Progress() && Progress()->isVisible(); }
};

// An autosave or a script's save in the first moments of a large drop wrote its half-made items, which no step held
// yet: a cancel then took them from the board, and the file kept them.
TEST_F(LargeDrop, AnAutosaveWaitsForTheDropToEndAndAScriptsSaveMeanwhileIsRefused)
{
    SetPreference(Settings::Categories::SAVING_LOADING, Settings::SavingLoading::AUTOSAVE_DELAY_SECONDS, 0);
    const QList<QUrl> urls = test::ManyTinyPictures("many", kLargeDrop);
    const QString path = BoardPath(OpenNewProject("board"));
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancelled" : "kept");
        Edit();
        const QSignalSpy saves(&window, &BoardWindow::scriptBoardSaved);
        bool marked = false;
        qsizetype savesAtMark = 0;
        bool savedDuringDrop = false;
        bool heldForProgress = false;
        std::optional<bool> scriptSaved;
        std::optional<bool> scriptSavedToFile;
        const test::EachTurn watch([&] {
            // Only once items are made: while the files are still read, the board holds none of the drop's, and an
            // autosave of the change made before it is sound.
            savedDuringDrop = savedDuringDrop || (marked && saves.size() > savesAtMark);
            // A change without a step, as a script makes, is due for autosave at once.
            if (!marked && Images() > 0) {
                marked = true;
                savesAtMark = saves.size();
                window.MarkBoardModified(&ActiveCanvas());
                scriptSaved = window.SaveTabBlocking(window.TabForCanvas(&ActiveCanvas()),
                                                     BoardWindow::SaveFailureNotice::Notification);
                window.SaveBoardToFileWithoutBox(&ActiveCanvas(), QFileInfo(path),
                                                 [&](bool saved, const QString&) { scriptSavedToFile = saved; });
            }
            if (cancel && marked && !ProgressShows() && !heldForProgress) {
                // The progress shows once a drop has run for a few hundred milliseconds, and a quick machine makes
                // all of these tiny pictures sooner: holding this turn lets the drop run long enough to offer its
                // Cancel, as a drop of large files does.
                heldForProgress = true;
                QThread::msleep(500);
            }
            if (cancel && marked && ProgressShows())
                Progress()->close();
        });
        Drop(urls);

        ASSERT_TRUE(marked) << "no event ran while the items were made";
        EXPECT_EQ(scriptSaved, false);
        EXPECT_EQ(scriptSavedToFile, false);
        EXPECT_FALSE(savedDuringDrop);
        EXPECT_EQ(Images(), cancel ? 0 : kLargeDrop);
        // The autosave held back comes once the drop has ended, and writes what the board then holds.
        EXPECT_TRUE(test::WaitUntil([&] { return saves.size() > savesAtMark && SavedItemCount(path) == ItemCount(); }));
    }
}

// Keys reached the board in the first moments of a large drop: a delete of its items, then a cancel, left a step whose
// undo would bring back items whose files the cancel removed.
TEST_F(LargeDrop, TheBoardTakesNoKeysUntilTheDropHasEnded)
{
    SetPreference(Settings::Categories::FILES, Settings::Files::COPY_IMAGES_TO_CONTENT, true);
    const QList<QUrl> urls = test::ManyTinyPictures("many", kLargeDrop);
    const QDir content = Project(OpenNewProject("board")).GetContentFolder();
    QUndoStack& steps = *ActiveCanvas().GetUndoStack();
    const auto selectAllAndDelete = [this] {
        QTest::keyClick(&ActiveCanvas(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&ActiveCanvas(), Qt::Key_Delete);
    };
    Edit();
    Edit();
    selectAllAndDelete();
    ASSERT_EQ(ItemCount(), 0) << "the keys do not delete";
    steps.undo();
    const int stepBefore = steps.index();

    // At the first turn of events, long before the progress can show.
    bool pressed = false;
    bool cancelled = false;
    const test::EachTurn watch([&] {
        if (!pressed && !ProgressShows()) {
            pressed = true;
            selectAllAndDelete();
        }
        if (!cancelled && ProgressShows()) {
            cancelled = true;
            Progress()->close();
        }
    });
    Drop(urls);

    ASSERT_TRUE(pressed);
    ASSERT_TRUE(cancelled) << "the drop ended before its progress showed";
    EXPECT_EQ(steps.index(), stepBefore);
    EXPECT_EQ(ItemCount(), 2);
    EXPECT_TRUE(content.entryList(QDir::Files).isEmpty());
}

// The window closed in the first moments of a large drop asked about the board, whose save it then refused while the
// drop went on, and the window stayed. Then it cancelled the drop before its questions, so that a Cancel of them left
// the window open without the drop. The questions come once the drop has ended, about the board with the drop.
TEST_F(LargeDrop, AWindowClosedDuringADropAsksOnceTheDropHasEndedAndACancelKeepsTheDrop)
{
    SetPreference(Settings::Categories::SAVING_LOADING, Settings::SavingLoading::UNSAVED_BOARD_BEHAVIOR,
                  int(boardtypes::EUnsavedDocumentBehavior::Ask));
    const QList<QUrl> urls = test::ManyTinyPictures("many", kLargeDrop);
    const QString path = BoardPath(OpenNewProject("board"));
    Edit();
    const qsizetype before = ItemCount();
    bool closed = false;
    std::optional<bool> closeTaken;
    const test::EachTurn watch([&] {
        // Once items are coming in. A window manager closes a window only before the progress shows, as a modal
        // dialog holds it afterwards; but under load the progress may show before the first item, and the close takes
        // the same way at either time.
        if (!closed && Images() > 0) {
            closed = true;
            closeTaken = window.close();
        }
    });
    boxes.Answer("Cancel");
    Drop(urls);

    ASSERT_TRUE(closed) << "the drop ended before the window could close";
    EXPECT_EQ(closeTaken, false) << "nothing is asked while the drop goes on";
    EXPECT_TRUE(test::WaitUntil([&] { return boxes.Titles() == QStringList{"Unsaved changes"}; }));
    test::FlushEvents();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(ItemCount(), before + kLargeDrop);

    boxes.Answer("Yes");
    EXPECT_TRUE(window.close());
    EXPECT_EQ(SavedItemCount(path), before + kLargeDrop);
}

// The update's closing of every window read a window that closes once its drop has ended as a board kept open: it told
// that the update was postponed, and the window then asked about its board, closed and ended the program, without the
// installer. The update waits for the window's questions, and is postponed or installed as the window stays or goes.
TEST_F(LargeDrop, AnUpdateInstalledDuringADropWaitsForTheWindowToAskOnceTheDropHasEnded)
{
    SetPreference(Settings::Categories::SAVING_LOADING, Settings::SavingLoading::UNSAVED_BOARD_BEHAVIOR,
                  int(boardtypes::EUnsavedDocumentBehavior::Ask));
    const QString marker = test::ScratchPath("installed");
    const QByteArray installer = "#!/bin/sh\ntouch '" + marker.toUtf8() + "'\n";
    test::HttpServer server;
    server.Route("/check", [&](const auto&) {
        return test::HttpResponse{
            .body =
                QJsonDocument(
                    QJsonObject{
                        {"updateAvailable", true},
                        {"latestVersion", "9.0.0"},
                        {"installerUrl", server.Url("/install.sh").toString()},
                        {"sha256", QString(QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex())},
                    })
                    .toJson()};
    });
    server.Serve("/install.sh", installer);
    qputenv("TESSARY_UPDATE_URL", server.Url("/check").toEncoded());
    const auto unsetUrl = qScopeGuard([] { qunsetenv("TESSARY_UPDATE_URL"); });
    auto* updates = window.findChild<UpdateManager*>();
    ASSERT_TRUE(updates);

    const QList<QUrl> urls = test::ManyTinyPictures("many", kLargeDrop);
    const QString path = BoardPath(OpenNewProject("board"));
    // Downloaded, and postponed at first.
    for (const char* answer : {"Update Now", "No", "OK"})
        boxes.Answer(answer);
    updates->CheckForUpdates(false);
    ASSERT_TRUE(test::WaitUntil([&] { return boxes.Titles().contains("Update Postponed"); }));

    for (const QString& answer : {QString("Cancel"), QString("Yes")}) {
        SCOPED_TRACE(answer.toStdString());
        Edit();
        const qsizetype before = ItemCount();
        const qsizetype shown = boxes.Shown().size();
        boxes.Answer("Yes");
        boxes.Answer(answer);
        if (answer == "Cancel")
            boxes.Answer("OK");
        bool asked = false;
        const test::EachTurn watch([&] {
            if (!asked && Images() > 0) {
                asked = true;
                QTimer::singleShot(0, updates, &UpdateManager::AskToInstallDownloadedUpdate);
            }
        });
        Drop(urls);
        ASSERT_TRUE(asked) << "the drop ended before the update could ask";
        ASSERT_TRUE(test::WaitUntil([&] { return boxes.Shown().size() >= shown + 2; }));
        EXPECT_EQ(boxes.Titles().mid(shown, 2), (QStringList{"Update Ready", "Unsaved changes"}));
        if (answer == "Cancel") {
            EXPECT_TRUE(test::WaitUntil([&] { return boxes.Titles().size() == shown + 3; }));
            EXPECT_EQ(boxes.Titles().value(shown + 2), "Update Postponed");
            EXPECT_TRUE(window.isVisible());
            EXPECT_EQ(ItemCount(), before + kLargeDrop);
            EXPECT_FALSE(QFile::exists(marker));
            EXPECT_TRUE(QGuiApplication::quitOnLastWindowClosed());
        } else {
            EXPECT_TRUE(test::WaitUntil([&] { return QFile::exists(marker); }));
            EXPECT_FALSE(window.isVisible());
            EXPECT_EQ(SavedItemCount(path), before + kLargeDrop);
            EXPECT_EQ(boxes.Titles().size(), shown + 2);
        }
    }
}

} // namespace
