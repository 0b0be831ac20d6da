#pragma once

// The module's own line to the sound server, beside Qt's. Qt keeps a list of inputs of its own, which some of its
// versions leave unchanged when the server loses a device and no other comes, and a capture opened on a device that
// the server no longer has waits for good. The server is asked itself whenever the list is read.

#include <QByteArray>
#include <QSet>

namespace hx::media {

/// The capture devices, by name (the id that Qt gives them), that the sound server had when asked before and has no
/// longer. Empty while no server answers. Blocks for an answer, half a second at most; any thread.
QSet<QByteArray> SourcesGoneFromSoundServer();

} // namespace hx::media
