#pragma once

#include <QString>

struct UpdateInfo;

/// How an update is presented to the user.
namespace updateoffer {

enum class EAnswer { UpdateNow, SkipVersion, Later };

/// Shows the update with its change log in a modal dialog.
EAnswer Ask(const UpdateInfo& info);

} // namespace updateoffer
