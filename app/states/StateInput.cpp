/*
 * Compares a mouse event with a pointer binding, which is looked up in the input preferences on
 * each call rather than kept here.
 */
#include "app/states/StateInput.h"

#include "app/identifiers/Settings.h"
#include "framework/input/PointerInputButton.h"
#include "framework/settings/UserPreferences.h"

#include <QMouseEvent>

bool stateinput::MatchesBinding(const QMouseEvent& event, const QString& settingKey)
{
    const QString binding = hx::ui::PreferenceValue(Settings::Categories::INPUT, settingKey).toString();
    return hx::ui::widgets::PointerInputButton::MatchesMousePressStatic(event.button(), event.modifiers(), binding);
}
