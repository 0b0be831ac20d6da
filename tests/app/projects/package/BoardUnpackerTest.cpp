/*
 * Unpacks packages written byte by byte and checks both the result and what is left on disk. Tests
 * describe a package as a list of RawEntry, WriteRawZip turns it into an archive that may lie
 * about sizes, and BoardUnpacker gets the file. A refused or canceled import has to leave the
 * destination as it was. An accepted one has to leave a board that the project code can open and
 * whose file paths stay inside the project.
 */
#include "app/projects/package/BoardUnpacker.h"
#include "app/projects/JsonFile.h"
#include "app/projects/Project.h"
#include "app/projects/package/BoardPackager.h"

#include "tests/support/Testing.h"

#include <QDataStream>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

// Later fields may be left out in the initialisers: {"content/a"} is an empty regular file.
// declaredSize replaces the true length in the headers, and unixMode carries the file type, where
// 0100644 is a regular file and 0120777 a symbolic link.
struct RawEntry {
    QByteArray name;
    QByteArray data = {};
    std::optional<quint64> declaredSize = {};
    quint32 unixMode = 0100644;
};

// The checksum of the zip format, worked out bit by bit, lowest bit first. Empty data gives 0, the
// inverted start value inverted back.
quint32 Crc32(const QByteArray& data)
{
    quint32 crc = ~0U;
    for (const char byte : data) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (crc & 1 ? 0xEDB88320U : 0);
    }
    return ~crc;
}

// Each field takes the width of its C++ type, so the casts in the calls set the layout:
// quint16(45) gives the bytes 2D 00, and 0U gives four zero bytes.
template <typename... Fields>
QByteArray LittleEndian(Fields... fields)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    (stream << ... << fields);
    return bytes;
}

/// Written by hand, since no zip library will lie about sizes. Every size is declared in a Zip64 field.
QString WriteRawZip(const QList<RawEntry>& entries)
{
    constexpr quint16 kNone = 0;
    QByteArray body;
    QByteArray directory;
    // Empty data gets a ready-made empty deflate stream, as qCompress returns no zlib stream for
    // it that could be trimmed. Its length is given because it contains a zero byte.
    for (const RawEntry& entry : entries) {
        // A zlib stream is a deflate stream with a header and a checksum; Qt puts a length before it.
        const QByteArray deflated =
            entry.data.isEmpty() ? QByteArray("\3\0", 2) : qCompress(entry.data).mid(6).chopped(4);
        // Field number 1 with eight bytes of data, the Zip64 uncompressed size. The ~0U in the
        // 32-bit size field below sends the reader here, so any 64-bit value can be declared.
        const QByteArray extra = LittleEndian(quint16(1), quint16(8), entry.declaredSize.value_or(entry.data.size()));
        // The run of fields that the local and central headers share. The checksum is that of the
        // real data, so a false size is not mixed up with a checksum error.
        const QByteArray common =
            LittleEndian(quint16(45), kNone, quint16(8), kNone, kNone, Crc32(entry.data), quint32(deflated.size()), ~0U,
                         quint16(entry.name.size()), quint16(extra.size()));
        // The directory entry comes first because it records where the local header will start,
        // which is the size of body before that header is appended. The high byte 3 in 0x032D says
        // Unix, so the upper 16 bits of the attributes are read as a file mode.
        directory += "PK\1\2" + LittleEndian(quint16(0x032D)) + common +
                     LittleEndian(kNone, kNone, kNone, entry.unixMode << 16, quint32(body.size())) + entry.name + extra;
        body += "PK\3\4" + common + entry.name + extra + deflated;
    }
    const quint64 count = entries.size();
    // The Zip64 end record, its locator and the classic end record. 44 counts the record's bytes
    // after its own size field: two fields of 2, two of 4 and four of 8. The filled classic fields
    // refer the reader to the Zip64 record, which can count the 100,001 entries of one test that
    // 16 bits cannot.
    const QByteArray end = "PK\6\6" +
                           LittleEndian(quint64(44), quint16(45), quint16(45), 0U, 0U, count, count,
                                        quint64(directory.size()), quint64(body.size())) +
                           "PK\6\7" + LittleEndian(0U, quint64(body.size() + directory.size()), 1U) + "PK\5\6" +
                           LittleEndian(kNone, kNone, quint16(0xFFFF), quint16(0xFFFF), ~0U, ~0U, kNone);
    return test::WriteFile("package.tspack", body + directory + end);
}

const RawEntry kManifest{"container.json", R"({"format": "tessary-board-package", "format_version": 1})"};
const RawEntry kBoard{"main.tessary", "{}"};

} // namespace

TEST(BoardUnpacker, TellsSafeNamesFromUnsafe)
{
    // A .. segment is refused even where the path would stay inside, as in a/../b, and a backslash
    // counts as a separator.
    for (const char* name : {"", "../x", "a/../b", "/x", "D:/x", "a\\..\\b", "\\x"})
        EXPECT_FALSE(BoardUnpacker::IsSafeEntryName(name)) << name;
    for (const char* name : {"a/./b", "a//b", "..x", "x.."})
        EXPECT_TRUE(BoardUnpacker::IsSafeEntryName(name)) << name;
}

TEST(BoardUnpacker, RefusesForeignAndHostileArchivesWithoutATrace)
{
    constexpr quint64 k40GiB = 40ULL << 30;
    // Two entries of 40 GiB are refused for their sum. The one of 2^64 - 10 bytes would, added to
    // the 56 of the manifest, wrap to 46 and look small. The bomb holds 1 MiB of zeros but
    // declares 10 bytes. The padded manifest is still valid JSON, so its 2 MiB are what rules it
    // out.
    const struct {
        // An entry main.tessary/below needs main.tessary to be a file and a folder at once, and an
        // entry content without a trailing slash is a file, not the folder.
        QList<RawEntry> entries;
        const char* message;
    } cases[] = {
        {{kBoard}, "The file is not a Tessary board package"},
        {{{"container.json", R"({"format": "other"})"}}, "The file is not a Tessary board package"},
        {{{"container.json", "[]"}}, "The package manifest is corrupted"},
        {{{"container.json", R"({"format": "tessary-board-package", "format_version": 1.5})"}},
         "missing container manifest"},
        {{{"container.json", R"({"format": "tessary-board-package", "format_version": 2})"}},
         "the board package was created by a newer"},
        {{{"container.json", kManifest.data + QByteArray(2 << 20, ' ')}}, "Failed to read the package manifest"},
        {{{"container.json", kManifest.data, 5}}, "Failed to read the package manifest"},
        {{kManifest, kBoard, {"content\\..\\..\\x"}}, "The board package contains an unsafe path: content/../../x"},
        {{kManifest, kBoard, {"/tmp/planted"}}, "The board package contains an unsafe path: /tmp/planted"},
        {{kManifest, kBoard, {"content", "/etc", {}, 0120777}}, "The board package contains a symbolic link"},
        {{kManifest, {"a", "x", k40GiB}, {"b", "x", k40GiB}}, "The board package is unexpectedly large"},
        {{kManifest, {"a", "x", std::numeric_limits<quint64>::max() - 9}}, "The board package is unexpectedly large"},
        {{kManifest, kBoard, {"content/bomb", QByteArray(1 << 20, 0), 10}}, "Failed to read content/bomb"},
        {QList<RawEntry>{kManifest} + QList<RawEntry>(100'000, {"a"}), "The board package contains too many files"},
        {{kManifest, kBoard, {"main.tessary/below"}}, "Failed to write"},
        {{kManifest, {"content/a"}}, "The board package has no board file"},
        {{kManifest, kBoard, {"content"}}, "The board package has no content folder"},
    };
    // Neither folder exists, so a refused import has to take away the parent as well as the board
    // folder.
    const QString parent = test::ScratchPath("imports");
    for (const auto& [entries, message] : cases) {
        const BoardUnpackResult result = BoardUnpacker::Unpack(WriteRawZip(entries), parent + "/board");
        EXPECT_EQ(result.status, EBoardPackStatus::Failed) << message;
        EXPECT_TRUE(result.message.startsWith(message)) << message << " / " << result.message.toStdString();
        EXPECT_FALSE(QFileInfo::exists(parent)) << message;
    }
    EXPECT_FALSE(QFileInfo::exists("/tmp/planted"));
}

TEST(BoardUnpacker, NeverTouchesWhatWasInTheDestination)
{
    const QString package = WriteRawZip({kManifest, {"./.git/config", "theirs"}, {"content/"}, kBoard});
    const QString config = test::WriteFile("board/.git/config", "ours");
    const QString folder = test::ScratchPath("board");

    // Stops at the last step, when the entries before it have been dealt with and there is the
    // most to undo.
    EXPECT_TRUE(BoardUnpacker::Unpack(package, folder, [](int done, int count, const QString&) {
                    return done < count - 1;
                }).IsCanceled());
    EXPECT_EQ(test::ListFiles(folder), QStringList{".git/config"});

    // A folder holding just .git passes as empty, and the package's own .git is left out. The next
    // try finds a board there and is refused.
    EXPECT_TRUE(BoardUnpacker::Unpack(package, folder).IsOk());
    EXPECT_EQ(test::ReadFile(config), "ours");

    EXPECT_EQ(BoardUnpacker::Unpack(package, folder).message, "The destination folder is not empty: " + folder);
    EXPECT_EQ(test::ListFiles(folder), (QStringList{".git/config", "container.json", "main.tessary"}));
}

TEST(BoardUnpacker, YieldsABoardOrNothingFromADamagedPackage)
{
    const QByteArray whole = test::ReadFile(WriteRawZip({kManifest, kBoard, {"content/a.txt", "some words"}}));
    const QString imports = test::ScratchPath("imports");
    // Tries two packages for each byte: the part before it, which starts with an empty file, and
    // the whole with that byte changed.
    for (qsizetype at = 0; at < whole.size(); ++at) {
        QByteArray flipped = whole;
        flipped[at] = char(flipped[at] ^ 0x5A);
        for (const QByteArray& damaged : {whole.left(at), flipped}) {
            const bool cut = damaged.size() < whole.size();
            const BoardUnpackResult result =
                BoardUnpacker::Unpack(test::WriteFile("damaged.tspack", damaged), imports + "/board");
            if (result.IsOk()) {
                // A damaged name or header may pass; damaged data may not.
                EXPECT_FALSE(cut) << at;
                const QStringList files = test::ListFiles(imports);
                // Searches all files for the words, since damage to a name can put them in another
                // place.
                EXPECT_TRUE(std::any_of(files.begin(), files.end(), [&](const QString& file) {
                    return test::ReadFile(imports + '/' + file) == "some words";
                })) << at;
            }
            EXPECT_TRUE(result.IsOk() || !QFileInfo::exists(imports)) << at << result.message.toStdString();
            // Without this, a folder left by one round would count against the next.
            QDir(imports).removeRecursively();
        }
    }
    EXPECT_EQ(QDir(test::ScratchPath({})).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{"damaged.tspack", "package.tspack"}));
}

// An import cut off by a crash or a kill left a folder that the projects page listed as a board, with a board file
// whose paths out of the project had not yet been emptied.
TEST(BoardUnpacker, MakesNoProjectUntilTheWholeBoardIsIn)
{
    const QString secret = test::WriteFile("home/secret.png", "private");
    const QJsonArray items{
        QJsonObject{{"properties", QJsonArray{QJsonObject{{"name", "filePath"}, {"value", secret}}}}}};
    // The board file is the second of four entries, so an unpacker writing straight into the
    // folder would show it during the later calls.
    const QString package =
        WriteRawZip({kManifest,
                     {"main.tessary", QJsonDocument(QJsonObject{{"board", QJsonObject{{"items", items}}}}).toJson()},
                     {"content/a.png", "a"},
                     {"content/notes/n.json", "{}"}});
    const QString folder = test::ScratchPath("board");
    int calls = 0;
    const BoardUnpackResult result = BoardUnpacker::Unpack(package, folder, [&](int, int, const QString&) {
        ++calls;
        EXPECT_FALSE(Project::IsValidProjectFolder(QDir(folder))) << calls;
        EXPECT_FALSE(QFileInfo::exists(folder + "/main.tessary")) << calls;
        return true;
    });
    ASSERT_TRUE(result.IsOk()) << result.message.toStdString();
    EXPECT_EQ(calls, 4);
    EXPECT_TRUE(Project::IsValidProjectFolder(QDir(folder)));
    EXPECT_EQ(test::ListFiles(folder),
              (QStringList{"container.json", "content/a.png", "content/notes/n.json", "main.tessary"}));
    EXPECT_FALSE(test::ReadFile(folder + "/main.tessary").contains(secret.toUtf8()));
}

// An import cut off half way left its files in the folder, hidden, and the next import into it kept them for good.
TEST(BoardUnpacker, TakesAwayWhatAnImportCutOffHalfWayLeft)
{
    const QString leftover = test::WriteFile("board/.import-Ab12Cd/content/big.bin", "half");
    test::WriteFile("board/.import-Ab12Cd/container.json", kManifest.data);
    // Has a similar name but must stay: the part after the prefix is shorter and there is no
    // container.json in it. Neither folder may make the destination count as filled.
    const QString own = test::WriteFile("board/.import-mine/notes.txt", "mine");
    const QString folder = test::ScratchPath("board");
    ASSERT_TRUE(BoardUnpacker::Unpack(WriteRawZip({kManifest, kBoard, {"content/"}}), folder).IsOk());
    EXPECT_FALSE(QFileInfo::exists(leftover));
    EXPECT_EQ(test::ListFiles(folder), (QStringList{".import-mine/notes.txt", "container.json", "main.tessary"}));
}

// A package whose board file has a name of its own was unpacked as it stood, and the program, which opens a project
// by its main board file, then could not open the board it had just imported.
TEST(BoardUnpacker, GivesABoardFileOfAnotherNameTheMainName)
{
    const QString folder = test::ScratchPath("board");
    const BoardUnpackResult result =
        BoardUnpacker::Unpack(WriteRawZip({kManifest, {"Trip.tessary", R"({"board": {}})"}, {"content/"}}), folder);

    ASSERT_TRUE(result.IsOk()) << result.message.toStdString();
    // Finds the file through Project, as opening the board would, and expects its text unchanged
    // under the new name.
    EXPECT_EQ(test::ReadFile(Project(QDir(folder)).GetMainBoardFilePath()), R"({"board": {}})");
    EXPECT_EQ(test::ListFiles(folder), (QStringList{"container.json", "main.tessary"}));
}

// A received board that named a file of the receiver's machine, by an absolute path or one climbing out of the
// project, made the next pack of that board carry the file away without a word.
TEST(BoardUnpacker, LeavesNoPathOutOfTheUnpackedProject)
{
    const QString secret = test::WriteFile("home/.ssh/id_rsa", "private key");
    // The first four lead out of the content folder and come back empty: sub/../../x.png goes down
    // one level and up two. ..cat.png is an ordinary name and is kept, although the package has no
    // such file.
    const QStringList paths = {
        secret, "../../home/.ssh/id_rsa", "sub/../../x.png", "C:\\Users\\x.png", "sub/cat.png", "..cat.png", ""};
    QJsonArray items;
    // The title holds the same text as the first path but is no file property, so it has to
    // survive.
    for (const QString& path : paths)
        items << QJsonObject{{"properties", QJsonArray{QJsonObject{{"name", "annotationPath"}, {"value", path}},
                                                       QJsonObject{{"name", "title"}, {"value", secret}}}}};
    const QJsonObject board{{"board", QJsonObject{{"items", items}}}};
    const QJsonArray blocks{QJsonObject{{"data", QJsonObject{{"file", secret}}}},
                            QJsonObject{{"data", QJsonObject{{"file", "cat.png"}}}}};
    const QString package =
        WriteRawZip({kManifest,
                     {"main.tessary", QJsonDocument(board).toJson()},
                     {"content/sub/cat.png", "cat"},
                     {"content/notes/n.json", QJsonDocument(QJsonObject{{"blocks", blocks}}).toJson()},
                     {"content/notes/broken.json", "{ half"}});

    const QString folder = test::ScratchPath("board");
    const BoardUnpackResult result = BoardUnpacker::Unpack(package, folder);
    ASSERT_TRUE(result.IsOk()) << result.message.toStdString();

    const QJsonObject unpacked = ReadJsonObjectFile(folder + "/main.tessary").value_or(QJsonObject());
    QStringList kept;
    for (const QJsonValue item : unpacked["board"]["items"].toArray()) {
        kept << item["properties"][0]["value"].toString();
        EXPECT_EQ(item["properties"][1]["value"].toString(), secret);
    }
    EXPECT_EQ(kept, (QStringList{"", "", "", "", "sub/cat.png", "..cat.png", ""}));
    const QJsonObject note = ReadJsonObjectFile(folder + "/content/notes/n.json").value_or(QJsonObject());
    EXPECT_EQ(note["blocks"][0]["data"]["file"].toString(), "");
    EXPECT_EQ(note["blocks"][1]["data"]["file"].toString(), "cat.png");
    EXPECT_EQ(test::ReadFile(folder + "/content/notes/broken.json"), "{ half");

    // Packing the result again shows that no outside file is drawn in: the listing has no id_rsa.
    const QString repacked = test::ScratchPath("again.tspack");
    ASSERT_TRUE(BoardPackager::Pack({QDir(folder), repacked}).IsOk());
    ASSERT_TRUE(BoardUnpacker::Unpack(repacked, test::ScratchPath("again")).IsOk());
    EXPECT_EQ(test::ListFiles(test::ScratchPath("again/content")),
              (QStringList{"notes/broken.json", "notes/n.json", "sub/cat.png"}));
}
