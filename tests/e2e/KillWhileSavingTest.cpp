#include "app/board/window/files/BoardLoader.h"
#include "app/items/annotation/AnnotationFileReader.h"
#include "app/notes/NoteStorage.h"
#include "app/projects/Project.h"
#include "app/projects/package/BoardPackager.h"
#include "app/projects/package/BoardUnpacker.h"
#include "app/scripting/console/ScriptConsoleWindow.h"
#include "app/scripting/console/ScriptDocument.h"
#include "app/scripting/plugins/ScriptPluginContent.h"
#include "app/scripting/plugins/ScriptPluginStorage.h"
#include "app/shell/TessaryAppConfig.h"
#include "framework/fileutils/AtomicFile.h"
#include "framework/notes/NoteDocument.h"
#include "tests/support/KilledSaves.h"
#include "tests/support/RunningProgram.h"
#include "tests/support/Testing.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTextDocument>

#include <algorithm>
#include <optional>

// The real program is killed in the middle of saving, driven through its windows as a user would, at each of the save's
// calls in turn (test::KillAtEveryCall), and every file must then be the old one or the new one, and open. What a
// killed save left beside it is checked after the product's own readers have opened the file, as the next start does.
// The suite kills boards and notes; the saves that take longest to go through are left to scripts/kill-while-saving,
// which sets TESSARY_KILL_EVERY_SAVE.

namespace {

using test::Contents;
using test::CopiesBeside;
using test::SaveCase;

/// How long a key or a click takes to show what it does on a quiet machine: after that it is given again, in case it
/// was lost while the window manager handed out the focus.
constexpr int kKeyLostMs = 3000;
constexpr int kCurrentBoardVersion = 2;
constexpr int kAnnotatedPictureSide = 300;
constexpr int kPackedPictureSide = 120;
const QRgb kNoteCardColour = qRgb(0xE8, 0xB0, 0x43);
/// Left of the main window's middle, where the board shows bare.
constexpr int kBareBoardX = 10;
constexpr char kImageUid[] = "00000000-0000-4000-8000-000000000001";
constexpr char kNoteCardUid[] = "00000000-0000-4000-8000-000000000002";
const QUuid kNoteId("{3c1f0f4e-95e5-4a0c-9e4a-0d5b3f3c2a11}");
constexpr char kNoteTitle[] = "Kept note";
constexpr char kWrittenWords[] = " and more";

/// test::KillAtEveryCall, with the checks made under the program's own name: the program notes its saves under way in
/// a data folder of its own, and by those notes its next start tells a copy that a killed save left from a person's.
void KillAsTheProgram(const SaveCase& save)
{
    const QString organization = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    QCoreApplication::setOrganizationName(TessaryAppConfig().GetOrganizationName());
    QCoreApplication::setApplicationName(TessaryAppConfig().GetAppName());
    test::KillAtEveryCall(save);
    QCoreApplication::setOrganizationName(organization);
    QCoreApplication::setApplicationName(application);
}

bool IsLongRun()
{
    return qEnvironmentVariableIsSet("TESSARY_KILL_EVERY_SAVE");
}

/// A folder for the test's files on another disk than the temporary folder, where a save that writes its copy there
/// and renames it cannot; empty where this machine has none.
QString FolderOnAnotherDisk(const QString& name)
{
    static const QString kMemoryDisk = QStringLiteral("/dev/shm");
    if (!QFileInfo(kMemoryDisk).isWritable() ||
        QStorageInfo(kMemoryDisk).device() == QStorageInfo(QDir::tempPath()).device())
        return {};
    static QTemporaryDir folder(kMemoryDisk + "/tessary-XXXXXX");
    return folder.isValid() ? folder.filePath(name) : QString();
}

/// A project of structural items in `folder`, laid out anew.
QDir MakeProject(const QString& folder)
{
    QDir(folder).removeRecursively();
    const QDir project(folder);
    test::WriteFile(project.filePath("main.tessary"),
                    test::ReadFile(test::SourcePath("tests/app/items/data/structure.tessary")));
    project.mkpath("content");
    project.mkpath("notes");
    return project;
}

/// A project in the scratch folder `name` whose board holds the one item of `item`, a record of the board file.
QDir MakeProjectOf(const QString& name, const QByteArray& item)
{
    QDir(test::ScratchPath(name)).removeRecursively();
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

/// Waits for what a step of the program shows, for as long as only a hang outlasts.
bool Await(const std::function<bool()>& shown)
{
    return test::WaitUntil(shown, test::kProgramStepTimeoutMs);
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
        test::kProgramStepTimeoutMs);
    if (!ended)
        GiveUp(program, "No window \"" + title.toStdString() + "\" showed");
    return program.IsRunning() ? found : QString();
}

/// Presses `keys` in `window` until the window goes, or the program does. On a busy machine a key may be lost, and the
/// completions of a typed file name may show late, after the typing: a Return then only closes their list.
void PressUntilGone(test::RunningProgram& program, const QString& keys, const QString& window)
{
    (void)test::WaitUntil(
        [&] {
            program.PressKeys(keys, window);
            return test::WaitUntil([&] { return !program.IsRunning() || !program.Windows().contains(window); },
                                   kKeyLostMs);
        },
        test::kProgramStepTimeoutMs);
}

/// Those of them that opening or saving the file takes away: not a copy whose six characters read as a word, as in
/// "board.backup", which may be a person's.
QStringList RemovableCopiesBeside(const QString& file)
{
    static const QRegularExpression kWord(QStringLiteral("\\.([A-Za-z][a-z]{5}|[A-Z]{6})(\\.part)?$"));
    QStringList copies = CopiesBeside(file);
    copies.removeIf(
        [&](const QString& name) { return kWord.match(name.sliced(QFileInfo(file).fileName().size())).hasMatch(); });
    return copies;
}

/// Does `act` until a window of the program shows that is none of those that showed before, and returns it; empty,
/// with a failure, when none showed. `act` must bring up the same window when done again, as a key that opens one
/// does: it is done again when its window is slow to show. Windows are told apart by their ids, not counted: others
/// come and go meanwhile, as a toast does.
QString Open(test::RunningProgram& program, const std::function<void()>& act, const std::string& what)
{
    const QStringList shown = program.Windows();
    const auto opened = [&] {
        const QStringList windows = program.Windows();
        const auto other = std::find_if(windows.begin(), windows.end(),
                                        [&](const QString& window) { return !shown.contains(window); });
        return other == windows.end() ? QString() : *other;
    };
    QString found;
    (void)Await([&] {
        act();
        return test::WaitUntil([&] { return !program.IsRunning() || !(found = opened()).isEmpty(); }, kKeyLostMs);
    });
    if (found.isEmpty() || !program.IsRunning()) {
        GiveUp(program, what + " showed no window");
        return {};
    }
    return found;
}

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

/// A user's board, saved over the old file or, as a new one, to where its file was.
SaveCase BoardCase(const char* name, const QString& projectFolder, bool firstSave, QString& dialog)
{
    const QString board = QDir(projectFolder).filePath("main.tessary");
    return {
        name,
        board,
        [=] { return QStringList{MakeProject(projectFolder).filePath("main.tessary")}; },
        [=, &dialog](test::RunningProgram& program) {
            if (!Await([&] { return program.Title().startsWith("Tessary - "); })) {
                GiveUp(program, "The board never showed its name");
                return false;
            }
            // Taking every item away changes the board the same way every time, which pasting, with its new ids,
            // would not. Keys that come while the board still loads go to the page that tells of it, and a key may be
            // lost while the window manager hands out the focus: press until the title marks the change.
            const bool changed = Await([&] {
                program.PressKeys("ctrl+a");
                program.PressKeys("BackSpace");
                return test::WaitUntil([&] { return program.Title().endsWith('*'); }, kKeyLostMs);
            });
            if (!changed) {
                test::SaveScreenshot(program.Screenshot(), "kill-while-saving-unchanged");
                ADD_FAILURE() << "The board never showed the change: its items were not taken away";
                return false;
            }
            if (!firstSave)
                return true;
            QFile::remove(board);
            dialog = Open(
                program, [&] { program.PressKeys("ctrl+s"); }, "Saving a board without a file");
            if (dialog.isEmpty())
                return false;
            program.PressKeys("ctrl+a", dialog);
            program.Type(board, dialog);
            return true;
        },
        [=, &dialog](test::RunningProgram& program) {
            if (firstSave)
                PressUntilGone(program, "Return", dialog);
            else
                program.PressKeys("ctrl+s");
        },
        [=](const std::optional<QByteArray>& old, const QByteArray& saved) {
            const std::optional<QByteArray> now = Contents(board);
            EXPECT_TRUE(now == old || now == saved) << now.value_or("(none)").toStdString();
            const BoardLoader::Result read = BoardLoader::Read(board, kCurrentBoardVersion);
            EXPECT_EQ(read.ok, now.has_value()) << read.error.toStdString();
            // The board, opened writable, takes away what a killed save left beside it.
            hx::fileutils::RemoveUnfinishedCopies(board);
            EXPECT_EQ(RemovableCopiesBeside(board), QStringList());
            EXPECT_EQ(Strays(board), QStringList());
        },
    };
}

TEST(KillWhileSaving, ABoardSavedOverTheOldOneIsTheOldOrTheNewOne)
{
    QString dialog;
    KillAsTheProgram(BoardCase("board, saved over the old one", test::ScratchPath("Kept"), false, dialog));
}

TEST(KillWhileSaving, ABoardSavedForTheFirstTimeIsNoneOrTheNewOne)
{
    QString dialog;
    KillAsTheProgram(BoardCase("board, saved for the first time", test::ScratchPath("Kept"), true, dialog));
}

TEST(KillWhileSaving, ABoardOnAnotherDiskThanTheTemporaryFolderIsTheOldOrTheNewOne)
{
    const QString folder = FolderOnAnotherDisk("Kept");
    if (folder.isEmpty())
        GTEST_SKIP() << "No memory disk apart from the temporary folder";
    QString dialog;
    KillAsTheProgram(BoardCase("board, on another disk", folder, false, dialog));
}

/// The note of the one card of a project's board, written in its editor, which saves it as the user writes: over the
/// old file or, as a new one, where the card's note had none.
SaveCase NoteCase(const char* name, bool firstSave, QString& editor)
{
    const QString project = test::ScratchPath("Noted");
    const QString note = NoteStorage(project + "/content/notes").NoteFilePath(kNoteId);
    return {
        name,
        note,
        [=] {
            const QDir folder = MakeProjectOf(
                "Noted", "{\"type\": \"NoteItem\", \"noteId\": \"" + kNoteId.toString(QUuid::WithoutBraces).toUtf8() +
                             "\", \"properties\": [" +
                             Property("uid", "QUuid", QByteArray("\"{") + kNoteCardUid + "}\"") + ", " +
                             Property("width", "float", "200") + ", " + Property("height", "float", "100") + "]}");
            // The card's toolbar hides a moment after the pointer comes to rest, and under load a look at the
            // screen can take longer than that moment.
            QSettings preferences(qEnvironmentVariable("XDG_CONFIG_HOME") + "/Quorvant/Tessary/tessary.ini",
                                  QSettings::IniFormat);
            preferences.setValue("appearance/auto_hide_properties_widget", false);
            preferences.sync();
            if (!firstSave) {
                hx::ui::widgets::NoteDocument first;
                first.SetTitle(kNoteTitle);
                EXPECT_TRUE(NoteStorage(folder.filePath("content/notes")).SaveNote(kNoteId, first));
            }
            return QStringList{folder.filePath("main.tessary")};
        },
        [=, &editor](test::RunningProgram& program) {
            if (!Await([&] { return program.Title().startsWith("Tessary - Noted"); })) {
                GiveUp(program, "The board never showed its name");
                return false;
            }
            // Select the card, and find the toolbar that shows over it.
            QImage unselected;
            QRect card;
            if (!Await([&] { return !(card = NoteCard(unselected = program.Screenshot())).isEmpty(); })) {
                GiveUp(program, "The board never showed the note card");
                return false;
            }
            program.Click(card.center());
            std::optional<NoteToolbar> toolbar;
            if (!Await(
                    [&] { return (toolbar = FindNoteToolbar(program.Screenshot(), unselected, card)).has_value(); })) {
                GiveUp(program, "The selected card never showed its toolbar");
                return false;
            }
            // The note's one window comes to the front at each click.
            editor = Open(
                program,
                [&] {
                    if (const auto now = FindNoteToolbar(program.Screenshot(), unselected, card))
                        program.Click(now->edit);
                },
                "Clicking the card's edit button");
            if (editor.isEmpty())
                return false;
            program.PressKeys("ctrl+End", editor);
            return true;
        },
        // The editor saves a moment after the last key. Closing it would save sooner, but a slow start could let
        // that moment come first.
        [&editor](test::RunningProgram& program) { program.Type(kWrittenWords, editor); },
        [=](const std::optional<QByteArray>& old, const QByteArray& saved) {
            // The times of the save differ from one to the next.
            static const QRegularExpression kTimes(QStringLiteral("\"(created|modified)_at\": \"[^\"]*\""));
            const auto timeless = [](QByteArray bytes) {
                return QString::fromUtf8(bytes).replace(kTimes, "\"\\1_at\": \"\"");
            };
            const std::optional<QByteArray> now = Contents(note);
            const auto same = [&](const std::optional<QByteArray>& bytes) {
                return now.has_value() == bytes.has_value() && (!now || timeless(*now) == timeless(*bytes));
            };
            EXPECT_TRUE(same(old) || same(saved)) << now.value_or("(none)").toStdString();
            const NoteStorage notes(QFileInfo(note).absolutePath());
            EXPECT_FALSE(notes.IsNoteUnreadable(kNoteId));
            if (now) {
                EXPECT_EQ(notes.LoadNote(kNoteId).GetTitle(), QJsonDocument::fromJson(saved)["title"].toString());
            }
            // Its board, opened writable, takes away what a killed save left beside it.
            notes.RemoveUnfinishedCopies();
            EXPECT_EQ(RemovableCopiesBeside(note), QStringList());
            EXPECT_EQ(Strays(note), QStringList());
        },
    };
}

TEST(KillWhileSaving, ANoteSavedOverTheOldOneIsTheOldOrTheNewOne)
{
    QString editor;
    KillAsTheProgram(NoteCase("note, saved over the old one", false, editor));
}

TEST(KillWhileSaving, ANoteSavedForTheFirstTimeIsNoneOrTheNewOne)
{
    QString editor;
    KillAsTheProgram(NoteCase("note, saved for the first time", true, editor));
}

/// The annotation of a picture, drawn in its editor and saved there: as a new file, or over the one that a first save
/// in the same editor wrote.
SaveCase AnnotationCase(const char* name, bool firstSave, QString& editor)
{
    const QString project = test::ScratchPath("Annotated");
    const QString annotation = project + QStringLiteral("/content/%1.tsann").arg(kImageUid);
    const QString tidiedAway = QStringLiteral("content/.partial_noise.png");
    const auto draw = [&editor](test::RunningProgram& program, double shift) {
        const QSize size = program.Geometry(editor).size();
        const auto at = [&](double x, double y) { return QPoint(int(size.width() * x), int(size.height() * y)); };
        program.Drag(at(0.45 + shift, 0.3), at(0.5 + shift, 0.6), 1, editor);
    };
    return {
        name,
        annotation,
        [=] {
            const QDir folder = MakePictureProject("Annotated", kAnnotatedPictureSide, true);
            // What a cut-off download left, which the board's tidy a moment after it opens takes away: seen gone, the
            // tidy is over, and its own calls on the folder come before the save's in every run.
            test::WriteFile(folder.filePath(tidiedAway), "cut off");
            return QStringList{folder.filePath("main.tessary")};
        },
        [=, &editor](test::RunningProgram& program) {
            if (!Await([&] { return program.Title().startsWith("Tessary - Annotated"); }) ||
                !Await([&] { return ShowsNoise(program.Screenshot()); }) ||
                !Await([&] { return !QFileInfo::exists(project + '/' + tidiedAway); }))
                return false;
            // Select the picture, the board's one item, and annotate it.
            program.PressKeys("ctrl+a");
            program.PressKeys("ctrl+f");
            program.Type("Annotate...");
            program.PressKeys("Return");
            editor = AwaitWindow(program, "Annotate - noise");
            if (editor.isEmpty())
                return false;
            if (!firstSave) {
                draw(program, 0);
                program.PressKeys("ctrl+s", editor);
                if (!Await([&] { return QFileInfo::exists(annotation) && CopiesBeside(annotation).isEmpty(); }))
                    return false;
            }
            draw(program, 0.1);
            return true;
        },
        [&editor](test::RunningProgram& program) { program.PressKeys("ctrl+s", editor); },
        [=](const std::optional<QByteArray>& old, const QByteArray& saved) {
            const std::optional<QByteArray> now = Contents(annotation);
            // A line drawn with the pointer may come out a little otherwise each time: a whole new file is one that
            // opens with the picture's frame, which the old one, if any, is too. Where there was one, there still is.
            EXPECT_TRUE(now == old || (now && now->size() > saved.size() / 2)) << (now ? now->size() : -1);
            // Opening the annotation takes away what a killed save left beside it.
            const auto reader = AnnotationFileReader::Open(annotation);
            if (now) {
                ASSERT_TRUE(reader);
                EXPECT_EQ(reader->FrameImage(0).size(), QSize(kAnnotatedPictureSide, kAnnotatedPictureSide));
            }
            EXPECT_EQ(RemovableCopiesBeside(annotation), QStringList());
            EXPECT_EQ(Strays(annotation, {"noise.png"}), QStringList());
        },
        project + "/content",
    };
}

TEST(KillWhileSaving, AnAnnotationSavedForTheFirstTimeIsNoneOrTheNewOne)
{
    if (!IsLongRun())
        GTEST_SKIP() << "scripts/kill-while-saving kills this save at each of its calls";
    QString editor;
    KillAsTheProgram(AnnotationCase("annotation, saved for the first time", true, editor));
}

TEST(KillWhileSaving, AnAnnotationSavedOverTheOldOneIsTheOldOrTheNewOne)
{
    if (!IsLongRun())
        GTEST_SKIP() << "scripts/kill-while-saving kills this save at each of its calls";
    QString editor;
    KillAsTheProgram(AnnotationCase("annotation, saved over the old one", false, editor));
}

/// A package of a project with a picture, packed through the dialog that asks where to: as a new file, or over the
/// package that was there.
SaveCase PackageCase(const char* name, const QString& package, bool firstSave, QString& question)
{
    const QString project = test::ScratchPath("Packed");
    return {
        name,
        package,
        [=] {
            const QDir folder = MakePictureProject("Packed", kPackedPictureSide, false);
            QDir(QFileInfo(package).absolutePath()).removeRecursively();
            QDir().mkpath(QFileInfo(package).absolutePath());
            if (!firstSave) {
                EXPECT_TRUE(BoardPackager::Pack({folder, package}, {}).IsOk());
            }
            return QStringList{folder.filePath("main.tessary")};
        },
        [=, &question](test::RunningProgram& program) {
            if (!Await([&] { return program.Title().startsWith("Tessary - Packed"); }) ||
                !Await([&] { return ShowsNoise(program.Screenshot()); }))
                return false;
            program.PressKeys("ctrl+f");
            program.Type("Pack Board");
            program.PressKeys("Return");
            question = AwaitWindow(program, "Pack Board");
            if (question.isEmpty())
                return false;
            program.PressKeys("ctrl+a", question);
            program.Type(package, question);
            if (firstSave)
                return true;
            // Then the dialog asks whether to replace the old package.
            const QString dialog = question;
            program.PressKeys("Return", dialog);
            question = AwaitWindow(program, "Pack Board", {dialog});
            return !question.isEmpty();
        },
        [=, &question](test::RunningProgram& program) {
            PressUntilGone(program, firstSave ? "Return" : "alt+y", question);
        },
        [=](const std::optional<QByteArray>& old, const QByteArray& saved) {
            // A package holds the time it was made: a whole one is told by what it unpacks to.
            const auto unpacked = [](const QString& path) {
                QTemporaryDir folder;
                const BoardUnpackResult result = BoardUnpacker::Unpack(path, QDir(folder.path()));
                return result.IsOk() ? test::ReadFile(folder.filePath("content/noise.png")) : QByteArray();
            };
            const std::optional<QByteArray> now = Contents(package);
            if (now != old) {
                ASSERT_TRUE(now) << "The old package is gone";
                const QString whole = test::WriteFile("whole.tspack", saved);
                EXPECT_EQ(unpacked(package), unpacked(whole));
                EXPECT_FALSE(unpacked(whole).isEmpty());
            }
            // What a killed pack left beside the package is no package, and the next pack takes it away.
            EXPECT_EQ(Strays(package), QStringList());
        },
    };
}

TEST(KillWhileSaving, APackageMadeForTheFirstTimeIsNoneOrTheNewOne)
{
    if (!IsLongRun())
        GTEST_SKIP() << "scripts/kill-while-saving kills this save at each of its calls";
    QString question;
    KillAsTheProgram(
        PackageCase("package, made for the first time", test::ScratchPath("packages/packed.tspack"), true, question));
}

TEST(KillWhileSaving, APackageMadeOverTheOldOneIsTheOldOrTheNewOne)
{
    if (!IsLongRun())
        GTEST_SKIP() << "scripts/kill-while-saving kills this save at each of its calls";
    QString question;
    KillAsTheProgram(
        PackageCase("package, made over the old one", test::ScratchPath("packages/packed.tspack"), false, question));
}

TEST(KillWhileSaving, APackageOnAnotherDiskThanTheTemporaryFolderIsTheOldOrTheNewOne)
{
    if (!IsLongRun())
        GTEST_SKIP() << "scripts/kill-while-saving kills this save at each of its calls";
    const QString folder = FolderOnAnotherDisk("packages");
    if (folder.isEmpty())
        GTEST_SKIP() << "No memory disk apart from the temporary folder";
    QString question;
    KillAsTheProgram(PackageCase("package, on another disk", folder + "/packed.tspack", false, question));
}

/// A project with a picture saved as a new one, into an empty folder chosen in the dialog: its content is copied
/// there, then its board written.
SaveCase ProjectCase(const char* name, QString& dialog)
{
    const QString copy = test::ScratchPath("Copy");
    const QString picture = test::ScratchPath("Source/content/noise.png");
    return {
        name,
        copy + "/main.tessary",
        [=] {
            QDir(copy).removeRecursively();
            QDir().mkpath(copy);
            return QStringList{MakePictureProject("Source", kPackedPictureSide, false).filePath("main.tessary")};
        },
        [=, &dialog](test::RunningProgram& program) {
            if (!Await([&] { return program.Title().startsWith("Tessary - Source"); }) ||
                !Await([&] { return ShowsNoise(program.Screenshot()); }))
                return false;
            dialog = Open(
                program, [&] { program.PressKeys("ctrl+shift+s"); }, "Saving the project as a new one");
            if (dialog.isEmpty())
                return false;
            program.PressKeys("ctrl+a", dialog);
            program.Type(copy, dialog);
            return true;
        },
        [&dialog](test::RunningProgram& program) { program.PressKeys("Return", dialog); },
        [=](const std::optional<QByteArray>&, const QByteArray& saved) {
            const QString board = copy + "/main.tessary";
            const std::optional<QByteArray> now = Contents(board);
            if (now) {
                // Items that the board file gave no time of making get the time it was opened.
                static const QRegularExpression kTime(QStringLiteral("\\d{13}"));
                EXPECT_EQ(QString::fromUtf8(*now).replace(kTime, "T"), QString::fromUtf8(saved).replace(kTime, "T"));
                const BoardLoader::Result read = BoardLoader::Read(board, kCurrentBoardVersion);
                EXPECT_TRUE(read.ok) << read.error.toStdString();
                hx::fileutils::RemoveUnfinishedCopies(board);
                // Every file that the board names is there, whole.
                EXPECT_EQ(test::ReadFile(copy + "/content/noise.png"), test::ReadFile(picture));
            } else {
                // Without its board the folder is no project, and a file half copied is taken for nothing.
                EXPECT_FALSE(Project::IsValidProjectFolder(QDir(copy)));
            }
            EXPECT_EQ(RemovableCopiesBeside(board), QStringList());
        },
        copy,
    };
}

TEST(KillWhileSaving, AProjectSavedAsANewOneIsNoneOrWhole)
{
    if (!IsLongRun())
        GTEST_SKIP() << "scripts/kill-while-saving kills this save at each of its calls";
    QString dialog;
    KillAsTheProgram(ProjectCase("project, saved as a new one", dialog));
}

/// Where `shot` of the main window shows a switch that is on, in the right half, where the settings have theirs: the
/// middle of each, from the top down.
QList<QPoint> SwitchesOn(const QImage& shot)
{
    const QRgb on = qRgb(0x7C, 0xB5, 0xEE);
    QList<QPoint> switches;
    for (int y = 0; y < shot.height(); ++y) {
        int left = -1;
        int right = -1;
        for (int x = shot.width() / 2; x < shot.width(); ++x) {
            if (shot.pixel(x, y) == on) {
                left = left < 0 ? x : left;
                right = x;
            }
        }
        if (left < 0 || (!switches.isEmpty() && y - switches.last().y() < 20))
            continue;
        switches << QPoint((left + right) / 2, y + 4);
    }
    return switches;
}

/// A setting turned off in the preferences' window, which closing it saves: over the old file or, as a new one, where
/// it was taken away.
SaveCase PreferencesCase(const char* name, bool firstSave, QString& settings, QStringList& others)
{
    const QString preferences = qEnvironmentVariable("XDG_CONFIG_HOME") + "/Quorvant/Tessary/tessary.ini";
    return {
        name,
        preferences,
        [=] {
            QFile::remove(preferences);
            return QStringList{MakeProject(test::ScratchPath("Kept")).filePath("main.tessary")};
        },
        [=, &settings, &others](test::RunningProgram& program) {
            if (!Await([&] { return program.Title().startsWith("Tessary - Kept"); })) {
                GiveUp(program, "The board never showed its name");
                return false;
            }
            settings = Open(
                program, [&] { program.PressKeys("ctrl+comma"); }, "Asking for the preferences");
            if (settings.isEmpty())
                return false;
            QList<QPoint> switches;
            if (!Await([&] { return (switches = SwitchesOn(program.Screenshot())).size() >= 2; })) {
                GiveUp(program, "The preferences never showed their switches");
                return false;
            }
            // The second is "Draw group borders", which nothing else hangs on.
            program.Click(switches[1]);
            if (!Await([&] { return SwitchesOn(program.Screenshot()).size() == switches.size() - 1; })) {
                GiveUp(program, "The switch never showed that it was turned off");
                return false;
            }
            if (firstSave)
                QFile::remove(preferences);
            others = Strays(preferences);
            return true;
        },
        [&settings](test::RunningProgram& program) { program.PressKeys("alt+F4", settings); },
        [=, &others](const std::optional<QByteArray>& old, const QByteArray& saved) {
            const std::optional<QByteArray> now = Contents(preferences);
            EXPECT_TRUE(now == old || now == saved) << now.value_or("(none)").toStdString();
            const QSettings read(preferences, QSettings::IniFormat);
            EXPECT_EQ(read.status(), QSettings::NoError);
            // What a killed save left beside the file, the lock of the one that wrote it included, the next start
            // passes over.
            QStringList strays = Strays(preferences, others);
            strays.removeAll("tessary.ini.lock");
            // A draft that the killed write left, which the next write takes away.
            strays.removeIf([](const QString& name) { return name.startsWith(".tessary.ini.draft-"); });
            EXPECT_EQ(strays, QStringList());
        },
        {},
        // The draft's folder, which each write names anew.
        QRegularExpression(QStringLiteral("^\\.tessary\\.ini\\.draft-[A-Za-z0-9]{6}$")),
    };
}

TEST(KillWhileSaving, PreferencesSavedOverTheOldOnesAreTheOldOrTheNewOnes)
{
    if (!IsLongRun())
        GTEST_SKIP() << "scripts/kill-while-saving kills this save at each of its calls";
    QString settings;
    QStringList others;
    KillAsTheProgram(PreferencesCase("preferences, saved over the old ones", false, settings, others));
}

// Saving preferences that had no file wrote one of defaults first, then the user's: a kill between the two left the
// defaults, taken for the user's preferences at the next start.
TEST(KillWhileSaving, PreferencesSavedForTheFirstTimeAreNoneOrTheNewOnes)
{
    if (!IsLongRun())
        GTEST_SKIP() << "scripts/kill-while-saving kills this save at each of its calls";
    QString settings;
    QStringList others;
    KillAsTheProgram(PreferencesCase("preferences, saved for the first time", true, settings, others));
}

/// The folder that the program keeps its scripts, plug-ins and their data in, in its home.
QString ProgramData()
{
    return qEnvironmentVariable("XDG_DATA_HOME") + "/Quorvant/Tessary";
}

/// A value kept by a plug-in's action, run from the command search as a user runs it, in the plug-in's storage: over
/// what it kept at an earlier start or, as a new file, where it had kept nothing.
SaveCase PluginStorageCase(const char* name, bool firstSave)
{
    const QString plugin = ProgramData() + "/scripts/keeper";
    const QString data = ProgramData() + "/script_data/keeper";
    const QJsonObject kept{{"kept", "old"}};
    return {
        name,
        data + "/storage.json",
        [=] {
            QDir(plugin).removeRecursively();
            QDir(data).removeRecursively();
            const QByteArray manifest = R"({"id": "keeper", "actions": [{"id": "keep", "title": "Keep the Value"}]})";
            test::WriteFile(plugin + "/plugin.json", manifest);
            test::WriteFile(plugin + "/main.luau",
                            "return { actions = { keep = function() tessary.storage.set('kept', 'new') end } }");
            // Trusted as it is, as the user's answer at an earlier start left it, so that it loads without asking.
            QSettings trust(qEnvironmentVariable("XDG_CONFIG_HOME") + "/Quorvant/Tessary.conf", QSettings::IniFormat);
            trust.setValue("scripting/trusted/keeper", tessary::scripting::ComputePluginHash(plugin, manifest));
            if (!firstSave) {
                QDir().mkpath(data);
                EXPECT_TRUE(tessary::scripting::WritePluginStorage(data, kept));
            }
            return QStringList{MakeProject(test::ScratchPath("Kept")).filePath("main.tessary")};
        },
        [](test::RunningProgram& program) {
            if (!Await([&] { return program.Title().startsWith("Tessary - Kept"); }))
                return false;
            program.PressKeys("ctrl+f");
            program.Type("Keep the Value");
            return true;
        },
        [](test::RunningProgram& program) { program.PressKeys("Return"); },
        [=](const std::optional<QByteArray>& old, const QByteArray& saved) {
            const QString storage = data + "/storage.json";
            const std::optional<QByteArray> now = Contents(storage);
            EXPECT_TRUE(now == old || now == saved) << now.value_or("(none)").toStdString();
            const QJsonObject read = tessary::scripting::ReadPluginStorage(data);
            if (!now)
                EXPECT_EQ(read, QJsonObject());
            else
                EXPECT_EQ(read, now == old ? kept : QJsonObject({{"kept", "new"}}));
            // The copy that a killed save left the plug-in never reads, and its next save takes away.
            EXPECT_EQ(Strays(storage), QStringList());
        },
    };
}

TEST(KillWhileSaving, APluginsStorageSavedOverTheOldOneIsTheOldOrTheNewOne)
{
    if (!IsLongRun())
        GTEST_SKIP() << "scripts/kill-while-saving kills this save at each of its calls";
    KillAsTheProgram(PluginStorageCase("plug-in storage, saved over the old one", false));
}

TEST(KillWhileSaving, APluginsStorageSavedForTheFirstTimeIsNoneOrTheNewOne)
{
    if (!IsLongRun())
        GTEST_SKIP() << "scripts/kill-while-saving kills this save at each of its calls";
    KillAsTheProgram(PluginStorageCase("plug-in storage, saved for the first time", true));
}

constexpr char kKeptScript[] = "print('kept')";
// Not at the start, where xdotool would take the dashes for its own.
constexpr char kTypedScript[] = " -- more";

/// The tabs that the console shows when it opens on the session in `folder`, as at the next start, by their texts.
QStringList RestoredTabs(const QString& folder)
{
    qputenv("TESSARY_SCRIPT_EDITOR_SESSION_DIR", QFile::encodeName(folder));
    QStringList texts;
    {
        const tessary::scripting::ScriptConsoleWindow console(nullptr, nullptr);
        for (int index = 0; index < console.DocumentCount(); ++index)
            texts << console.DocumentAt(index)->Document()->toPlainText();
    }
    qunsetenv("TESSARY_SCRIPT_EDITOR_SESSION_DIR");
    return texts;
}

/// A script typed into the console's one tab, which the session keeps a moment after the last key: over the session
/// of an earlier start or, as a new one, where there was none.
SaveCase ConsoleSessionCase(const char* name, bool firstSave, QString& console)
{
    const QString folder = ProgramData() + "/script_editor/session";
    const QString session = folder + "/session.json";
    const QString oldText = firstSave ? QString() : QString(kKeptScript);
    const QString newText = oldText + kTypedScript;
    return {
        name,
        session,
        [=] {
            QDir(folder).removeRecursively();
            if (!firstSave) {
                const QString copy = "tab-00000000-0000-4000-8000-000000000003.luau";
                const QJsonObject tab{{"kind", "untitled"}, {"temp", copy}, {"path", ""}, {"displayName", "Kept"},
                                      {"dirty", true},      {"cursor", 0},  {"scroll", 0}};
                const QJsonObject old{{"version", 1}, {"active", 0}, {"untitledCounter", 2}, {"tabs", QJsonArray{tab}}};
                test::WriteFile(session, QJsonDocument(old).toJson(QJsonDocument::Indented));
                test::WriteFile(folder + '/' + copy, kKeptScript);
            }
            return QStringList{MakeProject(test::ScratchPath("Kept")).filePath("main.tessary")};
        },
        [=, &console](test::RunningProgram& program) {
            if (!Await([&] { return program.Title().startsWith("Tessary - Kept"); })) {
                GiveUp(program, "The board never showed its name");
                return false;
            }
            console = Open(
                program, [&] { program.PressKeys("ctrl+alt+j"); }, "Asking for the console");
            if (console.isEmpty())
                return false;
            // A console that opens on no session keeps its one empty tab a moment later, as a session without tabs:
            // under load that comes after the typing has begun, and the typing's save then goes over it.
            if (firstSave && !Await([&] { return QFileInfo::exists(session) && CopiesBeside(session).isEmpty(); })) {
                GiveUp(program, "The console never kept its session");
                return false;
            }
            program.PressKeys("ctrl+End", console);
            return true;
        },
        [&console](test::RunningProgram& program) { program.Type(kTypedScript, console); },
        [=](const std::optional<QByteArray>& old, const QByteArray& saved) {
            // A new tab's copy gets a name of its own each time.
            static const QRegularExpression kCopyName(QStringLiteral("tab-[^\"]*\\.luau"));
            const auto unnamed = [](const std::optional<QByteArray>& bytes) {
                return bytes ? std::optional(QString::fromUtf8(*bytes).replace(kCopyName, "tab")) : std::nullopt;
            };
            const std::optional<QByteArray> now = Contents(session);
            EXPECT_TRUE(now == old || unnamed(now) == unnamed(saved)) << now.value_or("(none)").toStdString();
            // Every tab's copy that the session names is there, whole, and no other but one the save wrote before
            // the session that names it.
            static const QRegularExpression kTabCopy(QStringLiteral("^tab-.*\\.luau$"));
            QStringList named;
            for (const QJsonValue tab : QJsonDocument::fromJson(now.value_or("{}"))["tabs"].toArray())
                named << tab["temp"].toString();
            for (const QString& copy : named)
                EXPECT_TRUE(QFileInfo::exists(folder + '/' + copy)) << copy.toStdString();
            const QStringList copies = test::ListFiles(folder).filter(kTabCopy);
            QStringList others = copies;
            for (const QString& copy : copies) {
                const QString text = QString::fromUtf8(test::ReadFile(folder + '/' + copy));
                EXPECT_TRUE(text == oldText || text == newText) << copy.toStdString() << ": " << text.toStdString();
                EXPECT_TRUE(named.contains(copy) || text == newText) << copy.toStdString();
                others << CopiesBeside(folder + '/' + copy);
            }
            EXPECT_EQ(Strays(session, others), QStringList());
            const QStringList tabs = RestoredTabs(folder);
            if (!now) {
                EXPECT_EQ(tabs, QStringList{QString()});
            } else {
                ASSERT_EQ(tabs.size(), 1);
                EXPECT_TRUE(tabs[0] == oldText || tabs[0] == newText) << tabs[0].toStdString();
            }
        },
        folder,
        QRegularExpression(QStringLiteral("^tab-")),
    };
}

TEST(KillWhileSaving, TheConsolesSessionSavedOverTheOldOneIsTheOldOrTheNewOne)
{
    if (!IsLongRun())
        GTEST_SKIP() << "scripts/kill-while-saving kills this save at each of its calls";
    QString console;
    KillAsTheProgram(ConsoleSessionCase("console session, saved over the old one", false, console));
}

TEST(KillWhileSaving, TheConsolesSessionSavedForTheFirstTimeWithATabIsTheEmptyOneOrTheNewOne)
{
    if (!IsLongRun())
        GTEST_SKIP() << "scripts/kill-while-saving kills this save at each of its calls";
    QString console;
    KillAsTheProgram(ConsoleSessionCase("console session, saved for the first time", true, console));
}

} // namespace
