#pragma once

#include <QString>

/// Where the outside services are. Every value can be overridden by an environment variable or, failing that, in the
/// native settings; README.md lists the names.
///
/// An empty value means that the service is not configured: send nothing, keep timed checks silent, and tell a user
/// who asks for the service so.
struct ServiceAddresses {
    /// The values in force now. Call it at the moment of use instead of keeping a copy.
    static ServiceAddresses Current();

    // Base addresses come without a trailing slash, so that a path can be appended.

    // The maker's services: empty unless configured.
    QString website; ///< Base address.
    QString documentation;
    QString communityChat;
    QString update;
    QString signIn;     ///< Base address of the OAuth issuer.
    QString aiApi;      ///< Base address of the AI platform's REST interface.
    QString aiFrontend; ///< Base address of the AI platform's web pages.

    // Public services.
    QString youtubeOEmbed;
    QString twitterOEmbed;
    QString vimeoOEmbed;
    QString youtubeApi;    ///< Base address of the YouTube Data API.
    QString youtubeApiKey; ///< Empty unless configured.

    // Host names by which links are recognised. A domain includes its subdomains.
    QString twitterDomain;
    QString xDomain;
    QString vimeoDomain;
    QString pinterestImageHost;
    QString twitterImageHost;
};
