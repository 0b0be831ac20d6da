/*
 * Converts between milliseconds and text in a line edit. ParseTimecode() picks the unit or the
 * colon reader by the letters in the text; both add up milliseconds as doubles and return nothing
 * for text they refuse, which becomes -1. User edits and Return send the parsed result out, -1
 * included, so listeners must check it.
 */
#include "framework/ui/widgets/media/TimecodeEdit.h"

#include "framework/ui/UiHelpers.h"

#include <QEvent>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>

namespace hx::ui::widgets {
namespace {

constexpr int kTimecodeWidthPx = 150;
constexpr qint64 kMsPerSecond = 1000;
constexpr qint64 kMsPerMinute = 60 * kMsPerSecond;
constexpr qint64 kMsPerHour = 60 * kMsPerMinute;
/// Up to here a double holds every whole number.
constexpr double kLongestTimecodeMs = 0x1p53;

/// Only seconds take a fraction.
std::optional<double> ComponentMs(const QString& number, qint64 unitMs)
{
    bool ok = false;
    // Whole-number parsing is what refuses "1.5" for minutes or hours. Seconds use a point: "25.5"
    // gives 25500, while "25,5" fails.
    const double value = unitMs == kMsPerSecond ? number.toDouble(&ok) : double(number.toLongLong(&ok));
    return ok ? std::optional(std::round(value * double(unitMs))) : std::nullopt;
}

std::optional<double> UnitFormMs(const QString& text)
{
    // Matches whole numbers and "ms" too, so that "1.5h" and "2ms" are refused and not taken for "5h" and "2m".
    static const QRegularExpression component(R"((\d+(?:[.,]\d+)*|\.\d+)\s*(ms|h|m|s))");
    // Stays empty until a component matches, which tells "0s" (zero) from text without any. "1h
    // 34m 25s" adds 3600000, 2040000 and 25000 to 5665000.
    std::optional<double> total;
    for (const QRegularExpressionMatch& match : component.globalMatch(text)) {
        const QString unit = match.captured(2);
        const auto ms = ComponentMs(match.captured(1), unit == "h"   ? kMsPerHour
                                                       : unit == "m" ? kMsPerMinute
                                                                     : kMsPerSecond);
        if (!ms || unit == "ms")
            return std::nullopt;
        total = total.value_or(0) + *ms;
    }
    return total;
}

std::optional<double> ColonFormMs(const QString& text)
{
    QStringList parts = text.split(u':');
    double total = 0;
    // Reads from the right, so the last part is always seconds: "1:30" is 30000 + 60000 = 90000.
    // An empty part fails, and so does a fourth, which is left over after the hours.
    for (const qint64 unitMs : {kMsPerSecond, kMsPerMinute, kMsPerHour}) {
        const auto ms = ComponentMs(parts.takeLast(), unitMs);
        if (!ms)
            break;
        total += *ms;
        if (parts.isEmpty())
            return total;
    }
    return std::nullopt;
}

} // namespace

TimecodeEdit::TimecodeEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setFont(QFont(QStringList{"Consolas", "Courier New", "monospace"}));
    setStyleSheet(GetFocusBorderStyleSheet("QLineEdit", 1));
    setPlaceholderText("HH:MM:SS.mmm");
    Translate();
    setFixedWidth(kTimecodeWidthPx);
    connect(this, &QLineEdit::returnPressed, this, [this] { emit timeEntered(TimecodeInMilliseconds()); });
    connect(this, &QLineEdit::textEdited, this, [this] { emit timeEdited(TimecodeInMilliseconds()); });
}

void TimecodeEdit::Translate()
{
    setToolTip(tr("Supported formats: HH:MM:SS.mmm and 1h 34m 25s"));
}

void TimecodeEdit::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    QLineEdit::changeEvent(event);
}

void TimecodeEdit::SetTimecodeInMilliseconds(qint64 milliseconds)
{
    // Negative times show as zero.
    const qint64 ms = std::max<qint64>(milliseconds, 0);
    const QLatin1Char zero('0');
    const QSignalBlocker blocker(this);
    // Each remainder feeds the next smaller unit: 5025250 becomes 01:23:45.250. The widths are
    // minimums, so 100 hours take three digits.
    setText(QStringLiteral("%1:%2:%3.%4")
                .arg(ms / kMsPerHour, 2, 10, zero)
                .arg(ms % kMsPerHour / kMsPerMinute, 2, 10, zero)
                .arg(ms % kMsPerMinute / kMsPerSecond, 2, 10, zero)
                .arg(ms % kMsPerSecond, 3, 10, zero));
}

qint64 TimecodeEdit::ParseTimecode(const QString& text)
{
    const bool hasUnits = text.contains(u'h') || text.contains(u'm') || text.contains(u's');
    const double total = (hasUnits ? UnitFormMs(text) : ColonFormMs(text.trimmed())).value_or(-1);
    // The upper limit also keeps the cast within qint64's range. An infinite or NaN total fails
    // the comparisons and gives -1.
    return total >= 0 && total <= kLongestTimecodeMs ? qint64(total) : -1;
}

} // namespace hx::ui::widgets
