/*
 * Shows the progress of work done elsewhere and tells the owner when the user wants it stopped.
 * Texts from setLabelText() and pushText() go into one history, which appears either as its last
 * line in the label or, after a click on the label, in full in the text view. The cancel button,
 * Escape and closing the window all lead to ReportCanceled(), which sets a flag and emits a signal
 * but stops nothing itself.
 */
#include "framework/ui/dialogs/ProgressDialog.h"

#include "framework/ui/components/buttons/Button.h"
#include "framework/ui/components/containers/Panel.h"
#include "framework/ui/dialogs/DialogFrame.h"
#include "framework/ui/theme/UIComponent.h"
#include "framework/ui/windows/ResizeMoveEventFilter.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace hx::ui::widgets {

namespace {

constexpr QSize kProgressDialogSize(400, 150);
constexpr int kStatusWidthPx = 350;
constexpr int kHistoryMaxHeightPx = 150;
constexpr int kCancelGapPx = 20;
constexpr int kProgressDragBandPx = 100;
constexpr int kProgressGripPx = 20;
constexpr int kBusyRepaintMs = 33;

} // namespace

ProgressDialog::ProgressDialog(QWidget* parent)
    : QDialog(parent)
{
    const DialogFrame frame = InstallDialogFrame(this);
    frame.filter->SetHeaderDragHeight(kProgressDragBandPx);
    frame.filter->SetGripSize(kProgressGripPx);

    m_label = new QLabel(frame.panel);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setCursor(Qt::PointingHandCursor);
    // QLabel has no click signal, so eventFilter() watches its mouse events.
    m_label->installEventFilter(this);

    m_historyView = new QTextBrowser(frame.panel);
    m_historyView->setMaximumHeight(kHistoryMaxHeightPx);
    m_historyView->hide();

    m_progressBar = new QProgressBar(frame.panel);
    m_busyTimer.setInterval(kBusyRepaintMs);
    connect(&m_busyTimer, &QTimer::timeout, this, &ProgressDialog::updateBusyAnimation);

    auto* cancelButton = new components::Button(tr("Cancel"), frame.panel);
    cancelButton->GetUIComponent()->SetRole(DANGER);
    connect(cancelButton, &QAbstractButton::clicked, this, &ProgressDialog::ReportCanceled);
    m_cancelButton = cancelButton;

    auto* layout = new QVBoxLayout(frame.panel);
    layout->addWidget(m_label, 0, Qt::AlignCenter);
    layout->addWidget(m_historyView);
    layout->addWidget(m_progressBar);
    layout->addSpacing(kCancelGapPx);
    layout->addWidget(m_cancelButton, 0, Qt::AlignCenter);
    resize(kProgressDialogSize);
}

void ProgressDialog::setLabelText(const QString& text)
{
    m_history = {text};
    m_historyExpanded = false;
    m_historyView->hide();
    updateLabelDisplay();
}

void ProgressDialog::pushText(const QString& text)
{
    m_history.append(text);
    // While the history is open the label holds the hint for hiding it, so only the view is
    // refreshed; the label gets the new line when the history folds.
    if (m_historyExpanded)
        ShowHistory();
    else
        updateLabelDisplay();
}

void ProgressDialog::setRange(int minimum, int maximum)
{
    m_progressBar->setRange(minimum, maximum);
    // A repaint every 33 ms, about 30 a second, keeps the busy bar moving; a bar with a real range
    // needs none, so the timer stops.
    if (minimum == maximum)
        m_busyTimer.start();
    else
        m_busyTimer.stop();
}

void ProgressDialog::setValue(int value)
{
    m_progressBar->setValue(value);
}

void ProgressDialog::setCancelButtonText(const QString& text)
{
    m_cancelButton->setText(text);
}

void ProgressDialog::hideCancelButton()
{
    // Escape and closing the window still cancel.
    m_cancelButton->hide();
}

void ProgressDialog::onLabelClicked()
{
    m_historyExpanded = !m_historyExpanded;
    m_historyView->setVisible(m_historyExpanded);
    if (m_historyExpanded) {
        ShowHistory();
        m_label->setText(tr("Click to hide history"));
    } else {
        updateLabelDisplay();
    }
}

void ProgressDialog::ShowHistory()
{
    m_historyView->setPlainText(m_history.join(u'\n'));
    // setPlainText() puts the view back at the top; this brings the newest line into sight.
    m_historyView->moveCursor(QTextCursor::End);
}

void ProgressDialog::updateLabelDisplay()
{
    // Only the line itself is cut to 350 px, and the count is added afterwards so that it is not
    // cut off: after three lines the label shows the third one and " (2 more)".
    QString text = m_history.isEmpty() ? QString() : elideText(m_history.last());
    if (m_history.size() > 1)
        text += tr(" (%1 more)").arg(m_history.size() - 1);
    m_label->setText(text);
}

QString ProgressDialog::elideText(const QString& text) const
{
    return m_label->fontMetrics().elidedText(text, Qt::ElideRight, kStatusWidthPx);
}

void ProgressDialog::updateBusyAnimation()
{
    m_progressBar->update();
}

void ProgressDialog::ReportCanceled()
{
    // Set before the signal, so that a slot which calls close() does not make closeEvent() report
    // a second time.
    m_canceled = true;
    emit canceled();
}

void ProgressDialog::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (!m_canceled)
        ReportCanceled();
}

void ProgressDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape) {
        QDialog::keyPressEvent(event);
        return;
    }
    // QDialog would answer Escape with reject(), which does not run closeEvent(), and the
    // cancellation would go unreported.
    event->accept();
    close();
}

bool ProgressDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_label && event->type() == QEvent::MouseButtonRelease) {
        onLabelClicked();
        return true;
    }
    // The label lies in the drag band: a press that got there would move the window, and its release would be lost.
    if (watched == m_label && event->type() == QEvent::MouseButtonPress) {
        event->accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace hx::ui::widgets
