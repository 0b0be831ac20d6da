#include "app/shell/services/ErrorResult.h"

#include <QNetworkReply>

ErrorResult ErrorResult::CreateFromReply(QNetworkReply* reply)
{
    return {reply->error(), reply->errorString()};
}
