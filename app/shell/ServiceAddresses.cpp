/*
 * Builds the set of service addresses from a table with one row for each value. For each row,
 * Current() lets ReadAddress() choose the environment variable, the native setting or the built-in
 * fallback, in that order, and stores the result through the row's member pointer. Nothing is
 * cached, so each call sees the overrides as they are then.
 */
#include "app/shell/ServiceAddresses.h"

#include <QSettings>

namespace {

// Base values lose their trailing slashes; Whole ones are only trimmed of white space, since a
// slash at their end may matter.
enum class EAddressForm { Whole, Base };

struct AddressRow {
    // Says which member the row fills, so that one loop serves the whole table.
    QString ServiceAddresses::*field;
    /// The key in the settings group "Services"; in capitals after "TESSARY_", the environment variable.
    const char* name;
    EAddressForm form = EAddressForm::Whole;
    // Stays empty for services that are not configured by default.
    const char* fallback = "";
};

constexpr AddressRow kAddressRows[] = {
    {&ServiceAddresses::website, "website_url", EAddressForm::Base},
    {&ServiceAddresses::documentation, "documentation_url"},
    {&ServiceAddresses::communityChat, "chat_url"},
    {&ServiceAddresses::update, "update_url"},
    {&ServiceAddresses::signIn, "sign_in_url", EAddressForm::Base},
    {&ServiceAddresses::aiApi, "ai_api_url", EAddressForm::Base},
    {&ServiceAddresses::aiFrontend, "ai_frontend_url", EAddressForm::Base},
    {&ServiceAddresses::youtubeOEmbed, "youtube_oembed_url", EAddressForm::Whole, "https://www.youtube.com/oembed"},
    {&ServiceAddresses::twitterOEmbed, "twitter_oembed_url", EAddressForm::Whole, "https://publish.twitter.com/oembed"},
    {&ServiceAddresses::vimeoOEmbed, "vimeo_oembed_url", EAddressForm::Whole, "https://vimeo.com/api/oembed.json"},
    {&ServiceAddresses::youtubeApi, "youtube_api_url", EAddressForm::Base, "https://www.googleapis.com"},
    {&ServiceAddresses::youtubeApiKey, "youtube_api_key"},
    {&ServiceAddresses::twitterDomain, "twitter_domain", EAddressForm::Whole, "twitter.com"},
    {&ServiceAddresses::xDomain, "x_domain", EAddressForm::Whole, "x.com"},
    {&ServiceAddresses::vimeoDomain, "vimeo_domain", EAddressForm::Whole, "vimeo.com"},
    {&ServiceAddresses::pinterestImageHost, "pinterest_image_host", EAddressForm::Whole, "i.pinimg.com"},
    {&ServiceAddresses::twitterImageHost, "twitter_image_host", EAddressForm::Whole, "pbs.twimg.com"},
};

QString ReadAddress(const AddressRow& row, const QSettings& settings)
{
    // An override that is set but empty counts: it switches a public service off.
    const QByteArray variable = "TESSARY_" + QByteArray(row.name).toUpper();
    // For "chat_url" this looks at TESSARY_CHAT_URL, then at Services/chat_url, then at the
    // fallback. The test is for being set, not for being non-empty, so an empty variable still
    // hides the setting.
    QString value = qEnvironmentVariableIsSet(variable.constData())
                        ? qEnvironmentVariable(variable.constData())
                        : settings.value(QString::fromLatin1(row.name), QString::fromLatin1(row.fallback)).toString();
    value = value.trimmed();
    // Runs after trimming, so that a space behind the slash does not shield it; "host/api// " ends
    // as "host/api".
    while (row.form == EAddressForm::Base && value.endsWith(u'/'))
        value.chop(1);
    return value;
}

} // namespace

ServiceAddresses ServiceAddresses::Current()
{
    QSettings settings;
    // Must precede the reads, since ReadAddress() looks up bare names within this group.
    settings.beginGroup(QStringLiteral("Services"));

    ServiceAddresses addresses;
    for (const AddressRow& row : kAddressRows)
        addresses.*row.field = ReadAddress(row, settings);
    return addresses;
}
