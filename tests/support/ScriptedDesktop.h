#pragma once

#include "framework/platform/UserPrompts.h"

#include <QObject>
#include <QUrl>

#include <functional>

namespace test {

/// How many file dialogs a ScriptedDesktop has answered with a choice, over the whole run.
quint64 FileDialogsAnswered();
/// Runs `watch` as each file dialog of a ScriptedDesktop is answered or cancelled, before the program has its answer;
/// none when it is empty.
void WatchFileDialogAnswers(std::function<void()> watch);

/// While it lives, answers the file dialogs, holds modifier keys, and records what would open in other applications.
class ScriptedDesktop : public QObject
{
    Q_OBJECT

public:
    ScriptedDesktop();
    ~ScriptedDesktop() override;

    /// Queues the answer to one file dialog. A dialog without an answer is cancelled.
    void AnswerFileDialog(const QString& path) { m_answers << QStringList{path}; }
    void AnswerFileDialog(const QStringList& paths) { m_answers << paths; }
    /// Drops the answers that no dialog took.
    void ForgetAnswers() { m_answers.clear(); }
    /// Runs `action` once, while the next file dialog is open, before that dialog is answered.
    void WhileNextFileDialogOpen(std::function<void()> action) { m_whileOpen = std::move(action); }
    void HoldModifiers(Qt::KeyboardModifiers modifiers) { hx::platform::OverrideHeldModifiers(modifiers); }

    const QList<hx::platform::FilePrompt>& Prompts() const { return m_prompts; }
    const QList<QUrl>& OpenedUrls() const { return m_openedUrls; }

private:
    Q_SLOT void OnOpenUrl(const QUrl& url) { m_openedUrls << url; }

    QList<QStringList> m_answers;
    std::function<void()> m_whileOpen;
    QList<hx::platform::FilePrompt> m_prompts;
    QList<QUrl> m_openedUrls;
};

} // namespace test
