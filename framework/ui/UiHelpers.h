#pragma once

#include "framework/ui/theme/UiEnums.h"

#include <QColor>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTransform>

#include <optional>

class QDropEvent;
class QImage;
class QPainter;
class QPixmap;
class QJsonObject;
class QLayout;
class QLineEdit;
class QWidget;

namespace hx::ui {

class CurveProfile;

// Colours

double sRGBtoLinear(double channel);
/// Relative luminance of linear components.
double Luminance(double red, double green, double blue);
/// Whether black reads better on `color` than white does. Alpha is ignored.
bool IsLightColor(const QColor& color);
QColor GetTextColorFor(const QColor& background);
QColor GetBorderColorFor(const QColor& fill);
QColor GetDisabledTextColor(const QColor& background);
/// `color` with its alpha replaced by `alpha` (0 to 1).
QColor WithAlphaF(QColor color, float alpha);
/// Scales the saturation by `amount` percent (-100 to 100) and keeps the colour's spec.
QColor saturate(const QColor& color, float amount);
/// Like saturate(), but leaves the result in the HSL spec.
QColor saturate_fast(const QColor& color, float amount);

// Pictures

/// Draw a part of a picture as QPainter::drawPixmap and drawImage do, but leave out one that would show upside down and
/// less than a pixel high: Qt's raster engine reads past the picture's rows for it and faults. It shows nothing worth
/// drawing.
void DrawPicture(QPainter& painter, const QRectF& target, const QPixmap& picture, const QRectF& source);
void DrawPicture(QPainter& painter, const QRectF& target, const QImage& picture, const QRectF& source);

/// The world transform under which the painter's coordinates are its device's pixels, whatever lies between them: the
/// place of a widget in its window, the device's pixel ratio. None while the painter's world cannot be undone.
std::optional<QTransform> DevicePixelWorld(const QPainter& painter);

/// Draws `source` of `picture` over `target` as DrawPicture does, but as a copy of its pixels where they fall one to
/// one on whole pixels of a raster device: `target` upright and unflipped, at the size of `source` in pixels once its
/// edges are rounded to whole pixels, as Qt's scaling rounds them. Qt otherwise scales the picture, by a factor that is
/// all but 1, at several times the cost of the copy, and can show a column or row twice and leave out another;
/// smoothed, it blurs every pixel into its neighbours. Returns false, drawing nothing, where the pixels do not fall one
/// to one.
bool DrawPicturePixelForPixel(QPainter& painter, const QRectF& target, const QPixmap& picture, const QRectF& source);

/// Where DrawPicturePixelForPixel() copies the pixels to.
struct PixelForPixelPlace {
    /// `target` on the device.
    QRectF onDevice;
    /// The first pixel that the copy covers.
    QPoint topLeft;
    /// The world transform under which the painter's coordinates are its device's pixels.
    QTransform devicePixels;
};
/// Where DrawPicturePixelForPixel() would copy `source` of `picture` to; none where it would draw nothing.
std::optional<PixelForPixelPlace> PlacePixelForPixel(const QPainter& painter, const QRectF& target,
                                                     const QPixmap& picture, const QRectF& source);
/// The same for a picture of `pictureSize` pixels of its own, one to a pixel of its device.
std::optional<PixelForPixelPlace> PlacePixelForPixel(const QPainter& painter, const QRectF& target,
                                                     const QSize& pictureSize, const QRectF& source);

// Style sheets for input fields, from the theme's present colours. `selector` is a class such as "QLineEdit".

QString GetFocusBorderStyleSheet(const QString& selector, int borderWidth);
QString GetDangerBorderStyleSheet(const QString& selector, int borderWidth);

// Widgets

/// Gives one role of `widget`'s palette the theme's present colour for `themeRole`.
void SetPaletteColor(QWidget* widget, QPalette::ColorRole paletteRole, ERole themeRole);
/// Empties `layout`, nested layouts included; its widgets are silenced, hidden and deleted later. Accepts null.
void ClearLayout(QLayout* layout);
/// Takes the focus out of `widget`, hides it and deletes it later. Accepts null.
void RetireWidget(QWidget* widget);
/// The width at which `line` shows `text` whole, with its frame, margins and the buttons beside the text.
int LineEditWidthForText(const QLineEdit& line, const QString& text);
/// Keeps `line` at least as wide as its text, or its placeholder while it is empty: for fields whose texts a language
/// or a long binding makes wider than a line edit's usual width. Follows changes of text, language and font.
void KeepLineEditWideEnoughForText(QLineEdit* line);
/// Where a popup of `size` goes: `margin` pixels above the global point `anchor`, else below it, on its screen.
QRect FindSafePopupPosition(const QPoint& anchor, const QSize& size, int margin);
/// Where a window of `size` goes to sit over `anchor`: centred on it, no larger than `available` and inside it.
QRect CenteredWindowRect(const QRect& anchor, const QSize& size, const QRect& available);
/// Moves the top-level `window` to the middle of `anchor`'s window, on that window's screen. Call it before the first
/// show of a window that has no place of its own, else the window manager may put it in a corner. Accepts null.
void PlaceWindowOver(QWidget* window, const QWidget* anchor);
/// Shows the top-level `window` in front of the others and active, also when it was minimized: `show()`, `raise()`
/// and `activateWindow()` leave a minimized window where it is.
void BringWindowToFront(QWidget* window);
/// Qt does not tell when a window manager has tiled a window, so no window counts as snapped.
bool IsSnappedToScreen(QWidget* widget);
/// Accepts a drag or drop of outside data as a copy, or as a link where its source offers no copy, and never as a
/// move: what is dropped is read or pointed at, and a source that honours a move would delete the originals. Ignores
/// the event, and gives false, when the source offers neither.
bool AcceptAsCopy(QDropEvent* event);

// Display names

/// "UpperCamelCase" gives "Upper Camel Case".
QString UpperCamelCaseToDisplayName(const QString& name);
/// "MAX_ROLE" gives "Max role".
QString UpperCaseToDisplayName(const QString& name, const QString& separator = QStringLiteral("_"));
/// Not translated.
QString RoleToString(ERole role);

/// `text` as a tool tip shows it word for word. A tool tip guesses whether its text is markup, and would load the
/// pictures that markup names; a name or path read from a file or a peer is never taken for markup.
QString PlainToolTip(const QString& text);

// Curves

QJsonObject ToJson(const CurveProfile& curve);
CurveProfile CurveProfileFromJson(const QJsonObject& json);

} // namespace hx::ui
