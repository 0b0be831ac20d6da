/*
 * Finds interface texts that bypass translation. The catalogue is read into a set of messages, the
 * translator puts brackets around the source text of those it knows, and the widget walk reports
 * what still has letters outside such brackets. The translator has to be installed before the
 * widgets fetch their texts, or these show unmarked.
 */
#include "tests/support/SourceTexts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QXmlStreamReader>

#include <algorithm>

namespace test {

QSet<SourceText> ReadSourceTexts(const QString& catalogue)
{
    QSet<SourceText> texts;
    QFile file(catalogue);
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader reader(&file);
    QString context;
    SourceText message;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = reader.name();
        if (name == u"name") {
            context = reader.readElementText();
        } else if (name == u"message") {
            // Starts afresh with the context of the enclosing element, so a message without a
            // comment does not inherit the one before it.
            message = {context, {}, {}};
        } else if (name == u"source") {
            message.source = reader.readElementText();
        } else if (name == u"comment") {
            message.disambiguation = reader.readElementText();
        } else if (name == u"translation") {
            // The source and its disambiguation precede the translation.
            texts.insert(message);
        }
    }
    // A malformed file gives nothing rather than the part read before the error.
    return reader.hasError() ? QSet<SourceText>() : texts;
}

const QSet<SourceText>& ExtractedSourceTexts()
{
    // Read on the first call and kept for the rest of the run.
    static const QSet<SourceText> texts = ReadSourceTexts(QStringLiteral(TESSARY_SOURCE_TEXTS));
    return texts;
}

MarkingTranslator::MarkingTranslator(QSet<SourceText> known)
    : m_known(std::move(known))
{
    QCoreApplication::installTranslator(this);
}

MarkingTranslator::~MarkingTranslator()
{
    QCoreApplication::removeTranslator(this);
}

QString MarkingTranslator::translate(const char* context, const char* sourceText, const char* disambiguation,
                                     int /*n*/) const
{
    // A null disambiguation becomes a null string, which compares equal to an empty one and so
    // matches a message without a comment.
    const SourceText key{QString::fromUtf8(context), QString::fromUtf8(sourceText), QString::fromUtf8(disambiguation)};
    if (!m_known.contains(key))
        return {};
    return kMarkedOpen + key.source + kMarkedClose;
}

// Counts the depth, as a marked text may be inserted into another: "a⟦b⟦c⟧d⟧e" gives "ae". A
// closing bracket that nothing opened is kept, while an opening one that is never closed drops all
// that follows.
QString WithoutMarkedParts(const QString& text)
{
    QString rest;
    int depth = 0;
    for (const QChar c : text) {
        if (c == MarkingTranslator::kMarkedOpen)
            ++depth;
        else if (c == MarkingTranslator::kMarkedClose && depth > 0)
            --depth;
        else if (depth == 0)
            rest += c;
    }
    return rest;
}

QStringList UnmarkedTexts(const QWidget& root)
{
    QStringList unmarked;
    const auto check = [&](const QWidget& widget, const QString& what, const QString& text) {
        const QString rest = WithoutMarkedParts(text);
        // Digits, spaces and punctuation need no translation, so "100 %" passes, while "⟦Size⟧: 5
        // px" is reported for its "px".
        if (std::any_of(rest.begin(), rest.end(), [](QChar c) { return c.isLetter(); }))
            unmarked << QStringLiteral("%1 %2: %3").arg(widget.metaObject()->className(), what, text);
    };
    // findChildren() goes through all levels but leaves out the root itself, so that is added by
    // hand.
    QList<const QWidget*> widgets{&root};
    for (const QWidget* child : root.findChildren<QWidget*>())
        widgets << child;
    for (const QWidget* widget : widgets) {
        check(*widget, "tool tip", widget->toolTip());
        check(*widget, "title", widget->windowTitle());
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            check(*widget, "text", label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            check(*widget, "text", button->text());
        // Only the placeholder is checked, since the content of a line edit may be what the user
        // typed.
        if (const auto* line = qobject_cast<const QLineEdit*>(widget))
            check(*widget, "placeholder", line->placeholderText());
        if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            for (int index = 0; index < combo->count(); ++index) {
                if (!combo->itemData(index).isValid())
                    check(*widget, "entry", combo->itemText(index));
            }
        }
    }
    return unmarked;
}

} // namespace test
