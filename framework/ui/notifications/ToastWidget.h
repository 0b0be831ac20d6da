#pragma once

#include "framework/ui/notifications/NotificationData.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

class QEasingCurve;
class QGraphicsOpacityEffect;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace hx::ui::widgets {

/// One toast: a top-level card that deletes itself once it is dismissed. Show toasts through `ToastManager`.
class ToastWidget : public QWidget
{
    Q_OBJECT

public:
    /// `parent` does not own the toast; it is the parent of the dialog that shows the full message.
    ToastWidget(QWidget* parent, const NotificationData& data);

    QString GetId() const { return m_data.id; }
    const NotificationData& GetData() const { return m_data; }
    /// Updates the parts that the toast was first built with, and restarts its time.
    void UpdateContent(const NotificationData& data);
    /// Fixes the width, and the height that the content needs at that width.
    void SetToastWidth(int width);
    void SetCornerRadius(int radius);

    void AnimateShow(const QEasingCurve& curve, int durationMs);
    /// Waits for the full-message dialog when that is open.
    void AnimateDismiss(const QEasingCurve& curve, int durationMs);
    /// `AnimateDismiss` with the standard curve and duration.
    void Dismiss();
    bool IsDismissing() const { return m_dismissing; }

    void ShowFullMessageDialog();

signals:
    void dismissed(const QString& id);
    void actionTriggered(const QString& id, int actionIndex);

public slots:
    void OnActionClicked(int index);
    void OnCloseClicked();
    void OnTimeout();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildLayout();
    QVBoxLayout* BuildTextColumn();
    QPushButton* BuildCloseButton();
    void RebuildActionRow();
    void ShowData();
    void RestartTimer();
    void RunAndDismiss(std::function<void()> callback);
    void StackOverParentWindow();

    NotificationData m_data;
    QPointer<QWidget> m_parentWindow;
    QGraphicsOpacityEffect* m_opacityEffect;
    QTimer m_dismissTimer;
    int m_cornerRadius = 12;

    QLabel* m_iconLabel = nullptr;
    QLabel* m_titleLabel = nullptr;
    QLabel* m_messageLabel = nullptr;
    QScrollArea* m_messageScrollArea = nullptr;
    QLabel* m_countLabel = nullptr;
    QHBoxLayout* m_actionRow = nullptr;
    QPushButton* m_closeButton = nullptr;

    bool m_hovered = false;
    bool m_detailsOpen = false;
    bool m_dismissPending = false;
    bool m_dismissing = false;
};

} // namespace hx::ui::widgets
