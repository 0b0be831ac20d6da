#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace tessary::scripting {

/// One value a script asks the user for. The parser of `tessary.input.form` fills it; the dialog only shows it.
struct ScriptInputField {
    /// Unique within its form; the key of the value in the result.
    QString key;
    /// Shown beside the editor; the key stands in when it is empty.
    QString label;
    /// "string", "int", "float", "bool" or "choice". A field of any other type gets no editor and no value.
    QString type = QStringLiteral("string");
    /// A QString for string and choice (for choice one of `values`), an int, a double or a bool.
    QVariant defaultValue;
    QString placeholder;
    /// Bounds of int and float fields.
    bool hasMin = false;
    double min = 0;
    bool hasMax = false;
    double max = 0;
    /// The entries of a choice field, in order.
    QStringList values;
};

/// What a script asks the user for in one dialog.
struct ScriptInputForm {
    /// Empty gives the translated "Input".
    QString title;
    /// Shown as plain text above the fields.
    QString text;
    /// In the script's order.
    QList<ScriptInputField> fields;
};

} // namespace tessary::scripting
