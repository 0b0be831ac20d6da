#pragma once

#include <QSize>
#include <QWidget>

namespace hx::ui::widgets {

class AbstractBlock;

/// The nearest ancestor block of `widget`, starting at its parent; null when none.
AbstractBlock* FindBlockAncestor(QWidget* widget);

/// Holds one content widget at a size the user chose (the size override), resized from a grip in the bottom right
/// corner. Only the horizontal movement counts; the height follows the content's aspect ratio.
class ResizableContainer : public QWidget
{
    Q_OBJECT

public:
    class GripHandle : public QWidget
    {
    public:
        using QWidget::QWidget;

    protected:
        void paintEvent(QPaintEvent* event) override;
    };

    static constexpr int kMinimumSize = 50;

    explicit ResizableContainer(QWidget* parent = nullptr);

    /// The widget fills the container; the previous one is not deleted.
    void SetContentWidget(QWidget* widget);
    QWidget* GetContentWidget() const { return m_content; }
    /// Lets a further child's pointer events reach the grip.
    void AddChildEventFilter(QWidget* child);
    /// Width divided by height; 0 or less counts as 1.
    void SetAspectRatio(double ratio);
    double GetAspectRatio() const { return m_aspectRatio; }
    /// Fixes the container to a valid size. Emits nothing.
    void SetSizeOverride(const QSize& size);
    void ResetSizeOverride();
    bool HasSizeOverride() const { return m_sizeOverride.isValid(); }
    QSize GetSizeOverride() const { return m_sizeOverride; }
    void SetParentBlockActive(bool active);
    /// A container that is not resizable shows no grip and has none to press.
    void SetResizable(bool resizable);
    bool IsResizing() const { return m_resizing; }
    QWidget* GetGrip() const { return m_grip; }

    QSize sizeHint() const override;

    QRect GripRect() const;
    bool IsOverGrip(const QPoint& pos) const;
    void StartGripResize(const QPoint& globalPos);
    void DoGripResize();
    void FinishGripResize();
    bool DispatchMousePressFromChild(const QPoint& pos);
    bool DispatchMouseMoveFromChild(const QPoint& pos);
    bool DispatchMouseReleaseFromChild(const QPoint& pos);

signals:
    /// After a resize by the user and ResetSizeOverride().
    void sizeOverrideChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void EnsureGripOverlay();
    void UpdateGripVisibility();

    QWidget* m_content = nullptr;
    QWidget* m_grip = nullptr;
    bool m_overGrip = false;
    bool m_parentBlockActive = false;
    bool m_resizable = true;
    bool m_resizing = false;
    QPoint m_pressPos;
    QSize m_startSize;
    QPoint m_lastMovePos;
    double m_aspectRatio = 1.0;
    QSize m_sizeOverride{-1, -1};
};

} // namespace hx::ui::widgets
