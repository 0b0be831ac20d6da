/*
 * Reads the addresses anew on every call, so a changed override shows at once.
 */
#include "app/shell/TessaryAppConfig.h"

#include "app/shell/ServiceAddresses.h"

QString TessaryAppConfig::GetWebsiteUrl() const
{
    return ServiceAddresses::Current().website;
}

QString TessaryAppConfig::GetAiApiBaseUrl() const
{
    return ServiceAddresses::Current().aiApi;
}
