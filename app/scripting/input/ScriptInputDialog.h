#pragma once

#include "app/scripting/input/ScriptInputForm.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"

#include <QHash>
#include <QVariantMap>

namespace tessary::scripting {

/// The modal dialog in which a running script asks the user for values: one row per field, an editor to each. It only
/// offers what the editors allow; the form was checked when the script made it. Reused for every form.
class ScriptInputDialog : public hx::ui::widgets::MessageBoxDialog
{
    Q_OBJECT

public:
    explicit ScriptInputDialog(QWidget* parent = nullptr);

    /// Shows `form` in place of the last one; OK counts only once clicked for this form.
    void SetForm(const ScriptInputForm& form);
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
    QHash<QString, QWidget*> m_editors;
    bool m_accepted = false;
};

} // namespace tessary::scripting
