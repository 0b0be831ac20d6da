/*
 * Runs the ready-made modal prompts: one static call builds a dialog, blocks until it is answered
 * and returns the pressed button, along with the text or number where there is an input. The calls
 * assemble their dialog through StartPrompt() or StartInputPrompt() and hand it to RunPrompt(),
 * which shows or refuses it and then retires it. Both number prompts take the text answer and pass
 * it through NumberFrom().
 */
#include "framework/ui/dialogs/MessageBoxDialog.h"

#include "framework/platform/UserPrompts.h"
#include "framework/ui/UiHelpers.h"

#include <algorithm>

namespace hx::ui::widgets {

namespace {

using PromptAnswer = std::pair<QString, QMessageBox::StandardButton>;

// Picks the refusal check in RunPrompt(): a question is judged by its dialog's title, a report by
// its message text, with a flag that is set for Failure only.
enum class EPrompt { Question, Information, Failure };

/// Where prompts are refused, the box does not open and gives what Escape gives.
PromptAnswer RunPrompt(const QPointer<MessageBoxDialog>& dialog, EPrompt kind = EPrompt::Question,
                       const QString& text = {})
{
    using hx::platform::PromptRefusal;
    const bool refused = kind == EPrompt::Question ? PromptRefusal::RefuseQuestion(dialog->Title())
                                                   : PromptRefusal::RefuseReport(text, kind == EPrompt::Failure);
    if (refused) {
        RetireWidget(dialog);
        return {QString(), QMessageBox::NoButton};
    }
    dialog->exec();
    // exec() runs its own event loop, in which the dialog can be deleted, for example together
    // with its parent. The QPointer is null then, and there is no result left to read.
    if (!dialog)
        return {QString(), QMessageBox::NoButton};
    // Copied out before the dialog is retired, since nothing may be read from it afterwards.
    PromptAnswer answer{dialog->GetInputResult().toString(), dialog->GetResult()};
    RetireWidget(dialog);
    return answer;
}

// Returns the builder unbuilt, so that the caller can still add a text or an input.
MessageBoxDialog::Builder StartPrompt(QWidget* parent, const char* iconName, const QString& title,
                                      QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    return MessageBoxDialog::Builder(parent)
        .withTitleIcon(QStringLiteral(":/resources/icons/") + QLatin1String(iconName))
        .withTitle(title)
        .withButtons(buttons)
        .withDefaultButton(defaultButton);
}

MessageBoxDialog::Builder StartInputPrompt(QWidget* parent, const QString& title)
{
    return StartPrompt(parent, "bookmark-add.svg", title, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
}

// Turns a text answer into a number. Any button but Ok gives back `value` as it is, not even
// limited to the range. After Ok, text that does not parse, such as an empty field or digits too
// many for 64 bits, counts as `value`.
template <typename Int>
std::pair<Int, QMessageBox::StandardButton> NumberFrom(const PromptAnswer& answer, Int value, Int minimum, Int maximum)
{
    const auto& [text, button] = answer;
    if (button != QMessageBox::Ok)
        return {value, button};
    bool parsed = false;
    const qint64 entered = text.toLongLong(&parsed);
    // With value 5 and a range of 1 to 10, "42" gives min(42, 10) = 10, "0" gives max(1, 0) = 1
    // and "" gives 5. Both limits are of type Int, so the cast below keeps the number.
    const qint64 bounded = std::max<qint64>(minimum, std::min<qint64>(parsed ? entered : value, maximum));
    return {static_cast<Int>(bounded), button};
}

} // namespace

MessageBoxDialog::StandardButton MessageBoxDialog::Question(QWidget* parent, const QString& title, const QString& text,
                                                            StandardButtons buttons, StandardButton defaultButton,
                                                            const ConfigureCallback& configure)
{
    MessageBoxDialog* dialog =
        StartPrompt(parent, "question-mark-circle.svg", title, buttons, defaultButton).withText(text).build();
    // Runs on the built dialog before the refusal check, so also for a prompt that is then
    // refused. It must leave the dialog alive, as RunPrompt() reads its title next.
    if (configure)
        configure(dialog);
    return RunPrompt(dialog).second;
}

MessageBoxDialog::StandardButton MessageBoxDialog::Info(QWidget* parent, const QString& title, const QString& text,
                                                        StandardButtons buttons, StandardButton defaultButton)
{
    return RunPrompt(StartPrompt(parent, "info.svg", title, buttons, defaultButton).withText(text).build(),
                     EPrompt::Information, text)
        .second;
}

// Counts as a failure just as Error() does; only the icon differs.
MessageBoxDialog::StandardButton MessageBoxDialog::Warning(QWidget* parent, const QString& title, const QString& text,
                                                           StandardButtons buttons, StandardButton defaultButton)
{
    return RunPrompt(StartPrompt(parent, "warning.svg", title, buttons, defaultButton).withText(text).build(),
                     EPrompt::Failure, text)
        .second;
}

MessageBoxDialog::StandardButton MessageBoxDialog::Error(QWidget* parent, const QString& title, const QString& text,
                                                         StandardButtons buttons, StandardButton defaultButton)
{
    return RunPrompt(StartPrompt(parent, "error.svg", title, buttons, defaultButton).withText(text).build(),
                     EPrompt::Failure, text)
        .second;
}

std::pair<QString, MessageBoxDialog::StandardButton>
MessageBoxDialog::GetText(QWidget* parent, const QString& title, const QString& label, const QString& text)
{
    return RunPrompt(StartInputPrompt(parent, title).withTextInput(label, text).build());
}

std::pair<qint64, MessageBoxDialog::StandardButton> MessageBoxDialog::GetIntLineEdit(QWidget* parent,
                                                                                     const QString& title,
                                                                                     const QString& label, qint64 value,
                                                                                     qint64 minimum, qint64 maximum)
{
    const QString digitsOnly = QStringLiteral("^[0-9]*$");
    MessageBoxDialog* dialog =
        StartInputPrompt(parent, title).withTextInput(label, QString::number(value), digitsOnly).build();
    return NumberFrom(RunPrompt(dialog), value, minimum, maximum);
}

std::pair<int, MessageBoxDialog::StandardButton> MessageBoxDialog::GetIntSlider(QWidget* parent, const QString& title,
                                                                                int value, int minimum, int maximum)
{
    MessageBoxDialog* dialog = StartInputPrompt(parent, title).withIntSliderInput(value, minimum, maximum).build();
    return NumberFrom(RunPrompt(dialog), value, minimum, maximum);
}

} // namespace hx::ui::widgets
