#pragma once

#include <QCursor>
#include <QObject>
#include <QPoint>
#include <QRect>

#include <functional>
#include <optional>

class QMouseEvent;
class QWidget;

/// Gives a widget without a native frame what a frame would: resize grips along its edges, a header band that drags
/// it, dragging from anywhere with the input manager's window-move binding, and maximising by double click.
///
/// It always acts on its parent widget, whatever it is installed on. The owner installs it.
class ResizeMoveEventFilter : public QObject
{
    Q_OBJECT

public:
    explicit ResizeMoveEventFilter(QObject* parent = nullptr);

    QWidget* ParentWidget() const;

    /// Thickness of the grips in device pixels, at least 2.
    void SetGripSize(int size);
    int GetGripSize() const { return m_gripSize; }

    void SetResizeEnabled(bool enabled) { m_resizeEnabled = enabled; }
    /// Switches dragging with the window-move binding. The header band is not affected.
    void SetTranslationEnabled(bool enabled) { m_translationEnabled = enabled; }
    void SetMaximizeOnDoubleClickEnabled(bool enabled) { m_maximizeOnDoubleClick = enabled; }
    void SetHeaderDragHeight(int height) { m_headerDragHeight = height; }
    /// Switches all four of the above off, for a widget that only its owner places.
    void DisableAll();

    /// The Manhattan distance that a drag with the window-move binding must exceed before the widget moves.
    void SetWindowMoveThreshold(int distance) { m_moveThreshold = distance; }
    int GetWindowMoveTreshold() const { return m_moveThreshold; }

    /// `callback` gets every cursor that the filter sets, for children that have a cursor of their own.
    void AssignSetCursorCallback(std::function<void(QCursor)> callback);

    /// The grip of one side or corner, in the widget's coordinates; null for any other combination.
    QRect GetGripRect(Qt::Edges edges) const;
    /// The side or corner whose grip lies under the pointer.
    std::optional<Qt::Edges> GetCursorEdge() const;
    /// Whether a press at the pointer would start a resize.
    bool IsCursorOverActiveGrip() const;

    /// True from when a drag passes the move threshold until its release: tells a window drag from a click.
    bool WasWindowJustDragged() const { return m_moved; }

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void ResizeStarted();
    /// Only while the filter resizes the widget itself, not while the window system does.
    void ResizeChanged();
    void ResizeFinished();
    /// The window system took over moving the window from the header band; it ends with the button's release.
    void SystemMoveStarted();
    void cursorEnteredGrip();
    void cursorLeftGrip();

private:
    struct ManualResize {
        QRect startGeometry;
        QPoint startCursor;
    };

    bool HandlePress(QMouseEvent& event);
    void HandleRelease();
    bool HandleDoubleClick();
    void StartResize(Qt::Edges edges, QPoint pressCursor);
    /// Starts the resize that a press on a grip asked for once the pointer moves with the button held.
    void StartPendingResize();
    bool StretchToScreen(Qt::Edges edges);
    void UpdateGripCursor();
    void ApplyCursor(const QCursor& cursor);
    void StepManualResize();
    void StepBindingDrag();
    void EndDragWithoutButtons();

    bool m_resizeEnabled = true;
    bool m_translationEnabled = true;
    bool m_maximizeOnDoubleClick = true;
    int m_gripSize = 8;
    int m_headerDragHeight = 45;
    int m_moveThreshold = 20;
    std::function<void(QCursor)> m_setCursorCallback;

    bool m_cursorOverGrip = false;
    std::optional<Qt::Edges> m_activeEdge;
    std::optional<ManualResize> m_manualResize;
    struct PendingGrip {
        Qt::Edges edges;
        QPoint pressCursor;
    };
    std::optional<PendingGrip> m_pendingGrip;

    bool m_movePressed = false;
    bool m_moved = false;
    QPoint m_dragOrigin;
    QPoint m_dragStartPos;
};
