#include "app/board/canvas/import/ImportRun.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/board/canvas/BoardCanvasSelf.h"
#include "framework/ui/dialogs/ProgressDialog.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace {

/// Long enough that making the items costs little in events run, short enough that the window answers at once.
constexpr qint64 kSliceMs = 12;
/// A run shorter than this shows nothing.
constexpr qint64 kProgressAfterMs = 400;

using hx::ui::widgets::ProgressDialog;

/// Swallows the presses, moves, keys, shortcuts and drops meant for one window, while every window goes on painting.
/// Releases pass: they end what a press began before the hold, and the window would think a button or key held.
class InputHold : public QObject
{
public:
    explicit InputHold(QWidget* window)
        : m_window(window)
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_window || !IsUserInput(event->type()))
            return false;
        if (const auto* widget = qobject_cast<QWidget*>(watched))
            return widget->window() == m_window;
        // A shortcut goes to its action, of the window that has the keyboard.
        return event->type() == QEvent::Shortcut && QApplication::activeWindow() == m_window;
    }

private:
    static bool IsUserInput(QEvent::Type type)
    {
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::NativeGesture:
        case QEvent::Gesture:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return true;
        default:
            return false;
        }
    }

    QPointer<QWidget> m_window;
};

} // namespace

ImportRun::ImportRun(BoardCanvas* canvas, const QObject* boardJobs)
    : m_canvas(canvas)
    , m_inputHold(std::make_unique<InputHold>(canvas->window()))
    , m_jobs(boardJobs)
{
    canvas->m_self->imports.append(this);
    m_stage = QCoreApplication::translate("BoardCanvas", "Checking files...");
    m_started.start();
    m_slice.start();
}

ImportRun::~ImportRun()
{
    delete m_dialog;
    if (m_canvas && m_canvas->m_self->imports.removeOne(this) && m_canvas->m_self->imports.isEmpty())
        emit m_canvas->importsEnded();
}

void ImportRun::Cancel()
{
    m_cancelled = true;
    if (m_loop)
        m_loop->quit();
}

bool ImportRun::AwaitWorkers(const QFuture<void>& work, const QString& stage, int total)
{
    ShowStage(stage, 0, total);
    // Work of this kind takes its time whatever the number of files: its progress shows at once.
    ShowProgress();
    return WaitFor(work);
}

bool ImportRun::WaitFor(const QFuture<void>& future)
{
    QEventLoop loop;
    m_loop = &loop;
    QFutureWatcher<void> watcher;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    QObject::connect(&watcher, &QFutureWatcherBase::progressValueChanged, &loop,
                     [this](int done) { ShowStage(m_stage, done, m_total); });
    // The checks give no count of their own: the dialog shows a busy bar meanwhile.
    QTimer progress;
    QObject::connect(&progress, &QTimer::timeout, &loop, [this] { ShowProgressWhenLong(); });
    progress.start(int(kProgressAfterMs));
    if (m_jobs)
        QObject::connect(m_jobs, &QObject::destroyed, &loop, &QEventLoop::quit);
    watcher.setFuture(future);
    if (!future.isFinished() && Going())
        loop.exec();
    m_slice.restart();
    return Going() && future.isFinished();
}

bool ImportRun::SliceIsOver() const
{
    return m_slice.elapsed() >= kSliceMs;
}

bool ImportRun::Pause(int done, int total)
{
    ShowProgressWhenLong();
    ShowStage(QCoreApplication::translate("BoardCanvas", "Adding %1 of %2 files...")
                  .arg(QString::number(done), QString::number(total)),
              done, total);
    LetEventsRun();
    m_slice.restart();
    return Going();
}

void ImportRun::LetEventsRun()
{
    // A loop of its own rather than events processed in place, so that a canvas closed meanwhile is also destroyed.
    QEventLoop loop;
    m_loop = &loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    if (m_jobs)
        QObject::connect(m_jobs, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
}

void ImportRun::ShowProgressWhenLong()
{
    if (m_started.elapsed() >= kProgressAfterMs)
        ShowProgress();
}

void ImportRun::ShowProgress()
{
    if (m_dialog || !Going() || !m_canvas)
        return;
    m_dialog = new ProgressDialog(m_canvas);
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->setCancelButtonText(QCoreApplication::translate("BoardCanvas", "Cancel"));
    ShowStage(m_stage, m_done, m_total);
    QObject::connect(m_dialog, &ProgressDialog::canceled, m_dialog, [this] { Cancel(); });
    m_dialog->show();
}

void ImportRun::ShowStage(const QString& text, int done, int total)
{
    m_stage = text;
    m_done = done;
    m_total = total;
    if (!m_dialog)
        return;
    if (std::exchange(m_shownTotal, total) != total)
        m_dialog->setRange(0, total);
    m_dialog->setLabelText(text);
    m_dialog->setValue(done);
}

void ImportRun::Wrote(const QString& path)
{
    m_written.append(path);
}

void ImportRun::Kept(const QString& path)
{
    const QFileInfo kept(path);
    m_written.removeIf([&](const QString& written) { return QFileInfo(written) == kept; });
}

void ImportRun::RemoveWrittenFiles()
{
    for (const QString& path : std::as_const(m_written)) {
        if (!QFile::remove(path))
            qWarning() << "Could not remove the file of a cancelled import" << path;
    }
    m_written.clear();
}
