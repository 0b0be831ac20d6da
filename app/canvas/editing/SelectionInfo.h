#pragma once

#include "app/identifiers/BoardTypes.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

class BaseRectItem;

namespace boardtypes {

/// What a list of items holds, for choosing the commands to offer on it.
struct SelectionInfo {
    ESelectionType selectionType = ESelectionType::None;
    bool hasGroupedItems = false; ///< A group, or a member of one.
    qint64 itemCount = 0;         ///< Items that are gone count too.
    bool hasFileItems = false;
    QString sourceURL; ///< Of the last item that has one.
    bool needsRelink = false;
    qint64 comparableMediaCount = 0; ///< Images, GIFs and videos.
    bool onlyComparableMedia = false;
};

} // namespace boardtypes

namespace canvasutils {

boardtypes::SelectionInfo GetSelectionInfo(const QList<QWeakPointer<BaseRectItem>>& items);

} // namespace canvasutils
