#include "framework/stringutils/StringUtils.h"

#include <QLocale>
#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace hx::stringutils {
namespace {

constexpr float kSubstringScore = 0.9f;
// A matching token scores its weight once for matching, and once more in proportion to how much of the word it covers.
constexpr float kTokenPrefixWeight = 0.5f;
constexpr float kTokenInfixWeight = 0.3f;

/// Whether the combining marks on a letter of `script` are accents, which a search looks past. In other scripts they
/// make other letters (the voicing marks of kana) or carry the vowels (Devanagari, Bengali).
bool MarksAreAccents(QChar::Script script)
{
    return script == QChar::Script_Latin || script == QChar::Script_Greek || script == QChar::Script_Cyrillic;
}

QString normalizeForSearch(const QString& text)
{
    QString folded;
    bool accents = false;
    for (const char32_t character : text.normalized(QString::NormalizationForm_KD).toUcs4()) {
        const bool mark = QChar::isMark(character);
        if (!mark)
            accents = MarksAreAccents(QChar::script(character));
        if (mark && accents)
            continue;
        const auto units = QChar::fromUcs4(character);
        folded.append(QStringView(units));
    }
    // Marks that stay join their letters again, so that a letter without one is no prefix of the letter with it.
    return folded.normalized(QString::NormalizationForm_C).toLower().simplified();
}

float BestTokenScore(const QString& token, const QStringList& words)
{
    float best = 0;
    for (const QString& word : words) {
        if (!word.contains(token))
            continue;
        const float weight = word.startsWith(token) ? kTokenPrefixWeight : kTokenInfixWeight;
        const float coverage = static_cast<float>(token.size()) / static_cast<float>(word.size());
        best = qMax(best, coverage * weight + weight);
    }
    return best;
}

} // namespace

float TokenBasedSimilarity(const QString& query, const QString& text)
{
    const QString wanted = normalizeForSearch(query);
    const QString offered = normalizeForSearch(text);
    if (offered.startsWith(wanted) || offered.compare(wanted, Qt::CaseInsensitive) == 0)
        return 1.0f;
    if (offered.contains(wanted))
        return kSubstringScore;

    const QStringList tokens = wanted.split(u' ', Qt::SkipEmptyParts);
    const QStringList words = offered.split(u' ', Qt::SkipEmptyParts);
    float sum = 0;
    for (const QString& token : tokens)
        sum += BestTokenScore(token, words);
    return sum / static_cast<float>(tokens.size());
}

QString GetAbbreviation(const QString& text, int maxLength)
{
    QString initials;
    qsizetype count = 0;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        // The whole first character as a reader sees it: one of two UTF-16 units (many Han names), or a letter with
        // the accents that follow it (names in decomposed form).
        if (count < maxLength && QChar::isLetter(word.toUcs4().constFirst())) {
            QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, word);
            initials.append(word.left(graphemes.toNextBoundary()));
            ++count;
        }
    }
    return initials;
}

QString FormatDataSize(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

QString FormatMediaDuration(qint64 milliseconds)
{
    const qint64 seconds = std::max<qint64>(0, milliseconds) / 1000;
    const qint64 minutes = seconds / 60;
    const auto twoDigits = [](qint64 count) { return QString::number(count % 60).rightJustified(2, u'0'); };
    if (minutes < 60)
        return QStringLiteral("%1:%2").arg(minutes).arg(twoDigits(seconds));
    return QStringLiteral("%1:%2:%3").arg(minutes / 60).arg(twoDigits(minutes), twoDigits(seconds));
}

} // namespace hx::stringutils
