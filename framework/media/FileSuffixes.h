#pragma once

#include <QList>
#include <QString>

// Lower-case suffixes without a dot: those of the containers that the media backend decodes, in the backend's order,
// then some that are always accepted, which are all there is where the media module cannot be loaded. The backend is
// asked on every call, and a suffix may be listed twice.

namespace hx::media {

QList<QString> VideoFileSuffixes();
QList<QString> AudioFileSuffixes();

} // namespace hx::media
