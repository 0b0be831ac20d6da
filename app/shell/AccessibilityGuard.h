#pragma once

#include <QAbstractNativeEventFilter>

class QCoreApplication;

/// Switches platform accessibility off and keeps its updates from being delivered.
class AccessibilityGuard : public QAbstractNativeEventFilter
{
public:
    /// The base class's destructor takes the filter out again.
    explicit AccessibilityGuard(QCoreApplication* application);

    bool nativeEventFilter(const QByteArray&, void*, qintptr*) override { return false; }
};
