/*
 * Stands in for the user at file dialogs and for the applications that would open links, through
 * handlers that hold for the whole process. Each prompt is recorded, then the one-time action
 * runs, an answer is taken and the watch is called.
 */
#include "tests/support/ScriptedDesktop.h"

#include <QDesktopServices>

#include <utility>

namespace test {
namespace {

constexpr const char* kRecordedSchemes[] = {"http", "https", "file"};

quint64 g_fileDialogsAnswered = 0;
std::function<void()> g_answerWatch;

} // namespace

ScriptedDesktop::ScriptedDesktop()
{
    hx::platform::SetFilePromptHandler([this](const hx::platform::FilePrompt& prompt) {
        m_prompts << prompt;
        // Emptied before it runs, so the action can set another for the next dialog. It can also
        // still queue this dialog's answer.
        if (const std::function<void()> action = std::exchange(m_whileOpen, {}))
            action();
        const QStringList answer = m_answers.isEmpty() ? QStringList() : m_answers.takeFirst();
        if (!answer.isEmpty())
            ++g_fileDialogsAnswered;
        if (g_answerWatch)
            g_answerWatch();
        return answer;
    });
    for (const char* scheme : kRecordedSchemes)
        QDesktopServices::setUrlHandler(scheme, this, "OnOpenUrl");
}

ScriptedDesktop::~ScriptedDesktop()
{
    for (const char* scheme : kRecordedSchemes)
        QDesktopServices::unsetUrlHandler(scheme);
    // The handler captures `this`, so it must go before the object does.
    hx::platform::SetFilePromptHandler({});
    hx::platform::OverrideHeldModifiers(std::nullopt);
}

quint64 FileDialogsAnswered()
{
    return g_fileDialogsAnswered;
}

void WatchFileDialogAnswers(std::function<void()> watch)
{
    g_answerWatch = std::move(watch);
}

} // namespace test
