/*
 * Passes breadcrumbs, user data, tags and extras on to sentry-native when TESSARY_CRASH_REPORTING
 * is defined, and otherwise compiles to empty functions, so that callers need no conditions of
 * their own. The std::string overload of AddBreadcrumb() stands outside the switch and forwards to
 * the QString one in both builds.
 */
#include "app/shell/CrashReport.h"

#ifdef TESSARY_CRASH_REPORTING
#include <QStandardPaths>

#include <sentry.h>
#endif

namespace crashreport {

void AddBreadcrumb(const std::string& message, const std::string& category)
{
    AddBreadcrumb(QString::fromStdString(message), QString::fromStdString(category));
}

#ifdef TESSARY_CRASH_REPORTING

namespace {

// Leaves the key out altogether when the value is empty, so that a report holds no blank fields.
void SetUnlessEmpty(sentry_value_t record, const char* key, const QString& value)
{
    if (!value.isEmpty())
        sentry_value_set_by_key(record, key, sentry_value_new_string(qUtf8Printable(value)));
}

} // namespace

void Init()
{
    // The library takes the address of the reporting service from SENTRY_DSN.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/crash_reports";
    sentry_options_t* options = sentry_options_new();
    sentry_options_set_database_path(options, qUtf8Printable(folder));
    // Takes ownership of the options, so they are not freed here.
    sentry_init(options);
}

void Shutdown()
{
    // Gives events that are still queued a chance to be sent before the library shuts down.
    sentry_close();
}

void AddBreadcrumb(const QString& message, const QString& category)
{
    const sentry_value_t breadcrumb = sentry_value_new_breadcrumb("default", qUtf8Printable(message));
    SetUnlessEmpty(breadcrumb, "category", category);
    sentry_add_breadcrumb(breadcrumb);
}

void SetUser(const QString& id, const QString& email, const QString& userName)
{
    const sentry_value_t user = sentry_value_new_object();
    sentry_value_set_by_key(user, "id", sentry_value_new_string(qUtf8Printable(id)));
    SetUnlessEmpty(user, "email", email);
    SetUnlessEmpty(user, "username", userName);
    // Replaces the whole user: a later call with only an id drops the email and name set before.
    sentry_set_user(user);
}

void SetTag(const QString& key, const QString& value)
{
    sentry_set_tag(qUtf8Printable(key), qUtf8Printable(value));
}

void SetExtra(const QString& key, const QString& value)
{
    sentry_set_extra(qUtf8Printable(key), sentry_value_new_string(qUtf8Printable(value)));
}

#else

void Init() {}
void Shutdown() {}
void AddBreadcrumb(const QString&, const QString&) {}
void SetUser(const QString&, const QString&, const QString&) {}
void SetTag(const QString&, const QString&) {}
void SetExtra(const QString&, const QString&) {}

#endif

} // namespace crashreport
