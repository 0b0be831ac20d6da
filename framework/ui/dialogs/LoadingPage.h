#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;
class QProgressBar;
class QTimer;

namespace hx::ui::widgets {

/// A loading screen: logo, title, status line and a thin progress bar in a centred column. It starts out busy.
class LoadingPage : public QWidget
{
    Q_OBJECT

public:
    explicit LoadingPage(QWidget* parent = nullptr);

    /// Empty texts show as "Loading" and "Preparing...".
    void SetTitle(const QString& title);
    void SetStatus(const QString& status);
    QString TitleText() const;
    QString StatusText() const;

    void SetLogo(const QPixmap& logo);
    /// Smaller logo, title and margins, for a splash window.
    void SetCompactMode(bool compact);

    /// A `total` of 0 or less shows the busy bar.
    void SetProgress(int current, int total);
    void SetIndeterminate();
    bool IsIndeterminate() const;
    int ProgressValue() const;
    int ProgressMaximum() const;

    void Translate();
    void ApplyTheme();
    void RefreshText();

signals:
    /// Emitted once, when the page has really been drawn.
    void FirstPainted();

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    /// The style draws the busy segment from the clock, so a busy bar moves only while something repaints it.
    void UpdateBusyRepaint();

    QLabel* m_logoLabel;
    QLabel* m_titleLabel;
    QLabel* m_statusLabel;
    QProgressBar* m_progressBar;
    QTimer* m_busyTimer;
    QPixmap m_logo;
    QString m_title;
    QString m_status;
    bool m_compact = false;
    bool m_firstPaintReported = false;
};

} // namespace hx::ui::widgets
