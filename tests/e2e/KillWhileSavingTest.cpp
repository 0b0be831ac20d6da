#include "app/board/window/files/BoardLoader.h"
#include "app/items/annotation/AnnotationFileData.h"
#include "app/items/annotation/AnnotationFileReader.h"
#include "app/items/annotation/AnnotationFileWriter.h"
#include "app/notes/NoteStorage.h"
#include "app/projects/package/BoardPackager.h"
#include "app/projects/package/BoardUnpacker.h"
#include "framework/notes/NoteDocument.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/RunningProgram.h"
#include "tests/support/Testing.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

// Saves are killed at random moments, and every file must then be the old one or the new one, and open. The suite
// kills a few times; TESSARY_KILLS asks for more and TESSARY_KILL_SEED repeats a run.

namespace {

constexpr int kSuiteKills = 10;
constexpr int kLongestBoardKillMs = 4000;
constexpr int kLongestWriterKillMs = 1500;
/// A pasted board grows with every round; past this it starts over.
constexpr qsizetype kMostItems = 400;
constexpr int kCurrentBoardVersion = 2;

int Kills()
{
    const int asked = qEnvironmentVariableIntValue("TESSARY_KILLS");
    return asked > 0 ? asked : kSuiteKills;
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

QString Md5(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}

/// Files beside the ones that were written, other than the unfinished copies that a killed save cannot remove: those
/// are counted in `unfinished`.
QStringList Strays(const QDir& folder, const QStringList& kept, int& unfinished)
{
    QStringList strays;
    for (const QString& file : test::ListFiles(folder.path())) {
        if (kept.contains(file))
            continue;
        const bool copy = std::any_of(kept.begin(), kept.end(), [&](const QString& name) {
            const QString pattern = QRegularExpression::escape(name) + "\\.\\w{6}";
            return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(file).hasMatch();
        });
        if (!copy)
            strays.append(file);
        else if (QFile::remove(folder.filePath(file)))
            ++unfinished;
    }
    return strays;
}

} // namespace

TEST(KillWhileSaving, ABoardIsTheOldOrTheNewOneAndOpens)
{
    QRandomGenerator random = SeededRandom();
    const QDir project = MakeProject("Kept");
    const QString board = project.filePath("main.tessary");
    test::RunningProgram program;
    int savedRounds = 0;
    int unfinished = 0;
    for (int round = 0; round < Kills(); ++round) {
        SCOPED_TRACE(round);
        const QByteArray old = test::ReadFile(board);
        const qsizetype oldItems = ItemCount(BoardLoader::Read(board, kCurrentBoardVersion).board);
        ASSERT_TRUE(program.Start({board})) << program.Log();
        ASSERT_TRUE(test::WaitUntil([&] { return program.Title().startsWith("Tessary - Kept"); }))
            << program.Title().toStdString();

        // Paste what is there again and save, until the kill comes.
        program.PressKeys("ctrl+a");
        program.PressKeys("ctrl+c");
        QTimer::singleShot(random.bounded(kLongestBoardKillMs), [&] { program.Kill(); });
        while (program.IsRunning()) {
            program.PressKeys("ctrl+v");
            program.PressKeys("ctrl+s");
        }

        const QByteArray now = test::ReadFile(board);
        if (now != old) {
            const BoardLoader::Result read = BoardLoader::Read(board, kCurrentBoardVersion);
            ASSERT_TRUE(read.ok) << read.error.toStdString();
            EXPECT_GT(ItemCount(read.board), oldItems);
            ++savedRounds;
        }
        EXPECT_EQ(Strays(project, {"main.tessary"}, unfinished), QStringList());
        if (ItemCount(BoardLoader::Read(board, kCurrentBoardVersion).board) > kMostItems)
            MakeProject("Kept");
    }
    std::printf("%d of %d kills came after a save; %d left an unfinished copy\n", savedRounds, Kills(), unfinished);
}

TEST(KillWhileSaving, NotesAnnotationsAndPackagesAreTheOldOrTheNewOnesAndOpen)
{
    const QDir folder(test::ScratchPath("written"));
    const QUuid noteId("{3c1f0f4e-95e5-4a0c-9e4a-0d5b3f3c2a11}");
    const QString annotation = folder.filePath("content/item.tsann");
    const QString package = folder.filePath("packed.tspack");
    NoteStorage notes(folder.filePath("notes"));

    if (test::IsSecondProcess()) {
        // The writer: each save is announced before it starts and after it ends, until the process is killed.
        const QDir packed = MakeProject("Packed");
        QImage drawing(64, 64, QImage::Format_ARGB32);
        for (int version = qEnvironmentVariableIntValue("TESSARY_FIRST_VERSION");; ++version) {
            const auto announce = [version](const char* what) {
                std::printf("%s %d\n", what, version);
                std::fflush(stdout);
            };
            hx::ui::widgets::NoteDocument note;
            note.SetTitle(QString("v%1").arg(version));
            announce("note");
            if (notes.SaveNote(noteId, note))
                announce("noted");

            drawing.fill(QColor::fromHsv(version % 360, 200, 200));
            AnnotationFileData data{.itemUuid = noteId, .canvasSize = {64, 64}, .mediaFrameCount = version};
            for (int frame = 0; frame < 1 + version % 8; ++frame)
                data.frames.append({frame, drawing.mirrored(frame % 2, false)});
            announce("annotation");
            if (AnnotationFileWriter::Save(annotation, data))
                announce("annotated");

            announce("package");
            if (BoardPackager::Pack({packed, package}).IsOk()) {
                std::printf("packed %d %s\n", version, qPrintable(Md5(test::ReadFile(package))));
                std::fflush(stdout);
            }
        }
    }

    QRandomGenerator random = SeededRandom();
    folder.mkpath("content");
    hx::ui::widgets::NoteDocument first;
    first.SetTitle("v0");
    ASSERT_TRUE(notes.SaveNote(noteId, first));
    int firstVersion = 1;
    int unfinished = 0;
    QString packedMd5;
    for (int round = 0; round < Kills(); ++round) {
        SCOPED_TRACE(round);
        QProcess writer;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TESSARY_TEST_SECOND_PROCESS", "1");
        environment.insert("TESSARY_FIRST_VERSION", QString::number(firstVersion));
        writer.setProcessEnvironment(environment);
        writer.start(QCoreApplication::applicationFilePath(),
                     {"--gtest_filter=KillWhileSaving.NotesAnnotationsAndPackagesAreTheOldOrTheNewOnesAndOpen"});
        ASSERT_TRUE(writer.waitForStarted());
        QTest::qWait(random.bounded(kLongestWriterKillMs));
        writer.kill();
        writer.waitForFinished();

        // The versions that each save was writing when the kill came, and the last it finished.
        QMap<QString, int> started, finished;
        for (const QString& line : QString::fromUtf8(writer.readAllStandardOutput()).split('\n')) {
            const QStringList words = line.split(' ');
            if (words.size() < 2)
                continue;
            const int version = words[1].toInt();
            if (words[0] == "note" || words[0] == "annotation" || words[0] == "package")
                started[words[0]] = version;
            else if (words[0] == "noted" || words[0] == "annotated")
                finished[words[0]] = version;
            else if (words[0] == "packed")
                packedMd5 = words.value(2);
            firstVersion = qMax(firstVersion, version + 1);
        }
        const auto isOldOrNew = [](int found, int startedVersion, int finishedVersion) {
            return found == finishedVersion || found == startedVersion;
        };

        ASSERT_FALSE(notes.IsNoteUnreadable(noteId));
        const int noteVersion = notes.GetNoteTitle(noteId).mid(1).toInt();
        if (started.contains("note")) {
            EXPECT_TRUE(isOldOrNew(noteVersion, started["note"], finished.value("noted", noteVersion))) << noteVersion;
        }

        if (QFileInfo::exists(annotation)) {
            const auto reader = AnnotationFileReader::Open(annotation);
            ASSERT_TRUE(reader);
            if (started.contains("annotation")) {
                EXPECT_TRUE(isOldOrNew(reader->MediaFrameCount(), started["annotation"],
                                       finished.value("annotated", reader->MediaFrameCount())))
                    << reader->MediaFrameCount();
            }
            const int frames = 1 + reader->MediaFrameCount() % 8;
            EXPECT_FALSE(reader->FrameImage(frames - 1).isNull());
            EXPECT_FALSE(reader->HasFrame(frames));
        }

        if (QFileInfo::exists(package)) {
            const QString md5 = Md5(test::ReadFile(package));
            // A package that was being written when the kill came must still unpack whole.
            if (md5 != packedMd5) {
                QTemporaryDir unpacked;
                const BoardUnpackResult result = BoardUnpacker::Unpack(package, QDir(unpacked.path()));
                EXPECT_TRUE(result.IsOk()) << result.message.toStdString();
                packedMd5 = md5;
            }
            EXPECT_TRUE(BoardUnpacker::ReadManifest(package).IsOk());
        }
        const QStringList kept{"content/item.tsann", "notes/" + noteId.toString(QUuid::WithoutBraces) + ".json",
                               "packed.tspack"};
        EXPECT_EQ(Strays(folder, kept, unfinished), QStringList());
    }
    std::printf("%d of %d kills left an unfinished copy\n", unfinished, Kills());
}
