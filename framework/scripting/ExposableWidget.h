#pragma once

#include <QObject>
#include <QString>

namespace hx::scripting {

/// A sample of the `QObject` members that the type registry describes: properties, signals and invokable methods.
class ExposableWidget : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)

public:
    explicit ExposableWidget(QObject* parent = nullptr);

    [[nodiscard]] QString label() const { return m_label; }
    void setLabel(const QString& label);
    [[nodiscard]] int value() const { return m_value; }
    void setValue(int value);

    /// "greeting, label!"
    Q_INVOKABLE QString greet(QString greeting) const;
    Q_INVOKABLE int add(int a, int b) const;

signals:
    void labelChanged(const QString& newLabel);
    void valueChanged(int newValue);

private:
    QString m_label = QStringLiteral("default");
    int m_value = 42;
};

} // namespace hx::scripting
