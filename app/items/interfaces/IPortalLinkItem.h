#pragma once

#include <QUuid>

/// One half of a pair of portals.
class IPortalLinkItem
{
public:
    virtual QUuid GetLinkedPortalUid() const = 0;

protected:
    ~IPortalLinkItem() = default;
};
