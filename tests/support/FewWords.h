#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QTranslator>

namespace test {

/// A translator that knows a few texts of some contexts and nothing else, to see that texts follow the language:
///
///     test::FewWords german("tessary::scripting::ScriptingService", {{"Scripts", "Skripte"}});
///     QCoreApplication::installTranslator(&german);
class FewWords : public QTranslator
{
public:
    FewWords(QByteArray context, QHash<QByteArray, QString> words)
        : FewWords(QList<QByteArray>{std::move(context)}, std::move(words))
    {
    }
    FewWords(QList<QByteArray> contexts, QHash<QByteArray, QString> words)
        : m_contexts(std::move(contexts))
        , m_words(std::move(words))
    {
    }

    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        return m_contexts.contains(QByteArray(context)) ? m_words.value(source) : QString();
    }
    bool isEmpty() const override { return false; }

private:
    QList<QByteArray> m_contexts;
    QHash<QByteArray, QString> m_words;
};

} // namespace test
