/*
 * Decides whether two comma-separated context lists can be active together, by comparing them as
 * sets of names.
 */
#include "framework/input/ShortcutContext.h"

#include <QSet>
#include <QStringList>

namespace hx::ui {
namespace {

QSet<QString> ContextNames(const QString& context)
{
    const QStringList names = context.split(u',', Qt::SkipEmptyParts);
    return {names.begin(), names.end()};
}

} // namespace

bool ShortcutContextsOverlap(const QString& a, const QString& b)
{
    static const QSet<QString> isolated = {SHORTCUT_CONTEXT_ANNOTATION, SHORTCUT_CONTEXT_COMPARISON,
                                           SHORTCUT_CONTEXT_SCRIPT_EDITOR};
    const QSet<QString> first = ContextNames(a);
    const QSet<QString> second = ContextNames(b);
    // An isolated name has to be on both sides: "painter" against an empty context gives false,
    // "painter,comparison" against "comparison" gives true.
    if (first.intersects(isolated) || second.intersects(isolated))
        return (first & second).intersects(isolated);
    return first.isEmpty() || second.isEmpty() || first.intersects(second);
}

} // namespace hx::ui
