/*
 * Turns a JSON theme file into a Theme. The file gives a display name and one string of CSS-like
 * declarations, which is split, matched to colour roles and converted to QColor. No metrics are
 * read, so a theme from here has none until somebody sets them.
 */
#include "framework/ui/theme/Theme.h"

#include "framework/math/Math.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace hx::ui {
namespace {

// An unknown name gives MAX_ROLE, which the parser takes as the sign to skip the declaration.
ERole RoleOfVariable(const QString& variable)
{
    static const QMap<QString, ERole> kRoles = {
        {"--bg-dark", BACKGROUND_DARK},
        {"--bg", BACKGROUND},
        {"--bg-light", BACKGROUND_LIGHT},
        {"--text", TEXT},
        {"--text-muted", TEXT_MUTED},
        {"--highlight", BORDER_HIGHLIGHT},
        {"--border", BORDER},
        {"--border-muted", BORDER_MUTED},
        {"--primary", PRIMARY},
        {"--secondary", SECONDARY},
        {"--danger", DANGER},
        {"--warning", WARNING},
        {"--success", SUCCESS},
        {"--info", INFO},
    };
    return kRoles.value(variable, MAX_ROLE);
}

// QColor::fromHsl() wants saturation and lightness from 0 to 255, so 77% becomes 196. Text that is
// no number counts as 0.
int PercentToChannel(const QString& percent)
{
    return static_cast<int>(math::MapRangeClamped(static_cast<float>(percent.toInt()), 0, 100, 0, 255));
}

} // namespace

QMap<ERole, QColor> ParseFromHSLData(const QString& text)
{
    QMap<ERole, QColor> colors;
    for (const QString& declaration : text.split(u';', Qt::SkipEmptyParts)) {
        // The space after the colon is required: without it the whole declaration is taken as the
        // name and matches no role.
        const QStringList nameAndValue = declaration.split(QStringLiteral(": "));
        const ERole role = RoleOfVariable(nameAndValue.first());
        QString value = nameAndValue.value(1);
        // "hsl(210 77% 71%)" is reduced to the pieces 210, 77 and 71.
        const QStringList hsl =
            value.remove(QStringLiteral("hsl(")).remove(u')').remove(u'%').split(u' ', Qt::SkipEmptyParts);
        if (role != MAX_ROLE && hsl.size() >= 3)
            colors.insert(role, QColor::fromHsl(hsl[0].toInt(), PercentToChannel(hsl[1]), PercentToChannel(hsl[2])));
    }
    return colors;
}

Theme ReadThemeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning("[Theme] Cannot read %s: %s", qUtf8Printable(path), qUtf8Printable(file.errorString()));
        return {};
    }
    // Invalid JSON gives an empty object, and so a theme without name or colours.
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();

    Theme theme;
    theme.displayName = root.value(u"display_name").toString();
    theme.colors = ParseFromHSLData(root.value(u"hsl_data").toString());
    return theme;
}

} // namespace hx::ui
