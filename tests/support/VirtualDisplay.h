#pragma once

#include <QProcess>
#include <QString>

namespace test {

/// A private virtual X display with a window manager, which lasts as long as this object: scripts/with-display, held
/// open. It also ends if this process dies.
class VirtualDisplay
{
public:
    VirtualDisplay();
    ~VirtualDisplay();

    /// The value of DISPLAY that reaches it, such as ":3".
    const QString& Name() const { return m_name; }

private:
    QProcess m_display;
    QString m_name;
};

} // namespace test
