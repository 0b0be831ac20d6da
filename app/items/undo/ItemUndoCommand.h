#pragma once

#include <QByteArrayView>
#include <QList>
#include <QSet>
#include <QUndoCommand>
#include <QUuid>
#include <QVariant>

#include <functional>
#include <typeinfo>
#include <utility>

class BaseRectItem;
class QJsonObject;
class QJsonValue;
class ItemHost;
class QUndoStack;

/// The base of every edit of a board. A command keeps uids, values and item records, never items: other commands
/// remove and re-create those between one run and the next.
class ItemUndoCommand : public QUndoCommand
{
public:
    ItemUndoCommand(ItemHost* host, const QString& text, QUndoCommand* parent = nullptr);

    /// Null when the item is not on the board.
    BaseRectItem* FindItem(const QUuid& uid) const;

    /// Whether a redo would change nothing, as far as the command can tell before it runs: its new values are its old
    /// ones, or what it would make or act on cannot be had (an unknown record, items gone, a file it cannot read). Such
    /// a command never reaches the stack (UndoMacro::Push), whose push takes away the steps to redo before it finds the
    /// command obsolete, whatever the old values were taken from (the item, or where a drag began).
    virtual bool ChangesNothing() const { return false; }
    /// Marks the command obsolete when it changes nothing, so that the stack drops it: after a redo, and after a merge
    /// that takes the step back to where it began, which the stack looks at only then.
    void DropIfUnchanged()
    {
        if (ChangesNothing())
            setObsolete(true);
    }

    /// The paths into the content folder, as stored, that an undo or redo of this command may bring back onto the
    /// board, such as the files of a removed item; a file that one of them names is still in use. Those of the items
    /// in `except` are left out.
    virtual QList<QString> RestorablePaths(const QSet<QUuid>& except) const
    {
        Q_UNUSED(except)
        return {};
    }
    /// Those of `command` and of every command within it, on every board edit among them.
    static QList<QString> RestorablePathsWithin(const QUndoCommand& command, const QSet<QUuid>& except = {});

    /// The new path for a stored one, or an empty one to keep it.
    using PathRewrite = std::function<QString(const QString&)>;
    /// Points the paths of RestorablePaths() through `rewrite`, so that an undo or redo brings back the new ones: for
    /// files that have given way to others of the same bytes.
    virtual void RewriteRestorablePaths(const PathRewrite& rewrite) { Q_UNUSED(rewrite) }
    /// The same on every board edit of the history.
    static void RewriteRestorablePathsIn(QUndoStack& history, const PathRewrite& rewrite);

protected:
    /// Properties of an item with their values.
    using PropertyValues = QList<std::pair<QByteArray, QVariant>>;
    /// The values, as they are now, of what writing `written` changes on the item besides them
    /// (BaseRectItem::PropertiesChangedWith), for an undo to put back after it has written the old values.
    static PropertyValues SideEffectsOf(const BaseRectItem& item, const QList<QByteArray>& written);
    static void Restore(BaseRectItem& item, const PropertyValues& values);
    /// Whether `property` of the item moves by itself, as the playhead of a video or an animation does while it plays.
    /// A step that writes it may find it elsewhere at its undo or redo: each notes where it has got to then, for the
    /// one that reverses it.
    static bool MovesByItself(const BaseRectItem& item, QByteArrayView property);
    /// Where the playhead of the item is, in full (IMediaPlayback::SaveFrameView()), when `property` is one
    /// (MovesByItself()): the value alone loses part of it, as the fraction of a video that still waits for its timing,
    /// which has a time but no frame yet. Invalid for another property, or an item that tells nothing more.
    static QVariant PlayheadPlace(const BaseRectItem& item, QByteArrayView property);
    /// Takes the item's playhead to what PlayheadPlace() gave, after its value has been written; nothing for an invalid
    /// place.
    static void GoToPlayheadPlace(BaseRectItem& item, const QVariant& place);

    /// As FindItem(), but a missing item makes the command obsolete, so that the stack drops it.
    BaseRectItem* RequireItem(const QUuid& uid);

    /// The content paths of a record and of every record nested in it.
    static void CollectRecordPaths(const QJsonValue& record, QList<QString>& paths, const QSet<QUuid>& except);
    /// The uid that an item's record stores; null for anything else.
    static QUuid RecordUid(const QJsonObject& record);
    /// `value` when `property` is one that holds a content path, else nothing.
    static void CollectPropertyPath(QStringView property, const QVariant& value, QList<QString>& paths);
    /// The record with the content paths of every record nested in it rewritten.
    static QJsonValue RewrittenRecordPaths(const QJsonValue& record, const PathRewrite& rewrite);
    static void RewritePropertyPath(QStringView property, QVariant& value, const PathRewrite& rewrite);

    /// For mergeWith(): `other` if it has exactly this command's class, else null.
    template <typename Command>
    const Command* AsSameClass(const QUndoCommand* other) const
    {
        return typeid(*other) == typeid(*this) ? static_cast<const Command*>(other) : nullptr;
    }

private:
    ItemHost* m_host;
};
