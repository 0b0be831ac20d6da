#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

/// What the code editor, its popup and the host that feeds them pass each other. The editor knows no language:
/// everything it lists, describes or inserts comes from these records, which the host fills field by field.
namespace hx::ui::widgets {

/// One parameter of a call, as its signature states it.
struct CodeParameter {
    /// The text before the parameter's own colon, or the whole parameter when it has none.
    QString name;
    /// The text after that colon; empty when there is none.
    QString type;
    /// Nothing fills it: hosts look descriptions up by the function's name and the parameter's.
    QString description;
    /// The type ends with "?".
    bool optional = false;
};

/// One entry of the completion popup.
struct CodeCompletion {
    /// The name without its owner, as listed and as matched against the typed prefix. An entry without a label is no
    /// entry at all wherever a current entry is asked for.
    QString label;
    /// Replaces the typed prefix when the entry is accepted; the label is inserted when this is empty. Text that ends
    /// with "()", "{}" or "[]" leaves the caret between the brackets.
    QString insertText;
    /// A one-line hint, drawn on the right of the entry's row.
    QString detail;
    /// A lower-case category word such as "keyword", "function", "property" or "parameter".
    QString kind;
    /// The owner path that must stand before the caret for the entry to be offered (such as "string"); empty for a
    /// global entry, "*" for a member of any object whose path has no entries of its own.
    QString scope;
    /// Plain text; may hold line breaks.
    QString documentation;
    /// The parameter list with an optional "->" and return type, without the name: "(query: string) -> {Item}".
    QString signature;
    /// Parsed from the signature; a leading self parameter is left out.
    QList<CodeParameter> parameters;
    /// The text after the signature's "->"; empty when it has none.
    QString returnType;
    QString returnDescription;
};

/// The call around the caret, as the host's signature provider describes it.
struct CodeSignatureHelp {
    /// The call resolved to an entry with parameters. A valid help without parameters counts as none.
    bool valid = false;
    /// One line of rich text: the call's name and parameter list, the active parameter emphasised.
    QString text;
    /// One entry per parameter, listed in the popup while signature help is shown.
    QList<CodeCompletion> parameters;
    /// The argument being typed, already within the parameters.
    int activeParameter = 0;
    /// The caret stands in a literal of that argument, such as a string: what is typed there is the argument's own
    /// text, which neither narrows the rows nor ends the help.
    bool inLiteral = false;
};

} // namespace hx::ui::widgets

Q_DECLARE_METATYPE(hx::ui::widgets::CodeCompletion)
