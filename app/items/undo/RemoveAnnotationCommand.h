#pragma once

#include "app/items/undo/ItemUndoCommand.h"

#include <QByteArray>
#include <QString>

#include <optional>

class ImageItem;
class ItemHost;

/// Clears an item's annotation and moves its file to the trash; undo writes the file back with the reference, so that
/// the drawing returns with it rather than an item naming a file in the trash. A file that is not evidently an
/// annotation, one outside the board's content folder and not of the annotation format, is left where it is. A file
/// that cannot be read leaves the item as it was, and the command changes nothing; one that cannot be removed, which
/// only the redo finds, leaves the item as it was too: the command then makes itself obsolete, and the stack drops it.
class RemoveAnnotationCommand : public ItemUndoCommand
{
public:
    /// `unnamedFile` is the file to remove when the item names none: its own, left by an undone naming.
    RemoveAnnotationCommand(ItemHost* host, const ImageItem& image, const QString& unnamedFile = {});

    void redo() override;
    void undo() override;
    bool ChangesNothing() const override;

private:
    QString m_file;
    std::optional<QByteArray> m_bytes;
};
