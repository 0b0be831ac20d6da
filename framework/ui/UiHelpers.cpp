/*
 * Chooses readable colours, draws pictures, dresses and places widgets and windows, and turns
 * names into display text. The functions keep no state of their own between calls: what lasts sits
 * in the painter, palette or widget passed in, or in a fitter object owned by its line edit. Text
 * and border colours both follow from one luminance test on linearised channels. Pixel-exact
 * drawing first has PlacePixelForPixel find a place, which in turn needs DevicePixelWorld, and
 * draws only once every test has passed. Widget functions belong on the GUI thread, and discarded
 * widgets die later, in the event loop.
 */
#include "framework/ui/UiHelpers.h"

#include "framework/ui/theme/ThemeManager.h"
#include "framework/ui/widgets/curve/CurveProfile.h"

#include <QApplication>
#include <QDropEvent>
#include <QImage>
#include <QJsonObject>
#include <QLayout>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>

namespace hx::ui {
namespace {

// The luminance at which black and white text have the same contrast.
constexpr double kLightLuminanceThreshold = 0.179;
// Out of 255, so the fill is about 12 percent opaque.
constexpr int kDangerFillAlpha = 30;

// Leaves alpha out, so that the caller can wrap the result in rgb() or add its own alpha in
// rgba().
QString CssChannels(const QColor& color)
{
    return QStringLiteral("%1, %2, %3").arg(color.red()).arg(color.green()).arg(color.blue());
}

// Both rules use the same border width, so the text does not shift when the field gains focus. The
// arguments are filled in by one call, so a percent sign inside one of them is not taken for a
// place marker.
QString FieldStyleSheet(const QString& selector, int borderWidth, const QString& background, ERole border,
                        ERole focusBorder)
{
    return QStringLiteral(
               "%1 { border-style: solid; border-radius: 4px; background-color: %2; border-width: %3px; "
               "border-color: rgb(%4); } "
               "%1:focus { border-style: solid; border-radius: 4px; border-width: %3px; border-color: rgb(%5); }")
        .arg(selector, background, QString::number(borderWidth), CssChannels(ThemeColor(border)),
             CssChannels(ThemeColor(focusBorder)));
}

// Empty text stays empty, since left() and mid() accept positions past the end.
QString WithCapitalInitial(const QString& text)
{
    return text.left(1).toUpper() + text.mid(1);
}

} // namespace

// Takes a channel from 0 to 1. Dark values follow a straight line and the rest a power curve, as
// sRGB defines it.
double sRGBtoLinear(double channel)
{
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(double red, double green, double blue)
{
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue;
}

// The channels must be linearised before they are weighted, or mid greys land on the wrong side.
// Grey 118 has a luminance of about 0.181 and counts as light; grey 117, at about 0.178, counts as
// dark.
bool IsLightColor(const QColor& color)
{
    return Luminance(sRGBtoLinear(color.redF()), sRGBtoLinear(color.greenF()), sRGBtoLinear(color.blueF())) >
           kLightLuminanceThreshold;
}

QColor GetTextColorFor(const QColor& background)
{
    return IsLightColor(background) ? Qt::black : Qt::white;
}

// Moves away from the fill's own brightness by a factor of 1.2 in HSV value: a light fill of value
// 240 gets a border of 200, a dark one of 100 gets 120.
QColor GetBorderColorFor(const QColor& fill)
{
    return IsLightColor(fill) ? fill.darker(120) : fill.lighter(120);
}

QColor GetDisabledTextColor(const QColor& background)
{
    return WithAlphaF(GetTextColorFor(background), 0.65f);
}

// The colour is taken by value, so the caller's own stays as it was.
QColor WithAlphaF(QColor color, float alpha)
{
    color.setAlphaF(alpha);
    return color;
}

namespace {

bool FaultsRasterEngine(const QPainter& painter, const QRectF& target)
{
    const QTransform transform = painter.combinedTransform();
    return transform.m22() < 0 && !(std::abs(transform.mapRect(target).height()) >= 1);
}

} // namespace

void DrawPicture(QPainter& painter, const QRectF& target, const QPixmap& picture, const QRectF& source)
{
    if (!FaultsRasterEngine(painter, target))
        painter.drawPixmap(target, picture, source);
}

void DrawPicture(QPainter& painter, const QRectF& target, const QImage& picture, const QRectF& source)
{
    if (!FaultsRasterEngine(painter, target))
        painter.drawImage(target, picture, source);
}

std::optional<QTransform> DevicePixelWorld(const QPainter& painter)
{
    bool invertible = false;
    const QTransform fromWorld = painter.worldTransform().inverted(&invertible);
    if (!invertible)
        return std::nullopt;
    // The device transform is the world followed by everything beyond it, so putting the inverse
    // world in front leaves just the part beyond. If that part maps x to 2x + 10, the result maps
    // x to (x - 10) / 2, and device pixel 50 comes out at 50 again.
    const QTransform beyondWorld = fromWorld * painter.deviceTransform();
    const QTransform undone = beyondWorld.inverted(&invertible);
    if (!invertible)
        return std::nullopt;
    return undone;
}

std::optional<PixelForPixelPlace> PlacePixelForPixel(const QPainter& painter, const QRectF& target,
                                                     const QPixmap& picture, const QRectF& source)
{
    // A pixmap with another ratio is drawn at a size that differs from its pixel count, so its
    // pixels could not be copied one to one.
    if (picture.devicePixelRatio() != 1)
        return std::nullopt;
    return PlacePixelForPixel(painter, target, picture.size(), source);
}

std::optional<PixelForPixelPlace> PlacePixelForPixel(const QPainter& painter, const QRectF& target,
                                                     const QSize& pictureSize, const QRectF& source)
{
    // The engine is null while the painter is not active.
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster)
        return std::nullopt;
    // Up to TxScale there is no rotation or shear; the signs of m11 and m22 then rule out
    // mirroring.
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.type() > QTransform::TxScale || toDevice.m11() <= 0 || toDevice.m22() <= 0)
        return std::nullopt;
    // Rounding must leave the source unchanged, so one with fractional edges is refused, as is one
    // that reaches outside the picture.
    const QRect pixels = source.toRect();
    if (QRectF(pixels) != source || !QRect(QPoint(), pictureSize).contains(pixels))
        return std::nullopt;
    const QRectF onDevice = toDevice.mapRect(target);
    // Keeps the coordinates far inside the range of int, so that the rounding and subtraction
    // below cannot overflow.
    constexpr qreal kFarthest = 1 << 24;
    if (!QRectF(-kFarthest, -kFarthest, 2 * kFarthest, 2 * kFarthest).contains(onDevice))
        return std::nullopt;
    // The edges are rounded, not the size. With a source 32 wide, a target from 10.4 to 42.4
    // rounds to 10 and 42 and fits; one from 10.4 to 42.6 rounds to 10 and 43, which is 33 pixels,
    // and is refused.
    const QPoint topLeft(qRound(onDevice.left()), qRound(onDevice.top()));
    if (qRound(onDevice.right()) - topLeft.x() != pixels.width() ||
        qRound(onDevice.bottom()) - topLeft.y() != pixels.height())
        return std::nullopt;
    const std::optional<QTransform> devicePixels = DevicePixelWorld(painter);
    if (!devicePixels)
        return std::nullopt;
    return PixelForPixelPlace{onDevice, topLeft, *devicePixels};
}

bool DrawPicturePixelForPixel(QPainter& painter, const QRectF& target, const QPixmap& picture, const QRectF& source)
{
    const std::optional<PixelForPixelPlace> place = PlacePixelForPixel(painter, target, picture, source);
    if (!place)
        return false;
    // Each pixel onto one pixel: no smoothing to do, and Qt copies the rows.
    const QTransform world = painter.worldTransform();
    // The hint and the world transform are the two painter settings changed here, and both are put
    // back before returning.
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setWorldTransform(place->devicePixels);
    // toRect() loses nothing here, because the place was granted only for a source on whole
    // pixels.
    painter.drawPixmap(place->topLeft, picture, source.toRect());
    painter.setWorldTransform(world);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    return true;
}

QColor saturate(const QColor& color, float amount)
{
    return saturate_fast(color, amount).convertTo(color.spec());
}

// The amount becomes a factor from 0 to 2: 20 gives 1.2, so a saturation of 0.5 becomes 0.6, and
// -100 gives grey. Results above 1 are cut to 1. Hue, lightness and alpha carry over.
QColor saturate_fast(const QColor& color, float amount)
{
    const QColor hsl = color.toHsl();
    const float factor = std::clamp(amount, -100.0f, 100.0f) / 100 + 1;
    const float saturation = std::clamp(hsl.hslSaturationF() * factor, 0.0f, 1.0f);
    return QColor::fromHslF(hsl.hslHueF(), saturation, hsl.lightnessF(), hsl.alphaF());
}

QString GetFocusBorderStyleSheet(const QString& selector, int borderWidth)
{
    return FieldStyleSheet(selector, borderWidth, ThemeColor(BACKGROUND).name(), BORDER, PRIMARY);
}

// Both borders use the danger colour, so focus does not hide the warning. The fill is translucent
// and lets what lies behind the field show through.
QString GetDangerBorderStyleSheet(const QString& selector, int borderWidth)
{
    const QString fill = QStringLiteral("rgba(%1, %2)").arg(CssChannels(ThemeColor(DANGER))).arg(kDangerFillAlpha);
    return FieldStyleSheet(selector, borderWidth, fill, DANGER, DANGER);
}

// Changes a copy of the whole palette, so the other roles keep their colours. The colour is fixed
// at the time of the call; after a change of theme it has to be set again.
void SetPaletteColor(QWidget* widget, QPalette::ColorRole paletteRole, ERole themeRole)
{
    QPalette palette = widget->palette();
    palette.setColor(paletteRole, ThemeColor(themeRole));
    widget->setPalette(palette);
}

namespace {

/// How many average characters a line edit's own size hint makes room for.
constexpr int kLineEditHintChars = 17;

/// Widens its line edit to the text shown. Owners re-set placeholders when they hear of a new language, in any order
/// with the field itself, so the width follows a turn of the event loop later.
class LineEditTextFitter : public QObject
{
public:
    // The line edit is the parent and so deletes the fitter with itself. The first fit happens at
    // once, without waiting for an event.
    explicit LineEditTextFitter(QLineEdit* line)
        : QObject(line)
        , m_line(line)
    {
        line->installEventFilter(this);
        connect(line, &QLineEdit::textChanged, this, &LineEditTextFitter::Fit);
        Fit();
    }

    // Only watches: the event goes on to the line edit in every case.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::LanguageChange:
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::Show:
            // With this object as context, the pending call is dropped if the fitter is destroyed
            // first.
            QTimer::singleShot(0, this, &LineEditTextFitter::Fit);
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Sets a minimum, not a fixed width, so a layout may still make the field wider. The minimum
    // falls again when the text gets shorter.
    void Fit()
    {
        if (!m_line)
            return;
        const QString shown = m_line->text().isEmpty() ? m_line->placeholderText() : m_line->text();
        m_line->setMinimumWidth(LineEditWidthForText(*m_line, shown));
    }

    QPointer<QLineEdit> m_line;
};

} // namespace

int LineEditWidthForText(const QLineEdit& line, const QString& text)
{
    // What the line edit's own hint holds besides its characters: frame, margins and side buttons.
    const QFontMetrics metrics = line.fontMetrics();
    // The qualified call skips a subclass's own sizeHint(), which might not be based on 17
    // characters. With a hint of 150 and an x 7 wide, the room is 150 - 119 = 31, so a text 200
    // wide needs 231.
    const int room =
        line.QLineEdit::sizeHint().width() - metrics.horizontalAdvance(QLatin1Char('x')) * kLineEditHintChars;
    return metrics.horizontalAdvance(text) + room;
}

// The fitter needs no owner here, as it belongs to the line edit. Call this once per field, since
// each call adds another fitter.
void KeepLineEditWideEnoughForText(QLineEdit* line)
{
    if (line)
        new LineEditTextFitter(line);
}

void ClearLayout(QLayout* layout)
{
    if (!layout)
        return;
    // takeAt() hands the item over to this loop, which must delete it. Taking index 0 until null
    // comes back empties the layout without index arithmetic; the layout passed in stays usable.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            ClearLayout(widget->layout());
            // The widget lives on until the event loop deletes it, so it is silenced first and can
            // no longer trigger its listeners in the meantime.
            widget->blockSignals(true);
            widget->disconnect();
            widget->hide();
            widget->deleteLater();
        } else {
            // For a spacer layout() is null, and the call returns at once.
            ClearLayout(item->layout());
        }
        // Deleting a widget's item leaves the widget alone; for a nested layout the item is the
        // layout itself, emptied by now.
        delete item;
    }
}

void RetireWidget(QWidget* widget)
{
    if (!widget)
        return;
    // Focus is cleared before hiding, because Qt would otherwise pass it on to the next widget in
    // the tab order. isAncestorOf() does not count the widget itself, hence the separate
    // comparison.
    QWidget* focused = QApplication::focusWidget();
    if (focused && (focused == widget || widget->isAncestorOf(focused)))
        focused->clearFocus();
    widget->hide();
    widget->deleteLater();
}

QRect FindSafePopupPosition(const QPoint& anchor, const QSize& size, int margin)
{
    QRect popup(QPoint(), size);
    popup.moveCenter(anchor);

    // No screen is found for a point in a gap between monitors, so the primary one stands in.
    const QScreen* screen = QGuiApplication::screenAt(anchor);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return popup;
    const QRect available = screen->availableGeometry();

    // With a screen top of 0, an anchor at y 100, a height of 150 and a margin of 10, the popup
    // first ends at 90 and starts at -59. The later steps push it down to 0, find that it covers
    // the anchor, and place it below, from 110.
    if (popup.top() - margin > available.top())
        popup.moveBottom(anchor.y() - margin);
    if (popup.right() > available.right())
        popup.moveRight(available.right() - margin);
    // Runs after the right edge, so for a popup wider than the screen the left edge stays visible.
    if (popup.left() < available.left())
        popup.moveLeft(available.left() + margin);
    if (popup.bottom() > available.bottom()) {
        popup.moveBottom(anchor.y() - margin);
        if (popup.top() < available.top())
            popup.moveBottom(available.bottom());
    }
    if (popup.top() < available.top())
        popup.moveTop(available.top());
    if (popup.contains(anchor) && popup.bottom() + margin < available.bottom()) {
        popup.moveTop(anchor.y() + margin);
        // Covering the anchor is better than hanging off the screen.
        popup.moveBottom(std::min(popup.bottom(), available.bottom()));
    }
    return popup;
}

QRect CenteredWindowRect(const QRect& anchor, const QSize& size, const QRect& available)
{
    // Shrinking first keeps the upper limit of each clamp at or above the lower, which std::clamp
    // requires. On a screen from 0 to 1919, a window 800 wide may start at 1120 at most.
    QRect window(QPoint(), size.boundedTo(available.size()));
    window.moveCenter(anchor.center());
    window.moveLeft(std::clamp(window.left(), available.left(), available.right() - window.width() + 1));
    window.moveTop(std::clamp(window.top(), available.top(), available.bottom() - window.height() + 1));
    return window;
}

void PlaceWindowOver(QWidget* window, const QWidget* anchor)
{
    const QWidget* anchorWindow = anchor ? anchor->window() : nullptr;
    if (!window || !anchorWindow)
        return;
    const QScreen* screen = anchorWindow->screen();
    if (!screen)
        return;
    const QRect place =
        CenteredWindowRect(anchorWindow->frameGeometry(), window->frameGeometry().size(), screen->availableGeometry());
    // move() places the frame, and the window keeps room for it within the place found.
    const QSize frameExtra = window->frameGeometry().size() - window->size();
    // The place includes the frame while resize() does not, so the frame's share is taken off. The
    // window may shrink here but never grows.
    window->resize(window->size().boundedTo(place.size() - frameExtra));
    window->move(place.topLeft());
}

void BringWindowToFront(QWidget* window)
{
    if (!window)
        return;
    // Clears just the minimized flag, so a maximized window comes back maximized.
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

bool IsSnappedToScreen(QWidget*)
{
    return false;
}

bool AcceptAsCopy(QDropEvent* event)
{
    const Qt::DropActions offered = event->possibleActions();
    const Qt::DropAction action = offered.testFlag(Qt::CopyAction)   ? Qt::CopyAction
                                  : offered.testFlag(Qt::LinkAction) ? Qt::LinkAction
                                                                     : Qt::IgnoreAction;
    if (action == Qt::IgnoreAction) {
        event->ignore();
        return false;
    }
    // The action is set before a plain accept(); acceptProposedAction() would bring back the
    // source's proposal, which may be a move.
    event->setDropAction(action);
    event->accept();
    return true;
}

QString PlainToolTip(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    // Escaping turns the markup into visible characters, and the pre style keeps the spaces and
    // line breaks that rich text would fold.
    return QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(text.toHtmlEscaped());
}

// Every capital but the first character starts a new word, so a run of capitals is split too:
// "UIScale" gives "U I Scale".
QString UpperCamelCaseToDisplayName(const QString& name)
{
    QString spaced;
    for (const QChar letter : name) {
        if (letter.isUpper() && !spaced.isEmpty())
            spaced += u' ';
        spaced += letter;
    }
    return WithCapitalInitial(spaced);
}

// Works on a copy, since replace() edits in place. "MAX_ROLE" becomes "MAX ROLE", then "max role",
// then "Max role".
QString UpperCaseToDisplayName(const QString& name, const QString& separator)
{
    return WithCapitalInitial(QString(name).replace(separator, QStringLiteral(" ")).toLower());
}

QString RoleToString(ERole role)
{
    // Indexed by the value of the role, so the names must stay in the order of ERole. A new role
    // needs its name at the same position; one missing at the end would leave a null pointer.
    static constexpr std::array<const char*, MAX_ROLE> kNames = {
        "Background dark", "Background", "Background light", "Text primary", "Text muted", "Border highlight", "Border",
        "Border muted",    "Primary",    "Secondary",        "Danger",       "Warning",    "Success",          "Info",
    };
    return QString::fromLatin1(role >= 0 && role < MAX_ROLE ? kNames[role] : "Unknown");
}

QJsonObject ToJson(const CurveProfile& curve)
{
    return curve.ToJson();
}

// The header only declares both types, so a caller must include their own headers.
CurveProfile CurveProfileFromJson(const QJsonObject& json)
{
    return CurveProfile::FromJson(json);
}

} // namespace hx::ui
