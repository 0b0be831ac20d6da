#pragma once

#include "framework/ui/theme/IUIComponent.h"

#include <QByteArray>
#include <QMargins>
#include <QWidget>

class ResizeMoveEventFilter;

namespace hx::ui::components {

/// The rounded, frameless body of tool windows and popups. As a tool window it can be moved and resized, and can
/// cling to the edges of its parent; any other panel with a parent stays where it is put. The keys typed into a tool
/// window stay with it: only its own shortcuts take them, never those of the window it belongs to.
class Panel : public QWidget, public IUIComponent
{
    Q_OBJECT

public:
    enum EdgeAttachment { AttachLeft = 1, AttachRight = 2, AttachTop = 4, AttachBottom = 8 };
    Q_DECLARE_FLAGS(EdgeAttachments, EdgeAttachment)

    explicit Panel(QWidget* parent = nullptr);

    UIComponent* GetUIComponent() const override { return m_component; }
    virtual void UpdateCursors();

    /// Closing then only hides the panel, and showing it restores its geometry.
    void SetHideOnClose(bool hide) { m_hideOnClose = hide; }
    /// Closes every panel below `owner` that is a window of its own, those that only hide on close too: for a window
    /// that closes for good. A panel that refused its close would also refuse the application's close at quitting,
    /// and the program would go on without a window.
    static void CloseWindowsOf(QWidget* owner);

    // Moving and resizing
    void SetResizingEnabled(bool enabled);
    void SetTranslationEnabled(bool enabled);
    ResizeMoveEventFilter* GetResizeMoveFilter() const { return m_resizeMoveFilter; }

    // Shadow; only a panel that is a window casts one.
    void SetShadowEffectEnabled(bool enabled);
    void AddShadowEffect() { SetShadowEffectEnabled(true); }
    void ApplyShadowEffect();

    // Clinging to the parent's edges
    void SetEdgeConstrainEnabled(bool enabled) { m_edgeConstraintsEnabled = enabled; }
    /// Room to keep clear inside the parent, for a title bar for example.
    void SetConstraintsExtraEdgeMargins(const QMargins& margins);
    /// Chooses the edges from where the panel is now.
    void UpdateEdgeAttachments();
    /// Moves the panel to its margins from the chosen edges.
    void ApplyEdgeConstraints();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void OnThemeModified();
    void SnapToEdges();
    void PaintAttachmentMarks(QPainter& painter) const;

    UIComponent* m_component;
    ResizeMoveEventFilter* m_resizeMoveFilter;
    QByteArray m_savedGeometry;
    EdgeAttachments m_attachments;
    QMargins m_extraEdgeMargins;
    QMargins m_edgeMargins;
    bool m_hideOnClose = false;
    bool m_edgeConstraintsEnabled = false;
    bool m_attachmentsChosen = false;
    bool m_shadowEnabled = false;
    /// The window system moves the panel, and may tell where it put it only after the button's release.
    bool m_snapAfterSystemMove = false;
};

} // namespace hx::ui::components
