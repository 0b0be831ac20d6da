#include "framework/fileutils/AtomicFile.h"

#include "tests/support/Testing.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <csignal>
#include <sys/resource.h>

TEST(AtomicFile, KeepsTheOldFileWhenTheDiskFillsUp)
{
    const QString path = test::WriteFile("full/board", "old");

    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    // The small write only fails when its buffer is flushed.
    for (const int size : {200, 200'000}) {
        QString error;
        {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limited{100, original.rlim_max};
            setrlimit(RLIMIT_FSIZE, &limited);
            const auto restore = qScopeGuard([&] { setrlimit(RLIMIT_FSIZE, &original); });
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
