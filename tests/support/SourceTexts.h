#pragma once

#include <QSet>
#include <QString>
#include <QTranslator>

class QWidget;

namespace test {

/// One message as the translation tools extract it: what a catalogue has to answer for.
struct SourceText {
    QString context;
    QString source;
    QString disambiguation;

    friend bool operator==(const SourceText&, const SourceText&) = default;
    friend size_t qHash(const SourceText& text, size_t seed = 0)
    {
        return qHashMulti(seed, text.context, text.source, text.disambiguation);
    }
};

/// The messages of a catalogue (.ts) file; empty when it cannot be read.
QSet<SourceText> ReadSourceTexts(const QString& catalogue);

/// The messages extracted from the current sources, as the build writes them for the tests.
const QSet<SourceText>& ExtractedSourceTexts();

/// A translator that answers only for the messages it knows, with the source between the brackets of
/// `kMarkedOpen` and `kMarkedClose`: a text that shows unmarked was looked up under a context the tools do not
/// extract, or never went through a translation at all. Installs itself for its lifetime.
class MarkingTranslator : public QTranslator
{
public:
    static constexpr QChar kMarkedOpen = u'\u27e6';
    static constexpr QChar kMarkedClose = u'\u27e7';

    explicit MarkingTranslator(QSet<SourceText> known);
    ~MarkingTranslator() override;

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }

private:
    QSet<SourceText> m_known;
};

/// `text` without its marked parts, nested ones included.
QString WithoutMarkedParts(const QString& text);

/// The texts that `root` and the widgets in it show (texts, tool tips, placeholders, drop-down entries) in which a
/// letter is left unmarked, each after where it shows. Entries that carry data are the user's, and left out.
QStringList UnmarkedTexts(const QWidget& root);

} // namespace test
