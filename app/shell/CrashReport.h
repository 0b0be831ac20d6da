#pragma once

#include <QString>

#include <string>

/// Crash reporting through sentry-native. It exists only in a build with the option TESSARY_CRASH_REPORTING, which is
/// off by default; otherwise none of these calls has any effect.
namespace crashreport {

void Init();
void Shutdown();

void AddBreadcrumb(const QString& message, const QString& category = {});
void AddBreadcrumb(const std::string& message, const std::string& category);
void SetUser(const QString& id, const QString& email = {}, const QString& userName = {});
void SetTag(const QString& key, const QString& value);
void SetExtra(const QString& key, const QString& value);

/// Keeps crash reporting running for as long as it lives.
class CrashReportRaiiHelper
{
public:
    CrashReportRaiiHelper() { Init(); }
    ~CrashReportRaiiHelper() { Shutdown(); }
    Q_DISABLE_COPY_MOVE(CrashReportRaiiHelper)
};

} // namespace crashreport
