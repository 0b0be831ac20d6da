#pragma once

#include "framework/paint/AnimationTag.h"
#include "framework/paint/commands/PaintCommand.h"

namespace hx::paint {

/// Adds or removes the tag at `index`, or updates `oldTag` to it.
class PaintTagCommand : public PaintCommand
{
public:
    enum class Action { Add, Remove, Update };

    PaintTagCommand(PaintCanvas* document, Action action, const AnimationTag& tag, int index,
                    const AnimationTag& oldTag)
        : PaintCommand(document)
        , m_action(action)
        , m_tag(tag)
        , m_index(index)
        , m_oldTag(oldTag)
    {
    }

private:
    void Apply(Direction direction) override;

    const Action m_action;
    const AnimationTag m_tag;
    const int m_index;
    const AnimationTag m_oldTag;
};

} // namespace hx::paint
