#pragma once

#include "framework/ui/components/containers/SimpleWidget.h"

class QLabel;
class QVBoxLayout;

namespace hx::ui::components {
class IconButton;
}

namespace hx::ui::widgets {

/// A titled section whose body folds away when its header is clicked. It starts expanded.
class CollapsibleGroup : public components::SimpleWidget
{
    Q_OBJECT

public:
    explicit CollapsibleGroup(QWidget* parent = nullptr);

    void SetTitle(const QString& title);
    bool IsExpanded() const { return m_expanded; }
    void SetExpanded(bool expanded);

    QWidget* GetContentWidget() const { return m_content; }
    QVBoxLayout* GetContentLayout() const { return m_contentLayout; }

signals:
    void ExpandedChanged(bool expanded);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void BuildHeader();
    void ApplyExpandedState();
    bool IsLeftButtonOnHeader(const QMouseEvent* event) const;

    bool m_expanded = true;
    bool m_headerPressed = false;
    QWidget* m_header;
    components::IconButton* m_toggle;
    QLabel* m_titleLabel;
    QWidget* m_content;
    QVBoxLayout* m_contentLayout;
};

} // namespace hx::ui::widgets
