/*
 * Checks where ServiceAddresses::Current() takes an address from: the environment comes before the
 * stored settings, and these before the built-in default.
 */
#include "app/shell/ServiceAddresses.h"

#include "tests/support/Testing.h"

#include <QSettings>

TEST(ServiceAddresses, EnvironmentOverridesSettingsOverrideDefaults)
{
    const ServiceAddresses defaults = ServiceAddresses::Current();
    for (const QString& unconfigured :
         {defaults.website, defaults.documentation, defaults.communityChat, defaults.update, defaults.signIn,
          defaults.aiApi, defaults.aiFrontend, defaults.youtubeApiKey})
        EXPECT_EQ(unconfigured, "");
    EXPECT_EQ(defaults.vimeoOEmbed, "https://vimeo.com/api/oembed.json");

    QSettings settings;
    settings.setValue("Services/ai_api_url", "https://ai.example/");
    settings.setValue("Services/update_url", "https://stored.example/check");
    qputenv("TESSARY_UPDATE_URL", "http://127.0.0.1:9/check/");
    // Set but empty still counts as set: it clears the built-in address instead of falling back to
    // it.
    qputenv("TESSARY_VIMEO_OEMBED_URL", "");

    const ServiceAddresses overridden = ServiceAddresses::Current();
    EXPECT_EQ(overridden.aiApi, "https://ai.example") << "a path is appended to a base address";
    // Unlike the base address above, this one keeps its final slash, since it is used whole.
    EXPECT_EQ(overridden.update, "http://127.0.0.1:9/check/");
    EXPECT_EQ(overridden.vimeoOEmbed, "");
}
