#include "framework/settings/SettingsLock.h"

#include "tests/support/Testing.h"

#include <QDateTime>
#include <QFile>
#include <QLockFile>
#include <QSettings>

namespace {

using hx::ui::ReleaseAbandonedLock;

// A kill between the making of the lock and the writing of its owner's name left an empty lock, and the next start's
// first write of the settings waited half a minute for it with the window frozen.
TEST(SettingsLock, AnEmptyLockThatAKilledWriterLeftGoesAndTheSettingsAreWritten)
{
    const QString file = test::ScratchPath("Tessary.conf");
    test::WriteFile("Tessary.conf.lock", {});

    EXPECT_TRUE(ReleaseAbandonedLock(file));
    EXPECT_FALSE(QFile::exists(file + ".lock"));
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue("RecentFiles", QStringList{"board.tessary"});
    settings.sync();
    EXPECT_EQ(settings.status(), QSettings::NoError);
    EXPECT_TRUE(ReleaseAbandonedLock(file)) << "without a lock";
}

TEST(SettingsLock, ALockThatARunningWriterHoldsStaysHoweverOld)
{
    const QString file = test::ScratchPath("Tessary.conf");
    QLockFile writer(file + ".lock");
    ASSERT_TRUE(writer.lock());
    QFile lock(file + ".lock");
    ASSERT_TRUE(lock.open(QIODevice::ReadOnly));
    ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    lock.close();

    EXPECT_FALSE(ReleaseAbandonedLock(file));
    EXPECT_TRUE(QFile::exists(file + ".lock"));
    writer.unlock();
    EXPECT_TRUE(ReleaseAbandonedLock(file));
}

} // namespace
