#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>

namespace hx::ui::widgets {
class MessageBoxDialog;
}

namespace test {

struct ShownMessageBox {
    QString title;
    QString text;        ///< The labels of the body, one to a line.
    QStringList buttons; ///< From left to right.
};

/// While it lives, records every message box that opens and gives it the next queued answer. A box without an answer
/// is closed as Escape would, so that no test hangs on one.
///
///     test::ScriptedMessageBoxes boxes;
///     boxes.Answer("Discard");
///     window.close();
///     EXPECT_EQ(boxes.Titles(), QStringList{"Unsaved changes"});
class ScriptedMessageBoxes : public QObject
{
public:
    using Script = std::function<void(hx::ui::widgets::MessageBoxDialog&)>;

    ScriptedMessageBoxes();

    /// Clicks the button with this text, after `prepare` has filled the box in. The test fails if there is none.
    void Answer(const QString& buttonText, const Script& prepare = {});
    /// Replaces the text of the box's first line edit, then clicks the button.
    void AnswerWithText(const QString& text, const QString& buttonText = QStringLiteral("OK"));
    /// Leaves it to `script` to close the box.
    void Handle(Script script) { m_scripts << std::move(script); }
    /// Drops the answers that no box took.
    void ForgetAnswers() { m_scripts.clear(); }

    const QList<ShownMessageBox>& Shown() const { return m_shown; }
    /// Empty before the first box.
    ShownMessageBox Last() const { return m_shown.value(m_shown.size() - 1); }
    QStringList Titles() const;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Respond(hx::ui::widgets::MessageBoxDialog& box);

    QList<Script> m_scripts;
    QList<ShownMessageBox> m_shown;
};

} // namespace test
