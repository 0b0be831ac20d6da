#pragma once

#include "framework/ui/components/containers/Panel.h"

#include <QList>
#include <QPointer>

class Canvas;
class QAbstractButton;
class QBoxLayout;

/// A small panel that floats over one edge of a canvas and shows actions as a row or column of icon buttons.
/// A QWidgetAction shows its own widget instead.
class CanvasFloatingToolbar : public hx::ui::components::Panel
{
    Q_OBJECT
    Q_PROPERTY(int slideOffsetY READ GetSlideOffsetY WRITE SetSlideOffsetY NOTIFY SlideOffsetYChanged)

public:
    /// Dynamic property of an action: its hotbar slot, whose key the button shows in its corner.
    static constexpr const char* kHotbarSlotProperty = "hotbar_slot_index";

    CanvasFloatingToolbar(QWidget* parent, Qt::Orientation orientation, bool shadow);
    ~CanvasFloatingToolbar() override;

    // Placement

    /// Without a canvas the toolbar never moves itself.
    void SetCanvas(Canvas* canvas) { m_canvas = canvas; }
    Canvas* GetCanvas() const { return m_canvas; }
    /// The edges of the canvas to stick to. Centring wins over an edge of the same axis.
    void SetAlignment(Qt::Alignment alignment) { m_alignment = alignment; }
    /// The distance from those edges.
    void SetPadding(int pixels) { m_paddingPx = pixels; }
    int GetPadding() const { return m_paddingPx; }
    /// Further distance from the top edge.
    void SetTitleBarOffset(int pixels);
    int GetSlideOffsetY() const { return m_slideOffsetYPx; }
    void SetSlideOffsetY(int pixels);
    void UpdatePosition();

    // Look

    void SetItemsAlignment(Qt::Alignment alignment) { m_itemsAlignment = alignment; }
    void SetSpacing(int pixels);
    void SetTransparentBackground(bool transparent) { m_transparentBackground = transparent; }
    void UpdateCursors() override;

    // Content

    void UpdateFromActions(const QList<QAction*>& newActions);
    void RebuildFromActions();
    /// Removes all items and actions, and deletes the actions whose parent is the toolbar.
    void Clear();

public slots:
    void OnActionTriggered(int index);

signals:
    void SlideOffsetYChanged(int slideOffsetY);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Item {
        QPointer<QWidget> widget;
        QPointer<QAction> action;
    };

    void AddItem(QAction* action);
    void ConnectButton(QAbstractButton* button, QAction* action);
    void ReturnLentWidgets();
    void RemoveItems();

    Canvas* m_canvas = nullptr;
    Qt::Orientation m_orientation;
    QBoxLayout* m_layout;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignCenter;
    Qt::Alignment m_itemsAlignment = Qt::AlignCenter;
    int m_paddingPx = 10;
    int m_titleBarOffsetPx = 0;
    int m_slideOffsetYPx = 0;
    bool m_transparentBackground = false;
    QList<Item> m_items;
};
