/*
 * Feeds each reader from readers::All() two sets of files: the stored cases under its own name in
 * the source tree, and seeds it writes to a scratch folder just before reading them back.
 */
#include "tests/fuzz/Readers.h"
#include "tests/support/Files.h"
#include "tests/support/Testing.h"

#include <QDirIterator>

namespace {

/// The files below `folder`, sorted.
QStringList FilesIn(const QString& folder)
{
    QStringList files;
    // Subfolders and dot files count too; a missing folder gives an empty list, not an error.
    for (QDirIterator entry(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); entry.hasNext();)
        files.append(entry.next());
    // QDirIterator promises no order, so sorting keeps runs comparable.
    files.sort();
    return files;
}

class Readers : public ::testing::Test
{
protected:
    // Runs after each test, even one with failed expectations.
    ~Readers() override { readers::Shutdown(); }
};

// Each reader aborts the process when it breaks a promise, so that these pass only if they read every input safely.
TEST_F(Readers, ReadTheInputsThatOnceBrokeThem)
{
    int cases = 0;
    for (const readers::Reader& reader : readers::All()) {
        for (const QString& path : FilesIn(test::SourcePath(QStringLiteral("tests/fuzz/cases/") + reader.name))) {
            SCOPED_TRACE(path.toStdString());
            reader.read(test::ReadFile(path));
            ++cases;
        }
    }
    // Guards against passing with nothing read; the count spans all readers, so one without cases
    // is accepted.
    EXPECT_GT(cases, 0);
}

TEST_F(Readers, ReadWhatTheProgramWrites)
{
    for (const readers::Reader& reader : readers::All()) {
        const QString folder = test::ScratchPath(QStringLiteral("seeds/") + reader.name);
        reader.writeSeeds(QDir(folder));
        const QStringList seeds = FilesIn(folder);
        // Checked per reader, unlike the total above.
        EXPECT_FALSE(seeds.isEmpty()) << reader.name;
        for (const QString& path : seeds) {
            SCOPED_TRACE(path.toStdString());
            reader.read(test::ReadFile(path));
        }
    }
}

} // namespace
