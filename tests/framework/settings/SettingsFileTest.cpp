#include "framework/settings/SettingsFile.h"
#include "tests/support/Testing.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

// A write past QSettings left every QSettings of the program answering from the file as it was: one held open at
// once, and any other for a rewrite of the same size within the same millisecond.
TEST(SettingsFile, EveryQSettingsOfTheProgramReadsWhatAChangeWrote)
{
    const QString path = test::ScratchPath("settings.ini");
    const QSettings held(path, QSettings::IniFormat);
    for (const char* colour : {"#ff0000", "#00ff00", "#0000ff", "#ff00ff"}) {
        ASSERT_TRUE(
            hx::ui::ChangeSettingsFile(path, [&](QSettings& settings) { settings.setValue("colour", colour); }));
        EXPECT_EQ(held.value("colour").toString(), colour);
        EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("colour").toString(), colour);
    }
}

// Every write drafted in the temporary folder: with that folder full or gone, no preference could be saved.
TEST(SettingsFile, AWriteNeedsNoRoomInTheTemporaryFolder)
{
    const QString path = test::ScratchPath("config/settings.ini");
    const QByteArray temporary = qgetenv("TMPDIR");
    // A file where the folder should be, in which nothing can be made, as in a full one.
    qputenv("TMPDIR", test::WriteFile("elsewhere/tmp", "").toUtf8());
    const bool written = hx::ui::ChangeSettingsFile(path, [](QSettings& settings) { settings.setValue("kept", 1); });
    qputenv("TMPDIR", temporary);
    EXPECT_TRUE(written);
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("kept").toInt(), 1);
    EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"settings.ini"});
}

// A write killed while it drafted left its draft folder beside the file for good, one more at every such kill. The
// next write of that file takes them away, and leaves the drafts of other files in the folder alone.
TEST(SettingsFile, TheNextWriteTakesAwayTheDraftThatAKilledOneLeft)
{
    const QString path = test::ScratchPath("left/settings.ini");
    test::WriteFile("left/.settings.ini.draft-Ab12Cd/draft.ini", "[General]\nhalf=");
    test::WriteFile("left/.other.ini.draft-Ef34Gh/draft.ini", "[General]\n");
    ASSERT_TRUE(hx::ui::ChangeSettingsFile(path, [](QSettings& settings) { settings.setValue("kept", 1); }));
    EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{".other.ini.draft-Ef34Gh", "settings.ini"}));
}
