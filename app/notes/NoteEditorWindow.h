#pragma once

#include "framework/ui/windows/ModernMainWindow.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QUuid>

#include <memory>
#include <optional>

class Canvas;
class NoteStorage;
class QTimer;
class QUndoGroup;

namespace hx::ui::widgets {
class NoteEditorWidget;
}

/// The window in which one note is edited. It saves shortly after each change and when it closes, except while its
/// board is read-only: then it shows the note and writes nothing.
class NoteEditorWindow : public ModernMainWindow
{
    Q_OBJECT

public:
    explicit NoteEditorWindow(QUndoGroup* undoGroup, QWidget* parent = nullptr);
    ~NoteEditorWindow() override;

    /// Closes, and so saves, every note, or those of `storage`. Call it before destroying a store: afterwards no window
    /// refers to it, not even a window that the user kept open because its note could not be saved.
    static void CloseAll(const NoteStorage* storage = nullptr);
    /// The open window of this note, or null.
    static NoteEditorWindow* Find(const QUuid& id, const NoteStorage& storage);
    /// The data of every block that the open windows of `storage`'s notes show, or would bring back with an undo or
    /// redo: a window writes its own document back at its next save, whatever the store holds meanwhile.
    static QList<QJsonObject> OpenBlocks(const NoteStorage& storage);

    void OpenNote(const QUuid& id, NoteStorage* storage);
    void CreateNewNote(NoteStorage* storage);
    /// The content folder into which dropped files are imported.
    void SetContentBaseDir(const QString& dir);
    NoteStorage* GetNoteStorage() const { return m_storage; }
    /// Read-only while `board` is, from now on; null for none. Call it before OpenNote(): a board that is read-only
    /// already gets nothing written, not even a note whose file is missing.
    void FollowBoard(Canvas* board);
    /// Turning it on first writes what was typed before; turning it off lets the note be edited again.
    void SetReadOnly(bool readOnly);
    bool IsReadOnly() const { return m_readOnly; }

public slots:
    /// Saves the note. A failure is only logged; closing tries again and tells the user.
    void OnContentChanged();

signals:
    void noteSaved(const QUuid& noteId);
    void urlClicked(const QString& url);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool Save(QString* error);
    void ShowTitle(const QString& title);
    /// The editor's history takes the board's undo and redo while the window is active and the note can change.
    void ActivateHistory();
    void RememberWritten(const QJsonObject& document, const QString& path);
    bool ConfirmDiscarding(const QString& error);
    /// The user asked for a copy in the project, and the note would otherwise rely on the file where it was without a
    /// word.
    void TellCopyFailed(const QString& path, const QString& reason);

    hx::ui::widgets::NoteEditorWidget* m_editor;
    QTimer* m_saveTimer;
    NoteStorage* m_storage = nullptr;
    /// Stands in for the board's store in a window that has outlived CloseAll().
    std::unique_ptr<NoteStorage> m_ownStorage;
    QUuid m_noteId;
    /// What the editor showed in place of a file that could not be read; saving that would destroy the file.
    std::optional<QJsonObject> m_placeholder;
    /// The note as its file holds it, once opened or written here, where and when: a save of the same note into the
    /// same file, which nothing else wrote since, writes nothing, since each write also stamps the file with its time.
    QJsonObject m_written;
    QString m_writtenPath;
    QDateTime m_writtenTime;
    bool m_closed = false;
    bool m_readOnly = false;
    QMetaObject::Connection m_boardLink;
    /// Set once a failed write in the background has been shown, so that typing on does not raise it again and again.
    bool m_failureShown = false;

    static inline QList<NoteEditorWindow*> s_instances;
};
