#pragma once

#include "app/canvas/gizmo/BaseGizmoHandle.h"
#include "app/items/ItemType.h"

#include <QPointer>

class BaseRectItem;
class ILineItem;

/// The round handle on one control point of the selected line.
class LineControlPointHandle : public BaseGizmoHandle
{
public:
    enum { Type = itemtype::kLineControlPointHandle };

    /// `line` must be an ILineItem.
    LineControlPointHandle(Gizmo* gizmo, BaseRectItem* line, int sizePx, int index);
    ~LineControlPointHandle() override;

    /// Null once the line is gone.
    BaseRectItem* GetControlledItem() const;
    ILineItem* GetControlledLine() const;
    int GetControlPointIndex() const { return m_index; }

    int type() const override { return Type; }
    void UpdatePosition() override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    /// The gizmo looks for the point under the pointer itself, since the very press that selects a line may hit one.
    void OnPressed() override {}

private:
    QPointer<BaseRectItem> m_line;
    int m_sizePx;
    int m_index;
};
