#pragma once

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

    /// Starts the program and waits for its main window.
    [[nodiscard]] bool Start(const QStringList& arguments = {});

    /// Closes the main window as its close button would. Returns the exit code, or -1 after a crash or a hang.
    int Quit();
    /// Waits for the program to end by itself, with the same result as Quit().
    int WaitForExit();
    /// Ends the program at once, as a crash or a power cut would, without a chance to finish what it does.
    void Kill();

    /// Gives the main window the focus and types `keys`, such as "ctrl+s", into it.
    void PressKeys(const QString& keys);
    bool IsRunning() const { return m_program.state() != QProcess::NotRunning; }

    /// Runs one xdotool command, such as {"key", "ctrl+s"}, and returns what it printed.
    QString Drive(const QStringList& arguments);

    /// Points are in the main window's coordinates.
    void Click(QPoint point, int button = 1);
    void Drag(QPoint from, QPoint to, int button = 1);

    QString Title();
    QRect Geometry();
    QImage Screenshot();

    /// All that the program has printed since it was started.
    QString Log();

private:
    void MovePointer(QPoint screenPoint);
    QString FindMainWindow();

    QString m_programPath;
    QProcess m_display;
    QProcess m_program;
    QString m_window;
    QString m_log;
};

} // namespace test
