/*
 * Docks a panel to one edge of its parent and slides it in and out by varying a single offset.
 * UpdatePosition() works out size and place afresh from edge, alignment, padding, thickness and
 * slide offset, so repeated calls do not add up, and the geometry setters end there. SlideIn() and
 * SlideOut() pass a target to SlideTo(), which animates the slideOffset property or jumps to the
 * end; HideIfOutOfView() runs afterwards in both cases. The size hint is cached between content
 * changes, since each animation step needs it.
 */
#include "framework/ui/widgets/EdgeOverlayToolbar.h"

#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/components/containers/Separator.h"
#include "framework/ui/windows/ResizeMoveEventFilter.h"

#include <QBoxLayout>
#include <QEvent>
#include <QPropertyAnimation>

#include <algorithm>
#include <utility>

namespace hx::ui::widgets {

namespace {

constexpr int kToolbarMarginPx = 8;
constexpr int kToolbarSeparatorPx = 2;
constexpr int kToolbarPinIconPx = 18;
constexpr int kToolbarSlideMs = 180;
/// Slid out, the toolbar's border is this far beyond the parent's edge.
constexpr int kHiddenOvershootPx = 2;

/// One axis of the parent, with the alignments and edges at its two ends.
struct DockAxis {
    Qt::AlignmentFlag alignStart, alignEnd, alignCenter;
    Qt::Edge startEdge, endEdge;
};

constexpr DockAxis kDockAxisX{Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter, Qt::LeftEdge, Qt::RightEdge};
constexpr DockAxis kDockAxisY{Qt::AlignTop, Qt::AlignBottom, Qt::AlignVCenter, Qt::TopEdge, Qt::BottomEdge};

/// The position on `axis`, where `room` is the parent's extent less the toolbar's. An alignment wins over the edge.
int DockedPosition(const DockAxis& axis, Qt::Alignment alignment, Qt::Edge edge, int room, int padding)
{
    const bool aligned = alignment.testAnyFlags(axis.alignStart | axis.alignEnd | axis.alignCenter);
    // With 400 px of room and a padding of 10, the start is at 10 and the end at 390.
    if (aligned ? alignment.testFlag(axis.alignStart) : edge == axis.startEdge)
        return padding;
    if (aligned ? alignment.testFlag(axis.alignEnd) : edge == axis.endEdge)
        return room - padding;
    // Neither end applies, as on the y axis of a left-edge toolbar without alignment flags. 400 px
    // of room then give 200, and the padding plays no part.
    return room / 2;
}

} // namespace

EdgeOverlayToolbar::EdgeOverlayToolbar(QWidget* parent, Qt::Edge edge, bool shadow)
    : Panel(parent)
    , m_edge(edge)
    , m_slideAnimation(new QPropertyAnimation(this, "slideOffset", this))
{
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    auto* box = new QBoxLayout(QBoxLayout::TopToBottom, this);
    box->setContentsMargins(kToolbarMarginPx, kToolbarMarginPx, kToolbarMarginPx, kToolbarMarginPx);
    GetResizeMoveFilter()->DisableAll();
    if (shadow)
        AddShadowEffect();

    m_slideAnimation->setDuration(kToolbarSlideMs);
    m_slideAnimation->setEasingCurve(QEasingCurve::OutCubic);
    // Stopping the animation halfway does not emit finished(), so a slide that is reversed does
    // not hide the toolbar.
    connect(m_slideAnimation, &QAbstractAnimation::finished, this, &EdgeOverlayToolbar::HideIfOutOfView);

    // Needed in addition to SetEdge(), which skips this step when the edge is unchanged, and
    // m_edge already holds it.
    ApplyEdgeToContent();
    SetEdge(edge);
    UpdateCursors();
}

EdgeOverlayToolbar::~EdgeOverlayToolbar()
{
    // The animation is a child object and is deleted only by the QObject base. Stopped here, it
    // cannot write slideOffset while the toolbar is being taken apart.
    m_slideAnimation->stop();
}

// A unit step away from the parent: (-1, 0) for the left edge, (0, 1) for the bottom one.
QPoint EdgeOverlayToolbar::OutwardDirection() const
{
    const int sign = m_edge == Qt::LeftEdge || m_edge == Qt::TopEdge ? -1 : 1;
    return IsVerticalEdge() ? QPoint(sign, 0) : QPoint(0, sign);
}

bool EdgeOverlayToolbar::IsVerticalEdge() const
{
    return m_edge == Qt::LeftEdge || m_edge == Qt::RightEdge;
}

int EdgeOverlayToolbar::CurrentThickness() const
{
    return IsVerticalEdge() ? width() : height();
}

void EdgeOverlayToolbar::SetEdge(Qt::Edge edge)
{
    // Only the content depends on a change of edge. The rest runs regardless, because
    // SetThickness() calls this with the current edge.
    if (std::exchange(m_edge, edge) != edge)
        ApplyEdgeToContent();

    // Lifts the earlier fixed size first. Otherwise a toolbar 40 px thick that moves from the left
    // edge to the top would keep its width of 40.
    setMinimumSize(kMinimumExtentPx, kMinimumExtentPx);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (m_thickness > 0 && IsVerticalEdge())
        setFixedWidth(m_thickness);
    else if (m_thickness > 0)
        setFixedHeight(m_thickness);
    UpdatePosition();
}

void EdgeOverlayToolbar::ApplyEdgeToContent()
{
    if (QBoxLayout* box = GetBoxLayout()) {
        box->setDirection(IsVerticalEdge() ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
        if (m_pinButton)
            box->setAlignment(m_pinButton, IsVerticalEdge() ? Qt::AlignHCenter : Qt::AlignVCenter);
    }
    // Null entries have to go before the loop dereferences the rest.
    m_separators.removeAll(nullptr);
    for (Separator* separator : std::as_const(m_separators))
        separator->SetOrientation(SeparatorOrientation());
    m_cachedSizeHint.reset();
    updateGeometry();
}

void EdgeOverlayToolbar::SetPadding(int padding)
{
    m_padding = std::max(0, padding);
    UpdatePosition();
}

void EdgeOverlayToolbar::SetAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    UpdatePosition();
}

void EdgeOverlayToolbar::SetCrossAlignment(Qt::Alignment alignment)
{
    // Keeps just the flags along the edge. On the left edge, top and right together become top;
    // the right flag would otherwise win over the edge and move the toolbar across.
    SetAlignment(alignment & (IsVerticalEdge() ? Qt::AlignVertical_Mask : Qt::AlignHorizontal_Mask));
}

void EdgeOverlayToolbar::SetAlignmentOffset(const QPoint& offset)
{
    m_alignmentOffset = offset;
    UpdatePosition();
}

void EdgeOverlayToolbar::SetAlignmentOffsetX(int x)
{
    SetAlignmentOffset({x, m_alignmentOffset.y()});
}

void EdgeOverlayToolbar::SetAlignmentOffsetY(int y)
{
    SetAlignmentOffset({m_alignmentOffset.x(), y});
}

void EdgeOverlayToolbar::SetThickness(int thickness)
{
    // 0 means no fixed thickness: the size hint decides.
    thickness = std::max(0, thickness);
    if (std::exchange(m_thickness, thickness) != thickness)
        SetEdge(m_edge);
}

void EdgeOverlayToolbar::SetStretchAlongEdge(bool stretch)
{
    m_stretchAlongEdge = stretch;
    UpdatePosition();
}

void EdgeOverlayToolbar::InvalidateSizeHint()
{
    m_cachedSizeHint.reset();
    UpdatePosition();
}

QSize EdgeOverlayToolbar::CachedSizeHint() const
{
    if (!m_cachedSizeHint)
        m_cachedSizeHint = sizeHint();
    return *m_cachedSizeHint;
}

void EdgeOverlayToolbar::UpdatePosition()
{
    const QWidget* host = parentWidget();
    if (!host)
        return;

    // Worked out for a vertical edge: the width runs across the edge and the height along it.
    const auto upright = [this](const QSize& size) { return IsVerticalEdge() ? size : size.transposed(); };
    // Example for the top edge: a hint of 300 by 40 is turned into 40 by 300, and a thickness of
    // 50 makes it 50 by 300. Stretching in a host of 800 by 600 with a padding of 8 sets the
    // length to 784, so the toolbar ends up 784 by 50.
    QSize wanted = upright(CachedSizeHint());
    if (m_thickness > 0)
        wanted.setWidth(m_thickness);
    if (m_stretchAlongEdge)
        wanted.setHeight(upright(host->size()).height() - 2 * m_padding);
    resize(upright(wanted));

    // Uses the real size after resize(), which the minimum and maximum sizes may have kept from
    // the wanted one.
    const QSize room = host->size() - size();
    const QPoint docked(DockedPosition(kDockAxisX, m_alignment, m_edge, room.width(), m_padding),
                        DockedPosition(kDockAxisY, m_alignment, m_edge, room.height(), m_padding));
    move(docked + m_alignmentOffset + OutwardDirection() * m_slideOffset);
}

QBoxLayout* EdgeOverlayToolbar::GetBoxLayout() const
{
    return qobject_cast<QBoxLayout*>(layout());
}

void EdgeOverlayToolbar::SetSpacing(int spacing)
{
    if (layout())
        layout()->setSpacing(spacing);
}

// A separator lies across the flow: a toolbar on a side edge stacks its items downwards, so its
// lines are horizontal.
Qt::Orientation EdgeOverlayToolbar::SeparatorOrientation() const
{
    return IsVerticalEdge() ? Qt::Horizontal : Qt::Vertical;
}

void EdgeOverlayToolbar::AddSeparator(ERole role)
{
    InsertSeparator(layout() ? layout()->count() : 0, role);
}

Separator* EdgeOverlayToolbar::InsertSeparator(int index, ERole role)
{
    auto* separator = new Separator(SeparatorOrientation(), kToolbarSeparatorPx, role, this);
    // Remembered so that ApplyEdgeToContent() can turn it when the edge changes.
    m_separators.append(separator);
    if (QBoxLayout* box = GetBoxLayout())
        box->insertWidget(std::clamp(index, 0, box->count()), separator);
    return separator;
}

void EdgeOverlayToolbar::SetPinEnabled(bool enabled)
{
    if (enabled == !m_pinButton.isNull())
        return;
    if (!enabled) {
        // Clears the pointer at once, although the button is deleted later, so that enabling the
        // pin again straight away creates a new one. m_pinned keeps its value.
        std::exchange(m_pinButton, nullptr)->deleteLater();
        return;
    }

    m_pinButton = new components::IconButton(this);
    m_pinButton->SetIcon(QStringLiteral(":/resources/icons/pin.svg"));
    m_pinButton->SetCheckedIcon(QStringLiteral(":/resources/icons/pin-filled.svg"));
    m_pinButton->SetSize(kToolbarPinIconPx);
    m_pinButton->setCheckable(true);
    // Restores the state before toggled() is connected.
    m_pinButton->setChecked(m_pinned);
    TranslatePin();
    connect(m_pinButton, &QAbstractButton::toggled, this, &EdgeOverlayToolbar::SetPinned);
    if (layout())
        layout()->addWidget(m_pinButton);
    // Aligns the new button across the toolbar and drops the cached size hint.
    ApplyEdgeToContent();
}

void EdgeOverlayToolbar::SetPinned(bool pinned)
{
    // Storing the value first ends the loop: setChecked() emits toggled(), which comes back here
    // with the same value and returns. pinChanged() is therefore emitted once.
    if (std::exchange(m_pinned, pinned) == pinned)
        return;
    if (m_pinButton)
        m_pinButton->setChecked(pinned);
    emit pinChanged(pinned);
}

int EdgeOverlayToolbar::HiddenDistance() const
{
    // A thickness of 60 with a padding of 8 gives 70 without a peek width, and 64 when 6 px are to
    // remain visible.
    return std::max(1, CurrentThickness() + m_padding - m_peekWidth + kHiddenOvershootPx);
}

bool EdgeOverlayToolbar::IsSlidOut() const
{
    return m_slideOffset >= HiddenDistance() - 1;
}

void EdgeOverlayToolbar::SetSlideOffset(int offset)
{
    if (std::exchange(m_slideOffset, offset) == offset)
        return;
    UpdatePosition();
    emit SlideOffsetChanged(offset);
}

void EdgeOverlayToolbar::SetPeekWidth(int width)
{
    m_peekWidth = std::max(0, width);
    update();
}

void EdgeOverlayToolbar::SetSlideDuration(int ms)
{
    m_slideAnimation->setDuration(std::max(0, ms));
}

void EdgeOverlayToolbar::SlideIn()
{
    if (isHidden()) {
        // Starts from the far position, so the toolbar does not flash at its docked place when
        // shown. The member is set directly, without SlideOffsetChanged().
        m_slideOffset = HiddenDistance();
        show();
        raise();
    }
    // Announces the start of the slide, not its end, as SlideOut() does too.
    emit SlidOutChanged(false);
    SlideTo(0);
}

void EdgeOverlayToolbar::SlideOut()
{
    const int target = HiddenDistance();
    emit SlidOutChanged(true);
    SlideTo(target);
}

void EdgeOverlayToolbar::ToggleSlide()
{
    // Goes by the present offset: a toolbar that is only partly out slides out, whichever way it
    // was moving.
    if (IsSlidOut())
        SlideIn();
    else
        SlideOut();
}

void EdgeOverlayToolbar::SlideTo(int offset)
{
    m_slideAnimation->stop();
    if (m_slideAnimationEnabled && offset != m_slideOffset) {
        // Starts from the present offset, so a reversed slide goes on from where it was without a
        // jump.
        m_slideAnimation->setStartValue(m_slideOffset);
        m_slideAnimation->setEndValue(offset);
        m_slideAnimation->start();
    } else {
        SetSlideOffset(offset);
        // No animation runs here, so finished() will not come to do this.
        HideIfOutOfView();
    }
}

void EdgeOverlayToolbar::HideIfOutOfView()
{
    // With a peek width a strip stays visible, and the toolbar must not be hidden.
    if (m_peekWidth == 0 && IsSlidOut())
        hide();
}

void EdgeOverlayToolbar::TranslatePin()
{
    if (m_pinButton)
        m_pinButton->setToolTip(tr("Pin (stays visible in non-distraction mode)"));
}

bool EdgeOverlayToolbar::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        UpdateCursors();
        UpdatePosition();
        break;
    case QEvent::LanguageChange:
        TranslatePin();
        break;
    case QEvent::ChildAdded:
    case QEvent::ChildPolished:
    case QEvent::ChildRemoved:
    case QEvent::LayoutRequest:
        // Only forgets the hint; the next UpdatePosition() measures again. InvalidateSizeHint()
        // does both at once.
        m_cachedSizeHint.reset();
        break;
    default:
        break;
    }
    return Panel::event(event);
}

bool EdgeOverlayToolbar::eventFilter(QObject* watched, QEvent* event)
{
    // The docked place depends on the parent's size, so it is worked out again when the parent
    // changes.
    if (watched == parent() && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        UpdatePosition();
    return Panel::eventFilter(watched, event);
}

} // namespace hx::ui::widgets
