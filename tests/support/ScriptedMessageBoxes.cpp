/*
 * Watches the whole application for message boxes and plays the user's part in them. The event
 * filter notices a box as it shows and defers the response to a later turn of the event loop,
 * where the box is recorded and the next queued script runs on it. The ready-made answers are
 * scripts too, so all share one queue and are used in the order they were added. The application
 * object must exist first.
 */
#include "tests/support/ScriptedMessageBoxes.h"

#include "framework/ui/dialogs/MessageBoxDialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

namespace test {
namespace {

using hx::ui::widgets::MessageBoxDialog;

ShownMessageBox Describe(const MessageBoxDialog& box)
{
    ShownMessageBox shown;
    QStringList lines;
    for (const QLabel* label : box.findChildren<QLabel*>()) {
        if (label->objectName() == u"messageBoxTitle")
            shown.title = label->text();
        else if (label->isVisible() && !label->text().isEmpty())
            lines << label->text();
    }
    shown.text = lines.join(u'\n');
    for (const QPushButton* button : box.findChildren<QPushButton*>(QRegularExpression("^messageBoxButton_")))
        shown.buttons << button->text();
    return shown;
}

void ClickBoxButton(MessageBoxDialog& box, const QString& text)
{
    for (QPushButton* button : box.findChildren<QPushButton*>()) {
        if (button->text() == text && button->isVisible() && button->isEnabled()) {
            button->click();
            return;
        }
    }
    ADD_FAILURE() << "No enabled button \"" << qUtf8Printable(text) << "\" in the message box \""
                  << qUtf8Printable(Describe(box).title) << '"';
    // Closes the box even though the test has failed, as its caller may be waiting in a nested
    // event loop.
    box.reject();
}

} // namespace

ScriptedMessageBoxes::ScriptedMessageBoxes()
{
    QCoreApplication::instance()->installEventFilter(this);
}

void ScriptedMessageBoxes::Answer(const QString& buttonText, const Script& prepare)
{
    Handle([buttonText, prepare](MessageBoxDialog& box) {
        if (prepare)
            prepare(box);
        ClickBoxButton(box, buttonText);
    });
}

void ScriptedMessageBoxes::AnswerWithText(const QString& text, const QString& buttonText)
{
    Answer(buttonText, [text](MessageBoxDialog& box) {
        auto* edit = box.findChild<QLineEdit*>();
        // A failed assertion leaves only this lambda, so the button is still clicked and the box
        // can close.
        ASSERT_TRUE(edit) << "The message box has no line edit";
        // Inserted rather than set, so that the validator has its say.
        edit->selectAll();
        edit->insert(text);
    });
}

QStringList ScriptedMessageBoxes::Titles() const
{
    QStringList titles;
    for (const ShownMessageBox& box : m_shown)
        titles << box.title;
    return titles;
}

bool ScriptedMessageBoxes::eventFilter(QObject* watched, QEvent* event)
{
    // Spontaneous show events come from the window system, for instance when a window is restored,
    // and would answer the same box twice.
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        if (const QPointer box = qobject_cast<MessageBoxDialog*>(watched)) {
            // The box is still being shown here, so closing it has to wait. It may be deleted by
            // then, which the QPointer tells.
            QTimer::singleShot(0, this, [this, box] {
                if (box)
                    Respond(*box);
            });
        }
    }
    return false;
}

void ScriptedMessageBoxes::Respond(MessageBoxDialog& box)
{
    // Recorded first, since the script may change or close the box. The script leaves the queue
    // before it runs, so a box opened meanwhile gets the next one.
    m_shown << Describe(box);
    if (m_scripts.isEmpty())
        box.reject();
    else
        m_scripts.takeFirst()(box);
}

} // namespace test
