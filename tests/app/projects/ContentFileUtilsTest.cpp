/*
 * Checks how files get into a content folder, how they are told apart there and which of them may
 * be removed, along with the search for duplicates. Most tests write small files, call one helper
 * and compare the returned path with what is then on disk. Where content matters, the files are
 * built so that a shortcut such as comparing size or fingerprint would give the wrong answer.
 */
#include "app/projects/ContentFileUtils.h"

#include "app/projects/DuplicateFinder.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/Testing.h"

#include <QDateTime>

namespace cfu = contentfileutils;

namespace {

/// Contents that differ only where the fingerprint does not look.
QByteArray WithMiddle(char middle)
{
    // The result is 140,001 bytes long for any argument, and two of them differ only in the byte
    // at offset 70,000.
    return QByteArray(70'000, 'a') + middle + QByteArray(70'000, 'z');
}

} // namespace

TEST(ContentFiles, ClassifiesFilesBySuffix)
{
    using enum cfu::EContentKind;
    // Each file holds just "x", so the suffix alone decides, whatever its case. The empty braces
    // for a.txt mean no kind at all.
    const std::pair<const char*, std::optional<cfu::EContentKind>> cases[] = {
        {"a.GIF", Gif},   {"a.PDF", Pdf},   {"a.svg", Svg},   {"a.JPG", Image},
        {"a.mp4", Video}, {"a.ogv", Video}, {"a.Mp3", Audio}, {"a.txt", {}},
    };
    for (const auto& [name, kind] : cases)
        EXPECT_EQ(cfu::ContentKindForFile(test::WriteFile(name, "x")), kind) << name;

    // A known suffix is not enough: the file has to exist.
    EXPECT_EQ(cfu::ContentKindForFile(test::ScratchPath("missing.png")), std::nullopt);
    EXPECT_TRUE(cfu::IsAnimatedImageFile(test::MakeGif("moving.gif", 3)));
    EXPECT_FALSE(cfu::IsAnimatedImageFile(test::MakeGif("still.gif", 1)));
}

TEST(ContentFiles, NumbersClashingNames)
{
    // Names clash regardless of case: Photo.JPG blocks photo.jpg and photo-1.jpg is taken, which
    // leaves photo-2.jpg. The number goes before the last suffix only, and a leading dot does not
    // start a suffix.
    const std::pair<const char*, const char*> cases[] = {
        {"photo.jpg", "photo-2.jpg"}, {"a.tar.gz", "a.tar-1.gz"}, {"notes", "notes-1"},
        {".hidden", ".hidden-1"},     {"free.png", "free.png"},
    };
    for (const char* name : {"Photo.JPG", "photo-1.jpg", "a.tar.gz", "notes", ".hidden"})
        test::WriteFile(QString("content/") + name, "x");
    for (const auto& [name, unique] : cases)
        EXPECT_EQ(cfu::UniqueContentFileName(test::ScratchPath("content"), name), unique);
}

TEST(ContentFiles, CopyReusesOnlyAFileWithTheSameBytes)
{
    const QString content = test::ScratchPath("content");
    const QString first = test::WriteFile("one/clip.bin", WithMiddle('1'));
    const QString second = test::WriteFile("two/clip.bin", WithMiddle('2'));
    // Without equal fingerprints the test would prove nothing: the copy below must compare all
    // bytes to notice that the files differ.
    ASSERT_TRUE(cfu::HaveSameContentFingerprint(first, second));

    EXPECT_EQ(cfu::CopyFileToContentFolder(content, first), content + "/clip.bin");
    // Copying the same file again returns the existing copy. The second file has the same name but
    // other bytes, so it becomes clip-1.bin.
    EXPECT_EQ(cfu::CopyFileToContentFolder(content, first), content + "/clip.bin");
    EXPECT_EQ(test::ReadFile(cfu::CopyFileToContentFolder(content, second)), WithMiddle('2'));
    EXPECT_EQ(test::ListFiles(content), (QStringList{"clip-1.bin", "clip.bin"}));

    EXPECT_EQ(cfu::CopyFileToContentFolder(QDir(QString()).path(), first), "");
}

TEST(ContentFiles, MoveDropsOnlyASourceWithTheSameBytes)
{
    // Writes a fresh source on each call, because a successful move uses it up, and moves it to
    // the path derived from its content.
    const auto moveIn = [](char middle) {
        const QString source = test::WriteFile("content/new.bin", WithMiddle(middle));
        return cfu::MoveToContentPath(source, cfu::ContentHashPathForFile(source));
    };
    const QString stored = moveIn('1');
    EXPECT_EQ(moveIn('1'), stored);
    // Moving a file onto itself must not treat it as its own duplicate and delete it.
    EXPECT_EQ(cfu::MoveToContentPath(stored, stored), stored);
    EXPECT_EQ(test::ReadFile(moveIn('2')), WithMiddle('2'));
    EXPECT_EQ(test::ReadFile(stored), WithMiddle('1'));
    // Just the two stored files remain; a leftover new.bin would make three.
    EXPECT_EQ(test::ListFiles(test::ScratchPath("content")).size(), 2);
}

TEST(ContentFiles, ReplaceConsumesTheSourceOnlyOnSuccess)
{
    const QString source = test::WriteFile("new", "new");
    const QString target = test::WriteFile("content/old", "older");
    EXPECT_EQ(cfu::ReplaceFileWithCopy(source, source), source);
    // The target is a regular file, so nothing can be created below it. The failure returns an
    // empty path and must leave the source, which the next call still needs.
    EXPECT_EQ(cfu::ReplaceFileWithCopy(source, target + "/below"), "");
    EXPECT_EQ(cfu::ReplaceFileWithCopy(source, target), target);
    EXPECT_EQ(test::ReadFile(target), "new");
    EXPECT_FALSE(QFile::exists(source));
}

TEST(ContentFiles, OffersOnlyUnsharedContentFilesForRemoval)
{
    const QString shared = test::WriteFile("content/shared.png", "x");
    const QString single = test::WriteFile("content/single.png", "x");
    const QString outside = test::WriteFile("outside.png", "x");
    test::WriteFile("content/unlisted.png", "x");

    // The first list names shared.png twice, in absolute and relative form, and the second only
    // once, so one use remains. single.png appears once in each, under two spellings of the same
    // file, and is offered. The file outside the folder, the empty path and unlisted.png, which
    // the first list lacks, are not.
    EXPECT_EQ(cfu::PathsToRemoveWithSelectedItems({shared, "shared.png", "single.png", outside, ""},
                                                  {shared, single, outside, "unlisted.png", ""},
                                                  test::ScratchPath("content")),
              QSet<QString>{QFileInfo(single).canonicalFilePath()});
}

TEST(DuplicateFinder, GroupsIdenticalFilesAroundTheOldest)
{
    const QString folder = test::ScratchPath("content");
    // Only the "notes" folder directly under the root is excluded, so deep/notes/c still counts.
    // Hidden files are skipped.
    for (const char* name : {"a", "b", "deep/notes/c", "notes/excluded", ".hidden"})
        test::WriteFile(folder + '/' + name, "same");
    // Has the same four bytes in length as "same", so only comparing content rules it out.
    test::WriteFile(folder + "/lookalike", "sane");
    test::WriteFile(folder + "/unique", "other size");
    test::WriteFile(folder + "/empty1", "");
    test::WriteFile(folder + "/empty2", "");
    QFile::link(folder + "/a", folder + "/link");
    QFile oldest(folder + "/b");
    // Setting the time needs an open file, and Append opens it for writing without cutting off its
    // content.
    ASSERT_TRUE(oldest.open(QIODevice::Append));
    oldest.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime);

    QList<int> totals;
    QList<DuplicateFileGroup> groups =
        DuplicateFinder::FindDuplicates(folder, {"notes"}, [&](int, int total, const QString&) {
            totals << total;
            return true;
        });
    ASSERT_EQ(groups.size(), 1);
    // The order within a group is not fixed, so it is sorted before comparing.
    groups[0].duplicates.sort();
    EXPECT_EQ(groups[0].keeper, folder + "/b");
    EXPECT_EQ(groups[0].duplicates, (QStringList{folder + "/a", folder + "/deep/notes/c"}));
    EXPECT_EQ(groups[0].size, 4);
    // Four files share a size, namely a, b, deep/notes/c and lookalike, so progress is reported
    // four times with a total of 4. The file of a unique size is never a candidate.
    EXPECT_EQ(totals, QList<int>(4, 4));

    // The number given for a path outweighs age: b is older and listed first, yet a is kept.
    EXPECT_EQ(DuplicateFinder::PickKeeper({folder + "/b", folder + "/a"}, {{folder + "/a", 1}}), folder + "/a");
    // A callback that returns false stops the search, and the result is empty although duplicates
    // exist.
    EXPECT_TRUE(DuplicateFinder::FindDuplicates(folder, {}, [](int, int, const QString&) { return false; }).isEmpty());
}
