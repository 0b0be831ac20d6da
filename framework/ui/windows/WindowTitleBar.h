#pragma once

#include <QWidget>

#include <memory>

namespace hx::ui::components {

class Toolbar;
class WindowButtons;

/// The title bar of a window with custom chrome: window buttons, header actions, title, icon and an area for the
/// window's own widgets. Its empty parts move the window, and maximise it on a double click.
class WindowTitleBar : public QWidget
{
    Q_OBJECT

public:
    /// A widget in the bar whose dynamic property of this name is true never drags the window, nor do its children.
    static constexpr char kDragExcludeProperty[] = "hx_window_drag_exclude";

    explicit WindowTitleBar(QWidget* parent = nullptr);
    ~WindowTitleBar() override;

    // Content. Each Add or Insert returns what it added.
    Toolbar* ActionsToolbar() const;
    WindowButtons* GetWindowButtons() const;
    /// The parent of the widgets on the left. One made with this parent is not moved and polished again when added.
    QWidget* LeftArea() const;
    QWidget* AddLeftWidget(QWidget* widget);
    void AddLeftLayoutStretch(int stretch);
    QAction* AddHeaderAction(QAction* action);
    QAction* AddHeaderAction(const QIcon& icon, const QString& text);
    QWidget* AddHeaderWidget(QWidget* widget);
    QWidget* InsertWidgetBeforeWindowButtons(QWidget* widget);
    void SetWindowButtonsVisible(bool visible);

    // Title and icon: the window's, unless custom ones are set.
    void SetTitleVisible(bool visible);
    void SetIconVisible(bool visible);
    void SetCustomTitle(const QString& title);
    void ClearCustomTitle();
    void SetCustomIcon(const QIcon& icon);
    void ClearCustomIcon();
    void SetTitleCentered(bool centered);

    // Shape
    void SetTopCornerRadius(int radius);
    void UpdateMask();

    // Dragging
    bool IsInDragRegion(const QPoint& local) const;
    /// A full-screen window leaves full screen instead of moving.
    bool TryStartSystemMove(const QPoint& global);
    bool TryToggleMaximized(const QPoint& global);
    void InstallDragFilter(QWidget* widget);

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void SyncFromWindow();
    void OnThemeModified();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateParts();
    bool HandleLeftButton(const QMouseEvent& event);

    struct Self;
    std::unique_ptr<Self> m_self;
};

} // namespace hx::ui::components
