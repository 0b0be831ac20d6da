#include "app/shell/services/ErrorResult.h"

#include "framework/network/NetworkReply.h"

ErrorResult ErrorResult::CreateFromReply(hx::net::NetworkReply* reply)
{
    return {reply->error(), reply->errorString()};
}
