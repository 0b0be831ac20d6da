#pragma once

#include <QObject>
#include <QVariant>

namespace test {

/// A base class whose members the registry must leave out, all but its enumerator.
class ScriptBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int inherited READ inherited CONSTANT)

public:
    enum EMode { First = 1, Second = 2 };
    Q_ENUM(EMode)

    int inherited() const { return 0; }
    Q_INVOKABLE void baseMethod() {}
};

class ScriptDerived : public ScriptBase
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name)
    Q_PROPERTY(int hidden READ hidden SCRIPTABLE false)

public:
    enum EOther { Alias = 1 };
    Q_ENUM(EOther)

    QString name() const { return {}; }
    int hidden() const { return 0; }
    Q_INVOKABLE void nothing() {}
    Q_INVOKABLE double scale(int, double factor) { return factor; }

public slots:
    void publicSlot(const QString& text) { Q_UNUSED(text); }

signals:
    void changed(int value);

protected slots:
    void protectedSlot() {}
};

/// Sends the kinds of arguments a signal proxy forwards.
class SignalSender : public QObject
{
    Q_OBJECT

signals:
    void pair(const QVariant& first, const QVariant& second);
};

} // namespace test
