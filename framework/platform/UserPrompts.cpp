/*
 * Answers file prompts and modifier queries from process-wide globals before it turns to Qt. The
 * four Ask functions each build a FilePrompt and go through AskForPaths, which tries a living
 * refusal first, then the installed handler, then the dialog. Refusals form a linked stack through
 * g_refusal, so they and their lifts must end in the reverse order of their creation. The globals
 * have no lock.
 */
#include "framework/platform/UserPrompts.h"

#include <QFileDialog>
#include <QGuiApplication>

#include <utility>

namespace hx::platform {
namespace {

std::function<QStringList(const FilePrompt&)> g_file_prompt_handler;
std::optional<Qt::KeyboardModifiers> g_held_modifiers;
/// The innermost refusal that lives.
PromptRefusal* g_refusal = nullptr;

QStringList AskForPaths(QWidget* parent, const FilePrompt& prompt)
{
    // Comes before the handler, so a refusal also holds, and notes the title, when a handler is
    // installed.
    if (PromptRefusal::RefuseQuestion(prompt.title))
        return {};
    if (g_file_prompt_handler)
        return g_file_prompt_handler(prompt);

    switch (prompt.kind) {
    case FilePrompt::EKind::OpenFile:
        // A cancelled dialog gives an empty string, so the list then holds one empty entry rather
        // than none. The callers' value(0) turns both forms into an empty string.
        return {QFileDialog::getOpenFileName(parent, prompt.title, prompt.start, prompt.filter)};
    case FilePrompt::EKind::OpenFiles:
        return QFileDialog::getOpenFileNames(parent, prompt.title, prompt.start, prompt.filter);
    case FilePrompt::EKind::SaveFile:
        return {QFileDialog::getSaveFileName(parent, prompt.title, prompt.start, prompt.filter)};
    case FilePrompt::EKind::Folder:
        return {QFileDialog::getExistingDirectory(parent, prompt.title, prompt.start)};
    }
    return {};
}

} // namespace

PromptRefusal::PromptRefusal()
    : m_outer(std::exchange(g_refusal, this))
{
}

PromptRefusal::~PromptRefusal()
{
    g_refusal = m_outer;
}

PromptRefusal::Lift::Lift()
    : m_lifted(std::exchange(g_refusal, nullptr))
{
}

PromptRefusal::Lift::~Lift()
{
    g_refusal = m_lifted;
}

bool PromptRefusal::RefuseQuestion(const QString& title)
{
    if (!g_refusal)
        return false;
    g_refusal->m_questions.append(title);
    return true;
}

bool PromptRefusal::RefuseReport(const QString& text, bool failure)
{
    if (!g_refusal)
        return false;
    // An information is swallowed without a trace, yet the result is still true, since the caller
    // must not show it.
    if (failure)
        g_refusal->m_failures.append(text);
    return true;
}

QString AskOpenFile(QWidget* parent, const QString& title, const QString& start, const QString& filter)
{
    return AskForPaths(parent, {FilePrompt::EKind::OpenFile, title, start, filter}).value(0);
}

QStringList AskOpenFiles(QWidget* parent, const QString& title, const QString& start, const QString& filter)
{
    return AskForPaths(parent, {FilePrompt::EKind::OpenFiles, title, start, filter});
}

QString AskSaveFile(QWidget* parent, const QString& title, const QString& start, const QString& filter)
{
    return AskForPaths(parent, {FilePrompt::EKind::SaveFile, title, start, filter}).value(0);
}

QString AskFolder(QWidget* parent, const QString& title, const QString& start)
{
    return AskForPaths(parent, {FilePrompt::EKind::Folder, title, start, {}}).value(0);
}

Qt::KeyboardModifiers HeldModifiers()
{
    return g_held_modifiers ? *g_held_modifiers : QGuiApplication::queryKeyboardModifiers();
}

void SetFilePromptHandler(std::function<QStringList(const FilePrompt&)> handler)
{
    g_file_prompt_handler = std::move(handler);
}

void OverrideHeldModifiers(std::optional<Qt::KeyboardModifiers> modifiers)
{
    g_held_modifiers = modifiers;
}

} // namespace hx::platform
