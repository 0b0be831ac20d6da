#pragma once

class QMouseEvent;
class QString;

namespace stateinput {

/// Whether the event's button and modifiers are the pointer binding stored under this key of the input settings.
bool MatchesBinding(const QMouseEvent& event, const QString& settingKey);

} // namespace stateinput
