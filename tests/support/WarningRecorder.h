#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace test {

/// Keeps, while it lives, the warnings whose text begins with a prefix, such as "[Scripting]", and passes every
/// message on to the handler that was there before. Recorders may nest; each sees every warning.
class WarningRecorder
{
public:
    explicit WarningRecorder(QString prefix);
    ~WarningRecorder();
    WarningRecorder(const WarningRecorder&) = delete;
    WarningRecorder& operator=(const WarningRecorder&) = delete;

    const QStringList& Warnings() const { return m_warnings; }
    /// The warnings so far; they are cleared.
    QStringList Take();

private:
    static void Record(QtMsgType type, const QMessageLogContext& context, const QString& text);

    QString m_prefix;
    QStringList m_warnings;
    QtMessageHandler m_passOn = nullptr;
    WarningRecorder* m_outer = nullptr;
};

} // namespace test
