#pragma once

#include "app/items/link/LinkMetadata.h"

/// Reads a page's metadata out of its raw HTML, without building a document tree. No input makes it fail, and its time
/// grows no faster than the page, however broken that is.
class LinkMetadataParser
{
public:
    /// `finalUrl` is where the body came from after redirects, and may be invalid. The body is read in the character
    /// set that `contentType` (the server's "Content-Type") or else the page itself declares, and as UTF-8 without one.
    static LinkMetadata Parse(const QByteArray& body, const QUrl& finalUrl, const QUrl& requestedUrl,
                              const QByteArray& contentType = {});

    /// In one pass; a reference that is unknown or names no character stays as it is.
    static QString DecodeHtmlEntities(const QString& text);
    /// Nothing takes a tag's place.
    static QString StripTagsAndCollapse(const QString& text);
};

namespace linkmeta_detail {

/// `link` made absolute; invalid unless that is an http or https address.
QUrl Resolve(const QString& link, const QUrl& base);
/// The host without a leading "www.".
QString SiteDomain(const QUrl& url);
/// The page as text, in the character set that `contentType` or else the page's meta elements name.
QString DecodePage(const QByteArray& body, const QByteArray& contentType);

} // namespace linkmeta_detail
