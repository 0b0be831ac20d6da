#include "framework/fileutils/AtomicFile.h"
#include "framework/platform/FolderLock.h"

#include "tests/support/ChildProcess.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/Testing.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QUuid>

#include <cstdio>
#include <memory>

TEST(AtomicFile, KeepsTheOldFileWhenTheDiskFillsUp)
{
    const QString path = test::WriteFile("full/board", "old");

    // The small write only fails when its buffer is flushed.
    for (const int size : {200, 200'000}) {
        QString error;
        {
            const test::FileSizeLimit full(100);
            EXPECT_FALSE(hx::fileutils::WriteFileAtomically(path, QByteArray(size, 'x'), &error));
        }
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(test::ReadFile(path), "old");
        EXPECT_EQ(test::ListFiles(QFileInfo(path).path()), QStringList{"board"});
    }
}

TEST(AtomicFile, KeepsTheOldFileWhenTheWriterGivesUp)
{
    const QString path = test::WriteFile("board", "old");
    EXPECT_FALSE(hx::fileutils::WriteFileAtomically(path, [](QIODevice& device) { return device.write("half") < 0; }));
    EXPECT_EQ(test::ReadFile(path), "old");
}

TEST(AtomicFile, ReplacesATargetOnlyWithAnExistingSource)
{
    const QString target = test::WriteFile("target", "old");
    EXPECT_FALSE(hx::fileutils::ReplaceFile(test::ScratchPath("absent"), target));
    EXPECT_FALSE(hx::fileutils::CopyFileAtomically(test::ScratchPath("absent"), target));
    EXPECT_EQ(test::ReadFile(target), "old");

    const QString source = test::WriteFile("source", "new");
    EXPECT_TRUE(hx::fileutils::ReplaceFile(source, target));
    EXPECT_EQ(test::ReadFile(target), "new");
    EXPECT_FALSE(QFileInfo::exists(source));
}

// A name with a NUL in it reached the system cut short there, so that a write or a move went to another file: a
// console session that named its copy "tab-a.luau" NUL "x.luau" wrote over the copy of tab "tab-a.luau".
TEST(AtomicFile, ANameWithANulNamesNoOtherFile)
{
    const QString other = test::WriteFile("names/tab-a.luau", "other tab");
    const QString cut = other + QChar(0) + "x.luau";
    const QString source = test::WriteFile("names/source", "new");
    QString error;
    EXPECT_FALSE(hx::fileutils::WriteFileAtomically(cut, QByteArray("new"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(hx::fileutils::CopyFileAtomically(source, cut));
    EXPECT_FALSE(hx::fileutils::ReplaceFile(source, cut));
    EXPECT_FALSE(hx::fileutils::RenameWithoutReplacing(source, QFileInfo(other).path() + "/new" + QChar(0) + "x"));
    EXPECT_EQ(test::ReadFile(other), "other tab");
    EXPECT_EQ(test::ListFiles(QFileInfo(other).path()), (QStringList{"source", "tab-a.luau"}));
}

namespace {

/// Starts `test` again as a process that begins a save, says so, and finishes it only when its input closes. The copy
/// it writes ends in `copyEnding` after its six characters.
std::unique_ptr<QProcess> StartSlowSave(const char* test, const QString& copyEnding = {})
{
    auto writer = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TESSARY_TEST_SECOND_PROCESS", "1");
    environment.insert("TESSARY_COPY_ENDING", copyEnding);
    writer->setProcessEnvironment(environment);
    writer->start(QCoreApplication::applicationFilePath(), {QString("--gtest_filter=AtomicFile.%1").arg(test)});
    EXPECT_TRUE(writer->waitForStarted());
    EXPECT_TRUE(test::WaitUntil([&] { return writer->readAllStandardOutput().contains("writing"); }));
    return writer;
}

/// Writes as a writer of its own would, such as the archive library: through a named copy beside the file. (QSaveFile
/// names none where the system can hide it until it is done.) Its test returns right after: a process that exits from
/// inside a test skips the teardown of the tests, and the leak checker then takes what that frees for leaks.
void SaveSlowly(const QString& path)
{
    const hx::fileutils::SaveInProgress saving(path);
    QFile copy(path + "." + QUuid::createUuid().toString(QUuid::Id128).left(5) + "7" +
               qEnvironmentVariable("TESSARY_COPY_ENDING"));
    const bool written = copy.open(QIODevice::WriteOnly) && copy.write("new") == 3 && copy.flush();
    std::printf("writing\n");
    std::fflush(stdout);
    char end = 0;
    while (std::fread(&end, 1, 1, stdin) == 1) {
    }
    copy.close();
    EXPECT_TRUE(written) << copy.errorString().toStdString();
    QString error;
    EXPECT_TRUE(hx::fileutils::ReplaceFile(copy.fileName(), path, &error)) << error.toStdString();
}

/// Everything beside "board" in `folder`, sorted.
QStringList Beside(const QString& folder)
{
    QStringList files = test::ListFiles(folder);
    files.removeAll("board");
    files.sort();
    return files;
}

} // namespace

TEST(AtomicFile, RemovesTheCopiesThatKilledSavesLeftAndOnlyThose)
{
    const QString path = test::ScratchPath("killed/board");
    if (test::IsSecondProcess())
        return SaveSlowly(path);

    test::WriteFile("killed/board", "old");
    if (!hx::platform::FolderLock(QFileInfo(path).path(), hx::platform::FolderLock::EMode::Exclusive).IsHeld())
        GTEST_SKIP() << "the system locks no folders, so copies stay where they are";
    // Names that a save of "board" does not give its copy, and a person's copies named in words.
    QStringList others{"board.notes",  "board.Ab12Cd9",      "board.Ab-2Cd",    "board.png.Ab12Cd",
                       "other.Ab12Cd", "board.Ab12Cd.parts", "board.Ab12.part", "board.Ab12Cd.bak",
                       "board.backup", "board.Before",       "board.BACKUP",    "board.backup.part"};
    others.sort();
    for (const QString& name : others)
        test::WriteFile("killed/" + name, "other");
    const QString folder = QFileInfo(path).path();
    // Newer versions of the archive library end their copy in ".part".
    for (const char* ending : {"", ".part"}) {
        const auto writer = StartSlowSave("RemovesTheCopiesThatKilledSavesLeftAndOnlyThose", ending);
        writer->kill();
        writer->waitForFinished();
    }
    // The second save took away what the first left.
    ASSERT_EQ(Beside(folder).size(), others.size() + 1) << Beside(folder).join(' ').toStdString();

    hx::fileutils::RemoveUnfinishedCopies(path);
    EXPECT_EQ(test::ReadFile(path), "old");
    EXPECT_EQ(Beside(folder), others);

    // The next save tidies up as well.
    const auto writer = StartSlowSave("RemovesTheCopiesThatKilledSavesLeftAndOnlyThose");
    EXPECT_EQ(Beside(folder).size(), others.size() + 1);
    writer->kill();
    writer->waitForFinished();
    EXPECT_TRUE(hx::fileutils::WriteFileAtomically(path, "new"));
    EXPECT_EQ(Beside(folder), others);
}

// A person's dated copy beside a board, named as a save names its copy, was taken for one and deleted at each open.
TEST(AtomicFile, LeavesAPersonsCopyThatNoCutOffSaveLeft)
{
    const QString path = test::WriteFile("dated/board", "old");
    if (!hx::platform::FolderLock(QFileInfo(path).path(), hx::platform::FolderLock::EMode::Exclusive).IsHeld())
        GTEST_SKIP() << "the system locks no folders, so copies stay where they are";
    const QStringList copies{"board.2024v1", "board.251230", "board.Ab12Cd.part", "board.BeFore", "board.v2old1"};
    for (const QString& name : copies)
        test::WriteFile("dated/" + name, "mine");
    const QString folder = QFileInfo(path).path();
    hx::fileutils::RemoveUnfinishedCopies(path);
    ASSERT_TRUE(hx::fileutils::WriteFileAtomically(path, "new"));
    ASSERT_TRUE(hx::fileutils::RemoveUnfinishedCopiesOfFiles(folder, "ard"));
    EXPECT_EQ(Beside(folder), copies);
}

// Once one save of a board had been cut off, the next open deleted every copy beside it named as a save names one,
// the person's dated and numbered copies that were there long before that save among them.
TEST(AtomicFile, AfterACutOffSaveRemovesOnlyWhatThatSaveCanHaveLeft)
{
    const QString folder = test::ScratchPath("cut");
    const QString board = folder + "/board";
    const QString note = folder + "/a.json";
    const QStringList persons{"a.json.251230", "board.251230", "board.AbCdEf", "board.v2old1"};
    if (!test::IsSecondProcess()) {
        test::WriteFile(board, "old");
        test::WriteFile(note, "old");
        for (const QString& name : persons)
            test::WriteFile(folder + "/" + name, "mine");
        if (!hx::platform::FolderLock(folder, hx::platform::FolderLock::EMode::Exclusive).IsHeld())
            GTEST_SKIP() << "the system locks no folders, so copies stay where they are";
    }
    ASSERT_TRUE(test::LeaveCopiesOfCutOffSaves({board + ".Xk3q9Z", note + ".Qw3Er5.part"}));

    hx::fileutils::RemoveUnfinishedCopies(board);
    ASSERT_TRUE(hx::fileutils::RemoveUnfinishedCopiesOfFiles(folder, ".json"));
    EXPECT_EQ(Beside(folder), QStringList{"a.json"} + persons);
    EXPECT_EQ(test::ReadFile(board), "old");
}

TEST(AtomicFile, LeavesTheCopyOfASaveThatIsStillGoing)
{
    const QString path = test::ScratchPath("live/board");
    if (test::IsSecondProcess())
        return SaveSlowly(path);

    test::WriteFile("live/board", "old");
    const auto writer = StartSlowSave("LeavesTheCopyOfASaveThatIsStillGoing");
    const QString folder = QFileInfo(path).path();
    hx::fileutils::RemoveUnfinishedCopies(path);
    // Saving another file of the folder meanwhile waits for nobody.
    EXPECT_TRUE(hx::fileutils::WriteFileAtomically(test::ScratchPath("live/other"), "mine"));
    ASSERT_EQ(Beside(folder).size(), 2) << Beside(folder).join(' ').toStdString();

    writer->closeWriteChannel();
    ASSERT_TRUE(writer->waitForFinished());
    EXPECT_EQ(writer->exitCode(), 0)
        << (writer->readAllStandardOutput() + writer->readAllStandardError()).toStdString();
    EXPECT_EQ(test::ReadFile(path), "new");
    EXPECT_EQ(Beside(folder), QStringList{"other"});
}
