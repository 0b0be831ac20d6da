#pragma once

#include "framework/ui/components/buttons/IconButton.h"

#include <memory>

namespace hx::ui::widgets {

class NotificationTray;
class NotificationTrayPopup;

/// The bell of a title bar: shows the unread count, warns of shortcut conflicts and opens the history.
class NotificationBellButton : public components::IconButton
{
    Q_OBJECT

public:
    /// A null `tray` stands for the process-wide history.
    explicit NotificationBellButton(QWidget* parent = nullptr, NotificationTray* tray = nullptr);
    ~NotificationBellButton() override;

public slots:
    void OnUnreadCountChanged(int count);
    void RefreshWarningIcon();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Translate();

    NotificationTray* m_tray;
    std::unique_ptr<NotificationTrayPopup> m_popup;
};

} // namespace hx::ui::widgets
