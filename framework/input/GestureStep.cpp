#include "framework/input/GestureStep.h"

#include "framework/input/InputGesture.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QList>
#include <QPointer>
#include <QUndoCommand>
#include <QUndoStack>

#include <memory>
#include <utility>

namespace hx::input {
namespace {

/// The step held on a stack; a child of the stack, so that it goes with it.
class HeldStep : public QObject
{
public:
    explicit HeldStep(QUndoStack& stack)
        : QObject(&stack)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    std::unique_ptr<QUndoCommand> command;
    PushHeldCommand push;
    QList<std::pair<QPointer<const QObject>, std::function<void()>>> takenBack;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (command && event->type() == QEvent::KeyPress &&
            static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            // Only a gesture still held, such as a slider dragged with the button down, is taken back. A wheel has no
            // hold that the user sees going on: its step is made at once. The press reaches this filter before the
            // one that counts it as a key held.
            auto& stack = *static_cast<QUndoStack*>(parent());
            if (GestureHeldDown())
                CancelGestureStep(stack);
            else
                EndGestureStep(stack);
        }
        return false;
    }
};

HeldStep* HeldOn(const QUndoStack& stack)
{
    // By its type: a class without a meta-object of its own is any object to a search by meta-object.
    for (QObject* child : stack.children()) {
        if (auto* held = dynamic_cast<HeldStep*>(child))
            return held;
    }
    return nullptr;
}

HeldStep& HeldOrNewOn(QUndoStack& stack)
{
    HeldStep* held = HeldOn(stack);
    return held ? *held : *new HeldStep(stack);
}

} // namespace

bool HoldForGesture(QUndoStack& stack, QUndoCommand* command, PushHeldCommand push)
{
    if (!command)
        return true;
    HeldStep* held = HeldOn(stack);
    if (held && held->command) {
        QUndoCommand& step = *held->command;
        // Obsolete after a change that came back, yet the gesture may go on away from there.
        const bool wasObsolete = step.isObsolete();
        step.setObsolete(false);
        if (step.id() != -1 && step.id() == command->id() && step.mergeWith(command)) {
            // As the stack would: the newer command runs, then its values join the step.
            command->redo();
            delete command;
            return true;
        }
        step.setObsolete(wasObsolete);
        EndGestureStep(stack);
    }
    if (!GestureHeld())
        return false;
    held = &HeldOrNewOn(stack);
    command->redo();
    held->command.reset(command);
    held->push = std::move(push);
    const QPointer<QUndoStack> guarded(&stack);
    AfterDrag([guarded] {
        if (guarded)
            EndGestureStep(*guarded);
    });
    return true;
}

bool EndGestureStep(QUndoStack& stack)
{
    HeldStep* held = HeldOn(stack);
    if (!held || !held->command)
        return false;
    std::unique_ptr<QUndoCommand> command = std::move(held->command);
    if (command->isObsolete()) {
        // Whatever the values' setters changed besides them goes back too.
        command->undo();
        return false;
    }
    held->push(stack, command.release());
    return true;
}

void CancelGestureStep(QUndoStack& stack)
{
    HeldStep* held = HeldOn(stack);
    if (!held || !held->command)
        return;
    std::unique_ptr<QUndoCommand> command = std::move(held->command);
    command->undo();
    held->takenBack.removeIf([](const auto& entry) { return entry.first.isNull(); });
    // A copy: a callback may ask for another.
    const auto callbacks = held->takenBack;
    for (const auto& [context, callback] : callbacks) {
        if (context)
            callback();
    }
}

void WhenGestureStepTakenBack(QUndoStack& stack, const QObject* context, std::function<void()> takenBack)
{
    HeldOrNewOn(stack).takenBack.append({QPointer(context), std::move(takenBack)});
}

bool HoldsGestureStep(const QUndoStack& stack)
{
    const HeldStep* held = HeldOn(stack);
    return held && held->command;
}

} // namespace hx::input
