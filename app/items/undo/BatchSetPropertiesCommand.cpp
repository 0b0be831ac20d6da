/*
 * Writes a set of property values to several items and can take them back, together with what the
 * writes change on the side. The constructor must run while the items can still tell their former
 * state, since it reads side effects, transform states and playhead places from them. Undo and
 * redo then go through Apply(), after noting where running playheads have got to. Merging has two
 * ways: steps of one series join whatever their items, other steps only within one gesture and for
 * the same targets.
 */
#include "app/items/undo/BatchSetPropertiesCommand.h"

#include "app/items/BaseRectItem.h"
#include "framework/input/InputGesture.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <utility>

namespace {

constexpr QStringView kTransformProperty = u"itemTransform";

/// Which property of which item each value is for.
QSet<std::pair<QUuid, QString>> TargetsOf(const BatchSetPropertiesCommand::Values& values)
{
    // The values are left out, so two steps with different values for the same properties compare
    // as equal.
    QSet<std::pair<QUuid, QString>> targets;
    targets.reserve(values.size());
    for (const auto& [uid, property] : values.asKeyValueRange())
        targets.insert({uid, property.first});
    return targets;
}

} // namespace

BatchSetPropertiesCommand::BatchSetPropertiesCommand(ItemHost* host, const Values& oldValues, const Values& newValues,
                                                     QUndoCommand* parent)
    : ItemUndoCommand(host, QCoreApplication::translate("UndoCommand", "Set Properties"), parent)
    , m_oldValues(oldValues)
    , m_newValues(newValues)
    , m_gesture(hx::input::GestureCount())
{
    // The properties of an item are gathered first, so that one which the step writes itself is
    // not also noted as a side effect.
    for (const QUuid& uid : newValues.uniqueKeys()) {
        const BaseRectItem* item = FindItem(uid);
        if (!item)
            continue;
        QList<QByteArray> written;
        for (const auto& [property, value] : newValues.values(uid))
            written.append(property.toUtf8());
        if (PropertyValues sideEffects = SideEffectsOf(*item, written); !sideEffects.isEmpty())
            m_oldSideEffects.insert(uid, std::move(sideEffects));
    }
    for (const auto& [uid, property] : newValues.asKeyValueRange()) {
        // Only a written transform needs its state kept; the item supplies both sides of it here,
        // for undo and for redo.
        const BaseRectItem* item = property.first == kTransformProperty ? FindItem(uid) : nullptr;
        if (!item)
            continue;
        const BaseRectItem::TransformState state = item->CaptureTransformState();
        m_oldStates.insert(uid, state.before);
        m_newStates.insert(uid, state.after);
    }
    m_oldPlaces = PlacesOf(oldValues);
}

BatchSetPropertiesCommand::BatchSetPropertiesCommand(ItemHost* host, const Values& oldValues, const Values& newValues,
                                                     std::shared_ptr<Series> series)
    : BatchSetPropertiesCommand(host, oldValues, newValues)
{
    m_series = std::move(series);
}

bool BatchSetPropertiesCommand::mergeWith(const QUndoCommand* other)
{
    const auto* newer = AsSameClass<BatchSetPropertiesCommand>(other);
    // Two steps outside a series both hold null and pass on to the gesture test below; a step of a
    // series does not merge with one outside it.
    if (!newer || newer->m_series != m_series)
        return false;
    if (m_series) {
        if (!m_series->open)
            return false;
        Join(*newer);
        DropIfUnchanged();
        return true;
    }
    // The set of targets hides duplicates, so the sizes are compared as well.
    if (newer->m_gesture != m_gesture || newer->m_oldValues.size() != m_oldValues.size() ||
        TargetsOf(newer->m_newValues) != TargetsOf(m_oldValues))
        return false;
    // Old values, side effects and places remain those from before the first step: an opacity
    // taken from 1 to 0.8 and then to 0.5 is undone to 1.
    m_newValues = newer->m_newValues;
    m_newStates = newer->m_newStates;
    DropIfUnchanged();
    return true;
}

bool BatchSetPropertiesCommand::ChangesNothing() const
{
    return !m_tookPlayheads && m_newValues == m_oldValues && m_newStates == m_oldStates;
}

void BatchSetPropertiesCommand::Join(const BatchSetPropertiesCommand& newer)
{
    // Taken before the loop, which adds to m_newValues; it tells what this step wrote before the
    // newer one joined.
    const QSet<std::pair<QUuid, QString>> targets = TargetsOf(m_newValues);
    for (const auto& [uid, property] : newer.m_newValues.asKeyValueRange()) {
        if (targets.contains({uid, property.first})) {
            // One uid may have several entries in the multi-hash, and they lie next to each other,
            // so the walk ends at the first other key. The old value is left alone, as it dates
            // from before the series.
            for (auto entry = m_newValues.find(uid); entry != m_newValues.end() && entry.key() == uid; ++entry) {
                if (entry->first == property.first)
                    entry->second = property.second;
            }
            continue;
        }
        // A property new to the step brings its old value along, or undo would have nothing to
        // write for it.
        m_newValues.insert(uid, property);
        for (const auto& [name, value] : newer.m_oldValues.values(uid)) {
            if (name == property.first)
                m_oldValues.insert(uid, {name, value});
        }
    }
    // What an item was before the series is what its first change found.
    for (const auto& [uid, sideEffects] : newer.m_oldSideEffects.asKeyValueRange()) {
        PropertyValues& kept = m_oldSideEffects[uid];
        for (const auto& effect : sideEffects) {
            const bool known =
                std::any_of(kept.cbegin(), kept.cend(), [&](const auto& old) { return old.first == effect.first; });
            if (!known)
                kept.append(effect);
        }
    }
    // Old states and places already known are older than the newer step's and win; for the new
    // states it is the other way round.
    for (const auto& [uid, state] : newer.m_oldStates.asKeyValueRange()) {
        if (!m_oldStates.contains(uid))
            m_oldStates.insert(uid, state);
    }
    for (const auto& [uid, place] : newer.m_oldPlaces.asKeyValueRange()) {
        if (!m_oldPlaces.contains(uid))
            m_oldPlaces.insert(uid, place);
    }
    m_newStates.insert(newer.m_newStates);
}

void BatchSetPropertiesCommand::undo()
{
    // An undone step stays as it was: what comes of its series later is a step of its own.
    if (m_series)
        m_series->open = false;
    // Playheads are read before Apply() moves them. If seekTime was set from 10 to 40 and the item
    // played on to 55, 55 replaces 40 here, and a redo goes back to 55.
    TakePlayheads(m_newValues, m_newPlaces);
    Apply(m_oldValues, m_oldStates, m_oldPlaces);
    // Side effects come last, because writing the old values can change those properties again.
    for (const auto& [uid, sideEffects] : m_oldSideEffects.asKeyValueRange()) {
        if (BaseRectItem* item = FindItem(uid))
            Restore(*item, sideEffects);
    }
}

void BatchSetPropertiesCommand::redo()
{
    // On the first run the old values are as the constructor got them, and the playheads may
    // already have moved, so nothing is taken.
    if (std::exchange(m_done, true))
        TakePlayheads(m_oldValues, m_oldPlaces);
    Apply(m_newValues, m_newStates, m_newPlaces);
    DropIfUnchanged();
}

void BatchSetPropertiesCommand::TakePlayheads(Values& values, Places& places)
{
    for (auto entry = values.begin(); entry != values.end(); ++entry) {
        const QByteArray name = entry->first.toUtf8();
        if (const BaseRectItem* item = FindItem(entry.key()); item && MovesByItself(*item, name)) {
            // The stored value is overwritten in place; the full place goes with it, for what the
            // plain value does not tell.
            entry->second = item->property(name.constData());
            places.insert(entry.key(), PlayheadPlace(*item, name));
            m_tookPlayheads = true;
        }
    }
}

BatchSetPropertiesCommand::Places BatchSetPropertiesCommand::PlacesOf(const Values& values) const
{
    Places places;
    for (const auto& [uid, property] : values.asKeyValueRange()) {
        const QByteArray name = property.first.toUtf8();
        const BaseRectItem* item = FindItem(uid);
        // An item that no longer has the given value has already moved, and its present place
        // would be wrong as the old one.
        if (!item || item->property(name.constData()) != property.second)
            continue;
        if (const QVariant place = PlayheadPlace(*item, name); place.isValid())
            places.insert(uid, place);
    }
    return places;
}

void BatchSetPropertiesCommand::Apply(const Values& values, const TransformStates& states, const Places& places)
{
    // Members of groups last: a group that moved after them would take them along.
    for (const bool members : {false, true}) {
        // The first pass takes items without a parent, the second those inside one. A missing item
        // makes the command obsolete in RequireItem(), but the others are still written.
        for (const auto& [uid, property] : values.asKeyValueRange()) {
            BaseRectItem* item = RequireItem(uid);
            if (!item || (item->parentItem() != nullptr) != members)
                continue;
            item->setProperty(property.first.toUtf8().constData(), property.second);
            // The state follows the transform that it belongs to, so it is restored after the
            // write.
            if (property.first == kTransformProperty)
                item->RestoreTransformState(states.value(uid));
        }
    }
    // Places refine the playhead values just written, so they must come after both passes.
    for (const auto& [uid, place] : places.asKeyValueRange()) {
        if (BaseRectItem* item = FindItem(uid))
            GoToPlayheadPlace(*item, place);
    }
}

QList<QString> BatchSetPropertiesCommand::RestorablePaths(const QSet<QUuid>& except) const
{
    QList<QString> paths;
    // Undo needs the old paths and redo the new ones, so both sets count.
    for (const Values* values : {&m_oldValues, &m_newValues}) {
        for (auto entry = values->begin(); entry != values->end(); ++entry) {
            if (!except.contains(entry.key()))
                CollectPropertyPath(entry->first, entry->second, paths);
        }
    }
    return paths;
}

void BatchSetPropertiesCommand::RewriteRestorablePaths(const PathRewrite& rewrite)
{
    for (Values* values : {&m_oldValues, &m_newValues}) {
        for (auto entry = values->begin(); entry != values->end(); ++entry)
            RewritePropertyPath(entry->first, entry->second, rewrite);
    }
}

QSet<QString> BatchSetPropertiesCommand::WrittenProperties() const
{
    QSet<QString> names;
    for (const auto& [property, value] : std::as_const(m_newValues))
        names.insert(property);
    return names;
}
