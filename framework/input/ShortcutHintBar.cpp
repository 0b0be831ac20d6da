/*
 * Paints a translucent strip of key caps and labels near the top of its parent, letting the mouse
 * through to what lies beneath. BuildLayout() packs the hints into rows for the width at hand;
 * sizeHint() and paintEvent() both call it, so the size asked for and the picture drawn agree. The
 * size hint is cached, so a change of hints, insets or parent width has to go through Relayout().
 */
#include "framework/input/ShortcutHintBar.h"

#include "framework/ui/theme/ThemeManager.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <limits>

namespace hx::ui::widgets {
namespace {

constexpr int kHintPaddingPx = 8;
// Hints that do not fit into this many rows are left out.
constexpr int kMaxRows = 2;
constexpr int kMinBarHeightPx = 24;
constexpr int kRowGapPx = 4;
/// Above and below the taller of key cap and label.
constexpr int kRowPaddingPx = 16;
/// Space at each end of a row.
constexpr int kRowEndPx = 9;
constexpr int kSeparatorPx = 16;
constexpr int kCapPaddingWidthPx = 12;
constexpr int kCapPaddingHeightPx = 4;
constexpr int kCapToLabelPx = 7;
constexpr qreal kCapRadiusPx = 3.0;
constexpr qreal kDotRadiusPx = 1.5;
constexpr int kBackgroundAlpha = 170;
constexpr int kOutlineAlpha = 110;
constexpr int kDefaultCornerRadiusPx = 8;

// The bold face is wider, so key caps have to be measured with this font as well as drawn with it.
QFont KeyFont()
{
    QFont font = ThemeManager::Get()->font(TYPOGRAPHY_SMALL);
    font.setBold(true);
    return font;
}

QFont LabelFont()
{
    return ThemeManager::Get()->font(TYPOGRAPHY_SMALL);
}

// paintEvent() advances by the same amounts, so a change here has to be made there too. Keys 20 px
// wide with a label of 50 px take 20 + 50 + 12 + 7 = 89 px; the separator between entries is added
// by BuildLayout().
int EntryWidth(const QString& keys, const QString& label)
{
    // Cap padding, the gap to the label.
    return QFontMetrics(KeyFont()).horizontalAdvance(keys) + QFontMetrics(LabelFont()).horizontalAdvance(label) +
           kCapPaddingWidthPx + kCapToLabelPx;
}

/// The least of a label that an entry too wide for its row keeps.
QString Ellipsis()
{
    return QStringLiteral("\u2026");
}

QColor WithAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

} // namespace

ShortcutHintBar::ShortcutHintBar(QWidget* parent)
    : EdgeOverlayToolbar(parent, Qt::TopEdge, false)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    SetResizingEnabled(false);
    SetTranslationEnabled(false);
    SetPinEnabled(false);
    SetThickness(0);
    SetPadding(kHintPaddingPx);
    SetAlignment(Qt::AlignTop | Qt::AlignHCenter);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    // With nothing that fits, the bar takes no room at all.
    setMinimumSize(0, 0);
}

void ShortcutHintBar::SetHints(const QList<Hint>& hints)
{
    if (hints == m_hints)
        return;
    m_hints = hints;
    Relayout();
    update();
}

void ShortcutHintBar::SetHorizontalInsets(int left, int right)
{
    // A negative inset counts as none.
    m_leftInset = std::max(0, left);
    m_rightInset = std::max(0, right);
    Relayout();
}

void ShortcutHintBar::Relayout()
{
    // Has to come first: the width read from CachedSizeHint() below must already reflect the new
    // hints, insets or parent.
    InvalidateSizeHint();
    // Centred between the insets; when they leave no room, still between the parent's sides.
    int offset = (m_leftInset - m_rightInset) / 2;
    if (const QWidget* host = parentWidget()) {
        // Insets of 100 and 40 ask for a shift of 30. In a parent of 800 px with a bar of 500 and
        // a padding of 8, up to 300 / 2 - 8 = 142 either way is allowed. The outer max keeps the
        // limit from going negative, which std::clamp() does not permit; the inner one covers the
        // width of -1 of an empty hint.
        const int limit = std::max(0, (host->width() - std::max(0, CachedSizeHint().width())) / 2 - GetPadding());
        offset = std::clamp(offset, -limit, limit);
    }
    SetAlignmentOffsetX(offset);
}

int ShortcutHintBar::AvailableWidth() const
{
    const QWidget* host = parentWidget();
    // Computed in 64 bits so that large insets cannot overflow the subtraction. Without a parent
    // the width is practically unlimited. A parent of 800 with padding 8 and insets 100 and 40
    // leaves 644; the result is at least 1.
    const qint64 width = host ? host->width() : std::numeric_limits<int>::max();
    const qint64 available = width - qint64{2} * GetPadding() - m_leftInset - m_rightInset;
    return static_cast<int>(std::clamp<qint64>(available, 1, std::numeric_limits<int>::max()));
}

int ShortcutHintBar::RowHeight() const
{
    const int content =
        std::max(QFontMetrics(KeyFont()).height() + kCapPaddingHeightPx, QFontMetrics(LabelFont()).height());
    return std::max(kMinBarHeightPx, content + kRowPaddingPx);
}

// Fills each row in order until the next entry would not fit. With 300 px available and entries of
// 100, 120 and 90, the first row grows from 18 to 118 and then, with a separator, to 254; the
// third would make 360 and starts the second row.
QList<ShortcutHintBar::RowLayout> ShortcutHintBar::BuildLayout() const
{
    QList<RowLayout> rows;
    const int available = AvailableWidth();
    int next = 0;
    while (next < m_hints.size() && rows.size() < kMaxRows) {
        RowLayout row{next, 0, 2 * kRowEndPx};
        while (next < m_hints.size()) {
            int width = EntryWidth(m_hints[next].keys, m_hints[next].label);
            if (row.count > 0)
                width += kSeparatorPx;
            if (row.width + width > available)
                break;
            row.width += width;
            ++row.count;
            ++next;
        }
        // Not even the first entry fitted. If its keys with a bare ellipsis do not fit either, the
        // layout ends there, and the hints after it are dropped as well. Otherwise it gets a row
        // of its own at full width.
        if (row.count == 0) {
            // An entry wider than the whole room keeps its keys and as much of its label as fits.
            if (2 * kRowEndPx + EntryWidth(m_hints[next].keys, Ellipsis()) > available)
                break;
            row = {next, 1, available, true};
            ++next;
        }
        rows.append(row);
    }
    return rows;
}

QSize ShortcutHintBar::sizeHint() const
{
    const QList<RowLayout> rows = BuildLayout();
    if (rows.isEmpty())
        return {};
    int width = 0;
    for (const RowLayout& row : rows)
        width = std::max(width, row.width);
    const int count = static_cast<int>(rows.size());
    // Two rows of 35 px with the gap of 4 make 74.
    return {width, std::max(kMinBarHeightPx, count * RowHeight() + (count - 1) * kRowGapPx)};
}

bool ShortcutHintBar::eventFilter(QObject* watched, QEvent* event)
{
    // The base class handles the event first, and its answer is returned unchanged.
    const bool handled = EdgeOverlayToolbar::eventFilter(watched, event);
    // The rows depend on the parent's width.
    if (watched == parent() && event->type() == QEvent::Resize)
        Relayout();
    return handled;
}

void ShortcutHintBar::paintEvent(QPaintEvent*)
{
    const QList<RowLayout> rows = BuildLayout();
    if (rows.isEmpty())
        return;
    const ThemeManager* theme = ThemeManager::Get();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const qreal radius = theme->Metric(PANEL, CORNER_RADIUS, kDefaultCornerRadiusPx);
    painter.setPen(QPen(WithAlpha(theme->Color(BORDER_MUTED, Qt::black), kOutlineAlpha), 1));
    painter.setBrush(WithAlpha(theme->Color(BACKGROUND_DARK, Qt::black), kBackgroundAlpha));
    // Moved in by half a pixel so that the 1 px outline lies wholly inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);

    const QFont keyFont = KeyFont();
    const QFont labelFont = LabelFont();
    const QFontMetrics keyMetrics(keyFont);
    const QFontMetrics labelMetrics(labelFont);
    const int rowHeight = RowHeight();
    const int count = static_cast<int>(rows.size());
    const int blockHeight = count * rowHeight + (count - 1) * kRowGapPx;
    // The rows are centred as a block, in case the bar's height differs from its size hint.
    const int top = (height() - blockHeight) / 2;

    for (int r = 0; r < count; ++r) {
        const RowLayout& row = rows[r];
        const qreal centreY = top + r * (rowHeight + kRowGapPx) + rowHeight / 2.0;
        // A row starts on a whole pixel, so that the key caps' edges stay sharp.
        const int left = (width() - row.width) / 2;
        qreal x = left + kRowEndPx;
        for (int i = row.first; i < row.first + row.count; ++i) {
            const Hint& hint = m_hints[i];
            const int capWidth = keyMetrics.horizontalAdvance(hint.keys) + kCapPaddingWidthPx;
            const int capHeight = keyMetrics.height() + kCapPaddingHeightPx;
            const QRectF cap(x, centreY - capHeight / 2.0, capWidth, capHeight);
            painter.setPen(QPen(theme->Color(BORDER, Qt::black), 1));
            painter.setBrush(theme->Color(BACKGROUND_LIGHT, Qt::black));
            painter.drawRoundedRect(cap, kCapRadiusPx, kCapRadiusPx);
            painter.setFont(keyFont);
            painter.setPen(theme->Color(TEXT, Qt::black));
            painter.drawText(cap, Qt::AlignCenter, hint.keys);
            x += capWidth + kCapToLabelPx;

            QString text = hint.label;
            int labelWidth = labelMetrics.horizontalAdvance(text);
            if (row.elided) {
                // The label gets what is left before the row's end padding. In a row 200 px wide
                // starting at 0, with keys of 20 px, x is 9 + 32 + 7 = 48, which leaves 200 - 9 -
                // 48 = 143.
                labelWidth = std::max(0, static_cast<int>(left + row.width - kRowEndPx - x));
                text = labelMetrics.elidedText(hint.label, Qt::ElideRight, labelWidth);
            }
            const QRectF label(x, centreY - labelMetrics.height() / 2.0, labelWidth, labelMetrics.height());
            painter.setFont(labelFont);
            painter.setPen(theme->Color(TEXT_MUTED, Qt::black));
            painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, text);
            x += labelWidth;

            // The dot sits in the middle of the separator, and the last entry of a row has none,
            // matching the width counted in BuildLayout().
            if (i + 1 < row.first + row.count) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(theme->Color(BORDER, Qt::black));
                painter.drawEllipse(QPointF(x + kSeparatorPx / 2.0, centreY), kDotRadiusPx, kDotRadiusPx);
                x += kSeparatorPx;
            }
        }
    }
}

} // namespace hx::ui::widgets
