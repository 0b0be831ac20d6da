/*
 * A small object with two notifying properties and two invokable methods.
 */
#include "framework/scripting/ExposableWidget.h"

namespace hx::scripting {

ExposableWidget::ExposableWidget(QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("TestObjectName"));
}

void ExposableWidget::setLabel(const QString& label)
{
    // An unchanged value emits nothing, so two objects that set each other's label from
    // labelChanged come to rest.
    if (label == m_label)
        return;
    m_label = label;
    emit labelChanged(m_label);
}

void ExposableWidget::setValue(int value)
{
    if (value == m_value)
        return;
    m_value = value;
    emit valueChanged(m_value);
}

QString ExposableWidget::greet(QString greeting) const
{
    // With the default label, greet("Hello") gives "Hello, default!".
    return greeting + QStringLiteral(", ") + m_label + QStringLiteral("!");
}

int ExposableWidget::add(int a, int b) const
{
    return a + b;
}

} // namespace hx::scripting
