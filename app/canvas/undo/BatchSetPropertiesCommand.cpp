/*
 * Sets a batch of item properties as one undo step, and absorbs a later step that sets the same
 * properties of the same items.
 */
#include "app/canvas/undo/BatchSetPropertiesCommand.h"

#include "app/items/BaseRectItem.h"

#include <QSet>

namespace {

/// Which property of which item each value is for.
QSet<std::pair<QUuid, QString>> TargetsOf(const BatchSetPropertiesCommand::Values& values)
{
    QSet<std::pair<QUuid, QString>> targets;
    targets.reserve(values.size());
    for (const auto& [uid, property] : values.asKeyValueRange())
        targets.insert({uid, property.first});
    return targets;
}

} // namespace

BatchSetPropertiesCommand::BatchSetPropertiesCommand(Canvas* canvas, const Values& oldValues, const Values& newValues,
                                                     QUndoCommand* parent)
    : CanvasUndoCommand(canvas, QStringLiteral("Set Properties"), parent)
    , m_oldValues(oldValues)
    , m_newValues(newValues)
{
}

bool BatchSetPropertiesCommand::mergeWith(const QUndoCommand* other)
{
    const auto* newer = AsSameClass<BatchSetPropertiesCommand>(other);
    // Targets are compared as sets, which drop repeats, so the number of values is compared as
    // well.
    if (!newer || newer->m_oldValues.size() != m_oldValues.size() ||
        TargetsOf(newer->m_newValues) != TargetsOf(m_oldValues))
        return false;
    // The old values stay: a change from 1 to 0.8 followed by one from 0.8 to 0.5 undoes straight
    // to 1.
    m_newValues = newer->m_newValues;
    return true;
}

void BatchSetPropertiesCommand::Apply(const Values& values)
{
    // Members of groups last: a group that moved after them would take them along.
    for (const bool members : {false, true}) {
        // Each pass takes only items whose having a parent matches `members`, so an item is set in
        // one pass; one that is not found is skipped.
        for (const auto& [uid, property] : values.asKeyValueRange()) {
            BaseRectItem* item = RequireItem(uid);
            if (item && (item->parentItem() != nullptr) == members)
                item->setProperty(property.first.toUtf8().constData(), property.second);
        }
    }
}
