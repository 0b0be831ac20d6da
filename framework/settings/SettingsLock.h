#pragma once

#include <QString>

namespace hx::ui {

/// Takes away the lock that QSettings leaves beside `settingsFile` when its process ends while writing it, as a crash
/// or a kill does. Qt counts such a lock as stale at once when it names a process that is gone, but one cut off before
/// its process wrote its name only after half a minute, and until then every write of the file waits on the thread
/// that makes it: at start-up, the window's. Call it before the first write. A lock that a running process holds
/// stays; it waits a moment for one that is being made. Returns whether no lock is left.
bool ReleaseAbandonedLock(const QString& settingsFile);

} // namespace hx::ui
