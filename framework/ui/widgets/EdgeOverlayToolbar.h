#pragma once

#include "framework/ui/components/containers/Panel.h"
#include "framework/ui/theme/UiEnums.h"

#include <QList>
#include <QPointer>

#include <optional>

class QBoxLayout;
class QPropertyAnimation;

namespace hx::ui {
class Separator;
}
namespace hx::ui::components {
class IconButton;
}

namespace hx::ui::widgets {

/// A panel that floats inside its parent, docked to one edge, and can slide out of view past that edge. The owner
/// fills its box layout and decides when it slides; a click on its peek strip slides it back in.
class EdgeOverlayToolbar : public components::Panel
{
    Q_OBJECT
    Q_PROPERTY(int slideOffset READ GetSlideOffset WRITE SetSlideOffset)

public:
    explicit EdgeOverlayToolbar(QWidget* parent, Qt::Edge edge = Qt::LeftEdge, bool shadow = true);
    ~EdgeOverlayToolbar() override;

    // Placement
    void SetEdge(Qt::Edge edge);
    Qt::Edge GetEdge() const { return m_edge; }
    bool IsVerticalEdge() const;
    /// The distance kept from the parent's edge.
    void SetPadding(int padding);
    int GetPadding() const { return m_padding; }
    void SetAlignment(Qt::Alignment alignment);
    /// Like `SetAlignment`, keeping only the flags that act along the edge.
    void SetCrossAlignment(Qt::Alignment alignment);
    void SetAlignmentOffset(const QPoint& offset);
    void SetAlignmentOffsetX(int x);
    void SetAlignmentOffsetY(int y);
    /// A fixed size across the edge; 0 for that of the size hint.
    void SetThickness(int thickness);
    void SetStretchAlongEdge(bool stretch);
    void InvalidateSizeHint();
    QSize CachedSizeHint() const;
    void UpdatePosition();

    // Content
    /// The toolbar's layout, which runs along the edge.
    QBoxLayout* GetBoxLayout() const;
    void SetSpacing(int spacing);
    Qt::Orientation SeparatorOrientation() const;
    void AddSeparator(ERole role = ERole::BORDER_MUTED);
    Separator* InsertSeparator(int index, ERole role = ERole::BORDER_MUTED);

    // The pin only informs the owner: the toolbar slides whether pinned or not.
    void SetPinEnabled(bool enabled);
    void SetPinned(bool pinned);
    bool IsPinned() const { return m_pinned; }

    // Sliding
    void SlideIn();
    /// Ends with the toolbar hidden, unless it has a peek width.
    void SlideOut();
    void ToggleSlide();
    bool IsSlidOut() const;
    int HiddenDistance() const;
    void SetSlideOffset(int offset);
    int GetSlideOffset() const { return m_slideOffset; }
    /// The width of the strip that stays in view when the toolbar is slid out.
    void SetPeekWidth(int width);
    void SetSlideAnimationEnabled(bool enabled) { m_slideAnimationEnabled = enabled; }
    void SetSlideDuration(int ms);

    // The grip on the inner side, by which the user drags the thickness
    void SetCrossEdgeResizable(bool resizable);
    /// A `maximum` of 0 stands for the room in the parent.
    void SetCrossEdgeResizeLimits(int minimum, int maximum);
    QRect CrossEdgeGripRect() const;
    bool InCrossEdgeGrip(const QPoint& position) const;
    void ApplyCrossEdgeDrag(const QPoint& globalPosition);
    void UpdateCrossEdgeCursor(const QPoint& position);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void SlideOffsetChanged(int offset);
    /// Emitted when a slide starts.
    void SlidOutChanged(bool slidOut);
    void pinChanged(bool pinned);
    void CrossEdgeThicknessChanged(int thickness);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int kMinimumExtentPx = 24;

    int CurrentThickness() const;
    QPoint OutwardDirection() const;
    void ApplyEdgeToContent();
    void SlideTo(int offset);
    void TranslatePin();
    void HideIfOutOfView();
    void SetGripCursor();
    QTransform InnerSideTransform() const;
    void PaintGripMarks(QPainter& painter) const;
    void PaintPeekDots(QPainter& painter) const;

    Qt::Edge m_edge;
    int m_padding = 8;
    int m_thickness = 0;
    bool m_stretchAlongEdge = false;
    Qt::Alignment m_alignment;
    QPoint m_alignmentOffset;
    mutable std::optional<QSize> m_cachedSizeHint;

    QList<QPointer<Separator>> m_separators;
    QPointer<components::IconButton> m_pinButton;
    bool m_pinned = false;

    int m_peekWidth = 0;
    int m_slideOffset = 0;
    bool m_slideAnimationEnabled = true;
    QPropertyAnimation* m_slideAnimation;

    bool m_crossEdgeResizable = false;
    int m_crossEdgeMinimum = 0;
    int m_crossEdgeMaximum = 0;
    bool m_gripHovered = false;
    bool m_dragging = false;
    int m_dragStartThickness = 0;
    QPoint m_dragStartPoint;
};

} // namespace hx::ui::widgets
