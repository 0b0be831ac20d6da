#include "tests/support/RunningProgram.h"

#include "tests/support/ChildProcess.h"
#include "tests/support/Files.h"
#include "tests/support/Waiting.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <utility>

namespace test {
namespace {

constexpr int kDragSteps = 8;
constexpr int kQuitAttempts = 3;
constexpr int kQuitAttemptMs = 10'000;

QRect WindowGeometry(const QString& window)
{
    // xdotool counts the window's frame twice.
    const QString info = RunProcess("xwininfo", {"-id", window}).output;
    const auto field = [&](const QString& name) {
        return QRegularExpression(name + ":\\s+(-?\\d+)").match(info).captured(1).toInt();
    };
    return {field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height")};
}

} // namespace

RunningProgram::RunningProgram(QString program)
    : m_programPath(program.isEmpty() ? QCoreApplication::applicationDirPath() + "/tessary" : std::move(program))
{
    qputenv("DISPLAY", m_display.Name().toLocal8Bit());
}

RunningProgram::~RunningProgram()
{
    m_program.kill();
    m_program.waitForFinished();
}

bool RunningProgram::Start(const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    // Under the sanitizers the full unwinder makes the program's start-up outlast the time above, and without it the
    // media libraries' leaks at exit cannot be told from ours. The program is checked for every other fault; its code
    // is checked for leaks by the tests that run it in their own process.
    if (environment.contains("ASAN_OPTIONS")) {
        QString options = environment.value("ASAN_OPTIONS");
        options.replace("fast_unwind_on_malloc=0", "fast_unwind_on_malloc=1").append(":detect_leaks=0");
        environment.insert("ASAN_OPTIONS", options);
    }
    m_program.setProcessEnvironment(environment);
    m_program.setProcessChannelMode(QProcess::MergedChannels);
    m_program.start(m_programPath, arguments);
    m_log.clear();

    // The splash stays on top of the middle of the screen for a while after the main window shows, the longer the
    // busier the machine: what a click there hits, or which windows show, depends on it until it has gone.
    const auto startedOrEnded = [this] {
        m_window = FindStartedWindow();
        return !m_window.isEmpty() || m_program.state() == QProcess::NotRunning;
    };
    if (!WaitUntil(startedOrEnded, kProgramStepTimeoutMs) || m_window.isEmpty())
        return false;
    Drive({"windowactivate", "--sync", m_window});
    return true;
}

QString RunningProgram::FindStartedWindow()
{
    const QString pid = QString::number(m_program.processId());
    // The splash has no title: every window of the program is looked at, not only those named after it.
    const QString found = Drive({"search", "--all", "--onlyvisible", "--pid", pid, ""});
    QString main;
    for (const QString& window : found.split('\n', Qt::SkipEmptyParts)) {
        const QByteArray properties =
            RunProcess("xprop", {"-id", window, "_NET_WM_WINDOW_TYPE", "WM_STATE", "WM_NAME"}).output;
        if (!properties.contains("window state: Normal"))
            continue;
        if (properties.contains("SPLASH"))
            return {};
        static const QRegularExpression named(R"(WM_NAME\([A-Z0-9_]+\) = "[^"\n]*Tessary)");
        if (main.isEmpty() && named.match(QString::fromUtf8(properties)).hasMatch())
            main = window;
    }
    return main;
}

int RunningProgram::Quit()
{
    // On a busy machine a key can arrive while the window manager is still handing out the focus, and be lost:
    // ask again, but seldom enough that a question the first press raised is not answered by the next.
    for (int attempt = 0; attempt < kQuitAttempts && IsRunning(); ++attempt) {
        Drive({"windowactivate", "--sync", m_window, "key", "alt+F4"});
        (void)WaitUntil([this] { return !IsRunning(); }, kQuitAttemptMs);
    }
    return WaitForExit();
}

int RunningProgram::WaitForExit()
{
    const bool ended = WaitUntil([this] { return m_program.state() == QProcess::NotRunning; }, kProgramStepTimeoutMs);
    return ended && m_program.exitStatus() == QProcess::NormalExit ? m_program.exitCode() : -1;
}

void RunningProgram::Kill()
{
    m_program.kill();
    m_program.waitForFinished();
}

QStringList RunningProgram::Windows()
{
    const QString clients = QString::fromUtf8(RunProcess("xprop", {"-root", "_NET_CLIENT_LIST"}).output);
    QStringList shown;
    for (const QString& client : clients.section('#', 1).split(',', Qt::SkipEmptyParts)) {
        const QString id = client.trimmed();
        if (RunProcess("xprop", {"-id", id, "WM_STATE"}).output.contains("window state: Normal"))
            shown << QString::number(id.toULongLong(nullptr, 16));
    }
    return shown;
}

QStringList RunningProgram::FindWindows(const QString& title)
{
    QStringList found = Windows();
    found.removeIf([&](const QString& window) { return Title(window) != title; });
    return found;
}

QString RunningProgram::Id(const QString& window) const
{
    return window.isEmpty() ? m_window : window;
}

QString RunningProgram::Activate(const QString& window)
{
    Drive({"windowactivate", "--sync", Id(window)});
    return Id(window);
}

void RunningProgram::PressKeys(const QString& keys, const QString& window)
{
    // Keys that xdotool sends to a named window are marked as sent, and Qt ignores them: they go to the focus instead.
    Drive({"windowactivate", "--sync", Id(window), "key", keys});
}

void RunningProgram::Type(const QString& text, const QString& window)
{
    Drive({"windowactivate", "--sync", Id(window), "type", text});
}

QString RunningProgram::Drive(const QStringList& arguments)
{
    return QString::fromUtf8(RunProcess("xdotool", arguments).output).trimmed();
}

void RunningProgram::MovePointerOnScreen(QPoint screenPoint)
{
    Drive({"mousemove", QString::number(screenPoint.x()), QString::number(screenPoint.y())});
}

void RunningProgram::MovePointer(QPoint point, const QString& window)
{
    MovePointerOnScreen(Geometry(Activate(window)).topLeft() + point);
}

void RunningProgram::Click(QPoint point, int button, const QString& window)
{
    MovePointer(point, window);
    Drive({"click", QString::number(button)});
}

void RunningProgram::Drag(QPoint from, QPoint to, int button, const QString& window)
{
    const QPoint start = Geometry(Activate(window)).topLeft() + from;
    MovePointerOnScreen(start);
    Drive({"mousedown", QString::number(button)});
    for (int step = 1; step <= kDragSteps; ++step)
        MovePointerOnScreen(start + (to - from) * step / kDragSteps);
    Drive({"mouseup", QString::number(button)});
}

QString RunningProgram::Title(const QString& window)
{
    // A dialog without a title of its own has an empty WM_NAME, which xdotool reads, and its title in _NET_WM_NAME.
    static const QRegularExpression kName(QStringLiteral("^_NET_WM_NAME\\(UTF8_STRING\\) = \"(.*)\"$"));
    const QByteArray name = RunProcess("xprop", {"-id", Id(window), "_NET_WM_NAME"}).output.trimmed();
    const QRegularExpressionMatch match = kName.match(QString::fromUtf8(name));
    return match.hasMatch() ? match.captured(1) : Drive({"getwindowname", Id(window)});
}

QRect RunningProgram::Geometry(const QString& window)
{
    return WindowGeometry(Id(window));
}

QImage RunningProgram::Screenshot(const QString& window)
{
    const QImage screen = QImage::fromData(RunProcess("import", {"-silent", "-window", "root", "ppm:-"}).output);
    return screen.copy(Geometry(window));
}

QString RunningProgram::Log()
{
    return m_log += QString::fromUtf8(m_program.readAll());
}

} // namespace test
