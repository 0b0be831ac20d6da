#pragma once

#include "app/items/link/LinkMetadata.h"

#include <functional>

/// Asks YouTube, Twitter/X and Vimeo about their own links, whose pages tell little. GUI thread only.
namespace oembed {

using MetadataCallback = std::function<void(const LinkMetadata&)>;
using ErrorCallback = std::function<void(const QString& message)>;

bool IsSupportedProvider(const QUrl& link);

/// Calls one of the callbacks, which may be empty. A request cannot be cancelled, so they must cope with their owner
/// being gone. `onError` may run before this returns; its messages are for the log.
void Fetch(const QUrl& link, const MetadataCallback& onSuccess, const ErrorCallback& onError);

} // namespace oembed
