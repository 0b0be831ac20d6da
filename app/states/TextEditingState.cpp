/*
 * Only logs entering and leaving; the state acts on no input and keeps no data.
 */
#include "app/states/TextEditingState.h"

TextEditingState::TextEditingState(CanvasStateMachine* machine)
    : CanvasState(machine)
{
}

TextEditingState::~TextEditingState()
{
    qDebug("~TextEditingState()");
}

void TextEditingState::Enter()
{
    qDebug("TextEditingState::Enter");
}

void TextEditingState::Exit()
{
    qDebug("TextEditingState::Exit");
}
