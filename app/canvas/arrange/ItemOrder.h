#pragma once

#include "app/canvas/editing/ItemFilters.h"
#include "app/identifiers/BoardTypes.h"

/// Sorts by the date or the name that `type` stands for, with the items that have none last. Items that tie keep their
/// order, as do all for the types that pack by size.
void SortForArrangement(SharedItems& items, boardtypes::EArrangementType type);
