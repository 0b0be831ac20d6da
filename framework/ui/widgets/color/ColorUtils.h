#pragma once

#include <QColor>
#include <QObject>
#include <QString>

/// Colours as text: display forms, hexadecimal parsing and human names.
namespace hx::ui::colorutils {
Q_NAMESPACE

/// Boards store the numeric values.
enum class ColorDisplayFormat { Hex = 0, Rgba = 1, Hsl = 2, Off = 3 };
Q_ENUM_NS(ColorDisplayFormat)

/// Empty for `Off`. Like the three forms below, also empty for an invalid colour.
QString ToString(const QColor& color, ColorDisplayFormat format);
/// "#RRGGBB", without the alpha.
QString ToHexString(const QColor& color);
/// "rgba(255, 128, 0, 0.50)".
QString ToRgbaString(const QColor& color);
/// "hsl(30, 100%, 50%)"; the hue of a grey is -1.
QString ToHslString(const QColor& color);

/// True for "#" and three or six hexadecimal digits; surrounding white space is ignored.
bool IsValidHexColor(const QString& text);
/// An invalid colour for any text that IsValidHexColor() refuses.
QColor ParseHexColor(const QString& text);

/// The translated name of the nearest named colour.
QString GetColorName(const QColor& color);

} // namespace hx::ui::colorutils
