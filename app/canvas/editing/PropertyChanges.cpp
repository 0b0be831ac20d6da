#include "app/canvas/editing/PropertyChanges.h"

#include "app/canvas/Canvas.h"
#include "app/items/BaseRectItem.h"

#include <algorithm>
#include <cmath>

namespace {

/// Of a scene coordinate, at least one unit: less is what working a place out again leaves in its last bits.
constexpr qreal kRoundingPerUnit = 1e-9;

/// Whether moving a place at `at` by `offset` only rounds it, as laying out items that are in place already does.
bool IsRounding(const QPointF& offset, const QPointF& at)
{
    const auto within = [](qreal distance, qreal coordinate) {
        return std::abs(distance) <= kRoundingPerUnit * std::max(qreal(1), std::abs(coordinate));
    };
    return within(offset.x(), at.x()) && within(offset.y(), at.y());
}

} // namespace

void PropertyChanges::Set(const BaseRectItem& item, const char* property, const QVariant& value)
{
    const QString name = QString::fromLatin1(property);
    m_oldValues.insert(item.GetUID(), {name, item.property(property)});
    m_newValues.insert(item.GetUID(), {name, value});
}

void PropertyChanges::Move(const BaseRectItem& item, const QPointF& offset)
{
    // Such a step would change the place by its last bits only, which no one sees, and still be a step to undo.
    if (IsRounding(offset, item.sceneBoundingRect().topLeft()))
        return;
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
