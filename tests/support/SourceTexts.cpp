#include "tests/support/SourceTexts.h"

#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>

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
    return reader.hasError() ? QSet<SourceText>() : texts;
}

const QSet<SourceText>& ExtractedSourceTexts()
{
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
    const SourceText key{QString::fromUtf8(context), QString::fromUtf8(sourceText), QString::fromUtf8(disambiguation)};
    if (!m_known.contains(key))
        return {};
    return kMarkedOpen + key.source + kMarkedClose;
}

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

} // namespace test
