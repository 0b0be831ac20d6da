#pragma once

#include "framework/ui/components/containers/Panel.h"

#include <QList>
#include <QPointer>
#include <QTimer>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace hx::ui {
struct NotificationData;
}

namespace hx::ui::widgets {

class NotificationTray;

/// The popup that lists the notification history, with a remove mark on every row.
class NotificationTrayPopup : public components::Panel
{
    Q_OBJECT

public:
    static constexpr int kWidthPx = 360;
    static constexpr int kMaxHeightPx = 400;

    explicit NotificationTrayPopup(QWidget* parent = nullptr);

    void SetTray(NotificationTray* tray);
    /// Builds the rows at once. The history's changes build them only while the popup shows, once for a whole burst.
    void Rebuild();
    /// Shows the popup with its top-left corner at `globalPos`, or as near as the screen allows.
    void ShowAt(const QPoint& globalPos);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void popupClosed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* CreateRow(const NotificationData& data);
    void OnHistoryChanged();

    QPointer<NotificationTray> m_tray;
    QLabel* m_emptyLabel;
    QScrollArea* m_scrollArea = nullptr;
    QVBoxLayout* m_listLayout = nullptr;
    /// One for each entry of the history, in its order.
    QList<QObject*> m_removeMarks;
    /// The rows no longer show the history.
    bool m_stale = false;
    QTimer m_rebuildTimer;
};

} // namespace hx::ui::widgets
