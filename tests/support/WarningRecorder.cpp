#include "tests/support/WarningRecorder.h"

#include <utility>

namespace test {
namespace {

WarningRecorder* innermost = nullptr;

} // namespace

WarningRecorder::WarningRecorder(QString prefix)
    : m_prefix(std::move(prefix))
    , m_outer(innermost)
{
    innermost = this;
    m_passOn = qInstallMessageHandler(&WarningRecorder::Record);
}

WarningRecorder::~WarningRecorder()
{
    qInstallMessageHandler(m_passOn);
    innermost = m_outer;
}

QStringList WarningRecorder::Take()
{
    return std::exchange(m_warnings, {});
}

void WarningRecorder::Record(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Every recorder keeps its own; the outermost one passes the message on to what was there before them all.
    QtMessageHandler passOn = nullptr;
    for (WarningRecorder* recorder = innermost; recorder; recorder = recorder->m_outer) {
        if (type == QtWarningMsg && text.startsWith(recorder->m_prefix))
            recorder->m_warnings << text;
        passOn = recorder->m_passOn;
    }
    if (passOn)
        passOn(type, context, text);
}

} // namespace test
