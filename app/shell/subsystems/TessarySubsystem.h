#pragma once

#include <QObject>
#include <QString>

/// A service with a lifetime of its own, created and destroyed by the SubsystemRegistry.
/// Derive from AppSubsystem or ProjectSubsystem.
class TessarySubsystem : public QObject
{
    Q_OBJECT

public:
    explicit TessarySubsystem(QObject* parent = nullptr);
    /// Cannot reach an override of Deinitialize(): a subclass stops its work in its own destructor.
    ~TessarySubsystem() override;

    virtual QString GetSubsystemName() const = 0;

    /// Overrides start or stop their work and call the base.
    virtual void Initialize();
    virtual void Deinitialize();
    bool IsInitialized() const { return m_initialized; }

signals:
    void initializedChanged();

private:
    void SetInitialized(bool initialized);

    bool m_initialized = false;
};
