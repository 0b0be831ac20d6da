/*
 * Round-trips annotation files through the writer and the reader, and feeds the reader bytes put
 * together by hand, so that both the stored values and the exact layout are pinned. Small
 * one-colour images stand for drawings. No test opens a file it has not written first, and the
 * later ones set the file's modification time themselves, because the reader compares it to notice
 * a change.
 */
#include "app/items/annotation/AnnotationFileReader.h"
#include "app/items/annotation/AnnotationFileWriter.h"
#include "tests/support/Testing.h"

#include <QFile>
#include <QtEndian>

namespace {

QImage Drawing(const QColor& color)
{
    QImage image(8, 6, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// Layout: eight bytes of magic, the manifest's length as four little-endian bytes, the JSON
// manifest, then the image data. The manifest therefore starts at byte 12.
QByteArray AnnotationBytes(const QByteArray& manifest, const QByteArray& blobs = {})
{
    const quint32 length = qToLittleEndian(quint32(manifest.size()));
    return "TSANNOT1" + QByteArray(reinterpret_cast<const char*>(&length), sizeof(length)) + manifest + blobs;
}

// A gtest ASSERT needs a function that returns void, so a failed save is only recorded here and
// callers check the returned pointer.
std::shared_ptr<AnnotationFileReader> SaveAndOpen(const AnnotationFileData& data)
{
    const QString path = test::ScratchPath("a.tsann");
    EXPECT_TRUE(AnnotationFileWriter::Save(path, data));
    return AnnotationFileReader::Open(path);
}

} // namespace

TEST(AnnotationFile, KeepsEverythingButEmptyImages)
{
    // Frame -1 lies before the first frame and frame 3 is wholly transparent, so neither may come
    // back as a key. The frame rate is compared exactly below, so 29.97 has to be written with
    // enough digits to give the same double.
    const AnnotationFileData data{
        .itemUuid = QUuid::createUuid(),
        .canvasSize = {8, 6},
        .mediaFrameCount = 12,
        .fps = 29.97,
        .holdsPrevious = true,
        .ghosts = {true, 1, 2, 0.5},
        .layerOffset = {3, -4},
        .positionKeys = {{2, {5, -6}}},
        .keyHolds = {{1, true, 3}},
        .tags = {{QUuid::createUuid(), "Run", QColor(1, 2, 3, 4), 2, 8, hx::paint::AnimationDirection::PingPong}},
        .frames = {{-1, Drawing(Qt::red)},
                   {1, Drawing(Qt::red)},
                   {3, Drawing(Qt::transparent)},
                   {5, Drawing(Qt::blue)}},
        .sourceFrames = {{2, Drawing(Qt::green)}},
    };
    const auto reader = SaveAndOpen(data);
    ASSERT_TRUE(reader);
    // A plain save, as in the next test, says version 1: the number depends on what the data
    // holds.
    EXPECT_TRUE(test::ReadFile(reader->FilePath()).contains(R"("version":2)"));
    EXPECT_EQ(reader->ItemUuid(), data.itemUuid);
    EXPECT_EQ(reader->CanvasSize(), data.canvasSize);
    EXPECT_EQ(reader->MediaFrameCount(), 12);
    EXPECT_EQ(reader->Fps(), 29.97);
    EXPECT_EQ(reader->Ghosts(), data.ghosts);
    EXPECT_EQ(reader->LayerOffset(), data.layerOffset);
    EXPECT_EQ(reader->PositionKeys(), data.positionKeys);
    EXPECT_EQ(reader->KeyHolds(), data.keyHolds);
    EXPECT_EQ(reader->Tags(), data.tags);

    EXPECT_EQ(reader->AnnotatedFrames(), QList({1, 5}));
    EXPECT_TRUE(reader->FrameImage(0).isNull());
    // With holdsPrevious a frame without a key shows the nearest key before it. Frame 3 was
    // dropped, so 4 reaches back to the red of 1, and 7 takes the blue of 5.
    EXPECT_EQ(reader->FrameImage(4), Drawing(Qt::red));
    EXPECT_EQ(reader->FrameImage(7), Drawing(Qt::blue));
    EXPECT_EQ(reader->SourceFrames(), QList{2});
    EXPECT_EQ(reader->SourceFrameImage(2), Drawing(Qt::green));
}

TEST(AnnotationFile, APlainFileHasNoOptionalKeysAndItsFramesAreItsKeys)
{
    const QString path = test::ScratchPath("a.tsann");
    ASSERT_TRUE(AnnotationFileWriter::Save(path, {.canvasSize = {8, 6}}));
    // Compared byte for byte, so an extra key or a changed default in a plain file shows up here.
    EXPECT_EQ(test::ReadFile(path),
              AnnotationBytes(R"({"canvas":[8,6],"fps":24,"frames":[],"item_uuid":"00000000-0000-0000-0000-)"
                              R"(000000000000","media_frame_count":0,"version":1})"));

    const auto reader = SaveAndOpen({.frames = {{5, Drawing(Qt::red)}}});
    ASSERT_TRUE(reader);
    // Nothing is held without holdsPrevious, so 6 is empty although 5 has a drawing. Without
    // source frames of its own, the file answers for source frame 5 with the drawing of frame 5.
    EXPECT_TRUE(reader->FrameImage(6).isNull());
    EXPECT_EQ(reader->SourceFrameImage(5), Drawing(Qt::red));
}

TEST(AnnotationFile, RejectsDamageAndMendsOddValues)
{
    const auto open = [](const QByteArray& bytes) { return AnnotationFileReader::Open(test::WriteFile("a", bytes)); };
    // Four bytes of image data follow the manifest, so a frame of size 4 uses them up exactly.
    const auto with = [](const QByteArray& members) {
        return AnnotationBytes(R"({"version":1,"canvas":[8,6],)" + members + '}', "blob");
    };
    // Cutting at 11 bytes ends inside the length field. The huge size is the largest signed 64-bit
    // number, which overflows once a positive offset is added. In the last case each size fits
    // alone, but 4 + 1 exceeds the four bytes there are.
    for (const QByteArray& bytes : {
             AnnotationBytes({}),
             with(R"("fps":1)").left(11),
             with(R"("fps":1)").replace("TS", "XX"),
             AnnotationBytes(R"({"version":3,"canvas":[8,6]})"),
             AnnotationBytes(R"({"version":1,"canvas":[8]})"),
             with(R"("frames":[{"frame":-1,"size":4}])"),
             with(R"("frames":[{"frame":0}])"),
             with(R"("frames":[{"frame":0,"size":9223372036854775807}])"),
             with(R"("frames":[{"frame":0,"size":4}],"source_frames":[{"frame":0,"size":1}])"),
         })
        EXPECT_FALSE(open(bytes)) << bytes.mid(12).data();

    // Odd values do not cost the whole file: a position without a frame and a tag without a name
    // are dropped. The second tag is mended: its end of -2 becomes 0, and since it started at 8
    // the range is turned round to 0 to 8.
    const auto reader = open(with(R"("frames":[{"frame":0,"size":4}],"positions":[{"dx":1}],
        "tags":[{"name":""},{"name":"a","color":"?","from":8,"to":-2,"direction":"reverse"}])"));
    ASSERT_TRUE(reader);
    // Sizes are checked on opening but the content only on decoding, so bytes that are no image
    // give a null image here.
    EXPECT_TRUE(reader->FrameImage(0).isNull());
    EXPECT_TRUE(reader->PositionKeys().isEmpty());
    ASSERT_EQ(reader->Tags().size(), 1);
    // The record names no id, so the reader makes one up; it has to be read back before the whole
    // tag can be compared.
    const QUuid id = reader->Tags()[0].id;
    EXPECT_FALSE(id.isNull());
    EXPECT_EQ(reader->Tags()[0],
              (hx::paint::AnimationTag{id, "a", QColor(120, 200, 255), 0, 8, hx::paint::AnimationDirection::Reverse}));
}

TEST(AnnotationFile, ASaveWithinTheSameSecondIsNoticedAndNotDecoded)
{
    const QString path = test::ScratchPath("a.tsann");
    // The time is set after the save, which would otherwise leave its own. Both times used below,
    // 5000.1 and 5000.2 seconds, fall within one second.
    const auto saveAt = [&](int frame, qint64 ms) {
        ASSERT_TRUE(AnnotationFileWriter::Save(path, {.frames = {{frame, Drawing(Qt::red)}}}));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) &&
                    file.setFileTime(QDateTime::fromMSecsSinceEpoch(ms), QFile::FileModificationTime));
    };
    saveAt(1, 5'000'100);
    const auto reader = AnnotationFileReader::Open(path);
    EXPECT_FALSE(reader->IsSourceChanged());
    saveAt(2, 5'000'200);
    EXPECT_TRUE(reader->IsSourceChanged());
    // The open reader still lists frame 1, but its place in the file now belongs to other data.
    // The frame is first asked for here, since one already decoded could come from memory.
    EXPECT_TRUE(reader->FrameImage(1).isNull());
}

// The drawing over a 17-megapixel photograph is larger than the whole decode cache, which dropped it as soon as it
// was decoded: the board decoded it again at every paint of the picture.
TEST(AnnotationFile, KeepsAFrameLargerThanTheCacheDecoded)
{
    QImage large(4800, 3600, QImage::Format_ARGB32_Premultiplied);
    large.fill(Qt::transparent);
    // One visible pixel keeps the image from counting as empty and being left out of the file.
    large.setPixelColor(10, 10, Qt::red);
    const QString path = test::ScratchPath("a.tsann");
    ASSERT_TRUE(AnnotationFileWriter::Save(path, {.holdsPrevious = true, .frames = {{0, large}}}));
    const auto reader = AnnotationFileReader::Open(path);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->FrameImage(0).size(), large.size());

    // Taken from memory: a decode would find the file changed.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) &&
                file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFile::FileModificationTime));
    file.close();
    // Frame 3 holds the key at 0, so the decoded image must be found under another frame number
    // than the one first asked for.
    EXPECT_EQ(reader->FrameImage(3).size(), large.size());
}

TEST(AnnotationFile, ACancelledOrFailedSaveKeepsTheOldFile)
{
    const QString path = test::WriteFile("a.tsann", "old");
    const AnnotationFileData data{.frames = {{0, Drawing(Qt::red)}}, .sourceFrames = {{0, Drawing(Qt::red)}}};
    QString error;
    // Returning false cancels: with a total of 2, the save goes on at 0 and stops at 1. The empty
    // error tells a cancel from a failure.
    EXPECT_FALSE(AnnotationFileWriter::Save(path, data, &error, [](int done, int total) { return done + 1 < total; }));
    EXPECT_EQ(error, "");
    // The parent of this path is a file, not a directory, so writing fails whatever rights the
    // user has.
    EXPECT_FALSE(AnnotationFileWriter::Save(path + "/below", data, &error));
    EXPECT_EQ(error, "Could not write '" + path + "/below'.");
    EXPECT_EQ(test::ReadFile(path), "old");
}
