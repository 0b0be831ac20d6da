#pragma once

#include "framework/ui/components/containers/Panel.h"

#include <memory>

namespace hx::ui::components {

class WindowButtons;

/// A Panel with a header row of window buttons, an icon and a title. Owners add their content to layout(), a
/// QVBoxLayout whose first item is that row.
class PanelWithHeader : public Panel
{
    Q_OBJECT

public:
    explicit PanelWithHeader(QWidget* parent = nullptr);
    ~PanelWithHeader() override;

    bool IsHeaderVisible() const;
    /// Hiding takes the row out of the layout and hides the window buttons, but not the widgets added to the row.
    void SetHeaderVisible(bool visible);

    // Title and icon are painted only once switched on. On macOS the title is centred and there is no icon.
    void SetHeaderTitle(const QString& title);
    void SetHeaderIcon(const QString& path);
    void SetHeaderIcon(const QIcon& icon);
    void SetHeaderCentered(bool centered);
    void SetDrawTitle(bool draw);
    void SetDrawIcon(bool draw);

    // The header row; the window buttons start as its only item.
    void AddHeaderWidget(QWidget* widget, int stretch = 0, Qt::Alignment alignment = {});
    void InsertHeaderWidget(QWidget* widget, int stretch, Qt::Alignment alignment, int index);
    void InsertHeaderLayoutStretch(int index, int stretch = 0);
    void InsertHeaderLayoutSpacing(int index, int size);
    WindowButtons* GetWindowButtons() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Self;
    std::unique_ptr<Self> m_self;
};

} // namespace hx::ui::components
