#pragma once

#include "framework/AppConfig.h"

#include <QString>

/// The product's identity.
class TessaryAppConfig : public hx::AppConfig
{
public:
    QString GetOrganizationName() const override { return QStringLiteral("Quorvant"); }
    QString GetAppName() const override { return QStringLiteral("Tessary"); }
    QString GetAppVersion() const override { return QStringLiteral("1.3.0"); }
    QString GetFileExtension() const override { return QStringLiteral("tessary"); }
    QString GetProjectFileName() const override { return QStringLiteral("main.tessary"); }
    int GetFileVersion() const override { return 2; }
    /// Names the desktop entry, the icon and the file types on Linux and the bundle on macOS.
    QString GetApplicationId() const { return QStringLiteral("com.quorvant.Tessary"); }

    /// Both are empty unless configured; see ServiceAddresses.
    QString GetWebsiteUrl() const override;
    QString GetAiApiBaseUrl() const;
};
