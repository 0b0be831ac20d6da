#include "tests/app/scripting/api/ScriptApiFixture.h"

#include "app/items/ItemJsonHelper.h"
#include "app/items/media/ImageItem.h"
#include "app/items/media/audio/AudioItem.h"
#include "app/items/media/video/VideoItem.h"
#include "app/scripting/api/ScriptFutureState.h"
#include "framework/imagecache/ImageDiskLodCache.h"
#include "framework/scripting/ScriptEngine.h"
#include "tests/support/Files.h"
#include "tests/support/HttpServer.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/MediaServices.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QTimer>

#include "lua.h"

namespace test {
namespace {

using ScriptFutures = ScriptApiFixture;

TEST_F(ScriptFutures, SettleOnceAndSayHow)
{
    const QJsonObject states = Eval(R"(
        local board = tessary.boards.active()
        local failed = board:saveAs('')
        local pending = tessary.items.get('none')
        local done = tessary.items.createNote():awaitReady()
        local ok, cancelled = pcall(function()
            local f = board:saveAs('')
            f:cancel()
            return f:await()
        end)
        return {failed = tostring(failed), done = tostring(done), value = done:await(), isDone = done:isDone(),
                cancelled = cancelled, other = done.other}
    )")
                                   .toObject();
    EXPECT_EQ(states["failed"].toString(), "Future(failed)");
    EXPECT_EQ(states["done"].toString(), "Future(done)");
    EXPECT_TRUE(states["value"].toBool());
    EXPECT_TRUE(states["isDone"].toBool());
    EXPECT_TRUE(states["cancelled"].toString().endsWith("Cannot save this board"));
    EXPECT_FALSE(states.contains("other"));
}

// A key that is no name, a table for one, raised an argument error where every other unknown key gives nil.
TEST_F(ScriptFutures, GiveNilForEveryKeyThatIsNoMethod)
{
    EXPECT_EQ(Eval(R"(
        local f = tessary.items.createNote():awaitReady()
        local found = {}
        for _, key in {'nothing', 1, true, {}, f} do
            table.insert(found, tostring(f[key]))
        end
        table.insert(found, type(f.await))
        return table.concat(found, ' ')
    )")
                  .toString(),
              "nil nil nil nil nil function");
}

TEST_F(ScriptFutures, CancelAPendingFuture)
{
    const QString path = ScratchPath("cancelled.tessary");
    const QJsonObject result = Eval(QString(R"(
        local f = tessary.boards.active():saveAs('%1')
        local before = tostring(f)
        f:cancel()
        local ok, err = pcall(function() return f:await() end)
        return {before = before, after = tostring(f), err = err}
    )")
                                        .arg(path))
                                   .toObject();
    EXPECT_EQ(result["before"].toString(), "Future(pending)");
    EXPECT_EQ(result["after"].toString(), "Future(failed)");
    EXPECT_TRUE(result["err"].toString().endsWith("cancelled"));
}

// A video or a sound was said to be ready at once, while it still showed its placeholder, and every kind was ready
// for a file that could not be read.
TEST_F(ScriptFutures, WaitUntilTheMediaShowsOrCannotBeRead)
{
    const MediaServices media;
    VideoOptions video;
    video.size = {64, 48};
    const struct {
        QString path;
        bool shows;
    } cases[] = {
        {MakeImage("late.png", {40, 30}), true},
        {MakeVideo("clip.mp4", video), true},
        {MakeAudio("tone.wav"), true},
        {MakePdf("pages.pdf", 2), true},
        {MakeGif("moving.gif"), true},
        {WriteFile("text.png", "not a picture"), false},
        {WriteFile("broken.mp4", QByteArray(4096, 'x')), false},
        {WriteFile("broken.wav", QByteArray(4096, 'x')), false},
        {WriteFile("broken.pdf", "%PDF-1.4 broken"), false},
        {WriteFile("broken.gif", "GIF89a broken"), false},
    };
    for (const auto& [path, shows] : cases) {
        const QUuid uid = ActiveCanvas().AddItemFromlocalFile(path, {});
        BaseRectItem* item = ActiveCanvas().FindItemByUuid(uid);
        ASSERT_TRUE(item) << path.toStdString();
        EXPECT_EQ(Eval(QString("return %1:awaitReady():await()").arg(HandleOf(item))).toBool(), shows)
            << path.toStdString();
        if (!shows)
            continue;
        if (dynamic_cast<VideoItem*>(item)) {
            EXPECT_EQ(QSizeF(item->GetWidth(), item->GetHeight()), QSizeF(64, 48));
        } else if (auto* audio = dynamic_cast<AudioItem*>(item)) {
            EXPECT_TRUE(audio->IsLengthKnown());
        }
    }
}

// The wait for a picture whose download failed never ended, nor the wait for one that downloaded fine; a GIF still
// downloading was ready at once with no file, and a video still downloading was not ready at once.
TEST_F(ScriptFutures, WaitForTheDownloadThenTheMedia)
{
    const MediaServices media;
    const struct {
        QString name;
        QString kind;
        QString file;
        QByteArray contentType;
    } kinds[] = {
        {"picture.png", "image", MakeImage("picture-source.png", {200, 200}), "image/png"},
        {"moving.gif", "gif", MakeGif("moving-source.gif"), "image/gif"},
        {"clip.mp4", "video", MakeVideo("clip-source.mp4"), "video/mp4"},
    };
    HttpServer server;
    for (const auto& [name, kind, file, contentType] : kinds) {
        for (const bool whole : {true, false}) {
            const QString path = (whole ? "/whole/" : "/cut/") + name;
            server.Route(path, {.body = ReadFile(file),
                                .contentType = contentType,
                                .delivery = whole ? HttpResponse::EDelivery::Whole : HttpResponse::EDelivery::Cut});
            // Nothing of the answer arrives before the script waits, and the item lies out of view, where nothing
            // paints it.
            const QJsonObject result = Eval(QString(R"(
                local item = tessary.items.importUrl('%1', {x = 50000, y = 50000})
                local future = item:awaitReady()
                local during = tostring(future)
                local first = future:await()
                return {kind = item.type, during = during, first = first, again = item:awaitReady():await(),
                        hasFile = item.filePath ~= ''}
            )")
                                                .arg(server.Url(path).toString()))
                                           .toObject();
            const std::string label = path.toStdString();
            EXPECT_EQ(result["kind"].toString(), kind) << label;
            EXPECT_EQ(result["during"].toString(), "Future(pending)") << label;
            EXPECT_EQ(result["first"].toBool(!whole), whole) << label;
            EXPECT_EQ(result["again"].toBool(!whole), whole) << label;
            EXPECT_EQ(result["hasFile"].toBool(!whole), whole) << label;
        }
    }
}

// The program died when a picture came in after the script that waited for it had let its wait go: the wait's helper
// held the last hold on the wait, which owned the helper, so that deleting the helper deleted it a second time.
TEST_F(ScriptFutures, APictureThatComesAfterItsWaitWasLetGoEndsTheWaitCleanly)
{
    const QString path = MakeImage("late.png", {3000, 3000});
    auto* image = dynamic_cast<ImageItem*>(
        ActiveCanvas().FindItemByUuid(ActiveCanvas().AddItemFromlocalFile(path, {50000, 50000})));
    ASSERT_TRUE(image);
    EXPECT_EQ(Eval(QString("return tostring(%1:awaitReady())").arg(HandleOf(image))).toString(), "Future(pending)");
    lua_gc(service.Engine()->state(), LUA_GCCOLLECT, 0);
    ASSERT_TRUE(WaitUntil([&] { return !image->GetFrame().isNull(); }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Eval(QString("return %1:awaitReady():await()").arg(HandleOf(image))).toBool());
}

// A wait for a picture loaded it, and held it, at full size however small it was shown: a script that waited for
// each of thousands of photos ran the program out of memory.
TEST_F(ScriptFutures, AWaitForAPictureLoadsItAtTheSizeItIsShown)
{
    constexpr QSize kPhoto(3000, 2000);
    // Small from the start: a picture shown at full size for a moment asks for a level of that size itself.
    ItemJsonHelper record(ImageItem::CreateJsonFromLocalFile(QUuid::createUuid(), MakeImage("photo.png", kPhoto), {}));
    record.SetValue("width", 60);
    record.SetValue("height", 40);
    const QSharedPointer<BaseRectItem> made = ActiveCanvas().CreateItem(record.GetJsonObject());
    ASSERT_TRUE(made);
    ActiveCanvas().AddItem(made);
    auto* image = dynamic_cast<ImageItem*>(made.data());
    ASSERT_TRUE(image);
    ASSERT_EQ(image->rect().size(), QSizeF(60, 40));
    hx::ImageDiskLodCache& cache = hx::ImageDiskLodCache::Get();
    const qint64 before = cache.GetStats().memoryBytes;
    EXPECT_TRUE(Eval(QString("return %1:awaitReady():await()").arg(HandleOf(image))).toBool());
    // Far less than the whole picture: besides the small level it asked for, the cache at times still holds one of
    // half the picture's sides a moment longer.
    EXPECT_LT(cache.GetStats().memoryBytes - before, qint64(kPhoto.width()) * kPhoto.height() * 4 / 2);
}

TEST_F(ScriptFutures, ArePushedOnTheCallersStack)
{
    // A coroutine has a stack of its own: futures used to be pushed on the main one, and the coroutine got another
    // of its values in their place.
    EXPECT_EQ(Eval(R"(
        local co = coroutine.wrap(function(a, b)
            local f = tessary.items.createNote():awaitReady()
            coroutine.yield(tostring(f))
            return a + b
        end)
        local first = co(1, 2)
        return first .. ' ' .. co()
    )")
                  .toString(),
              "Future(done) 3");
}

TEST_F(ScriptFutures, CallBackOnlyForPlugIns)
{
    EXPECT_EQ(ErrorOf("tessary.items.createNote():awaitReady():andThen(print)"),
              "future callbacks are only available to plugins");
    EXPECT_EQ(ErrorOf("tessary.items.createNote():awaitReady():andThen(5)", PluginRun(true)),
              "invalid argument #2 to 'andThen' (function expected, got number)");

    const QString path = ScratchPath("callbacks.tessary");
    Eval(QString(R"(
        local done = tessary.items.createNote():awaitReady()
        done:andThen(function(value) tessary.log('at once ' .. tostring(value)) end)
        done:catch(function() tessary.log('never') end)
        local later = tessary.boards.active():saveAs('%1')
        later:andThen(function() error('first fails') end)
        later:andThen(function(value) tessary.log('second ' .. tostring(value)) end)
        later:andThen(function() later:andThen(function() tessary.log('third') end) end)
        tessary.log('registered')
    )")
             .arg(path),
         PluginRun(true));
    const auto lines = [this] { return LogLines(); };
    EXPECT_EQ(lines().value(0), "at once true");
    EXPECT_EQ(lines().value(1), "registered");
    ASSERT_TRUE(WaitUntil([&] { return lines().contains("third"); }));
    EXPECT_TRUE(lines()[2].startsWith("Script callback error: ")) << lines()[2];
    EXPECT_EQ(lines()[3], "second true");
    EXPECT_FALSE(lines().contains("never"));
}

TEST_F(ScriptFutures, SurviveTheirBoardClosingWhileAwaited)
{
    // The run's step is open on the board's stack while the script waits. Closing the board takes the stack away, and
    // the end of the run used to close the step on it all the same.
    const QString path = ScratchPath("closing.tessary");
    const int tab = window.ActiveTabIndex();
    QTimer::singleShot(0, &window, [&] { window.CloseTab(tab, false); });
    const tessary::scripting::ScriptRunOutcome outcome = Run(QString(R"(
        local board = tessary.boards.active()
        tessary.items.createNote()
        board:saveAs('%1'):await()
        return board.title
    )")
                                                                 .arg(path));
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.error.endsWith("Board is no longer open")) << outcome.error;
    Eval("tessary.items.createNote()");
    EXPECT_TRUE(UndoStack().canUndo());
}

// A run asked to stop, or past its time limit, while it waited for a future went on waiting for as long as thirty
// seconds, holding up the client that had cancelled it, and then failed for the wait instead of for the stop.
TEST_F(ScriptFutures, StopWaitingWhenTheRunIsToStop)
{
    // Its pixels never come: its future stays pending.
    const auto image = QSharedPointer<ImageItem>::create(QUuid::createUuid());
    ActiveCanvas().AddItem(image);
    const QString wait = QString("return %1:awaitReady():await()").arg(HandleOf(image.data()));

    QTimer::singleShot(0, &service, [this] { service.Engine()->RequestInterrupt(); });
    const tessary::scripting::ScriptRunOutcome cancelled = Run(wait);
    EXPECT_FALSE(cancelled.ok);
    EXPECT_TRUE(cancelled.error.endsWith("Script interrupted")) << cancelled.error;

    tessary::scripting::ScriptRunOptions limited = ConsoleRun();
    limited.timeoutMs = 300;
    const tessary::scripting::ScriptRunOutcome late = Run(wait, limited);
    EXPECT_FALSE(late.ok);
    EXPECT_TRUE(late.error.endsWith("Script timed out")) << late.error;
}

// While a script waited for a future, the user's own edits went into the script's step, still open: their Undo was
// refused, and an Undo of the script took their edits away with its changes. The script's step closes for the wait,
// its group of steps too: the user's edits are steps of their own, and the script's changes after the wait one again.
TEST_F(ScriptFutures, WhileAScriptWaitsTheUsersEditsAreStepsOfTheirOwn)
{
    const QString script = R"(
        tessary.items.createNote()
        %1
        tessary.items.createNote()
        local shown = %2:awaitReady():await()
        tessary.items.createNote()
        %3
        return shown
    )";
    const QString picture = MakeImage("late.png", {16, 16});
    for (const bool grouped : {false, true}) {
        SCOPED_TRACE(grouped ? "in a group" : "in the run's step");
        // A picture without its file: the wait goes on until the test gives it one.
        const auto image = QSharedPointer<ImageItem>::create(QUuid::createUuid());
        ActiveCanvas().AddItem(image);
        UndoStack().clear();
        const qsizetype items = ItemCount();
        bool waited = false;
        QTimer::singleShot(0, &window, [&] {
            waited = service.CurrentRun() != nullptr;
            const QUuid mine = Edit();
            EXPECT_EQ(UndoStack().count(), 2) << "the script's step before the wait, then the user's";
            UndoStack().undo();
            EXPECT_FALSE(ActiveCanvas().FindItemByUuid(mine)) << "the user's Undo was refused";
            EXPECT_EQ(ItemCount(), items + 2);
            image->RelinkFile(picture);
        });
        EXPECT_TRUE(Eval(script.arg(grouped ? "tessary.undo.begin('notes')" : "", HandleOf(image.data()),
                                    grouped ? "tessary.undo.commit()" : ""))
                        .toBool());
        ASSERT_TRUE(waited) << "the edit came after the run";
        EXPECT_EQ(ItemCount(), items + 3);
        // The script's changes after the wait took the place of the user's undone step.
        ASSERT_EQ(UndoStack().count(), 2);
        UndoStack().undo();
        EXPECT_EQ(ItemCount(), items + 2);
        UndoStack().undo();
        EXPECT_EQ(ItemCount(), items);
    }
}

TEST_F(ScriptFutures, DropTheirCallbacksWithTheirState)
{
    auto state = QSharedPointer<tessary::scripting::ScriptFutureState>::create(&service);
    state->Resolve(1);
    state->Reject("ignored");
    state->Resolve(2);
    EXPECT_FALSE(state->IsFailed());
    EXPECT_EQ(state->Value(), 1);
}

} // namespace
} // namespace test
