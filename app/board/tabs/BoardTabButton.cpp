/*
 * Paints one tab by hand and keeps a close button inside it as a child widget. SetInfo() and
 * SetActive() store what to show and ask for a repaint. The title is cut to the available width
 * ahead of time and stored, so painting just draws the stored text; as the cut depends on the
 * width, it is redone on new info and on a resize. A click on the close button goes out as
 * closeRequested(), apart from the tab's own clicked().
 */
#include "app/board/tabs/BoardTabButton.h"

#include "framework/ui/UiHelpers.h"
#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/theme/ThemeManager.h"
#include "framework/ui/theme/UIComponent.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <utility>

namespace {

constexpr int kCloseIconSizePx = 16;
constexpr int kCloseRightMarginPx = 4;
/// Room beside the close button that the title never takes.
constexpr int kTitleReservePx = 22;
// This and kTitleGapBeforeClosePx add up to kTitleReservePx (10 + 12 = 22), so the text is cut to
// exactly the width of TitleRect(). Change the three together.
constexpr int kTitleLeftPx = 10;
constexpr int kTitleGapBeforeClosePx = 12;
constexpr int kIndicatorHeightPx = 2;
constexpr int kIndicatorInsetPx = 8;
constexpr int kFocusRingInsetPx = 3;
constexpr int kHoverAlpha = 160;

QColor Themed(hx::ui::ERole role)
{
    return hx::ui::ThemeManager::Get()->Color(role, Qt::black);
}

} // namespace

BoardTabButton::BoardTabButton(QWidget* parent)
    : QAbstractButton(parent)
    , m_closeButton(new hx::ui::components::IconButton(QStringLiteral(":/resources/icons/windowclose.svg"), this))
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    // Takes the focus on a click but is skipped by the Tab key, which stops at the tab itself.
    m_closeButton->setFocusPolicy(Qt::ClickFocus);
    m_closeButton->SetSize(kCloseIconSizePx);
    m_closeButton->GetUIComponent()->SetHoverRoleOverride(hx::ui::DANGER);
    connect(m_closeButton, &QAbstractButton::clicked, this, &BoardTabButton::closeRequested);
    // Translated once, here. This class doesn't react to a language change, so the text has to be
    // set again from outside.
    SetCloseToolTip(tr("Close tab"));
}

void BoardTabButton::SetInfo(const BoardTabInfo& info, bool active)
{
    m_info = info;
    m_active = active;
    setAccessibleName(info.MarkedTitle());
    setToolTip(hx::ui::PlainToolTip(info.toolTip));
    UpdateElidedTitle();
    update();
}

void BoardTabButton::SetActive(bool active)
{
    // std::exchange() stores the new state and returns the old one, so an unchanged state costs no
    // repaint.
    if (std::exchange(m_active, active) != active)
        update();
}

void BoardTabButton::SetCloseToolTip(const QString& text)
{
    m_closeButton->setToolTip(text);
    m_closeButton->setAccessibleName(text);
}

void BoardTabButton::UpdateElidedTitle()
{
    // A tab 160 px wide with a 16 px close button leaves 160 - 16 - 22 = 122 px for the text.
    const int available = std::max(0, width() - m_closeButton->width() - kTitleReservePx);
    const QFontMetrics metrics(hx::ui::ThemeManager::Get()->font(hx::ui::TYPOGRAPHY_MEDIUM));
    m_elidedTitle = metrics.elidedText(m_info.MarkedTitle(), Qt::ElideRight, available);
}

QRect BoardTabButton::TitleRect() const
{
    const int right =
        m_closeButton ? width() - m_closeButton->width() - kTitleGapBeforeClosePx : width() - kTitleLeftPx;
    return {kTitleLeftPx, 0, std::max(0, right - kTitleLeftPx), height()};
}

void BoardTabButton::paintEvent(QPaintEvent*)
{
    using namespace hx::ui;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // The inset keeps the outline inside the widget. In a tab of 160 x 32 the body runs from (1,
    // 2) to (159, 30), and the active mark below lies on its bottom edge, from y 28 to 30 and 142
    // px wide.
    const QRectF body = QRectF(rect()).adjusted(1, 2, -1, -2);
    const int radius = ThemeManager::Get()->Metric(BUTTON, CORNER_RADIUS, 4);

    QColor fill = Themed(m_active ? BACKGROUND_LIGHT : BACKGROUND);
    // Hovering gives an inactive tab the active colour, but partly transparent; the active tab
    // doesn't change.
    if (!m_active && m_hovered) {
        fill = Themed(BACKGROUND_LIGHT);
        fill.setAlpha(kHoverAlpha);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(body, radius, radius);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Themed(BORDER_MUTED), 1));
    painter.drawRoundedRect(body, radius, radius);

    if (m_active) {
        const QRectF indicator(body.left() + kIndicatorInsetPx, body.bottom() - kIndicatorHeightPx,
                               body.width() - 2 * kIndicatorInsetPx, kIndicatorHeightPx);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Themed(PRIMARY));
        painter.drawRoundedRect(indicator, 1, 1);
    }

    painter.setFont(ThemeManager::Get()->font(TYPOGRAPHY_MEDIUM));
    painter.setPen(Themed(m_active ? TEXT : TEXT_MUTED));
    painter.drawText(TitleRect(), Qt::AlignLeft | Qt::AlignVCenter, m_elidedTitle);

    if (hasFocus()) {
        QPen dashed(Themed(BORDER_HIGHLIGHT), 1, Qt::DashLine);
        painter.setPen(dashed);
        painter.setBrush(Qt::NoBrush);
        const QRectF ring =
            QRectF(rect()).adjusted(kFocusRingInsetPx, kFocusRingInsetPx, -kFocusRingInsetPx, -kFocusRingInsetPx);
        painter.drawRoundedRect(ring, radius - 2, radius - 2);
    }
}

void BoardTabButton::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void BoardTabButton::leaveEvent(QEvent* event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void BoardTabButton::resizeEvent(QResizeEvent* event)
{
    QAbstractButton::resizeEvent(event);
    // Centred in height and 4 px from the right edge. The clamps keep the button at the left or
    // top edge when the tab is smaller than it.
    m_closeButton->move(std::max(0, width() - m_closeButton->width() - kCloseRightMarginPx),
                        std::max(0, (height() - m_closeButton->height()) / 2));
    UpdateElidedTitle();
}
