// Clicks on a checklist, and what it shows under the pointer.

#include "app/identifiers/CanvasStateIds.h"
#include "app/items/ItemHost.h"
#include "app/items/content/TextEditItem.h"
#include "app/items/content/todo/TodoItem.h"

#include <QCursor>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGuiApplication>
#include <QLineF>
#include <QStyleHints>

bool TodoItem::HandleCanvasPress(const QPointF& scenePos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    if (button != Qt::LeftButton || modifiers != Qt::NoModifier || IsReadOnly())
        return false;
    CommitEditing();
    const ItemHost* canvas = GetOwningCanvas();
    if (!canvas || canvas->GetCurrentStateId() != stateids::IDLE)
        return false;

    const Hit hit = HitTest(mapFromScene(scenePos));
    switch (hit.part) {
    case EHitPart::Checkbox:
        ToggleRow(hit.row);
        return true;
    case EHitPart::RemoveButton:
        RemoveRow(hit.row);
        if (m_hover.row == hit.row)
            SetHover({});
        return true;
    case EHitPart::AddRow:
        AppendRowAndEditIt();
        m_addRowClickScenePos = scenePos;
        return true;
    default:
        return false;
    }
}

void TodoItem::AppendRowAndEditIt()
{
    AddRow(-1);
    StartEditingRow(GetRowCount() - 1);
}

bool TodoItem::IsSecondPressOfAddRowDoubleClick(const QPointF& scenePos) const
{
    // Whether a press is the second of a double click is the window system's call, made by the times of its events;
    // the time that the board took to handle the first must not turn a later, separate click into one.
    const ItemHost* canvas = GetOwningCanvas();
    if (!IsEditing() || !m_addRowClickScenePos || !canvas || !canvas->IsHandlingDoubleClick())
        return false;
    const qreal distancePx = QLineF(scenePos, *m_addRowClickScenePos).length() * GetViewScale();
    return distancePx <= QGuiApplication::styleHints()->mouseDoubleClickDistance();
}

void TodoItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // The first click of a double click on the add-row strip never reaches the scene, which therefore hands the second
    // here as a plain press, on the row that the first opened; it would close that edit at once.
    if (IsSecondPressOfAddRowDoubleClick(event->scenePos())) {
        m_addRowClickScenePos.reset();
        m_editor->setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    if (HandleCanvasPress(event->scenePos(), event->button(), event->modifiers()))
        event->accept();
    else
        BaseRectItem::mousePressEvent(event);
}

void TodoItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    // The first click opened the edit. The base would take the second for another press, and commit.
    if (IsEditing()) {
        m_editor->setFocus(Qt::MouseFocusReason);
        return;
    }
    const Hit hit = HitTest(event->pos());
    BaseRectItem::mouseDoubleClickEvent(event);
    if (IsReadOnly() || IsEditing())
        return;

    if (hit.part == EHitPart::Title)
        StartEditingTitle();
    else if (hit.part == EHitPart::RowText)
        StartEditingRow(hit.row);
    else if (hit.part == EHitPart::AddRow)
        AppendRowAndEditIt();
    else
        return;
    event->accept();
}

void TodoItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    SetHover(HitTest(event->pos()));
    BaseRectItem::hoverMoveEvent(event);
}

void TodoItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    SetHover({});
    BaseRectItem::hoverLeaveEvent(event);
}

void TodoItem::SetHover(const Hit& hit)
{
    if (m_hover == hit)
        return;
    m_hover = hit;
    // On a read-only board nothing of the list answers a click.
    if (hit.part == EHitPart::None || hit.part == EHitPart::RowText || IsReadOnly())
        unsetCursor();
    else
        setCursor(Qt::PointingHandCursor);
    update();
}
