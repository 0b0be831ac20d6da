#pragma once

#include "tests/support/VirtualDisplay.h"

#include <QImage>
#include <QProcess>
#include <QRect>

namespace test {

/// The real program on a virtual display of its own with a window manager, driven with xdotool. It lives in the
/// test's home, so starting it again is a restart.
class RunningProgram
{
public:
    /// `program` is the built one beside the tests unless it names another, such as an installed copy.
    explicit RunningProgram(QString program = {});
    ~RunningProgram();

    /// Starts the program and waits for its main window, and for the splash to go.
    [[nodiscard]] bool Start(const QStringList& arguments = {});

    /// Closes the main window as its close button would. Returns the exit code, or -1 after a crash or a hang.
    int Quit();
    /// Waits for the program to end by itself, with the same result as Quit().
    int WaitForExit();
    /// Ends the program at once, as a crash or a power cut would, without a chance to finish what it does.
    void Kill();

    bool IsRunning() const { return m_program.state() != QProcess::NotRunning; }
    /// Its process id, which is also the id of its main thread, while it runs.
    qint64 ProcessId() const { return m_program.processId(); }

    /// The program's windows that show, in the order they were first shown: the display holds its windows alone. A
    /// name search of xdotool misses the dialogs that have no title of their own.
    QStringList Windows();
    /// Those of them titled exactly `title`.
    QStringList FindWindows(const QString& title);

    /// Runs one xdotool command, such as {"key", "ctrl+s"}, and returns what it printed.
    QString Drive(const QStringList& arguments);

    /// The calls below act on `window`, or on the main window when it is empty, and give it the focus first.
    /// Types `keys`, such as "ctrl+s", or `text` as characters.
    void PressKeys(const QString& keys, const QString& window = {});
    void Type(const QString& text, const QString& window = {});
    /// Points are in the window's coordinates.
    void MovePointer(QPoint point, const QString& window = {});
    void Click(QPoint point, int button = 1, const QString& window = {});
    void Drag(QPoint from, QPoint to, int button = 1, const QString& window = {});

    QString Title(const QString& window = {});
    QRect Geometry(const QString& window = {});
    QImage Screenshot(const QString& window = {});

    /// All that the program has printed since it was started.
    QString Log();

private:
    void MovePointerOnScreen(QPoint screenPoint);
    /// The main window once it shows and the splash has gone; empty until then.
    QString FindStartedWindow();
    /// `window`, or the main window when it is empty.
    QString Id(const QString& window) const;
    /// Gives that window the focus and returns its id.
    QString Activate(const QString& window);

    QString m_programPath;
    VirtualDisplay m_display;
    QProcess m_program;
    QString m_window;
    QString m_log;
};

} // namespace test
