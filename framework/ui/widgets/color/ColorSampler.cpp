/*
 * Shows a round magnifier that follows the pointer and picks the colour of the pixel under it. A
 * timer calls UpdatePosition(), which moves the window, grabs a small square around the pointer
 * into m_grab and reads its centre into m_lastColor; painting works from these two. An event
 * filter on the application turns clicks and keys into a commit or a cancel, and both close the
 * window, which deletes it. showEvent() sets up the filter, the override cursor and the grabs, and
 * ReleaseInput() gives them back once, guarded by m_sampling.
 */
#include "framework/ui/widgets/color/ColorSampler.h"

#include "framework/ui/UiHelpers.h"
#include "framework/ui/theme/ThemeManager.h"
#include "framework/ui/widgets/color/ColorPainting.h"
#include "framework/ui/widgets/color/ColorUtils.h"

#include <QApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Odd, so that there is one middle pixel: 25 / 2 = 12, with 12 more on either side. The magnifier
// is 25 * 8 = 200 px wide.
constexpr int kGrabSidePx = 25;
constexpr int kGrabCenterPx = kGrabSidePx / 2;
constexpr int kMagnifiedCellPx = 8;
constexpr int kMagnifierSidePx = kGrabSidePx * kMagnifiedCellPx;
constexpr int kPointerGapPx = 20;
constexpr int kFollowIntervalMs = 16;
constexpr int kInputGrabDelayMs = 100;

QRect MagnifiedCell(int column, int row)
{
    return {column * kMagnifiedCellPx, row * kMagnifiedCellPx, kMagnifiedCellPx, kMagnifiedCellPx};
}

/// Below and to the right of the pointer, or on its other side where the screen ends.
QPoint MagnifierPosition(const QPoint& pointer, const QRect& screen)
{
    const auto place = [](int at, int limit) {
        const int after = at + kPointerGapPx;
        // right() and bottom() are the last pixels inside, hence the - 1. With a limit of 1919, a
        // pointer at 1700 puts the window at 1720, where it ends exactly on 1919; a pointer at
        // 1701 flips it to 1481.
        return after + kMagnifierSidePx - 1 > limit ? at - kPointerGapPx - kMagnifierSidePx : after;
    };
    return {place(pointer.x(), screen.right()), place(pointer.y(), screen.bottom())};
}

/// The square of the screen around `pointer`; where it reaches past the screen's edge, that part is transparent.
QImage GrabScreenAround(QScreen* screen, const QPoint& pointer)
{
    const QRect wanted(pointer - QPoint(kGrabCenterPx, kGrabCenterPx), QSize(kGrabSidePx, kGrabSidePx));
    const QRect area = screen->geometry();
    const QRect inside = wanted.intersected(area);
    if (inside.isEmpty())
        return {};
    // The geometry is in desktop coordinates, where a second screen need not start at 0, while the
    // grab is given an offset within this screen.
    const QPoint at = inside.topLeft() - area.topLeft();
    const QImage part = screen->grabWindow(0, at.x(), at.y(), inside.width(), inside.height()).toImage();
    if (part.isNull() || inside == wanted)
        return part;
    // Used as it is, a cut-off part would shift the pointer's pixel away from the centre. With the
    // pointer at x = 0 on a screen that starts there, 13 columns can be read, and they are drawn
    // from column 12 on.
    QImage whole(wanted.size() * part.devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    whole.setDevicePixelRatio(part.devicePixelRatio());
    whole.fill(Qt::transparent);
    // The temporary painter ends with this statement, before the image is returned.
    QPainter(&whole).drawImage(inside.topLeft() - wanted.topLeft(), part);
    return whole;
}

} // namespace

ColorSampler::ColorSampler()
    : QDialog(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(kMagnifierSidePx, kMagnifierSidePx);

    m_positionTimer.setInterval(kFollowIntervalMs);
    connect(&m_positionTimer, &QTimer::timeout, this, [this] {
        UpdatePosition();
        GrabInput(); // again and again: popups and window systems take grabs away
    });
}

ColorSampler::~ColorSampler()
{
    ReleaseInput();
}

void ColorSampler::SetCommitOnKeyRelease(bool enabled, Qt::Key key)
{
    m_commitOnKeyRelease = enabled;
    m_commitKey = key;
}

void ColorSampler::SetCommitOnMouseButtonRelease()
{
    m_commitOnMouseButtonRelease = true;
}

void ColorSampler::StayAbove(const QWidget* widget)
{
    if (QWindow* owner = widget->window()->windowHandle()) {
        // windowHandle() is null until the native window exists, so it is created ahead of the
        // first show.
        create();
        windowHandle()->setTransientParent(owner);
    }
}

void ColorSampler::SampleColorUnderMouse()
{
    const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        return;
    // The grab is in device pixels: at a ratio of 1.5 the centre is 18, not 12. This reads the
    // last grab and takes no new one.
    const int center = static_cast<int>(kGrabCenterPx * screen->devicePixelRatio());
    // Where nothing could be read there is no colour: the one read last belongs to another place.
    m_lastColor = m_grab.valid(center, center) ? m_grab.pixelColor(center, center) : QColor();
}

void ColorSampler::EmitColorChanged()
{
    SampleColorUnderMouse();
    if (m_lastColor.isValid())
        emit colorChanged(GetLastColor());
}

// Unlike CommitWith(), this emits neither of the activated signals.
void ColorSampler::CommitAndExit()
{
    EmitColorChanged();
    close();
}

void ColorSampler::CancelAndExit()
{
    close();
}

// `activated` is the signal that tells how the user committed. It is emitted even when no colour
// could be read and colorChanged() was left out.
void ColorSampler::CommitWith(void (ColorSampler::*activated)())
{
    EmitColorChanged();
    emit(this->*activated)();
    close();
}

void ColorSampler::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A further show event while sampling must not stack another override cursor, since
    // ReleaseInput() restores just one.
    if (std::exchange(m_sampling, true))
        return;
    UpdatePosition();
    m_positionTimer.start();
    // A window can grab only once the window system has mapped it.
    QTimer::singleShot(kInputGrabDelayMs, this, &ColorSampler::GrabInput);
    QGuiApplication::setOverrideCursor(Qt::CrossCursor);
    qApp->installEventFilter(this);
}

void ColorSampler::hideEvent(QHideEvent* event)
{
    ReleaseInput();
    QDialog::hideEvent(event);
}

void ColorSampler::GrabInput()
{
    // The delayed call can come after the sampler was hidden; ReleaseInput() would no longer give
    // back a grab taken then.
    if (!m_sampling)
        return;
    grabKeyboard();
    grabMouse(Qt::CrossCursor);
}

void ColorSampler::ReleaseInput()
{
    // Runs when the window is hidden and again from the destructor, where it then does nothing.
    // The flag falls first, so that GrabInput() cannot take the input back.
    if (!std::exchange(m_sampling, false))
        return;
    // At once, not at deletion: the events in between must neither be swallowed nor commit again.
    qApp->removeEventFilter(this);
    m_positionTimer.stop();
    releaseMouse();
    releaseKeyboard();
    QGuiApplication::restoreOverrideCursor();
}

void ColorSampler::UpdatePosition()
{
    const QPoint pointer = QCursor::pos();
    QScreen* screen = QGuiApplication::screenAt(pointer);
    if (!screen) {
        qWarning() << "Could not find a screen containing" << pointer;
        return;
    }
    move(MagnifierPosition(pointer, screen->geometry()));

    const QWidget* widget = QApplication::widgetAt(pointer);
    // After a quick move the pointer can be over the magnifier until the window system has caught up.
    if (widget == this)
        return;
    // Over a window of ours that window is read, which works also where the screen cannot be read whole; anywhere
    // else the screen is read, so that a colour from outside the application can be taken too.
    if (widget) {
        const QWidget* window = widget->window();
        // The offset is counted from the window's corner. A pointer at (500, 300) over a window at
        // (400, 200) gives (88, 88), which puts the pointer's pixel at (12, 12) of the grab.
        const QPoint corner = pointer - window->geometry().topLeft() - QPoint(kGrabCenterPx, kGrabCenterPx);
        m_grab = screen->grabWindow(window->winId(), corner.x(), corner.y(), kGrabSidePx, kGrabSidePx).toImage();
    } else {
        m_grab = GrabScreenAround(screen, pointer);
    }
    m_grabValid = !m_grab.isNull();
    SampleColorUnderMouse();
    update();
}

// Returning true keeps the event from its receiver, so the click that picks a colour does not also
// press the button under the pointer. Closing in CommitWith() removes this filter, and the release
// after a committing press is no longer caught here.
bool ColorSampler::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::ApplicationDeactivate: // a click into another application
        CommitWith(&ColorSampler::activatedByMouse);
        return true;
    case QEvent::MouseButtonRelease:
        if (!m_commitOnMouseButtonRelease)
            break;
        CommitWith(&ColorSampler::activatedByMouse);
        return true;
    case QEvent::MouseMove:
        SampleColorUnderMouse();
        break;
    case QEvent::ShortcutOverride:
        // Neither accepted nor swallowed, so that after the cancel the key combination goes on to
        // the shortcut it was meant for.
        if (IsChordWithHeldKey(static_cast<QKeyEvent*>(event))) {
            CancelAndExit();
            break;
        }
        // Otherwise an action bound to Escape, Return or an arrow key would get the press instead.
        event->accept();
        return true;
    case QEvent::KeyPress:
        // For a press that no ShortcutOverride came before; after one, the sampler would have been
        // closed already.
        if (IsChordWithHeldKey(static_cast<QKeyEvent*>(event))) {
            CancelAndExit();
            break;
        }
        // Keys that HandleKeyboard() has no use for are swallowed as well.
        HandleKeyboard(static_cast<QKeyEvent*>(event));
        return true;
    case QEvent::KeyRelease:
        if (!IsCommitKeyRelease(static_cast<QKeyEvent*>(event)))
            break;
        CommitWith(&ColorSampler::activatedByKeyboard);
        return true;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

bool ColorSampler::IsCommitKeyRelease(const QKeyEvent* event) const
{
    // X11 repeats the release of a key that is still held.
    return m_commitOnKeyRelease && event->key() == m_commitKey && !event->isAutoRepeat();
}

// Another key pressed while the commit key is held means a shortcut, not a choice of colour. The
// keys that HandleKeyboard() acts on are exempt, so the two lists have to stay alike. Without
// commit on release no key is being held for the sampler, and nothing counts as a chord.
bool ColorSampler::IsChordWithHeldKey(const QKeyEvent* event) const
{
    if (!m_commitOnKeyRelease || event->key() == m_commitKey || event->isAutoRepeat())
        return false;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Escape:
        return false;
    default:
        return true;
    }
}

void ColorSampler::HandleKeyboard(const QKeyEvent* event)
{
    // Moves the real pointer by one; the timer then brings the magnifier along.
    const auto nudge = [](int dx, int dy) { QCursor::setPos(QCursor::pos() + QPoint(dx, dy)); };
    switch (event->key()) {
    case Qt::Key_Left:
        return nudge(-1, 0);
    case Qt::Key_Right:
        return nudge(1, 0);
    case Qt::Key_Up:
        return nudge(0, -1);
    case Qt::Key_Down:
        return nudge(0, 1);
    case Qt::Key_Return:
        return CommitWith(&ColorSampler::activatedByKeyboard);
    case Qt::Key_Escape:
        return CancelAndExit();
    default:
        break;
    }
}

void ColorSampler::paintEvent(QPaintEvent*)
{
    if (!m_grabValid)
        return;
    QPainter painter(this);
    // A radius of half the side turns the rounded rectangle into a full circle.
    hx::ui::widgets::ClipToRoundedRect(painter, rect(), kMagnifierSidePx / 2.0);
    painter.drawImage(rect(), m_grab);
    // With antialiasing, 1 px lines at whole coordinates would blur over two pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    PaintGrid(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintRings(painter);
    PaintLabel(painter);
}

void ColorSampler::PaintGrid(QPainter& painter) const
{
    constexpr int kAlpha = 60;
    const QColor highlight(255, 255, 255, kAlpha);
    for (int i = 0; i < kGrabSidePx; ++i) {
        // The middle cell gets no highlight, so it shows the picked colour unchanged.
        if (i == kGrabCenterPx)
            continue;
        painter.fillRect(MagnifiedCell(i, kGrabCenterPx), highlight);
        painter.fillRect(MagnifiedCell(kGrabCenterPx, i), highlight);
    }

    painter.setPen(QColor(0, 0, 0, kAlpha));
    for (int at = 0; at < kMagnifierSidePx; at += kMagnifiedCellPx) {
        painter.drawLine(0, at, kMagnifierSidePx, at);
        painter.drawLine(at, 0, at, kMagnifierSidePx);
    }
}

void ColorSampler::PaintRings(QPainter& painter) const
{
    QPen rim(QColor(200, 200, 200));
    rim.setCosmetic(true);
    painter.setPen(rim);
    painter.drawEllipse(hx::ui::widgets::HairlineRect(painter, rect()));
    painter.setPen(QColor(24, 24, 24));
    painter.drawEllipse(rect().adjusted(2, 2, -2, -2));
    painter.setPen(Qt::white);
    // No brush has been set yet, so the frame stays unfilled. PaintLabel() sets one and therefore
    // has to come later.
    painter.drawRect(MagnifiedCell(kGrabCenterPx, kGrabCenterPx));
}

void ColorSampler::PaintLabel(QPainter& painter) const
{
    constexpr int kPaddingPx = 6;
    constexpr int kBottomGapPx = 14;
    constexpr int kRadiusPx = 4;

    constexpr int kRingMarginPx = 12;

    painter.setFont(hx::ui::ThemeManager::Get()->font(hx::ui::TYPOGRAPHY_BODY));
    const QFontMetrics metrics = painter.fontMetrics();
    // 200 - 2 * (12 + 6) leaves 164 px for the text.
    const int widest = width() - 2 * (kRingMarginPx + kPaddingPx);
    const QString name = metrics.elidedText(hx::ui::colorutils::GetColorName(m_lastColor), Qt::ElideRight, widest);
    const QSize size = metrics.boundingRect(name).size() + 2 * QSize(kPaddingPx, kPaddingPx);

    // A long name, as many languages have, is lifted to where the circle is wide enough for all of its box.
    const double radius = width() / 2.0;
    // Limited to the radius, so that the number under the root cannot become negative.
    const double halfWidth = std::min(radius, size.width() / 2.0);
    // For a box 60 px wide the circle reaches down to 195 at the box's sides; less 6 that is 189,
    // so the fixed 186 wins. For one 176 px wide it is 147 - 6 = 141, and the box moves up.
    const int bottom = std::min(height() - kBottomGapPx,
                                int(radius + std::sqrt(radius * radius - halfWidth * halfWidth)) - kRingMarginPx / 2);
    const QRect box(QPoint((width() - size.width()) / 2, bottom - size.height()), size);

    painter.setBrush(m_lastColor);
    // One pen serves both the frame and the text, chosen to suit the fill.
    painter.setPen(hx::ui::GetTextColorFor(m_lastColor));
    painter.drawRoundedRect(box, kRadiusPx, kRadiusPx);
    painter.drawText(box, Qt::AlignCenter, name);
}
