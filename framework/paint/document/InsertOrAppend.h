#pragma once

#include <QList>

namespace hx::paint {

/// Inserts at `index`, or at the end when that is negative or past it.
template <typename T>
void InsertOrAppend(QList<T>& list, int index, const T& value)
{
    list.insert(index < 0 || index > list.size() ? list.size() : index, value);
}

} // namespace hx::paint
