#pragma once

#include <QString>

namespace hx::platform {

/// An advisory lock on a folder, held until destruction, that processes which agree to take it share: the process
/// dying releases it. Writers hold it shared while a file of theirs is half-written; whoever removes half-written files
/// must hold it alone. A folder that cannot be locked, such as on a network disk without locks or any folder on
/// Windows, is never held.
class FolderLock
{
public:
    enum class EMode {
        Shared,   ///< Waits a little while another holds it alone, which is never for long.
        Exclusive ///< Gives up at once when anyone else holds it.
    };

    FolderLock(const QString& folder, EMode mode);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    [[nodiscard]] bool IsHeld() const { return m_held; }

    /// From exclusive to shared, letting other writers in; there is a moment between with no lock at all.
    void Share();

private:
    int m_descriptor = -1;
    bool m_held = false;
};

} // namespace hx::platform
