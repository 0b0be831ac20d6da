#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

/// File dialogs and held modifier keys: the input that reaches us without an event, so tests answer it here.
namespace hx::platform {

/// Each returns nothing when the user cancels. `start` is a folder or a suggested file; `filter` is as in QFileDialog.
QString AskOpenFile(QWidget* parent, const QString& title, const QString& start = {}, const QString& filter = {});
QStringList AskOpenFiles(QWidget* parent, const QString& title, const QString& start = {}, const QString& filter = {});
QString AskSaveFile(QWidget* parent, const QString& title, const QString& start = {}, const QString& filter = {});
QString AskFolder(QWidget* parent, const QString& title, const QString& start = {});

/// The modifier keys that are down right now.
Qt::KeyboardModifiers HeldModifiers();

struct FilePrompt {
    enum class EKind { OpenFile, OpenFiles, SaveFile, Folder };

    EKind kind = EKind::OpenFile;
    QString title;
    QString start;
    QString filter;
};

/// While one lives, on the GUI thread, no prompt opens: a file prompt gives nothing and a message box what Escape
/// gives, at once. For a caller that cannot answer, such as a script's call, which learns what it was asked and which
/// failures it was to be told of.
class PromptRefusal
{
public:
    PromptRefusal();
    ~PromptRefusal();
    PromptRefusal(const PromptRefusal&) = delete;
    PromptRefusal& operator=(const PromptRefusal&) = delete;

    /// The titles of the questions refused, in order.
    const QStringList& Questions() const { return m_questions; }
    /// The texts of the warnings and errors that were not shown.
    const QStringList& Failures() const { return m_failures; }

    /// True while a refusal lives, which then notes the question.
    static bool RefuseQuestion(const QString& title);
    /// The same for a report: a warning or an error is a `failure`, an information is only dropped.
    static bool RefuseReport(const QString& text, bool failure);

    /// Lets prompts open again while it lives, for a question that is meant to be asked inside the refusal and is
    /// bounded by it (the question whether to trust a plug-in that a script's reload loads).
    class Lift
    {
    public:
        Lift();
        ~Lift();
        Lift(const Lift&) = delete;
        Lift& operator=(const Lift&) = delete;

    private:
        PromptRefusal* m_lifted = nullptr;
    };

private:
    PromptRefusal* m_outer = nullptr;
    QStringList m_questions;
    QStringList m_failures;
};

/// Answers file prompts in place of the dialogs; an empty function brings the dialogs back.
void SetFilePromptHandler(std::function<QStringList(const FilePrompt&)> handler);

/// Answers `HeldModifiers` in place of the keyboard; `std::nullopt` brings the keyboard back.
void OverrideHeldModifiers(std::optional<Qt::KeyboardModifiers> modifiers);

} // namespace hx::platform
