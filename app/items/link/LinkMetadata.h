#pragma once

#include <QString>
#include <QUrl>

/// The oEmbed provider that described a link.
enum class LinkProvider : qint32 { None = 0, YouTube = 1, Twitter = 2, Vimeo = 3 };

/// What a web page says of itself. What it does not say stays empty or invalid.
struct LinkMetadata {
    QUrl url; ///< As it was requested.
    QUrl canonicalUrl;
    QString title;
    QString description;
    QString siteName;
    QUrl imageUrl;   ///< Absolute, and http or https.
    QUrl faviconUrl; ///< Likewise.
    LinkProvider provider = LinkProvider::None;

    bool HasUsefulData() const
    {
        return !title.isEmpty() || !description.isEmpty() || imageUrl.isValid() || !siteName.isEmpty();
    }
};
