#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariant>

class QWidget;

/// Turns an AI model's input schema into editor widgets, and reads them back into the model's input object.
namespace ai_form {

/// One parameter of a model, with the widget that edits it.
struct AiFormField {
    QString key;   ///< The property name; the member name in the collected input.
    QString title; ///< The property's "title", else the key.
    QString type;  ///< "string", "integer", "number" or "boolean".
    QString description;
    bool required = false;
    /// What ResetField puts back.
    QVariant defaultValue;
    /// Made without a parent and not owned here: the caller's layout takes it. Copies of a field share it.
    QWidget* widget = nullptr;
};

/// One field for each property of a supported type that is not in `skipped`, in the order of the object's keys.
/// Without a default, an integer starts at its minimum (a seed at 0) and a number at 0 moved into its range; with no
/// minimum either, both start and reset at 0 moved into the range, never at the placeholder limit.
QList<AiFormField> BuildFields(const QJsonObject& properties, const QList<QString>& required,
                               const QList<QString>& skipped);

/// Puts the field's default value back into its widget.
void ResetField(AiFormField& field);

/// The current value of every field, keyed by the field's key, also of those left empty.
QJsonObject CollectValues(const QList<AiFormField>& fields);

} // namespace ai_form
