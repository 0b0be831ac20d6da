#pragma once

#include "framework/ui/theme/IUIComponent.h"

#include <QGroupBox>
#include <QRadioButton>

class QHBoxLayout;

namespace hx::ui::components {

/// A segmented control: a row of radio buttons that reports clicks by index.
class ButtonGroup : public QGroupBox, public IUIComponent
{
    Q_OBJECT

public:
    explicit ButtonGroup(QWidget* parent = nullptr);

    UIComponent* GetUIComponent() const override { return m_component; }

    QRadioButton* AddButton(const QString& label);
    /// An index past the last button is stored as 0.
    void SetDefaultIndex(int index);
    /// Checks the default button without emitting the group's signals.
    void ResetToDefault();
    /// -1 when no button is checked.
    int CurrentIndex() const;
    void UpdateCursors();

signals:
    void indexClicked(int index);
    void buttonClicked(QRadioButton* button);

private:
    QRadioButton* ButtonAt(int index) const;
    void OnThemeModified();

    UIComponent* m_component;
    QHBoxLayout* m_row;
    int m_defaultIndex = 0;
};

} // namespace hx::ui::components
