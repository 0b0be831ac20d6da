#pragma once

#include "app/canvas/editing/ItemFilters.h"
#include "app/identifiers/BoardTypes.h"

/// Sorts by the date or the name that `type` stands for, with the items that have none last. The types that pack by
/// size leave the order as it is.
void SortForArrangement(SharedItems& items, boardtypes::EArrangementType type);
