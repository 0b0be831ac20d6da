#pragma once

#include "app/board/tabs/BoardTabInfo.h"

#include <QAbstractButton>

namespace hx::ui::components {
class IconButton;
}

/// One tab of a BoardTabBar, which sizes and places it.
class BoardTabButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit BoardTabButton(QWidget* parent = nullptr);

    void SetInfo(const BoardTabInfo& info, bool active);
    void SetActive(bool active);
    bool IsActive() const { return m_active; }
    /// The title as drawn: cut at the right, with the marker of unsaved changes as part of it.
    const QString& ElidedTitle() const { return m_elidedTitle; }
    void SetCloseToolTip(const QString& text);

signals:
    void closeRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect TitleRect() const;
    void UpdateElidedTitle();

    BoardTabInfo m_info;
    bool m_active = false;
    bool m_hovered = false;
    QString m_elidedTitle;
    hx::ui::components::IconButton* m_closeButton;
};
