#pragma once

#include <QUndoStack>

/// Makes one undo step of everything that is pushed during its life.
class UndoMacro
{
public:
    UndoMacro(QUndoStack* stack, const QString& text)
        : m_stack(stack)
    {
        m_stack->beginMacro(text);
    }
    ~UndoMacro() { m_stack->endMacro(); }
    Q_DISABLE_COPY_MOVE(UndoMacro)

private:
    QUndoStack* m_stack;
};
