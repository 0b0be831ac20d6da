#include "app/notes/NoteEditorWindow.h"

#include "app/canvas/Canvas.h"
#include "app/notes/NoteStorage.h"
#include "app/projects/ContentFileUtils.h"
#include "app/shell/Notifications.h"
#include "framework/input/InputManager.h"
#include "framework/notes/NoteEditorWidget.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "framework/ui/notifications/NotificationData.h"
#include "framework/ui/windows/WindowTitleBar.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>
#include <QUndoStack>

#include <utility>

using hx::ui::widgets::MessageBoxDialog;
using hx::ui::widgets::NoteEditorWidget;

namespace {

constexpr int kSaveDelayMs = 2000;
constexpr QSize kMinimumSizePx(400, 300);
constexpr QSize kInitialSizePx(960, 640);

} // namespace

NoteEditorWindow::NoteEditorWindow(QUndoGroup* undoGroup, QWidget* parent)
    : ModernMainWindow(hx::input::InputManager::Get(), parent, DetectPlatformStyle(), /*notifications=*/false)
    , m_editor(nullptr)
    , m_saveTimer(new QTimer(this))
{
    s_instances.append(this);
    setMinimumSize(kMinimumSizePx);
    resize(kInitialSizePx);
    RestoreWindowStateFromSettings();

    m_editor = new NoteEditorWidget(undoGroup, this);
    setCentralWidget(m_editor);
    // The custom title bar lies over the content. Its full height even while it hides, so that the title field does
    // not move under the pointer that comes for the bar.
    const auto keepClearOfTitleBar = [this] {
        m_editor->setContentsMargins(0, TitleBar() ? TitleBar()->height() : 0, 0, 0);
    };
    keepClearOfTitleBar();
    connect(this, &ModernMainWindow::TitleBarOffsetChanged, this, keepClearOfTitleBar);

    m_saveTimer->setSingleShot(true);
    m_saveTimer->setInterval(kSaveDelayMs);
    connect(m_saveTimer, &QTimer::timeout, this, &NoteEditorWindow::OnContentChanged);
    // A note is also written shortly after each change, so that a crash loses little.
    connect(m_editor, &NoteEditorWidget::contentModified, m_saveTimer, qOverload<>(&QTimer::start));
    connect(m_editor, &NoteEditorWidget::titleChanged, m_saveTimer, qOverload<>(&QTimer::start));
    connect(m_editor, &NoteEditorWidget::urlClicked, this, &NoteEditorWindow::urlClicked);
}

NoteEditorWindow::~NoteEditorWindow()
{
    s_instances.removeOne(this);
}

void NoteEditorWindow::CloseAll(const NoteStorage* storage)
{
    // The windows share one settings group: the last open one to close writes it, once.
    NoteEditorWindow* lastOpen = nullptr;
    for (NoteEditorWindow* window : std::as_const(s_instances)) {
        if ((!storage || window->m_storage == storage) && !window->m_closed)
            lastOpen = window;
    }
    for (NoteEditorWindow* window : QList(s_instances)) {
        if (storage && window->m_storage != storage)
            continue;
        window->SetSavesStateOnClose(window == lastOpen);
        window->close();
        // One that stays open, for a note that could not be saved, saves its state when it closes later. Its board
        // may be cleared for another.
        if (s_instances.contains(window)) {
            window->SetSavesStateOnClose(true);
            window->FollowBoard(nullptr);
        }
        // The user kept it open to rescue the note: it must not go on using a store that is about to go.
        if (s_instances.contains(window) && window->m_storage && window->m_storage != window->m_ownStorage.get()) {
            window->m_ownStorage = std::make_unique<NoteStorage>(window->m_storage->GetNotesDir());
            window->m_storage = window->m_ownStorage.get();
        }
    }
}

NoteEditorWindow* NoteEditorWindow::Find(const QUuid& id, const NoteStorage& storage)
{
    const QString folder = QDir(storage.GetNotesDir()).absolutePath();
    for (NoteEditorWindow* window : std::as_const(s_instances)) {
        if (!window->m_closed && window->m_noteId == id && window->m_storage &&
            QDir(window->m_storage->GetNotesDir()).absolutePath() == folder)
            return window;
    }
    return nullptr;
}

QList<QJsonObject> NoteEditorWindow::OpenBlocks(const NoteStorage& storage)
{
    const QString folder = QDir(storage.GetNotesDir()).absolutePath();
    QList<QJsonObject> blocks;
    for (const NoteEditorWindow* window : std::as_const(s_instances)) {
        if (window->m_closed || !window->m_storage || QDir(window->m_storage->GetNotesDir()).absolutePath() != folder)
            continue;
        for (const auto& block : window->m_editor->SaveToDocument().GetBlocks())
            blocks.append(block.data);
        blocks += window->m_editor->BlocksWithinHistory();
    }
    return blocks;
}

void NoteEditorWindow::OpenNote(const QUuid& id, NoteStorage* storage)
{
    m_storage = storage;
    m_noteId = id;
    if (!storage)
        return;
    m_editor->LoadFromDocument(storage->LoadNote(id));
    m_placeholder.reset();
    m_written = {};
    m_writtenPath.clear();
    if (storage->IsNoteUnreadable(id))
        m_placeholder = m_editor->SaveToDocument().Serialize();
    else if (QFileInfo::exists(storage->NoteFilePath(id)))
        RememberWritten(m_editor->SaveToDocument().Serialize(), storage->NoteFilePath(id));
    m_saveTimer->stop();
    ShowTitle(m_editor->SaveToDocument().GetTitle());
    // Without a focus widget of its own, keys typed into the window would reach the board's shortcuts.
    m_editor->FocusLastBlock();
}

void NoteEditorWindow::FollowBoard(Canvas* board)
{
    disconnect(m_boardLink);
    m_boardLink = {};
    if (board)
        m_boardLink = connect(board, &Canvas::readOnlyChanged, this, &NoteEditorWindow::SetReadOnly);
    SetReadOnly(board && board->IsReadOnly());
}

void NoteEditorWindow::SetReadOnly(bool readOnly)
{
    if (m_readOnly == readOnly)
        return;
    // Typed while the board could still change, and so the user's.
    if (readOnly && !m_closed)
        OnContentChanged();
    m_readOnly = readOnly;
    m_saveTimer->stop();
    m_editor->SetReadOnly(readOnly);
    ActivateHistory();
    ShowTitle(m_editor->GetTitleField()->text());
}

void NoteEditorWindow::ShowTitle(const QString& title)
{
    setWindowTitle(m_readOnly ? tr("%1 (Read-only)").arg(title) : title);
}

void NoteEditorWindow::ActivateHistory()
{
    if (!m_closed)
        m_editor->GetUndoStack()->setActive(isActiveWindow() && !m_readOnly);
}

void NoteEditorWindow::CreateNewNote(NoteStorage* storage)
{
    if (storage)
        OpenNote(storage->CreateNote(tr("Untitled Note")), storage);
}

void NoteEditorWindow::SetContentBaseDir(const QString& dir)
{
    m_editor->SetContentBaseDir(dir);
    m_editor->SetDroppedFileImporter([this, dir](const QString& path) {
        bool copyFailed = false;
        QString reason;
        QString imported = contentfileutils::ImportNoteMediaFile(QDir(dir), path, &copyFailed, &reason);
        if (copyFailed)
            TellCopyFailed(path, reason);
        return imported;
    });
}

void NoteEditorWindow::TellCopyFailed(const QString& path, const QString& reason)
{
    const QString name = QFileInfo(path).fileName();
    const QString message =
        reason.isEmpty()
            ? tr("\"%1\" could not be copied, so the note shows it from where it is.").arg(name)
            : tr("\"%1\" could not be copied (%2), so the note shows it from where it is.").arg(name, reason);
    // One toast for all the files of a drop, such as one onto a full disk.
    ShowNotification(this, {
                               .id = QStringLiteral("copy_into_project_failed"),
                               .title = tr("File not copied into the project"),
                               .message = message,
                               .addToTray = false,
                           });
}

void NoteEditorWindow::RememberWritten(const QJsonObject& document, const QString& path)
{
    m_written = document;
    m_writtenPath = path;
    m_writtenTime = QFileInfo(path).lastModified();
}

bool NoteEditorWindow::Save(QString* error)
{
    if (m_readOnly)
        return true;
    const hx::ui::widgets::NoteDocument document = m_editor->SaveToDocument();
    // An unreadable file stays as it is until the user has written something of their own in its place.
    const QJsonObject serialized = document.Serialize();
    if (m_placeholder && serialized == *m_placeholder)
        return true;
    // Opening, closing or moving the keyboard between blocks is no change of the note: its file stays as it is.
    const QString path = m_storage->NoteFilePath(m_noteId);
    if (const QFileInfo file(path); !m_placeholder && serialized == m_written && path == m_writtenPath &&
                                    file.exists() && file.lastModified() == m_writtenTime)
        return true;
    if (!m_storage->SaveNote(m_noteId, document, error))
        return false;
    m_placeholder.reset();
    RememberWritten(serialized, path);
    ShowTitle(document.GetTitle());
    emit noteSaved(m_noteId);
    return true;
}

void NoteEditorWindow::OnContentChanged()
{
    if (!m_storage || m_noteId.isNull() || m_readOnly)
        return;
    QString error;
    if (Save(&error)) {
        m_failureShown = false;
        return;
    }
    qWarning() << "Cannot save the note" << m_noteId << error;
    // Closing asks anyway; a failure while the window stays open would otherwise go unseen until then.
    if (!m_failureShown && isVisible() && !m_closed) {
        m_failureShown = true;
        MessageBoxDialog::Error(this, tr("Note not saved"), tr("The note could not be saved: %1").arg(error));
    }
}

bool NoteEditorWindow::ConfirmDiscarding(const QString& error)
{
    const auto answer = MessageBoxDialog::Question(
        this, tr("Note not saved"), tr("The note could not be saved: %1\n\nClose it and lose the changes?").arg(error),
        QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Cancel);
    return answer == QMessageBox::Discard;
}

void NoteEditorWindow::closeEvent(QCloseEvent* event)
{
    m_saveTimer->stop();
    if (m_storage && !m_noteId.isNull()) {
        if (QString error; !Save(&error) && !ConfirmDiscarding(error)) {
            event->ignore();
            return;
        }
    }
    m_closed = true;
    m_editor->GetUndoStack()->setActive(false);
    ModernMainWindow::closeEvent(event);
}

void NoteEditorWindow::changeEvent(QEvent* event)
{
    ModernMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !m_closed) {
        qDebug() << "isActiveWindow:" << isActiveWindow();
        ActivateHistory();
    }
}

void NoteEditorWindow::showEvent(QShowEvent* event)
{
    ModernMainWindow::showEvent(event);
    m_editor->GetUndoStack()->setActive(!m_readOnly);
}
