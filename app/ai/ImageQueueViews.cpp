/*
 * A floating panel mirrors one AI request queue and passes the user's pause, resume and cancel
 * clicks on to it. The panel keeps no queue state of its own: a queue signal, a show, a language
 * change or a switch of queue leads to Refresh(), which reads the queue again and rewrites the
 * labels and buttons. The two subclasses supply a set of texts and connect their queue's own
 * result signals when SetSubsystem() is called. The queue is held through a QPointer, so a
 * destroyed queue reads as no queue.
 */
#include "app/ai/ImageQueueViews.h"

#include "app/ai/ImageCaptioningSubsystem.h"
#include "app/ai/ImageTaggingSubsystem.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/components/buttons/Button.h"
#include "framework/ui/windows/ResizeMoveEventFilter.h"
#include "framework/ui/windows/WindowButtons.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr int kMarginPx = 10;
constexpr int kSpacingPx = 8;
constexpr int kButtonsGapPx = 4;

// These macros only mark the strings for extraction; the lookup happens at run time with the first
// field as context. That field must therefore stay equal to the context named in each macro, or
// the translations are not found. The plural macro expands to a source and disambiguation pair,
// which fills `remaining`.
const ImageQueueView::Texts kCaptioningTexts{
    "ImageCaptioningView",
    ":/resources/icons/text.svg",
    QT_TRANSLATE_NOOP("ImageCaptioningView", "AI Captioning"),
    QT_TRANSLATE_NOOP("ImageCaptioningView", "Captioning…"),
    QT_TRANSLATE_N_NOOP3("ImageCaptioningView", "%n item remaining", "%n items remaining"),
};
const ImageQueueView::Texts kTaggingTexts{
    "ImageTaggingView",
    ":/resources/icons/wand.svg",
    QT_TRANSLATE_NOOP("ImageTaggingView", "AI Tagging"),
    QT_TRANSLATE_NOOP("ImageTaggingView", "Tagging…"),
    QT_TRANSLATE_N_NOOP3("ImageTaggingView", "%n image remaining", "%n images remaining"),
};

} // namespace

// The texts are copied into the view, but their strings are plain pointers, so a caller must pass
// literals or other strings that outlive the view.
ImageQueueView::ImageQueueView(const Texts& texts, QWidget* parent)
    : PanelWithHeader(parent)
    , m_texts(texts)
{
    setWindowFlag(Qt::Tool);
    SetHeaderVisible(true);
    SetHeaderIcon(QString::fromLatin1(texts.icon));
    SetDrawIcon(true);
    SetDrawTitle(true);
    SetHideOnClose(true);
    GetWindowButtons()->SetMinimizeButtonVisible(false);
    GetWindowButtons()->SetMaximizeButtonVisible(false);
    GetResizeMoveFilter()->SetMaximizeOnDoubleClickEnabled(false);
    SetResizingEnabled(true);
    SetEdgeConstrainEnabled(true);

    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(kMarginPx, kMarginPx, kMarginPx, kMarginPx);
    column->setSpacing(kSpacingPx);
    m_statusLabel = new QLabel(content);
    m_remainingLabel = new QLabel(content);
    m_pausedLabel = new QLabel(content);
    column->addWidget(m_statusLabel);
    column->addWidget(m_remainingLabel);
    column->addWidget(m_pausedLabel);
    column->addSpacing(kButtonsGapPx);
    auto* row = new QHBoxLayout;
    row->setSpacing(kSpacingPx);
    m_pauseResumeButton = new hx::ui::components::Button(content);
    m_cancelAllButton = new hx::ui::components::Button(content);
    m_pauseResumeButton->setObjectName(QStringLiteral("pauseResumeButton"));
    m_cancelAllButton->setObjectName(QStringLiteral("cancelAllButton"));
    m_cancelAllButton->GetUIComponent()->SetRole(hx::ui::DANGER);
    row->addWidget(m_pauseResumeButton);
    row->addWidget(m_cancelAllButton);
    column->addLayout(row);
    column->addStretch();
    layout()->addWidget(content);

    connect(m_pauseResumeButton, &QAbstractButton::clicked, this, &ImageQueueView::OnPauseResumeClicked);
    connect(m_cancelAllButton, &QAbstractButton::clicked, this, &ImageQueueView::OnCancelAllClicked);
    // This must follow the creation of the labels and buttons, because it sets their texts and
    // then runs Refresh(), which writes to them all.
    Translate();
    resize(kSize);
}

// Rewrites the whole state instead of applying a change, so it can be called at any time and
// repeated without harm. That is why signals with different arguments can all be connected to it.
void ImageQueueView::Refresh()
{
    // tr() looks in the context of this base class, while the texts that differ between the views
    // live in the context of each view. An `n` of -1 means a text without a plural.
    const auto own = [this](const char* source, const char* disambiguation = nullptr, int n = -1) {
        return QCoreApplication::translate(m_texts.context, source, disambiguation, n);
    };
    if (!m_subsystem) {
        m_statusLabel->setText(tr("No active project"));
        m_remainingLabel->clear();
        m_pausedLabel->clear();
        m_pauseResumeButton->setText(tr("Pause"));
        m_pauseResumeButton->setEnabled(false);
        m_cancelAllButton->setEnabled(false);
        return;
    }
    const bool paused = m_subsystem->IsPaused();
    const bool active = !m_subsystem->ActiveId().isNull();
    const int pending = m_subsystem->PendingCount();
    // The request in progress is added to the waiting ones: 2 pending and 1 active show as 3
    // remaining.
    const int remaining = pending + (active ? 1 : 0);
    m_statusLabel->setText(active ? own(m_texts.working) : tr("Idle"));
    m_remainingLabel->setText(remaining > 0 ? own(m_texts.remaining.source, m_texts.remaining.disambiguation, remaining)
                                            : QString());
    m_pausedLabel->setText(paused ? tr("Paused") : QString());
    m_pauseResumeButton->setText(paused ? tr("Resume") : tr("Pause"));
    // A paused queue counts as busy even when it is empty, since otherwise the Resume button would
    // be disabled and the pause could not be lifted.
    const bool busy = paused || active || pending > 0;
    m_pauseResumeButton->setEnabled(busy);
    m_cancelAllButton->setEnabled(busy);
}

void ImageQueueView::ShowOver(const QWidget* board, const QPoint& offset)
{
    // The flag is set only when there is a board, so a first show without one does not use up the
    // initial placement.
    if (board && !std::exchange(m_placed, true))
        move(board->mapToGlobal(offset));
    hx::ui::BringWindowToFront(this);
}

void ImageQueueView::OnPauseResumeClicked()
{
    if (!m_subsystem)
        return;
    if (m_subsystem->IsPaused())
        m_subsystem->Resume();
    else
        m_subsystem->Pause();
}

void ImageQueueView::OnCancelAllClicked()
{
    if (m_subsystem)
        m_subsystem->CancelAll();
}

// Cuts every connection from the old queue to this view before another takes its place; otherwise
// its signals would go on triggering refreshes. Connections of a destroyed queue are already gone.
void ImageQueueView::Detach()
{
    if (m_subsystem)
        m_subsystem->disconnect(this);
}

void ImageQueueView::showEvent(QShowEvent* event)
{
    // Brings the contents up to date before the base class handles the show.
    Refresh();
    PanelWithHeader::showEvent(event);
}

void ImageQueueView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    PanelWithHeader::changeEvent(event);
}

// Ends with Refresh() because the status, the count and the pause button depend on the queue state
// as well as on the language.
void ImageQueueView::Translate()
{
    SetHeaderTitle(QCoreApplication::translate(m_texts.context, m_texts.title));
    m_cancelAllButton->setText(tr("Cancel All"));
    Refresh();
}

ImageCaptioningView::ImageCaptioningView(QWidget* parent)
    : ImageQueueView(kCaptioningTexts, parent)
{
}

void ImageCaptioningView::SetSubsystem(ImageCaptioningSubsystem* subsystem)
{
    // The lambda runs only for a new queue that is not null, so setting the same queue twice does
    // not double the connections. It takes the concrete type because the result signals are
    // declared there and not in the base queue.
    ShowQueue(subsystem, [this](ImageCaptioningSubsystem* queue) {
        connect(queue, &AiImageRequestSubsystem::queueStateChanged, this, &ImageQueueView::Refresh);
        connect(queue, &ImageCaptioningSubsystem::captioningStarted, this, &ImageQueueView::Refresh);
        connect(queue, &ImageCaptioningSubsystem::captioningFinished, this, &ImageQueueView::Refresh);
        connect(queue, &ImageCaptioningSubsystem::captioningFailed, this, &ImageQueueView::Refresh);
    });
}

ImageTaggingView::ImageTaggingView(QWidget* parent)
    : ImageQueueView(kTaggingTexts, parent)
{
}

void ImageTaggingView::SetSubsystem(ImageTaggingSubsystem* subsystem)
{
    ShowQueue(subsystem, [this](ImageTaggingSubsystem* queue) {
        connect(queue, &AiImageRequestSubsystem::queueStateChanged, this, &ImageQueueView::Refresh);
        connect(queue, &ImageTaggingSubsystem::taggingStarted, this, &ImageQueueView::Refresh);
        connect(queue, &ImageTaggingSubsystem::taggingFinished, this, &ImageQueueView::Refresh);
        connect(queue, &ImageTaggingSubsystem::taggingFailed, this, &ImageQueueView::Refresh);
    });
}
