#pragma once

#include <QByteArray>
#include <QTemporaryDir>

#include <optional>

namespace test {

/// Gives this process a home, XDG folders, a temporary folder and a working directory of its own, and removes them at
/// the end. Widgets go offscreen unless TESSARY_TEST_PLATFORM names another Qt platform. Create it before the
/// application object. A child of a sandboxed process shares its parent's folders.
class Sandbox
{
public:
    /// Makes `programPath`, which is argv[0], absolute: the working directory is about to change.
    explicit Sandbox(char*& programPath);
    ~Sandbox();

    /// The folder that holds the home, temporary and working folders; empty in a child, which shares its parent's.
    QString OwnFolder() const;

private:
    QByteArray m_programPath;
    std::optional<QTemporaryDir> m_root;
};

} // namespace test
