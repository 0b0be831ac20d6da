#include "app/canvas/undo/UndoMacro.h"

#include "app/items/undo/ItemUndoCommand.h"
#include "framework/input/GestureStep.h"

#include <QObject>
#include <QStringList>
#include <QUndoCommand>

#include <typeinfo>

namespace {

/// The steps begun on a stack, outermost first, and how many of them are open on it as Qt's macros. A child of the
/// stack, so that it goes with it.
class BegunSteps : public QObject
{
public:
    using QObject::QObject;

    QStringList texts;
    qsizetype opened = 0;
};

BegunSteps* BegunOn(const QUndoStack& stack)
{
    // By its type: a class without a meta-object of its own is any object to a search by meta-object.
    for (QObject* child : stack.children()) {
        if (auto* steps = dynamic_cast<BegunSteps*>(child))
            return steps;
    }
    return nullptr;
}

/// Closes Qt's macro opened last on the stack; when that was the outermost one and it holds nothing, it is dropped from
/// the history again, and the result is true.
bool EndMacro(QUndoStack& stack)
{
    stack.endMacro();
    if (UndoMacro::IsComposing(stack) || stack.index() == 0)
        return false;
    auto* step = const_cast<QUndoCommand*>(stack.command(stack.index() - 1));
    if (!step || UndoMacro::HoldsChanges(*step))
        return false;
    // The stack deletes an obsolete command when asked to undo it, without undoing anything, and keeps a clean state
    // that lay before it.
    step->setObsolete(true);
    stack.undo();
    return true;
}

} // namespace

void UndoMacro::Begin(QUndoStack& stack, const QString& text)
{
    // A gesture's step held off the stack comes before the step, not inside it.
    hx::input::EndGestureStep(stack);
    BegunSteps* begun = BegunOn(stack);
    if (!begun)
        begun = new BegunSteps(&stack);
    begun->texts.append(text);
}

void UndoMacro::Push(QUndoStack& stack, QUndoCommand* command)
{
    if (!command)
        return;
    // What a gesture held off the stack came first.
    hx::input::EndGestureStep(stack);
    // The stack would not keep it either, and delete it; but only after it took away the steps to redo.
    const auto* edit = dynamic_cast<const ItemUndoCommand*>(command);
    if (command->isObsolete() || (edit && edit->ChangesNothing())) {
        delete command;
        return;
    }
    if (BegunSteps* begun = BegunOn(stack)) {
        for (; begun->opened < begun->texts.size(); ++begun->opened)
            stack.beginMacro(begun->texts.at(begun->opened));
    }
    stack.push(command);
}

void UndoMacro::PushWithinGesture(QUndoStack& stack, QUndoCommand* command)
{
    const BegunSteps* begun = BegunOn(stack);
    const bool inStep = (begun && !begun->texts.isEmpty()) || IsComposing(stack);
    if (!inStep && hx::input::HoldForGesture(stack, command, &UndoMacro::Push))
        return;
    Push(stack, command);
}

bool UndoMacro::HoldsChanges(const QUndoCommand& step)
{
    // A macro that is still empty is a plain QUndoCommand without children; any other command changed something.
    if (step.childCount() == 0)
        return typeid(step) != typeid(QUndoCommand);
    for (int i = 0; i < step.childCount(); ++i) {
        if (HoldsChanges(*step.child(i)))
            return true;
    }
    return false;
}

bool UndoMacro::IsComposing(const QUndoStack& stack)
{
    // While a macro is composed the stack reports no redo, yet holds the macro past its index.
    return stack.count() > stack.index() && !stack.canRedo();
}

bool UndoMacro::EndStep(QUndoStack& stack)
{
    BegunSteps* begun = BegunOn(stack);
    // A macro that its caller opened on the stack itself.
    if (!begun || begun->texts.isEmpty())
        return EndMacro(stack);
    begun->texts.removeLast();
    if (begun->opened <= begun->texts.size())
        return true;
    --begun->opened;
    return EndMacro(stack);
}

void UndoMacro::ForgetSteps(QUndoStack& stack)
{
    delete BegunOn(stack);
}
