#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QTranslator>

namespace test {

/// A translator that knows a few texts of one context and nothing else, to see that texts follow the language:
///
///     test::FewWords german("tessary::scripting::ScriptingService", {{"Scripts", "Skripte"}});
///     QCoreApplication::installTranslator(&german);
class FewWords : public QTranslator
{
public:
    FewWords(QByteArray context, QHash<QByteArray, QString> words)
        : m_context(std::move(context))
        , m_words(std::move(words))
    {
    }

    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        return m_context == context ? m_words.value(source) : QString();
    }
    bool isEmpty() const override { return false; }

private:
    QByteArray m_context;
    QHash<QByteArray, QString> m_words;
};

} // namespace test
