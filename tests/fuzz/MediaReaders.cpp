/*
 * Feeds arbitrary bytes to the parsers of annotation files, SVG drawings, WAV sound and waveform
 * caches, and writes valid sample files for the fuzzer to start from. A reader returns quietly
 * when the parser refuses the input; once the input is accepted, it goes through the calls that
 * the application would make, and Require ends the process if a result breaks a rule. Parsers that
 * need a path get the input through the shared scratch folder, where the same file name is
 * overwritten for each input.
 */
#include "tests/fuzz/ReaderSupport.h"

#include "app/items/annotation/AnnotationFileReader.h"
#include "app/items/annotation/AnnotationFileWriter.h"
#include "app/media/AudioUtilsSubsystem.h"
#include "framework/drawing/StrokeFiles.h"
#include "framework/ui/widgets/voicememo/Pcm.h"
#include "framework/ui/widgets/voicememo/VoiceMemoBuffer.h"

#include <QFile>
#include <QPainterPath>

#include <cmath>

namespace readers {
namespace {

constexpr int kWaveformBars = 60;

QImage FilledImage(const QSize& size, const QColor& color)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

// Written as two comparisons that must both hold, so NaN is refused as well: each comparison with
// it is false.
bool IsUnitValue(float value)
{
    return value >= 0 && value <= 1;
}

} // namespace

// Annotation files

void ReadAnnotation(const QByteArray& input)
{
    // A refused file is a normal outcome for damaged input, so the promises below apply only to a
    // file that opened.
    const auto reader = AnnotationFileReader::Open(WriteScratchFile("annotation.tsannot", input));
    if (!reader)
        return;
    for (const AnnotationKeyHold& hold : reader->KeyHolds())
        Require(hold.hold >= 0 && hold.frame >= 0, "key holds are never negative");
    // A tag may cover a single frame, as start may equal end, but it may not run backwards or lack
    // a name.
    for (const hx::paint::AnimationTag& tag : reader->Tags())
        Require(tag.start >= 0 && tag.start <= tag.end && !tag.name.isEmpty(), "tags are stored normalised");

    // As an item does while it plays: each drawing, and the frames between them.
    const QList<int> frames = reader->AnnotatedFrames();
    // Asking for the frame after each drawing also reaches frames without one: drawings at 0 and 2
    // lead to requests for 0, 1, 2 and 3. The request for -1 after the loop tries an index below
    // the first frame.
    for (const int frame : frames) {
        for (const int shown : {frame, frame + 1})
            (void)reader->FrameImage(shown);
    }
    (void)reader->FrameImage(-1);
    for (const int frame : reader->SourceFrames())
        (void)reader->SourceFrameImage(frame);
    // Asked last, so it also covers the image requests above: nothing has rewritten the scratch
    // file since it was opened.
    Require(!reader->IsSourceChanged(), "the file is the one that was read");
}

void WriteAnnotationSeeds(const QDir& folder)
{
    AnnotationFileData data;
    data.itemUuid = QUuid::createUuid();
    data.canvasSize = {8, 6};
    data.mediaFrameCount = 4;
    data.fps = 12;
    data.holdsPrevious = true;
    data.ghosts = {true, 1, 2, 0.5};
    data.layerOffset = {2, -1};
    // The values agree with each other: with four frames, the last index is 3, and the keys,
    // drawings, source frame and tag all stay within 0 to 3. The images take their size from
    // canvasSize, so that must be set before them.
    data.positionKeys = {{0, {0, 0}}, {2, {3, 1}}};
    data.keyHolds = {{0, true, 2}};
    data.tags = {{QUuid::createUuid(), "Walk", QColor(200, 80, 40), 0, 3, hx::paint::AnimationDirection::PingPong}};
    data.frames = {{0, FilledImage(data.canvasSize, Qt::red)}, {2, FilledImage(data.canvasSize, Qt::blue)}};
    data.sourceFrames = {{1, FilledImage(data.canvasSize, Qt::green)}};

    const QString path = folder.filePath("keys.tsannot");
    QString error;
    if (!folder.mkpath(".") || !AnnotationFileWriter::Save(path, data, &error))
        qFatal("Cannot write the annotation seed: %s", qPrintable(error));

    // The second seed reuses the same data with the holds and source frames taken out, so the two
    // files differ in which optional parts they carry; tags, ghosts and position keys stay.
    data.holdsPrevious = false;
    data.keyHolds.clear();
    data.sourceFrames.clear();
    if (!AnnotationFileWriter::Save(folder.filePath("plain.tsannot"), data, &error))
        qFatal("Cannot write the annotation seed: %s", qPrintable(error));
}

// Drawings

void ReadDrawing(const QByteArray& input)
{
    const QString path = WriteScratchFile("drawing.svg", input);
    const QList<hx::drawing::DrawStroke> strokes = hx::drawing::ParseSvgFile(path);
    (void)hx::drawing::SvgFileSize(path);
    (void)hx::drawing::SvgFileStrokeColor(path);
    (void)hx::drawing::StrokesBoundingRect(strokes);
    (void)hx::drawing::StrokedOutline(strokes);

    // What a drawing item does on an edit: saves the strokes it read and changes their colour.
    const QString copy = Scratch().filePath("drawing-copy.svg");
    // The scratch folder outlives a single input, so a copy from the previous one may still be
    // there; without the removal its strokes could be mistaken for those written now.
    QFile::remove(copy);
    // An empty result means that nothing was written, which is accepted here, while the seed
    // writer below treats it as fatal. The check after it compares only the number of strokes, not
    // their shapes or colours.
    if (!hx::drawing::WriteSvgFile(copy, strokes).isEmpty()) {
        Require(hx::drawing::ParseSvgFile(copy).size() == strokes.size(), "what was written reads back whole");
        (void)hx::drawing::RecolorSvgFile(copy, QColor(10, 20, 30, 128));
    }
    (void)hx::drawing::RecolorSvgFile(path, Qt::red);
}

void WriteDrawingSeeds(const QDir& folder)
{
    QPainterPath line;
    line.moveTo(0, 0);
    line.lineTo(40, 10);
    line.quadTo(50, 30, 20, 40);
    QPainterPath curve;
    curve.moveTo(5, 5);
    curve.cubicTo(10, 50, 60, -10, 70, 30);
    QPainterPath dot;
    dot.addEllipse(QPointF(30, 30), 4, 4);

    // Three ways of painting: the stroke's default pen, a half-transparent pen of width 2.5, and a
    // fill without an outline.
    hx::drawing::DrawStroke thin{line};
    hx::drawing::DrawStroke tinted{curve, QPen(QColor(255, 0, 0, 128), 2.5)};
    hx::drawing::DrawStroke filled{dot, QPen(Qt::NoPen), QBrush(Qt::yellow)};
    if (!folder.mkpath(".") ||
        hx::drawing::WriteSvgFile(folder.filePath("strokes.svg"), {thin, tinted, filled}).isEmpty())
        qFatal("Cannot write the drawing seed");

    // Another program's SVG, with inherited attributes and the path commands that the writer never uses.
    WriteSeed(folder, "foreign.svg", R"svg(<?xml version="1.0"?>
<svg xmlns="http://www.w3.org/2000/svg" width="120px" height="80" viewBox="0 0 120 80">
  <g stroke="#336699" stroke-width="3" fill="none" stroke-opacity="0.5">
    <path d="M10 10 h20 v20 H10 Z m5 5 l10-4.5e1 s5,5 10,0 t5 5 a10 10 0 1 1 20 0 c1 2 3 4 5 6 q1 1 2 2"/>
    <g style="stroke:rgb(10%,20%,30%)"><path d="M0,0L1e2,.5" stroke-linecap="square"/></g>
  </g>
  <path d="M60 60 C 70 70, 80 70, 90 60" fill="red" stroke="none"/>
</svg>
)svg");
}

// Voice memos

void ReadWav(const QByteArray& input)
{
    QByteArray mono;
    unsigned int sampleRate = 0;
    if (!hx::ui::pcm::ParseWavPcm(input, &mono, &sampleRate))
        return;
    // Whole samples matter because the buffer below takes these raw bytes as mono sound at this
    // rate; a rate of zero would leave the sound without a duration.
    Require(!mono.isEmpty() && mono.size() % hx::ui::pcm::kBytesPerSample == 0 && sampleRate > 0,
            "a file that is read has samples and a rate");

    // As the recorder does with a file it opens: fills its buffer and draws the waveform.
    hx::ui::widgets::VoiceMemoBuffer buffer;
    buffer.AppendRawPcm(mono, hx::ui::pcm::MonoFormat(sampleRate));
    buffer.FlushPeaks();
    Require(buffer.HasAudio() && buffer.SampleRate() == sampleRate, "the buffer takes what was read");
    Require(buffer.RecordingTimeMs() >= 0, "a recording never lasts less than nothing");
    // Also catches NaN, which a division by a zero peak or length could produce for silent or very
    // short sound.
    for (const float bar : buffer.Waveform(kWaveformBars))
        Require(IsUnitValue(bar), "waveform bars lie between 0 and 1");
    (void)buffer.HasRecentAudioActivity();
    Require(buffer.Clip(0.25, 0.75, 2.0f).size() <= mono.size(), "a clip is no longer than the sound");
}

void WriteWavSeeds(const QDir& folder)
{
    QByteArray mono;
    for (int i = 0; i < 64; ++i) {
        // The factor of 12000 keeps the sine well inside the 16-bit range. For i = 6, sin(1.5) *
        // 12000 is about 11969.9, which the cast cuts to 11969. The 64 samples make 128 bytes, or
        // 8 ms at 8000 Hz.
        const auto sample = qint16(std::sin(i / 4.0) * 12000);
        mono.append(reinterpret_cast<const char*>(&sample), sizeof sample);
    }
    if (!folder.mkpath(".") || !hx::ui::pcm::WriteWavFile(folder.filePath("mono16.wav"), mono, 8000))
        qFatal("Cannot write the WAV seed");

    // Eight-bit stereo with a chunk before the format, as other recorders write it.
    QByteArray body("RIFF\0\0\0\0WAVE", 12);
    // RIFF chunks start at even offsets, so an odd one gets a padding byte that its size field
    // leaves out. The 15-byte LIST chunk is stored with size 15 but takes 8 + 15 + 1 = 24 bytes.
    const auto appendChunk = [&body](const char* id, const QByteArray& chunk) {
        const quint32 size = quint32(chunk.size());
        body.append(id, 4).append(reinterpret_cast<const char*>(&size), 4).append(chunk);
        if (chunk.size() % 2)
            body.append('\0');
    };
    // Lengths are given explicitly because the literal holds zero bytes, at which a plain C string
    // would end.
    appendChunk("LIST", QByteArray("INFOISFT\3\0\0\0ab\0", 15));
    const char format[] = {1, 0, 2, 0, 0x40, 0x1f, 0, 0, (char)0x80, 0x3e, 0, 0, 2, 0, 8, 0};
    appendChunk("fmt ", QByteArray(format, sizeof format));
    appendChunk("data", QByteArray("\x80\x90\x70\xa0\x60\xb0\x50\xc0", 8));
    // The RIFF size leaves out its own eight-byte header and is known only once the chunks are in
    // place: 12 + 24 + 24 + 16 = 76 bytes in all, so 68 is stored over the four zero bytes at
    // offset 4.
    const quint32 riffSize = quint32(body.size() - 8);
    body.replace(4, 4, reinterpret_cast<const char*>(&riffSize), 4);
    WriteSeed(folder, "stereo8.wav", body);
}

// Waveform cache files

void ReadWaveformCache(const QByteArray& input)
{
    const QList<float> values = AudioUtilsSubsystem::ReadCacheFile(WriteScratchFile("waveform.wfm", input));
    // A refused file that yields an empty list passes, as there is nothing to check.
    for (const float value : values)
        Require(IsUnitValue(value), "cached loudness lies between 0 and 1");
}

void WriteWaveformCacheSeeds(const QDir& folder)
{
    QList<float> values;
    // The absolute value folds the sine into 0 to 1, the range that the reader insists on.
    for (int i = 0; i < AudioUtilsSubsystem::kWaveformBuckets; ++i)
        values.append(float(std::abs(std::sin(i / 7.0))));
    folder.mkpath(".");
    AudioUtilsSubsystem::WriteCacheFile(folder.filePath("waveform.wfm"), values);
    // Only two values, the exact ends of the permitted range.
    AudioUtilsSubsystem::WriteCacheFile(folder.filePath("short.wfm"), {0.0f, 1.0f});
}

} // namespace readers
