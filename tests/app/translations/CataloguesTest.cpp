/*
 * Checks the translation catalogues from three sides. ReadCatalogue turns a .ts file into
 * messages, whose texts are compared with their sources and looked up in the compiled .qm file.
 * The menus of a real window are built in each language and searched for accelerators used twice.
 * Last, copies of the catalogues are brought up to date by the listed commands and must keep the
 * same messages. Most findings are gathered in a list and reported together, so one run shows more
 * than the first problem.
 */
#include "app/canvas/statemachine/CanvasState.h"
#include "app/identifiers/BoardTypes.h"
#include "app/items/content/ShapeItem.h"
#include "app/items/content/TextItem.h"
#include "app/items/media/ImageItem.h"
#include "app/shell/Localization.h"
#include "tests/support/BoardWindowFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Files.h"
#include "tests/support/ScriptedMessageBoxes.h"

#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>

#include <map>

namespace {

/// One message of a catalogue file as it stands, translations and state included.
struct Message {
    QString context;
    QString source;
    QString comment;
    bool plural = false;
    QString type;             ///< "unfinished", "vanished" or "obsolete"; empty when translated.
    QStringList translations; ///< One for each plural form.

    QString Name() const
    {
        // Given three texts at once, arg() fills them in one pass, so a "%1" inside a source stays
        // as it is; chained calls would fill it.
        return QString("%1 \"%2\"%3").arg(context, source, comment.isEmpty() ? QString() : " (" + comment + ")");
    }
    /// What makes it the same message for the tools.
    QString Key() const { return Name() + (plural ? " [plural]" : ""); }
};

/// Every message of a .ts file; fails the test when the file cannot be read.
QList<Message> ReadCatalogue(const QString& path)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return messages;
    }
    QXmlStreamReader reader(&file);
    QString context;
    // Walks the start tags in file order: a context's name holds for the messages after it, and a
    // message's start tag adds the entry that the tags inside it fill, which is why
    // messages.last() has one to work on. An XML error also ends the loop, and the messages read
    // so far are returned.
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = reader.name();
        if (name == u"name") {
            context = reader.readElementText();
        } else if (name == u"message") {
            messages.append({.context = context, .plural = reader.attributes().value("numerus") == u"yes"});
        } else if (name == u"source") {
            messages.last().source = reader.readElementText();
        } else if (name == u"comment") {
            messages.last().comment = reader.readElementText();
        } else if (name == u"translation") {
            // The type is read first, because reading the text moves the reader past this tag. A
            // plural message keeps its texts in numerusform children, at which readElementText()
            // would raise an error, so the loop goes on and collects them one by one.
            messages.last().type = reader.attributes().value("type").toString();
            if (!messages.last().plural)
                messages.last().translations = {reader.readElementText()};
        } else if (name == u"numerusform") {
            messages.last().translations.append(reader.readElementText());
        }
    }
    if (reader.hasError())
        ADD_FAILURE() << path.toStdString() << ": " << reader.errorString().toStdString();
    return messages;
}

/// The languages the preferences offer besides English, which is the sources' own.
std::vector<std::string> TranslatedLanguages()
{
    const QMetaEnum languages = QMetaEnum::fromType<boardtypes::ELanguage>();
    std::vector<std::string> codes;
    for (int index = 0; index < languages.keyCount(); ++index) {
        if (languages.value(index) != int(boardtypes::ELanguage::en))
            codes.emplace_back(languages.key(index));
    }
    return codes;
}

/// How many plural forms Qt's rules give each language.
qsizetype PluralForms(const QString& language)
{
    // A language with other rules needs its own line here, as the default is two: Polish, for
    // example, has three.
    if (language == "ru")
        return 3;
    if (language.startsWith("zh") || language == "ja")
        return 1;
    return 2;
}

QString TsPath(const QString& language)
{
    return test::SourcePath("app/translations/Tessary_" + language + ".ts");
}

/// "%1" to "%99", "%L1", "%n" and "%Ln", sorted: what `arg()` and plural forms fill.
QStringList Placeholders(const QString& text)
{
    static const QRegularExpression placeholder(R"(%L?(?:[1-9][0-9]?|n))");
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found << match.captured();
    // Sorting lets a translation change the order: "%2 of %1" and "%1: %2" both give "%1", "%2".
    // Repeats are kept, so a marker that stands twice in the source must stand twice in the
    // translation.
    found.sort();
    return found;
}

/// The markup tags of a rich text, attributes included, in their order. Angle brackets around words that are no HTML
/// tag ("<none>") are text, which a translation may translate.
QStringList Tags(const QString& text)
{
    static const QRegularExpression tag(R"(</?([A-Za-z][A-Za-z0-9]*)(?:\s[^<>]*)?/?>)");
    static const QStringList html = {
        "a",   "b",    "big",   "blockquote", "body", "br", "center", "code",  "div",  "em",     "font",
        "h1",  "h2",   "h3",    "h4",         "h5",   "h6", "head",   "hr",    "html", "i",      "img",
        "li",  "nobr", "ol",    "p",          "pre",  "qt", "s",      "small", "span", "strong", "style",
        "sub", "sup",  "table", "td",         "th",   "tr", "tt",     "u",     "ul",
    };
    QStringList found;
    for (const QRegularExpressionMatch& match : tag.globalMatch(text)) {
        // Lower case serves just the lookup. The tag is kept as written and in its place, so a
        // changed attribute, letter case or order counts as a difference.
        if (html.contains(match.captured(1).toLower()))
            found << match.captured();
    }
    return found;
}

/// The characters that follow a single ampersand, lower-cased: the accelerators a text offers. "&&" shows one
/// ampersand; entities of rich text and an ampersand before a space are none.
QString Accelerators(const QString& text)
{
    static const QRegularExpression entity(R"(&(?:[A-Za-z]+|#[0-9]+);)");
    const QString plain = QString(text).remove(entity);
    QString keys;
    for (qsizetype index = 0; index + 1 < plain.size(); ++index) {
        if (plain[index] != u'&')
            continue;
        // Stepping past the second character keeps "&&" from being read twice: "Save && &Quit"
        // gives just "q". An ampersand at the very end has nothing after it and gives none.
        const QChar next = plain[++index];
        if (next != u'&' && !next.isSpace())
            keys += next.toLower();
    }
    return keys;
}

/// At most `shown` problems, and how many more there are.
std::string Listed(const QStringList& problems, qsizetype shown = 60)
{
    QStringList lines = problems.mid(0, shown);
    if (problems.size() > shown)
        lines << QString("... and %1 more").arg(problems.size() - shown);
    return lines.join('\n').toStdString();
}

class Catalogue : public testing::TestWithParam<std::string>
{
protected:
    const QString language = QString::fromStdString(GetParam());
};

TEST_P(Catalogue, TranslatesEveryMessageWithItsPlaceholdersTagsAndAccelerators)
{
    const QList<Message> messages = ReadCatalogue(TsPath(language));
    ASSERT_FALSE(messages.isEmpty()) << language.toStdString();

    // Loaded on its own and not installed, so the compiled file is tested without changing the
    // language the program runs in.
    QTranslator compiled;
    const QString qm = localization::CatalogueFolder().absoluteFilePath("Tessary_" + language + ".qm");
    ASSERT_TRUE(compiled.load(qm)) << "the build compiles " << qm.toStdString();

    QStringList problems;
    const auto problem = [&](const Message& message, const QString& what) {
        problems << QString("%1: %2: %3").arg(language, message.Name(), what);
    };
    for (const Message& message : messages) {
        if (!message.type.isEmpty()) {
            problem(message, message.type);
            continue;
        }
        // The check goes on after this, so the forms that are there are still looked at. A plural
        // message without a single form is caught here, since any_of() below finds nothing in an
        // empty list.
        if (message.plural && message.translations.size() != PluralForms(language)) {
            problem(message,
                    QString("%1 plural forms, not %2").arg(message.translations.size()).arg(PluralForms(language)));
        }
        if (std::ranges::any_of(message.translations, [](const QString& text) { return text.trimmed().isEmpty(); })) {
            problem(message, "empty");
            continue;
        }
        for (const QString& translation : message.translations) {
            if (Placeholders(translation) != Placeholders(message.source))
                problem(message, "placeholders " + Placeholders(translation).join(' ') + " in \"" + translation + '"');
            if (Tags(translation) != Tags(message.source))
                problem(message, "tags " + Tags(translation).join("") + " in \"" + translation + '"');
            // The letters may differ between languages, so just their number has to match.
            if (Accelerators(translation).size() != Accelerators(message.source).size())
                problem(message, "accelerators \"" + Accelerators(translation) + "\" in \"" + translation + '"');
        }
        // Plural forms are chosen by the count, so ask for counts that reach every form of these languages.
        const QByteArray context = message.context.toUtf8(), source = message.source.toUtf8();
        const QByteArray comment = message.comment.toUtf8();
        // Russian takes its first form for 1 and 21, its second for 2 and 22 and its third for 5
        // and 11. The count -1 is Qt's default for a message without plural forms.
        for (const int count : message.plural ? QList<int>{1, 2, 5, 11, 21, 22} : QList<int>{-1}) {
            if (compiled.translate(context, source, comment.isEmpty() ? nullptr : comment.constData(), count)
                    .isEmpty()) {
                problem(message, QString("missing from the compiled catalogue (count %1)").arg(count));
                break;
            }
        }
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << " problems:\n" << Listed(problems);
}

// In a language not written in Latin letters, Latin words stand for names that are not translated: the code's own words
// and product names. A word the source does not have was a mode that does not exist ("grid" in a list of arrangement
// modes), and a run of capitalised English words was a settings path left untranslated.
TEST_P(Catalogue, AddsNoLatinWordsToTextsInOtherScripts)
{
    if (QLocale(language).script() == QLocale::LatinScript)
        GTEST_SKIP() << language.toStdString() << " is written in Latin letters";
    // A code word has at least three characters and starts in lower case, so "grid" is found and
    // "px" is not. The lookbehind passes over what follows "%", "&" or "#", such as accelerators
    // and entities. An English phrase needs three capitalised words or more: "Edit > Board
    // Settings" is one, a name of two words is not.
    static const QRegularExpression kCodeWord(QStringLiteral("(?<![\\w%&#])[a-z][A-Za-z0-9_]{2,}"));
    static const QRegularExpression kEnglishPhrase(QStringLiteral("[A-Z][a-z]+(?:[ &>;]+[A-Z][a-z]+){2,}"));
    QStringList problems;
    for (const Message& message : ReadCatalogue(TsPath(language))) {
        for (const QString& translation : message.translations) {
            for (const QRegularExpressionMatch& word : kCodeWord.globalMatch(translation)) {
                // "tags" for "tag(s)".
                const QString name = word.captured();
                if (!message.source.contains(name, Qt::CaseInsensitive) &&
                    !(name.endsWith('s') && message.source.contains(name.chopped(1), Qt::CaseInsensitive)))
                    problems << QString("%1: %2: \"%3\"").arg(language, message.Name(), name);
            }
            if (const QRegularExpressionMatch phrase = kEnglishPhrase.match(translation); phrase.hasMatch())
                problems << QString("%1: %2: \"%3\" left in English").arg(language, message.Name(), phrase.captured());
        }
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << " problems:\n" << Listed(problems);
}

// The language code becomes the end of the test's name. GoogleTest takes letters, digits and
// underscores there, which suits names taken from enum keys.
INSTANTIATE_TEST_SUITE_P(Languages, Catalogue, testing::ValuesIn(TranslatedLanguages()),
                         [](const auto& info) { return info.param; });

/// The translated texts of a catalogue, each with the message it translates, to say which texts clash.
std::map<QString, QString> TranslatedFrom(const QList<Message>& messages)
{
    std::map<QString, QString> sources;
    for (const Message& message : messages) {
        // When two messages are translated alike, emplace() keeps the first, so a clash report
        // names that one for both.
        for (const QString& translation : message.translations)
            sources.emplace(translation, message.Name());
    }
    return sources;
}

/// Installs a language's catalogue before the window is built, as the program does at start.
class InstalledLanguage
{
protected:
    explicit InstalledLanguage(boardtypes::ELanguage language)
    {
        localization::SwitchLanguage(language);
        // An empty catalogue cannot be installed.
        EXPECT_EQ(switchErrors.Shown().size(), 0) << switchErrors.Last().text.toStdString();
    }
    // Goes back to English, so that later tests in the same process do not run in this language.
    ~InstalledLanguage() { localization::SwitchLanguage(boardtypes::ELanguage::en); }

private:
    // As a member it is built before the constructor's body runs, so it is already in place when
    // the language is switched.
    test::ScriptedMessageBoxes switchErrors;
};

// An unknown code gives English instead of an error, so a caller that must notice it has to
// compare the code as well.
boardtypes::ELanguage LanguageOf(const std::string& code)
{
    bool known = false;
    const int value = QMetaEnum::fromType<boardtypes::ELanguage>().keyToValue(code.c_str(), &known);
    return known ? boardtypes::ELanguage(value) : boardtypes::ELanguage::en;
}

// The order of the base classes matters: bases are built from left to right, so the language is
// installed before the fixture builds its window, and they are destroyed in reverse, so the window
// goes before English returns. With the two swapped, the menus would be built in English.
class MenusInLanguage : public testing::WithParamInterface<std::string>,
                        public InstalledLanguage,
                        public test::BoardWindowFixture
{
protected:
    MenusInLanguage()
        : InstalledLanguage(LanguageOf(GetParam()))
    {
    }

    /// Clashes of the menu and of its submenus, and every menu they lead to.
    void CheckMenu(const QMenu& menu, QString where)
    {
        // The path is passed by value, so what a submenu adds to it does not show up in its
        // siblings' reports.
        if (!menu.title().isEmpty())
            where += " / " + menu.title();
        std::map<QChar, QStringList> entries;
        for (const QAction* action : menu.actions()) {
            if (!action->isVisible() || action->isSeparator())
                continue;
            // Just the first accelerator of a text counts, and hidden entries were skipped above.
            // With "&Open" and "&Options" in one menu, both land under "o" and make a clash. The
            // same letter in a submenu is no clash, as each call has its own map.
            if (const QString keys = Accelerators(action->text()); !keys.isEmpty())
                entries[keys[0]] << action->text();
            if (const QMenu* submenu = action->menu())
                CheckMenu(*submenu, where);
        }
        for (const auto& [key, texts] : entries) {
            if (texts.size() < 2)
                continue;
            QStringList named;
            for (const QString& text : texts)
                named << (sources.contains(text) ? sources.at(text) : '"' + text + '"');
            clashes << QString("%1: %2: \"%3\" for %4").arg(language, where, QString(key), named.join(", "));
        }
    }

    void CheckContextMenu(const QString& where)
    {
        QMenu menu;
        ActiveCanvas().GetCurrentState()->BuildContextMenu(&menu, &ActiveCanvas());
        CheckMenu(menu, where);
    }

    // Has to stay above `sources`, whose initializer uses it: members are set in the order they
    // are declared.
    const QString language = QString::fromStdString(GetParam());
    const std::map<QString, QString> sources =
        language == "en" ? std::map<QString, QString>() : TranslatedFrom(ReadCatalogue(TsPath(language)));
    QStringList clashes;
};

TEST_P(MenusInLanguage, GiveNoTwoEntriesOfOneMenuTheSameAccelerator)
{
    // LanguageOf() turns an unknown code into English, and then the left side is true while the
    // right one is false. For "en" both are true, for another known code both are false.
    ASSERT_EQ(LanguageOf(GetParam()) == boardtypes::ELanguage::en, language == "en") << "a language of the preferences";
    OpenNewProject("board");
    const auto* bar = window.findChild<QMenuBar*>();
    ASSERT_TRUE(bar);
    // Gathers the bar's entries in an untitled menu, so that CheckMenu can compare them like those
    // of any other menu. The actions are shared and still belong to the bar.
    QMenu top;
    for (QAction* action : bar->actions())
        top.addAction(action);
    CheckMenu(top, "menu bar");
    CheckContextMenu("empty canvas");

    const auto add = [&](auto item, const QPointF& at) {
        item->SetWidth(200);
        item->SetHeight(100);
        item->SetSceneTransform(QTransform::fromTranslate(at.x(), at.y()));
        ActiveCanvas().AddItem(item);
        return item.data();
    };
    BaseRectItem* text = add(QSharedPointer<TextItem>::create(), {0, 0});
    BaseRectItem* image = add(QSharedPointer<ImageItem>::create(), {300, 0});
    BaseRectItem* shape = add(QSharedPointer<ShapeItem>::create(), {600, 0});
    // The context menu is built for the current selection, so each kind of item is tried alone and
    // two kinds together. The old selection is cleared first, because setSelected() adds to it.
    for (const QList<BaseRectItem*>& selection : QList<QList<BaseRectItem*>>{{text}, {image}, {shape}, {text, image}}) {
        ActiveCanvas().scene()->clearSelection();
        for (BaseRectItem* item : selection)
            item->setSelected(true);
        CheckContextMenu(QString("context of %1 item(s)").arg(selection.size()));
    }
    EXPECT_TRUE(clashes.isEmpty()) << clashes.size() << " clashes:\n" << Listed(clashes);
}

// The menus are checked in English too, which TranslatedLanguages() leaves out.
INSTANTIATE_TEST_SUITE_P(Languages, MenusInLanguage, testing::ValuesIn([] {
                             std::vector<std::string> codes = TranslatedLanguages();
                             codes.insert(codes.begin(), "en");
                             return codes;
                         }()),
                         [](const auto& info) { return info.param; });

TEST(Catalogues, StayAsTheyAreWhenBroughtUpToDateWithTheSources)
{
    const QStringList commands =
        QString::fromUtf8(test::ReadFile(TESSARY_UPDATE_COMMANDS)).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(commands.size(), qsizetype(TranslatedLanguages().size() + 1)) << "one for each catalogue and English's";

    QStringList changes;
    for (const QString& command : commands) {
        QStringList arguments = command.split('\t');
        // indexOf() gives -1 when there is no "-ts", which becomes 0 here and fails the check
        // below; otherwise this is the place of the path after it.
        const qsizetype ts = arguments.indexOf("-ts") + 1;
        ASSERT_GT(ts, 0) << command.toStdString();
        const QString original = arguments[ts];
        const QString copy = test::ScratchPath(QFileInfo(original).fileName());
        // QFile::copy() does not overwrite, so a copy left by an earlier run has to go first. The
        // command then works on the copy, which leaves the catalogue in the source tree unchanged.
        QFile::remove(copy);
        ASSERT_TRUE(QFile::copy(original, copy)) << original.toStdString();
        arguments[ts] = copy;
        // Comes after the path is replaced, as taking the program off the front moves the other
        // arguments down by one.
        const QString program = arguments.takeFirst();
        const test::ProcessResult update = test::RunProcess(program, arguments);
        ASSERT_EQ(update.exitCode, 0) << update.errors.toStdString();

        // Compares messages by Key(), so a changed translation or state does not count as a
        // change.
        const auto keys = [](const QList<Message>& messages) {
            QSet<QString> found;
            for (const Message& message : messages)
                found.insert(message.Key());
            return found;
        };
        const QSet<QString> before = keys(ReadCatalogue(original)), after = keys(ReadCatalogue(copy));
        const QString language = QFileInfo(original).completeBaseName().mid(QString("Tessary_").size());
        for (const QString& key : after - before)
            changes << language + ": not yet in the catalogue: " + key;
        for (const QString& key : before - after)
            changes << language + ": no longer in the code: " + key;
    }
    // A QSet has no fixed order, so sorting keeps the report the same from run to run.
    changes.sort();
    EXPECT_TRUE(changes.isEmpty()) << changes.size() << " changes:\n" << Listed(changes);
}

} // namespace
