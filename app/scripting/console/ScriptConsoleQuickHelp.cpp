// The pane that documents the API member at the caret, or the entry the completion popup shows.

#include "app/scripting/console/ScriptConsoleWindow.h"

#include "app/scripting/completion/ScriptCompletions.h"
#include "app/scripting/completion/ScriptSignatureHelp.h"
#include "framework/codeeditor/CodeEditor.h"
#include "framework/ui/components/inputs/TextEdit.h"

#include <QCoreApplication>

namespace tessary::scripting {
namespace {

using hx::ui::widgets::CodeCompletion;
using hx::ui::widgets::CodeParameter;

// Translates at run time in the window's own context. Callers mark the literal with
// QT_TRANSLATE_NOOP, because the translation tools cannot collect a text that reaches translate()
// as a variable.
QString Heading(const char* text)
{
    return QCoreApplication::translate("ScriptConsoleWindow", text);
}

/// One entry as a small page: name, call, parameters, what it returns and its description. Texts are filled in with
/// one `arg` each, so that a "%1" inside a name or a description stays as it is.
QString FormatQuickHelp(const CodeCompletion& entry)
{
    QString html = QStringLiteral("<h3>%1</h3>").arg(entry.label.toHtmlEscaped());
    // The signature wins over the detail and is joined to the label: "print" with "(text)" shows
    // as "print(text)". With neither, the heading stands alone.
    if (!entry.signature.isEmpty())
        html += QStringLiteral("<p><code>%1</code></p>").arg((entry.label + entry.signature).toHtmlEscaped());
    else if (!entry.detail.isEmpty())
        html += QStringLiteral("<p><code>%1</code></p>").arg(entry.detail.toHtmlEscaped());

    if (!entry.parameters.isEmpty()) {
        // Parameter descriptions are looked up by this name together with the parameter's own.
        const QString qualifiedName = ScriptQualifiedName(entry);
        html += QStringLiteral("<h4>%1</h4>").arg(Heading(QT_TRANSLATE_NOOP("ScriptConsoleWindow", "Parameters")));
        html += QStringLiteral("<table cellspacing='0' cellpadding='2'>");
        for (const CodeParameter& parameter : entry.parameters) {
            // The two-argument arg() fills both places in one pass, so a "%2" inside a parameter's
            // name is not replaced by its type.
            html += QStringLiteral("<tr><td><code>%1</code></td><td><i>%2</i></td>")
                        .arg(parameter.name.toHtmlEscaped(), parameter.type.toHtmlEscaped());
            // Only optional parameters get a third cell; the description row below spans all three
            // columns.
            if (parameter.optional)
                html +=
                    QStringLiteral("<td>%1</td>").arg(Heading(QT_TRANSLATE_NOOP("ScriptConsoleWindow", "optional")));
            html += QStringLiteral("</tr>");
            if (const QString description = ScriptParameterDescription(qualifiedName, parameter.name);
                !description.isEmpty())
                html += QStringLiteral("<tr><td colspan='3'>%1</td></tr>").arg(description.toHtmlEscaped());
        }
        html += QStringLiteral("</table>");
    }

    if (!entry.returnType.isEmpty()) {
        html += QStringLiteral("<h4>%1</h4>").arg(Heading(QT_TRANSLATE_NOOP("ScriptConsoleWindow", "Returns")));
        html += QStringLiteral("<p><code>%1</code>").arg(entry.returnType.toHtmlEscaped());
        if (!entry.returnDescription.isEmpty())
            html += u' ' + entry.returnDescription;
        html += QStringLiteral("</p>");
    }

    // Escaping comes before the line breaks: the other way round, the inserted <br> tags would be
    // escaped too and show as text.
    if (!entry.documentation.isEmpty())
        html +=
            QStringLiteral("<p>%1</p>").arg(entry.documentation.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")));
    return html;
}

} // namespace

// Rebuilds the page from the symbol at the caret. Without an editor the path is empty, and when
// the lookup finds no entry the pane falls back to a hint.
void ScriptConsoleWindow::UpdateQuickHelp()
{
    if (!m_quickHelpView)
        return;
    const QString path = m_editor ? m_editor->SymbolPathUnderCursor() : QString();
    if (const CodeCompletion* entry = FindScriptCompletion(m_completions, path)) {
        m_quickHelpView->setHtml(FormatQuickHelp(*entry));
        return;
    }
    const QString hint =
        tr("Place the caret over an API member to see its documentation. Press Ctrl+Space to list completions.");
    m_quickHelpView->setHtml(QStringLiteral("<h3>tessary</h3><p>%1</p>").arg(hint.toHtmlEscaped()));
}

// Shows the given entry directly, whatever stands at the caret, until the next call here or to
// UpdateQuickHelp replaces it. An entry without a label leaves the present page.
void ScriptConsoleWindow::ShowQuickHelp(const CodeCompletion& entry)
{
    if (!m_quickHelpView || entry.label.isEmpty())
        return;
    m_quickHelpView->setHtml(FormatQuickHelp(entry));
}

// The page as shown, without its markup; empty when there is no pane.
QString ScriptConsoleWindow::QuickHelpText() const
{
    return m_quickHelpView ? m_quickHelpView->toPlainText() : QString();
}

} // namespace tessary::scripting
