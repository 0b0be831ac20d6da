/*
 * Carries stored preferences into the running window, either all together or one changed key at a
 * time. Both ways meet in ApplyWindowSetting, which reads window keys back from the preference
 * tree, while a changed action shortcut or AI address is taken from the value that came with the
 * change. A failed write of the preferences is told under one fixed notice id, and the same id
 * later serves to withdraw the toast and its history entries.
 */
#include "app/board/window/BoardWindow.h"

#include "app/ai/AiImageEditor.h"
#include "app/board/window/BoardWindowSelf.h"
#include "app/identifiers/Settings.h"
#include "app/shell/Localization.h"
#include "app/shell/Notifications.h"
#include "app/shell/TessaryAppConfig.h"
#include "framework/input/InputManager.h"
#include "framework/input/ShortcutKeys.h"
#include "framework/settings/EditorTypes.h"
#include "framework/settings/SettingItem.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/notifications/NotificationData.h"
#include "framework/ui/notifications/NotificationTray.h"
#include "framework/ui/notifications/ToastManager.h"
#include "framework/ui/windows/ResizeMoveEventFilter.h"

#include <QAction>
#include <QApplication>
#include <QDir>

namespace {

const QString kUnsavedPreferencesNoticeId = QStringLiteral("preferences_not_saved");

bool IsShortcutSetting(const hx::ui::UserPreferences& preferences, const QString& category, const QString& key)
{
    // A key without a setting item counts as no shortcut, so unknown keys fall through here
    // without effect.
    const hx::ui::SettingItem* setting = preferences.GetSetting(category, key);
    return setting && setting->EditorType() == hx::ui::settings::editortypes::SHORTCUT_EDIT;
}

/// An empty or absent address preference stands for the configured address.
QString AiApiBaseUrlOr(const QString& preference)
{
    return preference.isEmpty() ? TessaryAppConfig().GetAiApiBaseUrl() : preference;
}

} // namespace

void BoardWindow::ReadAndApplyUserPreferences()
{
    using namespace Settings::Window;
    for (const QString& key : {MOVE_WINDOW_THRESHOLD, RESIZE_BORDER_WIDTH, TITLE_BAR_AUTO_HIDE, SHOW_BOARD_TABS})
        ApplyWindowSetting(key);
    // With no address in the preferences the editor is left as it is, unlike in OnSettingsChange,
    // which passes an empty one on.
    if (m_self->aiImageEditor &&
        !hx::ui::PreferenceOr(Settings::Categories::AI, Settings::Ai::API_BASE_URL, QString()).isEmpty())
        m_self->aiImageEditor->SetApiBaseUrl(AiApiBaseUrl());
}

void BoardWindow::ApplyWindowSetting(const QString& key)
{
    // The tree must already hold the new value when this runs, as no value is handed in. A key
    // that matches none of the branches changes nothing.
    const QVariant value = m_self->preferences->GetSettingValue(Settings::Categories::WINDOW, key);
    if (key == Settings::Window::MOVE_WINDOW_THRESHOLD)
        GetResizeMoveFilter()->SetWindowMoveThreshold(value.toInt());
    else if (key == Settings::Window::RESIZE_BORDER_WIDTH)
        GetResizeMoveFilter()->SetGripSize(value.toInt());
    else if (key == Settings::Window::TITLE_BAR_AUTO_HIDE)
        ApplyTitleBarAutoHide(value.toBool());
    else if (key == Settings::Window::SHOW_BOARD_TABS)
        UpdateTabBarVisibility();
}

void BoardWindow::TellOfUnsavedPreferences(const QString& reason)
{
    // The active window may be a dialog in front of this one, and a notice shown here would then
    // sit behind it. It is null while no window of the program has the focus, and this window
    // serves instead.
    QWidget* shown = QApplication::activeWindow();
    ShowNotification(shown ? shown : this,
                     {
                         .id = kUnsavedPreferencesNoticeId,
                         .title = tr("Preferences not saved"),
                         .message = tr("The preferences could not be written to %1: %2. They apply until the program "
                                       "ends.")
                                        .arg(QDir::toNativeSeparators(m_self->preferences->FilePath()), reason),
                         .durationMs = 0,
                     },
                     /*force=*/true);
}

void BoardWindow::ForgetUnsavedPreferences()
{
    hx::ui::widgets::ToastManager::Instance()->Dismiss(kUnsavedPreferencesNoticeId);
    // Each failure told after the last notice was closed has an entry of its own.
    hx::ui::widgets::NotificationTray* history = hx::ui::widgets::NotificationTray::Instance();
    // One entry goes with each turn, so the loop ends once Contains no longer finds the id.
    while (history->Contains(kUnsavedPreferencesNoticeId))
        history->Remove(kUnsavedPreferencesNoticeId);
}

void BoardWindow::OnSettingsChange(const QString& category, const QString& key, const QVariant& value)
{
    using namespace Settings::Categories;
    if (category == SHORTCUTS || category == ANNOTATION_SHORTCUTS) {
        // Returning here skips the conflict search too, which would otherwise run once for each
        // stored shortcut against a half-filled set of keys.
        if (m_self->applyingStoredShortcuts)
            return;
        // Actions are matched by object name, and the loop goes on after a match, so several
        // actions of one name all get the keys. setShortcuts replaces whatever the action had
        // before.
        for (QAction* action : GetInputManager()->GetActions()) {
            if (action->objectName() == key)
                action->setShortcuts(hx::input::ShortcutKeys(value.toString()));
        }
        // Has to follow the loop, so that conflicts are judged by the new keys.
        UpdateShortcutConflictWarning();
    } else if (category == WINDOW) {
        ApplyWindowSetting(key);
    } else if (category == SYSTEM && key == Settings::System::LANGUAGE) {
        // The language is switched before the two Translate calls, which would otherwise fetch
        // their texts in the old one. English stands in when no language is stored.
        localization::SwitchLanguage(hx::ui::PreferenceOr(category, key, boardtypes::ELanguage::en));
        m_self->preferences->Translate();
        Translate();
    } else if (IsShortcutSetting(*m_self->preferences, category, key)) {
        // The keys of the tools and of the painter's, the comparison's and the console's windows clash too.
        UpdateShortcutConflictWarning();
    }
    // The value that came with the change, which need not be in the preference tree. An empty one is passed on too:
    // it stands for the configured address, as at start, and clears the editor's models when there is none.
    if (category == AI && key == Settings::Ai::API_BASE_URL && m_self->aiImageEditor)
        m_self->aiImageEditor->SetApiBaseUrl(AiApiBaseUrlOr(value.toString()));
}

QString BoardWindow::AiApiBaseUrl() const
{
    // The empty default makes a missing preference and an empty one take the same path, to the
    // configured address.
    return AiApiBaseUrlOr(hx::ui::PreferenceOr(Settings::Categories::AI, Settings::Ai::API_BASE_URL, QString()));
}
