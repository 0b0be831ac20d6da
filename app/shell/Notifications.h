#pragma once

class QString;
class QWidget;

namespace hx::ui {
struct NotificationData;
}

/// Shows a toast over `parent`, unless the user has switched the notification's group off and `force` is false.
void ShowNotification(QWidget* parent, const hx::ui::NotificationData& data, bool force = false);

/// Why work that ended on a board made read-only meanwhile (a render, a download, a resize) did not add its result.
QString ReadOnlyBoardRefusedResultText();
/// Tells the user so: `notice`, which names the work, with that text, as a warning.
void ShowResultRefusedByReadOnlyBoard(QWidget* parent, const hx::ui::NotificationData& notice);
