#pragma once

#include <QEvent>
#include <QUuid>

class NoteStorage;

/// Posted by a note item to its canvas after its note was saved, so that other cards of the same note can follow.
class NoteSavedEvent : public QEvent
{
public:
    NoteSavedEvent(NoteStorage* storage, const QUuid& noteId, const QUuid& itemId)
        : QEvent(type())
        , m_savedItemId(itemId)
        , m_savedNoteId(noteId)
        , m_storage(storage)
    {
    }

    static QEvent::Type type()
    {
        static const auto s_type = static_cast<QEvent::Type>(registerEventType());
        return s_type;
    }

    QUuid GetSavedItemID() const { return m_savedItemId; }
    QUuid GetSavedNoteID() const { return m_savedNoteId; }
    NoteStorage* GetNoteStorage() const { return m_storage; }

private:
    QUuid m_savedItemId;
    QUuid m_savedNoteId;
    NoteStorage* m_storage;
};
