/*
 * Draws and builds the parts that notification cards share: the rounded background with its
 * shadow, labels for icon and text, and a scroll area that reports the height of its content.
 * Paint() opens a painter on the widget itself, so it belongs in that widget's paint event. The
 * Create functions return children of `parent`, ready for a layout.
 */
#include "framework/ui/notifications/NotificationCard.h"

#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>

namespace hx::ui::widgets::notificationcard {

namespace {

constexpr qreal kShadowRoomPx = 6;

constexpr struct {
    int alpha;
    qreal spreadPx;
    qreal dropPx;
} kShadowLayers[] = {{55, 0, 3}, {28, 1, 4}, {14, 2, 5}};

/// `QScrollArea` measures its content only once, and without regard to word wrap.
class FittingScrollArea : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

    // Layouts ask for heightForWidth() only when this says yes. The content must be set by then,
    // as it is asked directly.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        return widget()->hasHeightForWidth() ? widget()->heightForWidth(width) : widget()->sizeHint().height();
    }
};

} // namespace

void Paint(QWidget* widget, qreal radius, const QColor& fill, const QPen& outline)
{
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(widget->rect()) - (QMarginsF() + kShadowRoomPx);

    painter.setPen(Qt::NoPen);
    // Each layer is wider, lower and fainter than the one before. In a 100 x 50 widget the card is
    // 88 x 38 at (6, 6), and the second layer is 90 x 40 at (5, 9).
    for (const auto& [alpha, spread, drop] : kShadowLayers) {
        painter.setBrush(QColor(0, 0, 0, alpha));
        painter.drawRoundedRect((card + (QMarginsF() + spread)).translated(0, drop), radius + spread, radius + spread);
    }
    painter.setPen(outline);
    painter.setBrush(fill);
    painter.drawRoundedRect(card, radius, radius);
}

QLabel* CreateIconLabel(const QIcon& icon, QWidget* parent)
{
    auto* label = new QLabel(parent);
    // Fixed, so that an empty icon still takes up its place.
    label->setFixedSize(kIconSizePx, kIconSizePx);
    label->setPixmap(icon.pixmap(kIconSizePx));
    return label;
}

QLabel* CreateWrappingLabel(const QString& text, const QFont& font, QWidget* parent)
{
    auto* label = new QLabel(parent);
    // A card's words come from scripts and messages as they stand: markup would be read, and a picture it names too.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    label->setWordWrap(true);
    label->setFont(font);
    return label;
}

QScrollArea* CreateScrollArea(QWidget* content, QWidget* parent)
{
    auto* area = new FittingScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    area->setWidgetResizable(true);
    area->setWidget(content);
    // The background is switched off after setWidget(), which turns it on for the content.
    area->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    return area;
}

} // namespace hx::ui::widgets::notificationcard
