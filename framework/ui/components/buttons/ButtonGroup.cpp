#include "framework/ui/components/buttons/ButtonGroup.h"

#include "framework/ui/theme/AppCursors.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QHBoxLayout>

namespace hx::ui::components {

ButtonGroup::ButtonGroup(QWidget* parent)
    : QGroupBox(parent)
    , m_component(new UIComponent(BUTTON_GROUP, this))
    , m_row(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("ButtonGroup"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    m_row->setContentsMargins(8, 0, 8, 0);
    m_row->setSpacing(4);

    UpdateCursors();
    connect(ThemeManager::Get(), &ThemeManager::themeModified, this, &ButtonGroup::OnThemeModified);
}

QRadioButton* ButtonGroup::AddButton(const QString& label)
{
    auto* button = new QRadioButton(label, this);
    button->setContentsMargins({});
    m_row->addWidget(button);
    connect(button, &QRadioButton::clicked, this, [this, button] {
        emit buttonClicked(button);
        emit indexClicked(m_row->indexOf(button));
    });
    return button;
}

void ButtonGroup::SetDefaultIndex(int index)
{
    m_defaultIndex = index < m_row->count() ? index : 0;
}

void ButtonGroup::ResetToDefault()
{
    if (QRadioButton* button = ButtonAt(m_defaultIndex))
        button->setChecked(true);
}

int ButtonGroup::CurrentIndex() const
{
    for (int index = 0; index < m_row->count(); ++index) {
        if (const QRadioButton* button = ButtonAt(index); button && button->isChecked())
            return index;
    }
    return -1;
}

void ButtonGroup::UpdateCursors()
{
    const QCursor& arrow = GetAppCursors()->arrow;
    setCursor(arrow);
    for (int index = 0; index < m_row->count(); ++index) {
        if (QWidget* widget = m_row->itemAt(index)->widget())
            widget->setCursor(arrow);
    }
}

QRadioButton* ButtonGroup::ButtonAt(int index) const
{
    const QLayoutItem* item = m_row->itemAt(index);
    return item ? qobject_cast<QRadioButton*>(item->widget()) : nullptr;
}

void ButtonGroup::OnThemeModified()
{
    UpdateCursors();
}

} // namespace hx::ui::components
