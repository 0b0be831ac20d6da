/*
 * Assembles a MessageBoxDialog through chained calls and runs it. The dialog exists from the
 * constructor on: title, text, button set and window settings go straight to it, while the body
 * and the texts, icons and roles of single buttons wait for build(). exec() calls build() itself,
 * then runs the dialog and reads the pressed button.
 */
#include "framework/ui/dialogs/MessageBoxDialog.h"

#include "framework/platform/UserPrompts.h"
#include "framework/ui/UiHelpers.h"

namespace hx::ui::widgets {

MessageBoxDialog::Builder::Builder(QWidget* parent)
    : m_dialog(new MessageBoxDialog(parent))
{
}

MessageBoxDialog::Builder& MessageBoxDialog::Builder::withTitleIcon(const QString& svgPath)
{
    m_dialog->SetTitleIcon(svgPath);
    return *this;
}

MessageBoxDialog::Builder& MessageBoxDialog::Builder::withTitle(const QString& title)
{
    m_dialog->SetTitle(title);
    return *this;
}

// A custom body or a text input replaces this message in build(); a slider is added below it.
MessageBoxDialog::Builder& MessageBoxDialog::Builder::withText(const QString& text)
{
    m_dialog->SetText(text);
    return *this;
}

// Also creates the buttons: the row starts empty, so a chain with neither this call nor
// withDefaultButton() shows none.
MessageBoxDialog::Builder& MessageBoxDialog::Builder::withButtons(StandardButtons buttons)
{
    m_dialog->SetStandardButtons(buttons);
    return *this;
}

MessageBoxDialog::Builder& MessageBoxDialog::Builder::withDefaultButton(StandardButton button)
{
    m_dialog->SetDefaultButton(button);
    return *this;
}

// Kept until build(), because withButtons() and withDefaultButton() delete and recreate the
// buttons, and a text for a button not in the row is dropped.
MessageBoxDialog::Builder& MessageBoxDialog::Builder::withButtonText(StandardButton button, const QString& text)
{
    m_buttonTexts.insert(button, text);
    return *this;
}

MessageBoxDialog::Builder& MessageBoxDialog::Builder::withButtonIcon(StandardButton button, const QIcon& icon)
{
    m_buttonIcons.insert(button, icon);
    return *this;
}

MessageBoxDialog::Builder& MessageBoxDialog::Builder::withButtonRole(StandardButton button, ERole role)
{
    m_buttonRoles.insert(button, role);
    return *this;
}

MessageBoxDialog::Builder& MessageBoxDialog::Builder::withHeaderDragHeight(int height)
{
    m_dialog->SetHeaderDragHeight(height);
    return *this;
}

MessageBoxDialog::Builder& MessageBoxDialog::Builder::resizable(bool resizable)
{
    m_dialog->MakeResizable(resizable);
    return *this;
}

MessageBoxDialog::Builder& MessageBoxDialog::Builder::withCustomContent(ContentCallback callback)
{
    m_content = std::move(callback);
    return *this;
}

MessageBoxDialog::Builder& MessageBoxDialog::Builder::withTextInput(const QString& label, const QString& text,
                                                                    const QString& validatorPattern)
{
    m_textInput = TextInput{label, text, validatorPattern};
    return *this;
}

MessageBoxDialog::Builder& MessageBoxDialog::Builder::withIntSliderInput(int value, int minimum, int maximum)
{
    m_sliderInput = SliderInput{value, minimum, maximum};
    return *this;
}

// Applies the body anew on each call, so a content callback runs again when exec() follows
// build().
MessageBoxDialog* MessageBoxDialog::Builder::build()
{
    if (m_content)
        m_dialog->RebuildWithExternalDelegate(m_content);
    else if (m_textInput)
        m_dialog->BuildContentForTextInput(m_textInput->label, m_textInput->text, m_textInput->validatorPattern);
    else if (m_sliderInput)
        m_dialog->BuildContentForIntSliderInput(m_sliderInput->value, m_sliderInput->minimum, m_sliderInput->maximum);

    for (const auto& [button, text] : m_buttonTexts.asKeyValueRange())
        m_dialog->SetButtonText(button, text);
    // A role changes only the look; Return still follows the default button.
    for (const auto& [button, role] : m_buttonRoles.asKeyValueRange())
        m_dialog->SetButtonRole(button, role);
    for (const auto& [button, icon] : m_buttonIcons.asKeyValueRange())
        m_dialog->SetButtonIcon(button, icon);
    return m_dialog;
}

MessageBoxDialog::StandardButton MessageBoxDialog::Builder::exec()
{
    // Where prompts are refused, the box does not open and gives what Escape gives.
    if (hx::platform::PromptRefusal::RefuseQuestion(build()->Title())) {
        RetireWidget(m_dialog);
        return QMessageBox::NoButton;
    }
    m_dialog->exec();
    // The parent may be destroyed while exec() runs its event loop and take the dialog along,
    // which leaves the QPointer null.
    return m_dialog ? m_dialog->GetResult() : QMessageBox::NoButton;
}

std::pair<QString, MessageBoxDialog::StandardButton> MessageBoxDialog::Builder::execAndGetText()
{
    // Must run before the input is read, or the pair would hold the initial text. The edited text
    // comes back after Cancel too, so callers check the button.
    const StandardButton button = exec();
    return {m_dialog ? m_dialog->GetInputResult().toString() : QString(), button};
}

} // namespace hx::ui::widgets
