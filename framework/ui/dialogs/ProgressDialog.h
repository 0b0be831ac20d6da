#pragma once

#include <QDialog>
#include <QStringList>
#include <QTimer>

class QLabel;
class QProgressBar;
class QPushButton;
class QTextBrowser;

namespace hx::ui::widgets {

/// A themed progress dialog: a status line that unfolds into the history of all lines, a bar and a cancel button.
///
/// It only reports cancellation; stopping the work and closing the dialog are up to the owner. Any `close()` counts as
/// cancellation, so finish with `hide()`, `accept()` or by deleting the dialog.
class ProgressDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ProgressDialog(QWidget* parent = nullptr);

    /// Replaces the whole history with this one line.
    void setLabelText(const QString& text);
    void pushText(const QString& text);

    /// An empty range shows the busy bar.
    void setRange(int minimum, int maximum);
    void setValue(int value);

    void setCancelButtonText(const QString& text);
    void hideCancelButton();
    bool wasCanceled() const { return m_canceled; }

signals:
    void canceled();

public slots:
    void onLabelClicked();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ReportCanceled();
    void ShowHistory();
    void updateLabelDisplay();
    void updateBusyAnimation();
    QString elideText(const QString& text) const;

    QLabel* m_label = nullptr;
    QTextBrowser* m_historyView = nullptr;
    QProgressBar* m_progressBar = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QTimer m_busyTimer;
    QStringList m_history;
    bool m_historyExpanded = false;
    bool m_canceled = false;
};

} // namespace hx::ui::widgets
