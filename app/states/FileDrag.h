#pragma once

class BaseRectItem;
class Canvas;

/// Dragging the files of board items out to other applications.
namespace filedrag {

/// Drags the files of the selection or, when nothing is selected, the file of `pressedItem`, and returns after the
/// drop. Files that do not exist are left out; without any, nothing happens and the result is false.
bool Run(Canvas* canvas, BaseRectItem* pressedItem);

} // namespace filedrag
