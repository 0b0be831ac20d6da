/*
 * Checks the warning that the window gives when one key sequence has several uses. Bind gives the
 * fixture's two actions their shortcuts and emits configChanged; the tests then read the tray
 * entry through Warns and the visible toasts through Toasts. The entry lasts as long as some
 * conflict does, while a toast comes once for each unbroken spell and waits until the window is
 * shown. Tray and toast manager are shared by the whole process, so what one test leaves there
 * would be seen by the next.
 */
#include "app/identifiers/Settings.h"
#include "framework/input/HotbarConfig.h"
#include "framework/input/InputManager.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/notifications/NotificationTray.h"
#include "framework/ui/notifications/ToastManager.h"
#include "framework/ui/notifications/ToastWidget.h"
#include "tests/support/BoardWindowFixture.h"
#include "tests/support/Toasts.h"

#include <QAction>
#include <QApplication>
#include <QSettings>

namespace {

using hx::ui::kShortcutConflictNotificationId;
using hx::ui::widgets::NotificationTray;

class ShortcutConflictWarning : public test::BoardWindowFixture
{
protected:
    ShortcutConflictWarning()
    {
        // Runs what the window queued while it was made, before the two actions exist.
        test::FlushEvents();
        for (const char* id : {"action_jump", "action_juggle"}) {
            auto* action = new QAction(QString::fromLatin1(id), &owner);
            action->setObjectName(QString::fromLatin1(id));
            hx::input::InputManager::Get()->RegisterAction(action);
            actions << action;
        }
    }

    // Clears the shared tray and toasts; without it a later test could find this one's warning at
    // its start.
    ~ShortcutConflictWarning() override
    {
        hx::ui::widgets::ToastManager::Instance()->DismissAll();
        NotificationTray::Instance()->Remove(kShortcutConflictNotificationId);
    }

    // Both shortcuts are set before the one signal, so no state in between is announced. Callers
    // read Warns straight afterwards and so rely on the check having run by the time emit returns.
    void Bind(const QString& first, const QString& second)
    {
        actions[0]->setShortcut(QKeySequence(first));
        actions[1]->setShortcut(QKeySequence(second));
        emit hx::ui::widgets::HotbarConfig::Get()->configChanged();
    }

    static bool Warns() { return NotificationTray::Instance()->Contains(kShortcutConflictNotificationId); }
    /// Toasts are windows of their own.
    static int Toasts()
    {
        int count = 0;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            const auto* toast = qobject_cast<hx::ui::widgets::ToastWidget*>(widget);
            // Adds one for each toast that is visible and not on its way out, so the count drops
            // to 0 right after DismissAll, even while a toast is still fading.
            count += toast && toast->isVisible() && !toast->IsDismissing();
        }
        return count;
    }

    QObject owner;
    QList<QAction*> actions;
};

TEST_F(ShortcutConflictWarning, ShowsOncePerSpellOfConflicts)
{
    // The default shortcuts must be free of conflicts, or the later checks would prove nothing.
    EXPECT_FALSE(Warns());
    Bind("Ctrl+Alt+J", "Ctrl+Alt+J");
    ASSERT_TRUE(Warns());
    EXPECT_EQ(Toasts(), 1);
    const hx::ui::NotificationData entry = NotificationTray::Instance()->GetAll().first();
    EXPECT_EQ(entry.message, "Shortcut 'Ctrl+Alt+J' is used by action_jump ('Ctrl+Alt+J'), action_juggle "
                             "('Ctrl+Alt+J')");
    EXPECT_EQ(entry.count, 1);

    // Still in conflict: neither a second toast nor a second count.
    hx::ui::widgets::ToastManager::Instance()->DismissAll();
    ASSERT_EQ(Toasts(), 0);
    // Asks for the check directly, with the same clash in force.
    window.UpdateShortcutConflictWarning();
    EXPECT_EQ(Toasts(), 0);
    EXPECT_EQ(NotificationTray::Instance()->GetAll().first().count, 1);

    // Ends the spell, so the next clash is a new one and brings a toast again, although the first
    // was dismissed.
    Bind("Ctrl+Alt+J", "Ctrl+Alt+U");
    EXPECT_FALSE(Warns());
    Bind("Ctrl+Alt+U", "Ctrl+Alt+U");
    EXPECT_TRUE(Warns());
    EXPECT_EQ(Toasts(), 1);
}

TEST_F(ShortcutConflictWarning, TheHistoryTellsTheConflictsThatHoldNow)
{
    Bind("Ctrl+Alt+J", "Ctrl+Alt+J");
    ASSERT_TRUE(Warns());
    // From one clash to another without a moment free of conflicts.
    Bind("Ctrl+Alt+U", "Ctrl+Alt+U");
    const QList<hx::ui::NotificationData> entries = NotificationTray::Instance()->GetAll();
    // The entry is replaced, not joined by a second one, and the message names the new keys. The
    // toast count stays at one because the spell never broke.
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].message, "Shortcut 'Ctrl+Alt+U' is used by action_jump ('Ctrl+Alt+U'), action_juggle "
                                  "('Ctrl+Alt+U')");
    EXPECT_EQ(Toasts(), 1);
}

TEST_F(ShortcutConflictWarning, EndsWhenAClashOfAnyShortcutSettingIsSettled)
{
    using namespace Settings;
    hx::ui::UserPreferences* preferences = hx::ui::UserPreferences::Get();
    // Kept so that the clash can be undone by putting the old value back.
    const QString runScript =
        preferences->GetSettingValue(Categories::SCRIPT_EDITOR, ScriptEditor::RUN_SCRIPT).toString();
    const QString newScript =
        preferences->GetSettingValue(Categories::SCRIPT_EDITOR, ScriptEditor::NEW_SCRIPT).toString();
    // Gives one script command the other's shortcut, so the clash is between two settings and
    // neither of the fixture's actions has a part in it.
    preferences->SetSettingValue(Categories::SCRIPT_EDITOR, ScriptEditor::RUN_SCRIPT, newScript);
    window.UpdateShortcutConflictWarning();
    ASSERT_TRUE(Warns());

    // No call to update the warning follows: the change of the setting has to end it by itself.
    preferences->SetSettingValue(Categories::SCRIPT_EDITOR, ScriptEditor::RUN_SCRIPT, runScript);
    EXPECT_FALSE(Warns());
}

// A hotbar slot whose setting names no key answers its digit, and the search read the setting's text instead: a clash
// with that digit went untold.
TEST_F(ShortcutConflictWarning, AHotbarSlotClashesWithTheKeyItAnswers)
{
    hx::ui::widgets::HotbarConfig* hotbar = hx::ui::widgets::HotbarConfig::Get();
    hx::ui::UserPreferences* preferences = hx::ui::UserPreferences::Get();
    // The slot must hold an action for this test to mean anything.
    ASSERT_FALSE(hotbar->GetActionNameForSlot(1).isEmpty());
    preferences->SetSettingValue(Settings::Categories::SHORTCUTS, hotbar->SlotKeyPreferenceKey(1), "Foo+Bar");
    // Slots count from 0, so slot 1 answers the digit 2.
    ASSERT_EQ(hotbar->GetSlotKey(1, preferences), QKeySequence("2"));

    // The second action gets a sequence of its own, which leaves the slot as the other user of
    // "2".
    Bind("2", "Ctrl+Alt+U");
    EXPECT_TRUE(Warns());
}

TEST_F(ShortcutConflictWarning, AConflictFoundWhileHiddenIsToldAtTheNextShow)
{
    window.hide();
    Bind("Ctrl+Alt+J", "Ctrl+Alt+J");
    // The tray learns of the conflict at once, while the toast is held back until the window
    // shows.
    EXPECT_TRUE(Warns());
    EXPECT_EQ(Toasts(), 0);

    window.show();
    EXPECT_TRUE(test::WaitUntil([] { return Toasts() == 1; }));
}

// Works without the fixture, whose window would be made before the settings below are written.
TEST(ShortcutConflictAtStartUp, IsToldOnceTheWindowShows)
{
    {
        // The block ends the life of the QSettings object, which writes its pending changes when
        // destroyed, before the window is made.
        QSettings file = hx::ui::UserPreferences::Get()->GetUserSettings();
        file.beginGroup(Settings::Categories::SHORTCUTS);
        file.setValue(Settings::Input::GLOBAL_COLOR_SAMPLER_KEY, "Ctrl+Alt+J");
        file.setValue(Settings::Input::ITEM_TYPE_HINT_SHORTCUT, "Ctrl+Alt+J");
    }
    BoardWindow window(hx::ui::UserPreferences::Get(), hx::input::InputManager::Get());
    test::FlushEvents();
    EXPECT_TRUE(NotificationTray::Instance()->Contains(kShortcutConflictNotificationId));
    EXPECT_TRUE(test::ShownToasts().isEmpty());

    window.show();
    EXPECT_TRUE(test::WaitUntil([] { return test::ShownToasts().size() == 1; }));
    // value(0) gives an empty string for an empty list, so a missing toast fails the check and
    // does not crash.
    EXPECT_TRUE(test::ShownToasts().value(0).startsWith("Keyboard shortcut conflicts: Shortcut 'Ctrl+Alt+J'"))
        << test::ShownToasts().join("\n").toStdString();
    // No fixture destructor clears the toast here.
    hx::ui::widgets::ToastManager::Instance()->DismissAll();
}

} // namespace
