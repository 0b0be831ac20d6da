#pragma once

#include <QString>

namespace hx::ui {

// The editors whose shortcuts are isolated from everything else.
inline const QString SHORTCUT_CONTEXT_ANNOTATION = QStringLiteral("painter");
inline const QString SHORTCUT_CONTEXT_COMPARISON = QStringLiteral("comparison");
inline const QString SHORTCUT_CONTEXT_SCRIPT_EDITOR = QStringLiteral("script_editor");

/// Whether one binding used in both contexts can be active twice at the same time. A context is a comma-separated list
/// of names; an empty one means everywhere outside the isolated editors.
bool ShortcutContextsOverlap(const QString& a, const QString& b);

} // namespace hx::ui
