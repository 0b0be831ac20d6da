#include "app/canvas/editing/PropertyChanges.h"

#include "app/canvas/Canvas.h"
#include "app/items/BaseRectItem.h"

void PropertyChanges::Set(const BaseRectItem& item, const char* property, const QVariant& value)
{
    const QString name = QString::fromLatin1(property);
    m_oldValues.insert(item.GetUID(), {name, item.property(property)});
    m_newValues.insert(item.GetUID(), {name, value});
}

void PropertyChanges::Move(const BaseRectItem& item, const QPointF& offset)
{
    Set(item, "itemTransform", item.sceneTransform() * QTransform::fromTranslate(offset.x(), offset.y()));
    // A group's frame shifts against its members as the zoom changes, so its own transform does not place them.
    for (const QGraphicsItem* child : item.childItems()) {
        if (const auto* member = dynamic_cast<const BaseRectItem*>(child))
            Move(*member, offset);
    }
}

BatchSetPropertiesCommand* PropertyChanges::MakeCommand(Canvas* canvas, const QString& text) const
{
    auto* command = new BatchSetPropertiesCommand(canvas, m_oldValues, m_newValues);
    if (!text.isEmpty())
        command->setText(text);
    return command;
}

void PropertyChanges::Push(Canvas* canvas, const QString& text) const
{
    if (!m_newValues.isEmpty())
        canvas->PushCommand(MakeCommand(canvas, text));
}

void PropertyChanges::PushWithinGesture(Canvas* canvas, const QString& text) const
{
    if (!m_newValues.isEmpty())
        canvas->PushGestureCommand(MakeCommand(canvas, text));
}
