#include "tests/support/ScriptedDesktop.h"

#include <QDesktopServices>

#include <utility>

namespace test {
namespace {

constexpr const char* kRecordedSchemes[] = {"http", "https", "file"};

} // namespace

ScriptedDesktop::ScriptedDesktop()
{
    hx::platform::SetFilePromptHandler([this](const hx::platform::FilePrompt& prompt) {
        m_prompts << prompt;
        if (const std::function<void()> action = std::exchange(m_whileOpen, {}))
            action();
        return m_answers.isEmpty() ? QStringList() : m_answers.takeFirst();
    });
    for (const char* scheme : kRecordedSchemes)
        QDesktopServices::setUrlHandler(scheme, this, "OnOpenUrl");
}

ScriptedDesktop::~ScriptedDesktop()
{
    for (const char* scheme : kRecordedSchemes)
        QDesktopServices::unsetUrlHandler(scheme);
    hx::platform::SetFilePromptHandler({});
    hx::platform::OverrideHeldModifiers(std::nullopt);
}

} // namespace test
