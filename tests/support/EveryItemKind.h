#pragma once

class BoardCanvas;

namespace test {

/// The class names of every kind of item that a board stores.
extern const char* const kEveryItemKind[16];

/// Puts one item of every stored kind on `canvas`, made from real files (in the scratch folder's "media") where the
/// kind has one; each is an undo step, as a paste of it would be. The items and their order stay as they are: the
/// random user's seeds depend on them.
void FillWithEveryItemKind(BoardCanvas& canvas);

} // namespace test
