#pragma once

#include <Qt>

namespace test {

/// What a drop of files that the program only points at takes for what its source offers: a copy, else a link, and
/// never a move, which a file manager that honours it would carry out by deleting the user's files.
struct DropOffer {
    Qt::DropActions offered;
    Qt::DropAction taken;
};

inline const DropOffer kDropOffers[] = {
    {Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::CopyAction},
    {Qt::MoveAction | Qt::LinkAction, Qt::LinkAction},
    {Qt::MoveAction, Qt::IgnoreAction},
};

} // namespace test
