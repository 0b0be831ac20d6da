/*
 * Installs the build with CMake into a scratch prefix and tests what lands there. One test runs
 * the installed program with an extra translation catalogue; the other puts the desktop entry,
 * icons and MIME types through the desktop's own tools. Each test installs for itself and reaches
 * the installed files by paths relative to the prefix.
 */
#include "tests/support/ChildProcess.h"
#include "tests/support/Files.h"
#include "tests/support/RunningProgram.h"
#include "tests/support/Testing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QSettings>

namespace {

const QString kApplicationId = "com.quorvant.Tessary";

/// Installs the build that these tests belong to into a prefix of the test's own, and returns the prefix.
QString InstallIntoScratch()
{
    const QString prefix = test::ScratchPath("prefix");
    // The test binary sits one folder below the build's root: "/build/tests" gives "/build", where
    // cmake finds the install script.
    const QString build = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/..");
    const test::ProcessResult install = test::RunProcess("cmake", {"--install", build, "--prefix", prefix});
    // An ASSERT cannot be used in a function that returns a value, so a failed install is recorded
    // and the caller still gets the prefix.
    EXPECT_EQ(install.exitCode, 0) << install.output.toStdString() << install.errors.toStdString();
    return prefix;
}

/// The value of `key` in the desktop entry's main group.
QString DesktopEntryValue(const QByteArray& entry, const QString& key)
{
    // MultilineOption lets ^ and $ match at each line. The first match counts, "Name" does not
    // match "Name[sv]=", and a missing key gives an empty string.
    return QRegularExpression("^" + key + "=(.*)$", QRegularExpression::MultilineOption)
        .match(QString::fromUtf8(entry))
        .captured(1);
}

} // namespace

TEST(Install, GivesAProgramThatStartsAndFindsItsCatalogues)
{
    const QDir prefix(InstallIntoScratch());
    const QDir catalogues(prefix.filePath("share/tessary/translations"));
    ASSERT_TRUE(catalogues.exists("Tessary_en.qm")) << test::ListFiles(prefix.path()).join('\n').toStdString();

    // A catalogue of our own for one text of the window title shows which folder the installed program reads.
    const QString source = test::WriteFile("Tessary_sv.ts", R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS><TS version="2.1" language="sv"><context><name>BoardWindow</name>
<message><source>Projects</source><translation>Projekt</translation></message></context></TS>)");
    const test::ProcessResult release =
        test::RunProcess(QLibraryInfo::path(QLibraryInfo::BinariesPath) + "/lrelease",
                         {"-silent", source, "-qm", catalogues.filePath("Tessary_sv.qm")});
    ASSERT_EQ(release.exitCode, 0) << release.output.toStdString();
    // The temporary QSettings is destroyed at the end of this statement, which writes the language
    // to disk before the program starts.
    QSettings(qEnvironmentVariable("XDG_CONFIG_HOME") + "/Quorvant/Tessary/tessary.ini", QSettings::IniFormat)
        .setValue("system/language", "sv");

    test::RunningProgram program(prefix.filePath("bin/tessary"));
    ASSERT_TRUE(program.Start()) << program.Log();
    EXPECT_TRUE(test::WaitUntil([&] { return program.Title() == "Tessary - Projekt"; }))
        << program.Title().toStdString() << program.Log().toStdString();
    EXPECT_EQ(program.Quit(), 0) << program.Log();
}

TEST(Install, GivesADesktopEntryWithItsIconAndFileTypes)
{
    const QDir share(InstallIntoScratch() + "/share");
    const QString entryPath = share.filePath("applications/" + kApplicationId + ".desktop");
    const QByteArray entry = test::ReadFile(entryPath);
    ASSERT_FALSE(entry.isEmpty());

    const test::ProcessResult validation = test::RunProcess("desktop-file-validate", {entryPath});
    EXPECT_EQ(validation.exitCode, 0);
    // The validator can print hints and still exit with 0, so its output has to be empty too.
    EXPECT_EQ(validation.output + validation.errors, QByteArray()) << "not even a hint";

    // Icon holds a bare name, to which the loop adds the size folder and the extension.
    const QString icon = DesktopEntryValue(entry, "Icon");
    for (const QString& file : {"scalable/apps/" + icon + ".svg", "48x48/apps/" + icon + ".png"})
        EXPECT_TRUE(share.exists("icons/hicolor/" + file)) << file.toStdString();
    // Only the first word of Exec is the program; arguments such as "%F" follow it.
    EXPECT_TRUE(QFile::exists(share.filePath("../bin/" + DesktopEntryValue(entry, "Exec").section(' ', 0, 0))));

    // Building the MIME database reads our XML against the schema, and lists what it declares.
    const test::ProcessResult database = test::RunProcess("update-mime-database", {share.filePath("mime")});
    ASSERT_EQ(database.exitCode, 0) << database.output.toStdString() << database.errors.toStdString();
    // Lines in globs2 start with a weight, as in "50:type:*.ext", so the search is for the rest of
    // the line.
    const QString globs = QString::fromUtf8(test::ReadFile(share.filePath("mime/globs2")));
    for (const char* glob : {"application/x-tessary-board:*.tessary", "application/x-tessary-package:*.tspack"})
        EXPECT_TRUE(globs.contains(glob)) << glob << "\n" << globs.toStdString();
    const QStringList declared = QString::fromUtf8(test::ReadFile(share.filePath("mime/types"))).split('\n');
    // The list may end in a semicolon, and the empty part after it must not count as a type.
    const QStringList opened = DesktopEntryValue(entry, "MimeType").split(';', Qt::SkipEmptyParts);
    // Without this count, an empty MimeType would pass the loop below unchecked.
    EXPECT_EQ(opened.size(), 2);
    for (const QString& type : opened)
        EXPECT_TRUE(declared.contains(type)) << type.toStdString();
}
