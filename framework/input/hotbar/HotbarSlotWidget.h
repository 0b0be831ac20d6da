#pragma once

#include <QIcon>
#include <QPoint>
#include <QString>
#include <QWidget>

class QDropEvent;
class QMimeData;

namespace hx::ui::widgets {

/// One tile of the hotbar editor: shows a slot's action and takes actions dropped on it. Dragging a tile carries its
/// action to another tile or back to the palette.
class HotbarSlotWidget : public QWidget
{
    Q_OBJECT

public:
    HotbarSlotWidget(int index, QWidget* parent = nullptr);

    void SetActionName(const QString& id);
    QString GetActionName() const { return m_actionName; }
    void SetActionIcon(const QIcon& icon);
    void SetActionToolTipText(const QString& text);
    int GetIndex() const { return m_index; }
    void StartDrag();
    /// What a drag from this tile carries: its action id, and the tile, so that a drop can tell a tile from a palette
    /// entry without asking the drag, which only a running drag can answer.
    QMimeData* CreateDragData();
    /// The tile a drop was dragged from; null for a palette entry or a drag from another application.
    static HotbarSlotWidget* DragSource(const QDropEvent* event);

signals:
    /// An action from outside the hotbar was dropped here.
    void actionAssigned(const QString& id);
    /// Another tile was dropped here.
    void swapRequested(hx::ui::widgets::HotbarSlotWidget* source);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    int m_index;
    QString m_actionName;
    QIcon m_actionIcon;
    QString m_toolTipText;
    QPoint m_pressPosition;
    bool m_dragArmed = false;
};

} // namespace hx::ui::widgets
