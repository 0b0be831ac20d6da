#pragma once

#include "app/items/undo/SetItemPropertyCommand.h"

/// A SetItemPropertyCommand under an id of its own: the two never merge with each other.
class SetPropertyCommand : public SetItemPropertyCommand
{
public:
    using SetItemPropertyCommand::SetItemPropertyCommand;

    int id() const override { return commandids::kSetProperty; }
};
