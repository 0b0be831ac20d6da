#pragma once

#include "app/items/undo/CommandIds.h"
#include "app/items/undo/ItemUndoCommand.h"

#include <QMultiHash>
#include <QVariant>

#include <memory>
#include <utility>

/// Writes properties of several items in one step. A run of changes to the same properties of the same items merges
/// while it is one gesture, such as a slider drag: two clicks are two steps.
class BatchSetPropertiesCommand : public ItemUndoCommand
{
public:
    /// From an item's uid to a property's name and value.
    using Values = QMultiHash<QUuid, std::pair<QString, QVariant>>;

    /// The changes of one action of the user's that arrive one by one, such as the answers to a request for each
    /// selected item. Each joins the step of those before it, whatever its items, while that step is the newest of
    /// the board and has never been undone; after another step, or an undo, it starts a step of its own.
    struct Series {
        bool open = true;
    };

    BatchSetPropertiesCommand(ItemHost* host, const Values& oldValues, const Values& newValues,
                              QUndoCommand* parent = nullptr);
    /// One change of `series`, which the caller keeps for the next: see Series.
    BatchSetPropertiesCommand(ItemHost* host, const Values& oldValues, const Values& newValues,
                              std::shared_ptr<Series> series);

    int id() const override { return commandids::kBatchSetProperties; }
    void undo() override;
    void redo() override;
    bool mergeWith(const QUndoCommand* other) override;
    QList<QString> RestorablePaths(const QSet<QUuid>& except) const override;
    /// The names of the properties that the step writes, of any of its items.
    QSet<QString> WrittenProperties() const;
    void RewriteRestorablePaths(const PathRewrite& rewrite) override;
    /// Values that are all as they were change nothing. One unchanged value among changed ones stays, so that an undo
    /// puts it back after whatever else moved it meanwhile.
    bool ChangesNothing() const override;

private:
    /// What goes with each item's transform: see BaseRectItem::CaptureTransformState().
    using TransformStates = QHash<QUuid, QVariant>;

    /// Where an item's playhead is in full: see PlayheadPlace().
    using Places = QHash<QUuid, QVariant>;

    void Apply(const Values& values, const TransformStates& states, const Places& places);
    /// Writes into `values` and `places` where the playheads among them have got to: see MovesByItself().
    void TakePlayheads(Values& values, Places& places);
    /// Where the playheads among `values` are now, of the items that are still where `values` say.
    Places PlacesOf(const Values& values) const;

    Values m_oldValues;
    Values m_newValues;
    TransformStates m_oldStates;
    TransformStates m_newStates;
    /// Where the playheads were before the step, and where the undo found them; none where the values tell them whole.
    Places m_oldPlaces;
    Places m_newPlaces;
    /// What the new values change besides themselves, as it was before: see SideEffectsOf().
    QHash<QUuid, PropertyValues> m_oldSideEffects;
    /// The user's gesture that made the change: see hx::input::GestureCount().
    quint64 m_gesture;
    std::shared_ptr<Series> m_series;
    bool m_done = false;
    /// Where values were taken from playheads, the step reverses its undo or redo also when they equal the others.
    bool m_tookPlayheads = false;

    /// Takes in the values of `newer`, a later change of the same series.
    void Join(const BatchSetPropertiesCommand& newer);
};
