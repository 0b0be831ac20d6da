/*
 * Pins the digests of texts, bytes, files and images to exact values.
 */
#include "app/shell/services/FastHash.h"

#include "tests/support/Testing.h"

#include <QImage>

// Stored files are named by these digests, so they are pinned.

TEST(FastHash, DigestsTextsAndBytes)
{
    const QString abc = "900150983cd24fb0d6963f7d28e17f72";
    EXPECT_EQ(FastHash(QString("abc")), abc);
    // The number limits the bytes that count, so "def" is ignored; -1 takes them all.
    EXPECT_EQ(FastHash(QByteArray("abcdef"), 3), abc);
    EXPECT_EQ(FastHash(QByteArray("abc"), -1), abc);
    EXPECT_EQ(FastHash(QByteArray(), 3), "");
}

TEST(FastHash, FingerprintsAFileBySizeAndEnds)
{
    // The digested text is the size, the first four bytes and the last four. These overlap for
    // "abcde", and a file of four bytes gives them only once.
    const std::pair<QByteArray, QString> cases[] = {
        {"abcd", "4abcd"}, {"abcde", "5abcdbcde"}, {"abcd--wxyz", "10abcdwxyz"}};
    for (const auto& [bytes, digested] : cases)
        EXPECT_EQ(FastHashFileContent(test::WriteFile("file", bytes), 4), FastHash(digested));
    for (const QString& unreadable : {test::WriteFile("empty", ""), test::ScratchPath("missing"), QDir::tempPath()})
        EXPECT_EQ(FastHashFileContent(unreadable), "") << unreadable.toStdString();
}

TEST(FastHash, FoldsSampledPixelsIntoAnImageFingerprint)
{
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(0U);
    image.setPixel(1, 1, 0xFFFFFFFF);
    image.setPixel(48, 56, 0x80000000);
    image.setPixel(56, 56, 0x0A);
    // The pixels fold to "1a"; the hash of that text fills up the rest, cut to 12 characters.
    EXPECT_EQ(FastHash(image, 12), ("1a" + QString::number(qHash(QString("1a"), 0), 16)).left(12));
}
