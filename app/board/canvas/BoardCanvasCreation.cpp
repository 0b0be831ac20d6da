#include "app/board/canvas/BoardCanvas.h"

#include "app/identifiers/CanvasStateIds.h"
#include "app/items/content/ColorSwatchItem.h"
#include "app/items/content/ShapeItem.h"
#include "app/items/content/TextItem.h"
#include "app/items/content/todo/TodoItem.h"
#include "app/items/structure/LineItem.h"
#include "app/notes/NoteItem.h"
#include "framework/ui/components/buttons/IconButton.h"

#include <QApplication>
#include <QCursor>
#include <QJsonObject>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <cmath>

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
    BeginClickAndDragItemCreation<NoteItem>({OnceCreated(this, uid, OpenCreatedNote)},
                                            [this, uid] { return CreateItem(NoteItem::CreateJsonData(uid, {})); });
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
