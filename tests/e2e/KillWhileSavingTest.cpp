#include "app/board/window/files/BoardLoader.h"
#include "app/items/annotation/AnnotationFileReader.h"
#include "app/notes/NoteStorage.h"
#include "app/projects/package/BoardUnpacker.h"
#include "framework/notes/NoteDocument.h"
#include "tests/support/RunningProgram.h"
#include "tests/support/Testing.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>

// The real program is killed at random moments of saving, driven through its windows as a user would, and every file
// must then be the old one or the new one, and open. The suite kills a few times; TESSARY_KILLS asks for more and
// TESSARY_KILL_SEED repeats a run.

namespace {

/// Each round starts the program and goes through its windows, which takes a second or two.
constexpr int kSuiteKills = 3;
constexpr int kLongestBoardKillMs = 4000;
/// From the key that sets a save going: a little longer than the save takes, which is mostly the time to write it.
constexpr int kLongestNoteKillMs = 250;
constexpr int kLongestAnnotationKillMs = 300;
constexpr int kLongestPackKillMs = 400;
/// How long a dialog or editor window may take to show, or a save to finish, before the round counts as stuck.
constexpr int kLongestStepMs = 30'000;
/// A pasted board grows with every round; past this it starts over.
constexpr qsizetype kMostItems = 400;
constexpr int kCurrentBoardVersion = 2;
/// Large enough that writing a package takes a while: no compression shrinks noise, so the picture is stored as it is.
constexpr int kPackedPictureSide = 2500;
constexpr int kAnnotatedPictureSide = 1500;
const QRgb kNoteCardColour = qRgb(0xE8, 0xB0, 0x43);
/// Left of the main window's middle, where the board shows bare.
constexpr int kBareBoardX = 10;
constexpr char kImageUid[] = "00000000-0000-4000-8000-000000000001";
constexpr char kNoteCardUid[] = "00000000-0000-4000-8000-000000000002";
const QUuid kNoteId("{3c1f0f4e-95e5-4a0c-9e4a-0d5b3f3c2a11}");
constexpr char kNoteTitle[] = "Kept note";

int Kills(int suiteKills)
{
    const int asked = qEnvironmentVariableIntValue("TESSARY_KILLS");
    return asked > 0 ? asked : suiteKills;
}

QRandomGenerator SeededRandom()
{
    bool given = false;
    quint32 seed = quint32(qEnvironmentVariableIntValue("TESSARY_KILL_SEED", &given));
    if (!given)
        seed = QRandomGenerator::system()->generate();
    std::printf("Kill seed: %u (TESSARY_KILL_SEED=%u repeats this run)\n", seed, seed);
    std::fflush(stdout);
    return QRandomGenerator(seed);
}

/// What the kills of one kind came to, for a long run to be judged by.
struct Tally {
    const char* kind;
    int kills = 0;
    int afterSave = 0;
    int unfinished = 0;

    void Print() const
    {
        std::printf("%s: %d kills, %d came after a finished save, %d left an unfinished copy\n", kind, kills, afterSave,
                    unfinished);
        std::fflush(stdout);
    }
};

qsizetype ItemCount(const QJsonObject& board)
{
    return board["items"].toArray().size();
}

QDir MakeProject(const QString& name)
{
    const QDir folder(test::ScratchPath(name));
    test::WriteFile(folder.filePath("main.tessary"),
                    test::ReadFile(test::SourcePath("tests/app/items/data/structure.tessary")));
    folder.mkpath("content");
    folder.mkpath("notes");
    return folder;
}

/// A project whose board holds the one item of `item`, a record of the board file.
QDir MakeProjectOf(const QString& name, const QByteArray& item)
{
    const QDir folder(test::ScratchPath(name));
    folder.mkpath("content/notes");
    test::WriteFile(folder.filePath("main.tessary"), R"({"file_version": 2, "board": {"items": [)" + item + "]}}");
    return folder;
}

QByteArray Property(const char* name, const char* type, const QByteArray& value)
{
    return QByteArray(R"({"name": ")") + name + R"(", "type": ")" + type + R"(", "action": 0, "value": )" + value + "}";
}

/// A picture of `side` × `side` of noise, which no compression shrinks.
void WriteNoise(const QString& path, int side)
{
    QImage noise(side, side, QImage::Format_RGB32);
    QRandomGenerator random(1);
    for (int y = 0; y < noise.height(); ++y)
        random.fillRange(reinterpret_cast<quint32*>(noise.scanLine(y)), noise.width());
    ASSERT_TRUE(noise.save(path));
}

/// A project whose board shows a picture of noise, "noise.png", with its annotation file named when `annotated`.
QDir MakePictureProject(const QString& name, int side, bool annotated)
{
    const QDir folder = MakeProjectOf(
        name, "{\"type\": \"ImageItem\", \"properties\": [" +
                  Property("uid", "QUuid", QByteArray("\"{") + kImageUid + "}\"") + ", " +
                  Property("width", "float", "400") + ", " + Property("height", "float", "400") + ", " +
                  Property("filePath", "QString", "\"noise.png\"") +
                  (annotated ? ", " + Property("annotationPath", "QString", QByteArray("\"") + kImageUid + ".tsann\"")
                             : QByteArray()) +
                  "]}");
    WriteNoise(folder.filePath("content/noise.png"), side);
    return folder;
}

/// The unfinished copies beside `file` that killed saves left: named as saves name them, also by the archive library.
QStringList CopiesBeside(const QString& file)
{
    const QFileInfo info(file);
    const QRegularExpression copy(QRegularExpression::anchoredPattern(QRegularExpression::escape(info.fileName()) +
                                                                      "\\.[A-Za-z0-9]{6}(\\.part)?"));
    return test::ListFiles(info.path()).filter(copy);
}

/// Those of them that opening or saving the file takes away: not a copy whose six characters read as a word, as in
/// "board.backup", which may be a person's.
QStringList RemovableCopiesBeside(const QString& file)
{
    static const QRegularExpression kWord(QStringLiteral("\\.([A-Za-z][a-z]{5}|[A-Z]{6})(\\.part)?$"));
    QStringList copies = CopiesBeside(file);
    copies.removeIf([&](const QString& name) {
        return kWord.match(QStringView(name).sliced(QFileInfo(file).fileName().size())).hasMatch();
    });
    return copies;
}

/// The files in the folder of `file`, and below it, other than it, its unfinished copies and `others`.
QStringList Strays(const QString& file, const QStringList& others = {})
{
    const QFileInfo info(file);
    const QStringList copies = CopiesBeside(file);
    QStringList strays = test::ListFiles(info.path());
    strays.removeIf(
        [&](const QString& name) { return name == info.fileName() || copies.contains(name) || others.contains(name); });
    return strays;
}

/// When `file` was last written, which a finished save that renames its copy into place always changes.
std::optional<std::filesystem::file_time_type> WriteTime(const QString& file)
{
    std::error_code error;
    const auto time = std::filesystem::last_write_time(QFile::encodeName(file).toStdString(), error);
    return error ? std::nullopt : std::optional(time);
}

/// Ends a round that went astray, so that its loop stops, and says what showed then.
void GiveUp(test::RunningProgram& program, const std::string& why)
{
    QStringList shown;
    for (const QString& window : program.Windows())
        shown << '"' + program.Title(window) + '"';
    test::SaveScreenshot(program.Screenshot(), "kill-while-saving-stuck");
    ADD_FAILURE() << why << "; the windows that showed: " << shown.join(", ").toStdString();
    program.Kill();
}

/// The program's window titled `title` other than those of `shown`, once it shows; empty once the program is gone.
QString AwaitWindow(test::RunningProgram& program, const QString& title, const QStringList& shown = {})
{
    QString found;
    const bool ended = test::WaitUntil(
        [&] {
            if (!program.IsRunning())
                return true;
            const QStringList windows = program.FindWindows(title);
            const auto other = std::find_if(windows.begin(), windows.end(),
                                            [&](const QString& window) { return !shown.contains(window); });
            found = other == windows.end() ? QString() : *other;
            return !found.isEmpty();
        },
        kLongestStepMs);
    if (!ended)
        GiveUp(program, "No window \"" + title.toStdString() + "\" showed");
    return program.IsRunning() ? found : QString();
}

/// Waits until no window titled `title` shows, or the program is gone.
bool AwaitNoWindow(test::RunningProgram& program, const QString& title)
{
    const bool ended =
        test::WaitUntil([&] { return !program.IsRunning() || program.FindWindows(title).isEmpty(); }, kLongestStepMs);
    if (!ended)
        GiveUp(program, "The window \"" + title.toStdString() + "\" stayed");
    return program.IsRunning();
}

/// Runs one save as a user would. It calls `starting` just before the key or click that sets the save going, and
/// returns whether that save finished.
using SaveStep = std::function<bool(const std::function<void()>& starting)>;

/// Saves through `save` again and again until the program is killed, at a random moment up to `longestMs` after a save
/// was set going: the first of the round, or in odd rounds the second, so that kills also come after a finished save.
/// Returns how many saves finished, or nothing when the round never reached saving.
std::optional<int> SaveUntilKilled(test::RunningProgram& program, QRandomGenerator& random, int round, int longestMs,
                                   const SaveStep& save)
{
    const QObject killer;
    int finished = 0;
    bool armed = false;
    const auto starting = [&] {
        if (armed || finished < round % 2)
            return;
        armed = true;
        QTimer::singleShot(random.bounded(longestMs), &killer, [&] { program.Kill(); });
    };
    while (program.IsRunning()) {
        if (save(starting))
            ++finished;
    }
    return armed || finished > 0 ? std::optional(finished) : std::nullopt;
}

/// Where on `shot` of the main window the note card is drawn.
QRect NoteCard(const QImage& shot)
{
    QRect card;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (shot.pixel(x, y) == kNoteCardColour)
                card |= QRect(x, y, 1, 1);
        }
    }
    return card;
}

/// Whether `shot` of the main window shows the picture of noise that a board's one item, at the middle of the view,
/// shows once the board has loaded: keys that come before it go to the page that tells of the loading.
bool ShowsNoise(const QImage& shot)
{
    constexpr int kPatch = 8;
    constexpr int kIntoPicture = 20;
    QSet<QRgb> colours;
    const QPoint corner = shot.rect().center() + QPoint(kIntoPicture, kIntoPicture);
    for (int y = 0; y < kPatch; ++y) {
        for (int x = 0; x < kPatch; ++x)
            colours.insert(shot.pixel(corner + QPoint(x, y)));
    }
    return colours.size() > kPatch * kPatch / 2;
}

/// The toolbar over the selected note card, in the main window's coordinates.
struct NoteToolbar {
    /// Its first button, which opens the note.
    QPoint edit;
    /// On the toolbar beside its buttons: a pointer there keeps it showing and raises no tooltip, which would lie
    /// between the toolbar and the card.
    QPoint margin;

    bool operator==(const NoteToolbar&) const = default;
};

/// Where `shot` of the main window shows the toolbar over the selected note `card`: the panel just above the card, on
/// bare board in `unselected`, a shot from before the card was selected. Until the panel is drawn, the way up from the
/// card leads to the bar at the top of the board instead.
std::optional<NoteToolbar> FindNoteToolbar(const QImage& shot, const QImage& unselected, const QRect& card)
{
    // Up from the card, past its selection frame and the gap of bare board, to the panel's lower and upper edge.
    const QRgb board = shot.pixel(kBareBoardX, shot.height() / 2);
    const int x = card.center().x();
    int y = card.top();
    const auto climbWhile = [&](bool onBoard) {
        while (y > 0 && (shot.pixel(x, y) == board) == onBoard)
            --y;
    };
    climbWhile(false);
    climbWhile(true);
    const int bottom = y;
    climbWhile(false);
    const int top = y + 1;
    if (y <= 0 || bottom - top < 10 || unselected.pixel(x, bottom) != board)
        return std::nullopt;
    int left = x;
    const int middle = (top + bottom) / 2;
    while (left > 0 && shot.pixel(left - 1, middle) != board)
        --left;
    // The panel's buttons are square, as tall as it is less its margins, and its edge is a line of one pixel.
    constexpr int kInsideEdge = 3;
    return NoteToolbar{QPoint(left + (bottom - top) / 2, middle), QPoint(left + kInsideEdge, middle)};
}

} // namespace

TEST(KillWhileSaving, ABoardIsTheOldOrTheNewOneAndOpens)
{
    QRandomGenerator random = SeededRandom();
    const QDir project = MakeProject("Kept");
    const QString board = project.filePath("main.tessary");
    test::RunningProgram program;
    Tally tally{"board"};
    for (int round = 0; round < Kills(kSuiteKills); ++round) {
        SCOPED_TRACE(round);
        const QByteArray old = test::ReadFile(board);
        const qsizetype oldItems = ItemCount(BoardLoader::Read(board, kCurrentBoardVersion).board);
        ASSERT_TRUE(program.Start({board})) << program.Log();
        ASSERT_TRUE(test::WaitUntil([&] { return program.Title().startsWith("Tessary - Kept"); }))
            << program.Title().toStdString();
        EXPECT_EQ(RemovableCopiesBeside(board), QStringList());

        // Paste what is there again and save, until the kill comes.
        program.PressKeys("ctrl+a");
        program.PressKeys("ctrl+c");
        QTimer::singleShot(random.bounded(kLongestBoardKillMs), [&] { program.Kill(); });
        while (program.IsRunning()) {
            program.PressKeys("ctrl+v");
            program.PressKeys("ctrl+s");
        }

        ++tally.kills;
        tally.unfinished += CopiesBeside(board).isEmpty() ? 0 : 1;
        EXPECT_EQ(Strays(board), QStringList());
        const QByteArray now = test::ReadFile(board);
        if (now != old) {
            const BoardLoader::Result read = BoardLoader::Read(board, kCurrentBoardVersion);
            ASSERT_TRUE(read.ok) << read.error.toStdString();
            EXPECT_GT(ItemCount(read.board), oldItems);
            ++tally.afterSave;
        }
        if (ItemCount(BoardLoader::Read(board, kCurrentBoardVersion).board) > kMostItems)
            MakeProject("Kept");
    }
    tally.Print();
}

TEST(KillWhileSaving, ANoteIsTheOldOrTheNewOneAndOpens)
{
    QRandomGenerator random = SeededRandom();
    const QDir project = MakeProjectOf(
        "Noted", "{\"type\": \"NoteItem\", \"noteId\": \"" + kNoteId.toString(QUuid::WithoutBraces).toUtf8() +
                     "\", \"properties\": [" + Property("uid", "QUuid", QByteArray("\"{") + kNoteCardUid + "}\"") +
                     ", " + Property("width", "float", "200") + ", " + Property("height", "float", "100") + "]}");
    NoteStorage notes(project.filePath("content/notes"));
    hx::ui::widgets::NoteDocument first;
    first.SetTitle(kNoteTitle);
    ASSERT_TRUE(notes.SaveNote(kNoteId, first));
    const QString note = notes.NoteFilePath(kNoteId);
    test::RunningProgram program;
    Tally tally{"note"};
    for (int round = 0; round < Kills(kSuiteKills); ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(program.Start({project.filePath("main.tessary")})) << program.Log();
        ASSERT_TRUE(test::WaitUntil([&] { return program.Title().startsWith("Tessary - Noted"); }));

        // Select the card, and find the toolbar that shows over it.
        QImage unselected;
        QRect card;
        ASSERT_TRUE(test::WaitUntil([&] { return !(card = NoteCard(unselected = program.Screenshot())).isEmpty(); }));
        program.Click(card.center());
        // The toolbar hides while the pointer rests off it, here on the card: a look that comes late wakes it again.
        std::optional<NoteToolbar> toolbar;
        int nudges = 0;
        ASSERT_TRUE(test::WaitUntil([&] {
            toolbar = FindNoteToolbar(program.Screenshot(), unselected, card);
            if (!toolbar)
                program.MovePointer(card.center() + QPoint(++nudges % 2, 0));
            return toolbar.has_value();
        })) << "No note card with its toolbar",
            test::SaveScreenshot(program.Screenshot(), "kill-note-card");

        // Open the editor, write a line, and close it, which saves.
        QByteArray last = test::ReadFile(note);
        QString writing;
        const SaveStep save = [&](const auto& starting) {
            // The toolbar hides while the pointer rests off it, and shows again when it moves.
            program.MovePointer(toolbar->margin - QPoint(0, 1));
            program.MovePointer(toolbar->margin);
            const bool shows = test::WaitUntil([&] {
                return !program.IsRunning() || FindNoteToolbar(program.Screenshot(), unselected, card) == toolbar;
            });
            if (!shows) {
                GiveUp(program, "The note's toolbar did not show again");
                return false;
            }
            program.Click(toolbar->edit);
            const QString editor = AwaitWindow(program, kNoteTitle);
            if (editor.isEmpty())
                return false;
            // Opening read the note, which takes away what a killed save left.
            EXPECT_EQ(RemovableCopiesBeside(note), QStringList());
            writing = QString("r%1w%2").arg(round).arg(random.bounded(1000));
            program.PressKeys("ctrl+End", editor);
            program.Type(" " + writing, editor);
            starting();
            program.PressKeys("alt+F4", editor);
            if (!AwaitNoWindow(program, kNoteTitle))
                return false;
            const QByteArray now = test::ReadFile(note);
            if (!now.contains(writing.toUtf8())) {
                GiveUp(program, "Closing the note did not save it");
                return false;
            }
            last = now;
            return true;
        };
        const std::optional<int> saved = SaveUntilKilled(program, random, round, kLongestNoteKillMs, save);
        ASSERT_TRUE(saved) << "The round never reached saving; the program said:\n" << program.Log().toStdString();

        ++tally.kills;
        tally.afterSave += *saved > 0 ? 1 : 0;
        tally.unfinished += CopiesBeside(note).isEmpty() ? 0 : 1;
        EXPECT_EQ(Strays(note), QStringList());
        const QByteArray now = test::ReadFile(note);
        if (now != last) {
            // Only the save that the kill came into can have written it.
            EXPECT_TRUE(now.contains(writing.toUtf8())) << now.toStdString();
            EXPECT_FALSE(notes.IsNoteUnreadable(kNoteId));
            EXPECT_EQ(notes.LoadNote(kNoteId).GetTitle(), kNoteTitle);
        }
    }
    tally.Print();
    if (Kills(kSuiteKills) > 1) {
        EXPECT_GT(tally.afterSave, 0);
    }
}

TEST(KillWhileSaving, AnAnnotationIsTheOldOrTheNewOneAndOpens)
{
    QRandomGenerator random = SeededRandom();
    const QDir project = MakePictureProject("Annotated", kAnnotatedPictureSide, true);
    const QString annotation = project.filePath(QString("content/%1.tsann").arg(kImageUid));
    test::RunningProgram program;
    Tally tally{"annotation"};
    for (int round = 0; round < Kills(kSuiteKills); ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(program.Start({project.filePath("main.tessary")})) << program.Log();
        ASSERT_TRUE(test::WaitUntil([&] { return program.Title().startsWith("Tessary - Annotated"); }));
        ASSERT_TRUE(test::WaitUntil([&] { return ShowsNoise(program.Screenshot()); }));

        // Select the picture, the board's one item, and annotate it.
        program.PressKeys("ctrl+a");
        program.PressKeys("ctrl+f");
        program.Type("Annotate...");
        program.PressKeys("Return");
        const QString editor = AwaitWindow(program, "Annotate - noise");
        ASSERT_FALSE(editor.isEmpty()) << program.Log();
        // Opening read the annotation, which takes away what a killed save left.
        EXPECT_EQ(RemovableCopiesBeside(annotation), QStringList());

        // Draw a stroke across the picture, which fills the middle of the editor, and save.
        std::optional<std::filesystem::file_time_type> last = WriteTime(annotation);
        QByteArray lastBytes = test::ReadFile(annotation);
        const QSize size = program.Geometry(editor).size();
        const SaveStep save = [&](const auto& starting) {
            const auto at = [&](double x, double y) { return QPoint(int(size.width() * x), int(size.height() * y)); };
            const double shift = random.bounded(0.15);
            program.Drag(at(0.45 + shift, 0.3), at(0.5 + shift, 0.6), 1, editor);
            starting();
            program.PressKeys("ctrl+s", editor);
            const bool written =
                test::WaitUntil([&] { return !program.IsRunning() || WriteTime(annotation) != last; }, kLongestStepMs);
            if (!written)
                GiveUp(program, "Saving the annotation wrote nothing");
            if (!program.IsRunning())
                return false;
            last = WriteTime(annotation);
            lastBytes = test::ReadFile(annotation);
            return true;
        };
        const std::optional<int> saved = SaveUntilKilled(program, random, round, kLongestAnnotationKillMs, save);
        ASSERT_TRUE(saved) << "The round never reached saving; the program said:\n" << program.Log().toStdString();

        ++tally.kills;
        tally.afterSave += *saved > 0 ? 1 : 0;
        tally.unfinished += CopiesBeside(annotation).isEmpty() ? 0 : 1;
        EXPECT_EQ(Strays(annotation, {"noise.png"}), QStringList());
        if (test::ReadFile(annotation) != lastBytes) {
            const auto reader = AnnotationFileReader::Open(annotation);
            ASSERT_TRUE(reader);
            EXPECT_EQ(reader->FrameImage(0).size(), QSize(kAnnotatedPictureSide, kAnnotatedPictureSide));
        }
    }
    tally.Print();
    if (Kills(kSuiteKills) > 1) {
        EXPECT_GT(tally.afterSave, 0);
    }
}

TEST(KillWhileSaving, APackageIsTheOldOrTheNewOneAndOpens)
{
    QRandomGenerator random = SeededRandom();
    const QDir project = MakePictureProject("Packed", kPackedPictureSide, false);
    const QByteArray picture = test::ReadFile(project.filePath("content/noise.png"));
    const QString package = test::ScratchPath("packages/packed.tspack");
    test::RunningProgram program;
    Tally tally{"package"};
    for (int round = 0; round < Kills(kSuiteKills); ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(program.Start({project.filePath("main.tessary")})) << program.Log();
        ASSERT_TRUE(test::WaitUntil([&] { return program.Title().startsWith("Tessary - Packed"); }));
        ASSERT_TRUE(test::WaitUntil([&] { return ShowsNoise(program.Screenshot()); }));

        // Find the action, type the package's path into the file dialog, replace the old one, and close the message
        // that says it is done.
        std::optional<std::filesystem::file_time_type> last = WriteTime(package);
        QByteArray lastBytes = test::ReadFile(package);
        const SaveStep pack = [&](const auto& starting) {
            program.PressKeys("ctrl+f");
            program.Type("Pack Board");
            program.PressKeys("Return");
            const QString dialog = AwaitWindow(program, "Pack Board");
            if (dialog.isEmpty())
                return false;
            program.PressKeys("ctrl+a", dialog);
            program.Type(package, dialog);
            if (last) {
                program.PressKeys("Return", dialog);
                const QString replace = AwaitWindow(program, "Pack Board", {dialog});
                if (replace.isEmpty())
                    return false;
                starting();
                program.PressKeys("alt+y", replace);
            } else {
                starting();
                program.PressKeys("Return", dialog);
            }
            // The progress of the pack shows in a window without a title of its own, as the message that it is done
            // does: what shows before the package is in place is progress.
            QStringList progress;
            const bool written = test::WaitUntil(
                [&] {
                    for (const QString& window : program.FindWindows("Tessary")) {
                        if (!progress.contains(window) && WriteTime(package) == last)
                            progress << window;
                    }
                    return !program.IsRunning() || WriteTime(package) != last;
                },
                kLongestStepMs);
            if (!written)
                GiveUp(program, "Packing wrote nothing");
            if (!program.IsRunning())
                return false;
            last = WriteTime(package);
            lastBytes = test::ReadFile(package);
            // A pack quicker than a look at the windows leaves the two untold apart: the kill comes now, after it.
            if (progress.isEmpty()) {
                program.Kill();
                return true;
            }
            const QString done = AwaitWindow(program, "Tessary", progress);
            if (done.isEmpty())
                return false;
            // The pack took away what killed ones left.
            EXPECT_EQ(RemovableCopiesBeside(package), QStringList());
            program.PressKeys("Return", done);
            return AwaitNoWindow(program, "Tessary");
        };
        const std::optional<int> packed = SaveUntilKilled(program, random, round, kLongestPackKillMs, pack);
        ASSERT_TRUE(packed) << "The round never reached packing; the program said:\n" << program.Log().toStdString();

        ++tally.kills;
        tally.afterSave += *packed > 0 ? 1 : 0;
        tally.unfinished += CopiesBeside(package).isEmpty() ? 0 : 1;
        EXPECT_EQ(Strays(package), QStringList());
        if (test::ReadFile(package) != lastBytes) {
            QTemporaryDir unpacked;
            const BoardUnpackResult result = BoardUnpacker::Unpack(package, QDir(unpacked.path()));
            ASSERT_TRUE(result.IsOk()) << result.message.toStdString();
            EXPECT_EQ(test::ReadFile(unpacked.filePath("content/noise.png")), picture);
        }
    }
    tally.Print();
    if (Kills(kSuiteKills) > 1) {
        EXPECT_GT(tally.afterSave, 0);
    }
}
