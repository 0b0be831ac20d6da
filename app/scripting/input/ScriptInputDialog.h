#pragma once

#include "app/scripting/ScriptCaller.h"
#include "app/scripting/input/ScriptInputForm.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"

#include <QHash>
#include <QPointer>
#include <QVariantMap>

class QLabel;

namespace tessary::scripting {

/// The modal dialog in which a running script asks the user for values: one row per field, an editor to each. It only
/// offers what the editors allow; the form was checked when the script made it. Reused for every form.
class ScriptInputDialog : public hx::ui::widgets::MessageBoxDialog
{
    Q_OBJECT

public:
    explicit ScriptInputDialog(QWidget* parent = nullptr);

    /// Shows `form` in place of the last one; OK counts only once clicked for this form. A form that a program outside
    /// Tessary asks for says so in a line of its own above all that the program wrote, which it cannot change.
    void SetForm(const ScriptInputForm& form, ScriptCaller askedBy = ScriptCaller::Tessary);
    /// The line that says which program outside asks, in the chosen language; empty for Tessary's own runs.
    static QString AskedByText(ScriptCaller caller);
    /// By field key, for the fields that have an editor.
    QVariantMap Values() const;
    /// A choice field takes an entry's text, or else a 1-based index.
    void SetFieldValue(const QString& key, const QVariant& value);
    /// True once OK was clicked; Cancel also accepts a message box.
    bool WasAccepted() const { return m_accepted; }
    void Translate();

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildContent(QWidget* content, QVBoxLayout* layout);

    ScriptInputForm m_form;
    ScriptCaller m_askedBy = ScriptCaller::Tessary;
    /// The line that names who asks; null for Tessary's own forms.
    QPointer<QLabel> m_askedByLabel;
    QHash<QString, QWidget*> m_editors;
    bool m_accepted = false;
};

} // namespace tessary::scripting
