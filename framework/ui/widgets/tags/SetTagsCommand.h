/*
 * Holds the complete tag list before and after a change, so either direction just replaces the
 * model's list. QUndoStack::push() calls redo(), which means that pushing the command also applies
 * it.
 */
#pragma once

#include <QStringListModel>
#include <QUndoCommand>

namespace hx::ui::widgets {

/// Replaces the whole list of a TagsEditor.
class SetTagsCommand : public QUndoCommand
{
public:
    SetTagsCommand(QStringListModel* model, QStringList oldTags, QStringList newTags)
        : m_model(model)
        , m_oldTags(std::move(oldTags))
        , m_newTags(std::move(newTags))
    {
    }

    void undo() override { m_model->setStringList(m_oldTags); }
    void redo() override { m_model->setStringList(m_newTags); }

private:
    QStringListModel* m_model;
    QStringList m_oldTags;
    QStringList m_newTags;
};

} // namespace hx::ui::widgets
