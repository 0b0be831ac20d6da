#pragma once

#include "framework/ui/components/buttons/CategoryButton.h"
#include "framework/ui/theme/IUIComponent.h"

#include <QList>
#include <QWidget>

class QScrollArea;
class QVBoxLayout;

namespace hx::ui::components {

/// A scrolling column of mutually exclusive buttons that reports clicks by index. Separators take no index.
class CategoryList : public QWidget, public IUIComponent
{
    Q_OBJECT

public:
    explicit CategoryList(QWidget* parent = nullptr);

    UIComponent* GetUIComponent() const override { return m_component; }

    CategoryButton* AddButton(const QString& text);
    void AddSeparator();
    /// An index past the last button is stored as 0.
    void SetDefaultIndex(int index);
    /// Checks the default button without emitting the list's signals.
    void ResetToDefault();
    /// Checks the button at `index` without emitting the list's signals; nothing for an index without a button.
    void SetCurrentIndex(int index);
    /// -1 when no button is checked.
    int CurrentIndex() const;
    void UpdateCursors();

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void indexClicked(int index);
    void buttonClicked(QAbstractButton* button);

private:
    void OnButtonClicked(CategoryButton* button);
    void OnThemeModified();

    UIComponent* m_component;
    QScrollArea* m_scrollArea;
    QWidget* m_container;
    QVBoxLayout* m_buttonLayout;
    QList<CategoryButton*> m_buttons;
    int m_defaultIndex = 0;
};

} // namespace hx::ui::components
