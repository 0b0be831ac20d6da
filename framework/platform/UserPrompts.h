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

/// Answers file prompts in place of the dialogs; an empty function brings the dialogs back.
void SetFilePromptHandler(std::function<QStringList(const FilePrompt&)> handler);

/// Answers `HeldModifiers` in place of the keyboard; `std::nullopt` brings the keyboard back.
void OverrideHeldModifiers(std::optional<Qt::KeyboardModifiers> modifiers);

} // namespace hx::platform
