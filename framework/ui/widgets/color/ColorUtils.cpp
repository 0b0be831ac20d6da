/*
 * Turns colours into display text, and hexadecimal text back into colours. ToString() only picks
 * one of the three formatters, and ParseHexColor() lets IsValidHexColor() decide before it
 * converts.
 */
#include "framework/ui/widgets/color/ColorUtils.h"

#include <QRegularExpression>

#include <algorithm>

namespace hx::ui::colorutils {

QString ToString(const QColor& color, ColorDisplayFormat format)
{
    switch (format) {
    case ColorDisplayFormat::Hex:
        return ToHexString(color);
    case ColorDisplayFormat::Rgba:
        return ToRgbaString(color);
    case ColorDisplayFormat::Hsl:
        return ToHslString(color);
    case ColorDisplayFormat::Off:
        break;
    }
    return {};
}

QString ToHexString(const QColor& color)
{
    return color.isValid() ? color.name().toUpper() : QString();
}

// Two decimals round the alpha: 128 gives 0.50, and 254 already reads 1.00.
QString ToRgbaString(const QColor& color)
{
    if (!color.isValid())
        return {};
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alphaF(), 0, 'f', 2);
}

// Mid grey, QColor(128, 128, 128), gives "hsl(0, 0%, 50%)".
QString ToHslString(const QColor& color)
{
    if (!color.isValid())
        return {};
    // A grey has no hue, which QColor gives as -1.
    return QStringLiteral("hsl(%1, %2%, %3%)")
        .arg(std::max(0, color.hslHue()))
        .arg(qRound(color.hslSaturationF() * 100))
        .arg(qRound(color.lightnessF() * 100));
}

bool IsValidHexColor(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^#([A-Fa-f0-9]{6}|[A-Fa-f0-9]{3})$"));
    return pattern.match(text.trimmed()).hasMatch();
}

QColor ParseHexColor(const QString& text)
{
    // The check comes first because fromString() also takes names such as "red" and longer digit
    // forms. It doubles short digits: "#fa0" becomes #ffaa00.
    return IsValidHexColor(text) ? QColor::fromString(text.trimmed()) : QColor();
}

} // namespace hx::ui::colorutils
