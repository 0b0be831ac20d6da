#include "app/board/canvas/BoardCanvas.h"

#include "app/identifiers/CanvasStateIds.h"
#include "app/items/content/ColorSwatchItem.h"
#include "app/items/content/ShapeItem.h"
#include "app/items/content/TextItem.h"
#include "app/items/content/todo/TodoItem.h"
#include "app/items/structure/LineItem.h"
#include "app/notes/NoteItem.h"
#include "app/notes/NoteStorage.h"
#include "framework/ui/components/buttons/IconButton.h"

#include <QApplication>
#include <QCursor>
#include <QJsonObject>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace {

constexpr float kSmallestCompensatedViewScale = 0.001f;

/// A step that runs `action` on the next turn of the event loop, if `uid` then names an `Item`. A creation that was
/// cancelled has left none.
template <typename Item>
std::function<void()> OnceCreated(Canvas* canvas, const QUuid& uid, void (*action)(Item&))
{
    return [=] {
        QTimer::singleShot(0, canvas, [=] {
            if (const auto item = canvas->GetItemByUuid(uid).lock().template objectCast<Item>())
                action(*item);
        });
    };
}

void EditFirstRow(TodoItem& todo)
{
    todo.setSelected(true);
    todo.StartEditingRow(0);
}

void OpenCreatedNote(NoteItem& note)
{
    note.OpenNote(NoteItem::GetNoteStorage());
}

void StyleAndEditText(TextItem& text)
{
    text.ApplyLastUsedTextStyle();
    QTimer::singleShot(0, &text, &TextItem::StartEditing);
}

/// The notes that the cards of one drawing-out have written into the notes folder at the press. Whatever is not the
/// made card's note goes when the drawing-out is over: a card given up, or given up for a second press, left its note
/// in the folder for good, named by no card. The made card's note stays, for its undo and redo.
class DrawnNotes
{
public:
    DrawnNotes() = default;
    DrawnNotes(const DrawnNotes&) = delete;
    DrawnNotes& operator=(const DrawnNotes&) = delete;
    /// Also when the drawing-out ends in no way that is told, as when the board closes in the middle of it.
    ~DrawnNotes()
    {
        for (const auto& [folder, id] : std::as_const(m_written))
            NoteStorage(folder).DeleteNote(id);
    }

    /// The record of a new card, with its note written when there is a store.
    QJsonObject CreateRecord(const QUuid& uid)
    {
        const QJsonObject record = NoteItem::CreateJsonData(uid, {});
        // The store as it is now: the one that wrote the note, which may be gone or replaced by the end.
        if (const NoteStorage* storage = NoteItem::GetNoteStorage()) {
            if (const QUuid id = QUuid::fromString(record.value(QStringLiteral("noteId")).toString()); !id.isNull())
                m_written.append({storage->GetNotesDir(), id});
        }
        return record;
    }

    void Keep(const QUuid& id)
    {
        m_written.removeIf([&id](const std::pair<QString, QUuid>& note) { return note.second == id; });
    }

private:
    QList<std::pair<QString, QUuid>> m_written;
};

/// A text that looks the same size on screen at any zoom.
QSharedPointer<BaseRectItem> CreateTextForView(Canvas& canvas, const QUuid& uid, const QString& content)
{
    const float scale = canvas.ViewScale();
    const bool compensate = !qFuzzyCompare(scale, 1.0f) && scale > kSmallestCompensatedViewScale;

    QTextCharFormat format = TextItem::GetDefaultCharFormat();
    if (compensate)
        format.setFontPointSize(std::max(1.0, std::floor(format.fontPointSize() / scale)));
    QTextDocument document(content);
    QTextCursor cursor(&document);
    cursor.select(QTextCursor::Document);
    cursor.setCharFormat(format);

    QSharedPointer<BaseRectItem> item = canvas.CreateItem(TextItem::CreateJsonData(uid, document.toHtml(), {}));
    if (item && compensate) {
        const QSizeF size = item->rect().size() / scale;
        item->SetWidth(float(size.width()));
        item->SetHeight(float(size.height()));
    }
    return item;
}

} // namespace

void BoardCanvas::OnCreateNoteItem()
{
    // Refused before the card's note is written into the board's notes folder, not only once the card is.
    if (IsReadOnly())
        return;
    const QUuid uid = QUuid::createUuid();
    AddSelectedItem(uid, NoteItem::CreateJsonData(uid, GetViewportCenterSceneSpace()));
}

void BoardCanvas::OnCreateTodoItem()
{
    const QUuid uid = QUuid::createUuid();
    AddSelectedItem(uid, TodoItem::CreateJsonData(uid, GetViewportCenterSceneSpace(), ViewScale()));
    OnceCreated(this, uid, EditFirstRow)();
}

void BoardCanvas::OnCreateColorSwatchItem()
{
    // Chosen from a menu or a toolbar, the pointer says nothing about where the swatch is wanted.
    const bool isPointerOnControl =
        IsMainMenuOpened() || qobject_cast<hx::ui::components::IconButton*>(QApplication::widgetAt(QCursor::pos()));
    const QPointF position = isPointerOnControl ? GetViewportCenterSceneSpace() : GetSceneMousePosition();
    const QUuid uid = QUuid::createUuid();
    AddSelectedItem(uid, ColorSwatchItem::CreateJsonFromColor(uid, Qt::gray, position));
}

void BoardCanvas::OnStartCreatingNoteItemWithMouseDrag()
{
    const QUuid uid = QUuid::createUuid();
    const auto drawn = std::make_shared<DrawnNotes>();
    // The release has put the card on the board, with its step, before the creation is left.
    const auto keepMade = [this, uid, drawn] {
        if (const auto card = GetItemByUuid(uid).lock().objectCast<NoteItem>())
            drawn->Keep(card->GetNoteId());
    };
    BeginClickAndDragItemCreation<NoteItem>({keepMade, OnceCreated(this, uid, OpenCreatedNote)},
                                            [this, uid, drawn] { return CreateItem(drawn->CreateRecord(uid)); });
}

void BoardCanvas::OnStartCreatingTodoItemWithMouseDrag()
{
    const QUuid uid = QUuid::createUuid();
    BeginClickAndDragItemCreation<TodoItem>({OnceCreated(this, uid, EditFirstRow)},
                                            [this, uid] { return CreateItem(TodoItem::CreateJsonData(uid, {}, 1)); });
}

void BoardCanvas::OnStartCreatingTextItemWithMouseDrag()
{
    const QUuid uid = QUuid::createUuid();
    BeginClickAndDragItemCreation<TextItem>({OnceCreated(this, uid, StyleAndEditText)},
                                            [this, uid] { return CreateTextForView(*this, uid, tr("Note")); });
}

void BoardCanvas::OnStartCreatingLineItem()
{
    BeginClickAndDragItemCreation<LineItem>({[this] { SetHighlightItemsUnderCursor(false); }});
    // On a read-only board the creation does not begin, and nothing would switch the highlight off again.
    SetHighlightItemsUnderCursor(!IsReadOnly());
}

void BoardCanvas::OnStartCreatingPortalPairWithMouseDrag()
{
    if (GetCurrentStateId() != stateids::PORTAL_PAIR_CREATION)
        TransitionToState(stateids::PORTAL_PAIR_CREATION);
}

void BoardCanvas::StartCreatingShapeItemWithMouseDrag(const QString& shapeId)
{
    const QJsonObject record = ShapeItem::CreateDataFromShapeId(QUuid::createUuid(), shapeId, GetSceneMousePosition());
    BeginClickAndDragItemCreation<ShapeItem>({}, [this, record] { return CreateItem(record); });
}

void BoardCanvas::StartDrawing()
{
    Canvas::StartDrawing();
    CommitAllTextItemsEditing(/*spareUnderMouse=*/false);
    CommitAllGroupLabelsEditing(/*spareUnderMouse=*/false);
    scene()->clearSelection();
}
