#include "framework/settings/SettingsFile.h"
#include "tests/support/Testing.h"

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
