/*
 * Shows a logo, a title, a status line and a progress bar in a centred column. Setters store what
 * they are given and then reapply the look or the texts, so a language change can rebuild both
 * from the stored members. While the total is unknown, a timer keeps the bar repainting, but only
 * as long as the page is visible. The first paint is announced once by a signal.
 */
#include "framework/ui/dialogs/LoadingPage.h"

#include "framework/ui/UiHelpers.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace hx::ui::widgets {

namespace {

struct LoadingPageLook {
    int logoSizePx;
    ETypographyRole titleFont;
    QMargins margins;
    int spacingPx;
};

constexpr LoadingPageLook kFullLook{88, TYPOGRAPHY_LARGE, {32, 32, 32, 32}, 12};
constexpr LoadingPageLook kCompactLook{56, TYPOGRAPHY_MEDIUM, {24, 20, 24, 20}, 8};
constexpr int kLoadingBarHeightPx = 6;
constexpr int kLoadingBarMinWidthPx = 220;
constexpr int kLoadingBarMaxWidthPx = 420;
// About 30 repaints a second.
constexpr int kLoadingBarRepaintMs = 33;

} // namespace

LoadingPage::LoadingPage(QWidget* parent)
    : QWidget(parent)
    , m_logoLabel(new QLabel(this))
    , m_titleLabel(new QLabel(this))
    , m_statusLabel(new QLabel(this))
    , m_progressBar(new QProgressBar(this))
    , m_busyTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("startupLoadingPage"));
    for (QLabel* label : {m_logoLabel, m_titleLabel, m_statusLabel})
        label->setAlignment(Qt::AlignCenter);
    m_titleLabel->setWordWrap(true);
    m_statusLabel->setWordWrap(true);

    m_progressBar->setTextVisible(false);
    m_progressBar->setFixedHeight(kLoadingBarHeightPx);
    m_progressBar->setMinimumWidth(kLoadingBarMinWidthPx);
    m_progressBar->setMaximumWidth(kLoadingBarMaxWidthPx);
    m_busyTimer->setInterval(kLoadingBarRepaintMs);
    // Repaints the bar alone, not the page; the empty qOverload picks the update() that takes no
    // arguments.
    connect(m_busyTimer, &QTimer::timeout, m_progressBar, qOverload<>(&QWidget::update));

    auto* column = new QVBoxLayout(this);
    column->addStretch(1);
    column->addWidget(m_logoLabel, 0, Qt::AlignHCenter);
    column->addWidget(m_titleLabel);
    column->addWidget(m_statusLabel);
    column->addWidget(m_progressBar, 0, Qt::AlignHCenter);
    column->addStretch(1);

    // Has to follow the creation of the column, because ApplyTheme uses layout() without a check.
    Translate();
    SetIndeterminate();
}

void LoadingPage::SetTitle(const QString& title)
{
    m_title = title;
    RefreshText();
}

void LoadingPage::SetStatus(const QString& status)
{
    m_status = status;
    RefreshText();
}

QString LoadingPage::TitleText() const
{
    return m_titleLabel->text();
}

QString LoadingPage::StatusText() const
{
    return m_statusLabel->text();
}

void LoadingPage::SetLogo(const QPixmap& logo)
{
    m_logo = logo;
    ApplyTheme();
}

void LoadingPage::SetCompactMode(bool compact)
{
    m_compact = compact;
    ApplyTheme();
}

void LoadingPage::SetProgress(int current, int total)
{
    // A total of zero or less means that the amount of work is unknown.
    if (total <= 0) {
        SetIndeterminate();
        return;
    }
    // The range goes first, since QProgressBar drops a value outside its current one: 8 would be
    // lost while the range still ends at 5. The value is clamped for the same reason, so 7 of 5
    // shows as 5 of 5.
    m_progressBar->setRange(0, total);
    m_progressBar->setValue(std::clamp(current, 0, total));
    UpdateBusyRepaint();
}

void LoadingPage::SetIndeterminate()
{
    // QProgressBar takes a range of 0 to 0 as a busy indicator, and IsIndeterminate tests for just
    // that.
    m_progressBar->setRange(0, 0);
    UpdateBusyRepaint();
}

bool LoadingPage::IsIndeterminate() const
{
    return m_progressBar->minimum() == 0 && m_progressBar->maximum() == 0;
}

int LoadingPage::ProgressValue() const
{
    return m_progressBar->value();
}

int LoadingPage::ProgressMaximum() const
{
    return m_progressBar->maximum();
}

void LoadingPage::Translate()
{
    ApplyTheme();
    RefreshText();
}

// Can run any number of times; it runs again whenever the logo, the compact mode or the language
// changes.
void LoadingPage::ApplyTheme()
{
    const LoadingPageLook& look = m_compact ? kCompactLook : kFullLook;
    layout()->setContentsMargins(look.margins);
    layout()->setSpacing(look.spacingPx);
    SetPaletteColor(this, QPalette::Window, BACKGROUND);
    setAutoFillBackground(true);

    if (!m_logo.isNull()) {
        // Scaled in device pixels, from the stored original so that repeated changes of size do
        // not blur it. At a ratio of 2 the full look's 88 becomes 176 pixels, and the ratio set on
        // the result makes it take up 88 again.
        const int side = qRound(look.logoSizePx * devicePixelRatio());
        QPixmap scaled = m_logo.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(devicePixelRatio());
        m_logoLabel->setPixmap(scaled);
    }

    m_titleLabel->setFont(ThemeManager::Get()->font(look.titleFont));
    SetPaletteColor(m_titleLabel, QPalette::WindowText, TEXT);
    m_statusLabel->setFont(ThemeManager::Get()->font(TYPOGRAPHY_BODY));
    SetPaletteColor(m_statusLabel, QPalette::WindowText, TEXT_MUTED);
    SetPaletteColor(m_progressBar, QPalette::Highlight, PRIMARY);
    SetPaletteColor(m_progressBar, QPalette::Base, BACKGROUND_LIGHT);
}

void LoadingPage::RefreshText()
{
    // An empty text stands for the translated default, which TitleText and StatusText then return
    // as well.
    m_titleLabel->setText(m_title.isEmpty() ? tr("Loading") : m_title);
    m_statusLabel->setText(m_status.isEmpty() ? tr("Preparing...") : m_status);
}

void LoadingPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    QWidget::changeEvent(event);
}

void LoadingPage::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!m_firstPaintReported) {
        // Set before the signal goes out, so a slot that causes another paint cannot trigger a
        // second report.
        m_firstPaintReported = true;
        emit FirstPainted();
    }
}

void LoadingPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A page made busy while hidden has no running timer yet; it starts here.
    UpdateBusyRepaint();
}

void LoadingPage::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    UpdateBusyRepaint();
}

// Must run after a change of either the range or the visibility, as the timer depends on both.
// Starting a timer that already runs only restarts its interval.
void LoadingPage::UpdateBusyRepaint()
{
    if (IsIndeterminate() && isVisible())
        m_busyTimer->start();
    else
        m_busyTimer->stop();
}

} // namespace hx::ui::widgets
