#include "app/shell/Localization.h"

#include "framework/ui/dialogs/MessageBoxDialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QFont>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QMetaEnum>
#include <QPointer>
#include <QTranslator>
#include <QWidget>

namespace localization {

namespace {

/// The catalogue of the chosen language; none for English.
QPointer<QTranslator> g_appTranslator;
/// Holds only the English plural forms, and lies beneath whichever language is chosen.
QPointer<QTranslator> g_pluralTranslator;
/// Qt's own texts (standard buttons, the fields' context menus, the shortcut field) in the chosen language.
QPointer<QTranslator> g_qtTranslator;

/// The system's own formats when it speaks English, else those of plain English.
QLocale EnglishLocale()
{
    const QLocale system = QLocale::system();
    return system.language() == QLocale::English ? system : QLocale(QLocale::English);
}

/// Han characters take another shape in Japanese than in Chinese, and the system's fallback gives every language the
/// same font: each of these prefers fonts of its own, those of Linux and of macOS.
QStringList HanFamiliesOf(const QString& languageCode)
{
    static const QHash<QString, QStringList> kFamilies = {
        {QStringLiteral("ja"), {"Noto Sans CJK JP", "IPAPGothic", "IPAGothic", "Hiragino Sans"}},
        {QStringLiteral("zh_CN"), {"Noto Sans CJK SC", "WenQuanYi Micro Hei", "PingFang SC"}},
        {QStringLiteral("zh_TW"), {"Noto Sans CJK TC", "WenQuanYi Micro Hei", "PingFang TC"}},
        {QStringLiteral("zh_HK"), {"Noto Sans CJK HK", "Noto Sans CJK TC", "WenQuanYi Micro Hei", "PingFang HK"}},
    };
    return kFamilies.value(languageCode);
}

/// Puts the language's fonts first among those that the interface font falls back on for a character it lacks. A font
/// that has drawn such a character keeps the fallback it found then, so this holds from start-up, which switches
/// before the first text is drawn.
void PreferFontsOf(const QString& languageCode)
{
    // Qt's own substitutions, as they were before the first switch.
    static QHash<QString, QStringList> originals;
    for (const QString& family : QApplication::font().families()) {
        if (!originals.contains(family))
            originals.insert(family, QFont::substitutes(family));
        QFont::removeSubstitutions(family);
        QFont::insertSubstitutions(family, HanFamiliesOf(languageCode) + originals.value(family));
    }
}

QString CataloguePath(const QDir& catalogues, const QString& languageCode)
{
    return catalogues.absoluteFilePath(QStringLiteral("Tessary_%1.qm").arg(languageCode));
}

void InstallEnglishPlurals(const QDir& catalogues)
{
    // Without the catalogue the source texts still read well enough, so its absence is no error.
    delete g_pluralTranslator;
    g_pluralTranslator = new QTranslator(QCoreApplication::instance());
    if (g_pluralTranslator->load(CataloguePath(catalogues, QStringLiteral("en"))))
        QCoreApplication::installTranslator(g_pluralTranslator);
}

/// Qt ships no catalogue of its own for some languages; their texts stay English then, which is no error.
void InstallQtCatalogue(const QString& languageCode, const QDir& catalogues)
{
    // Traditional Chinese of Hong Kong reads Taiwan's where Qt has none of its own.
    QStringList codes{languageCode};
    if (languageCode == QStringLiteral("zh_HK"))
        codes << QStringLiteral("zh_TW");
    // A package may ship Qt's catalogues beside ours; a build uses those of the Qt it runs on.
    const QStringList folders{catalogues.absolutePath(), QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    g_qtTranslator = new QTranslator(QCoreApplication::instance());
    for (const QString& code : codes) {
        for (const QString& folder : folders) {
            if (g_qtTranslator->load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
                QCoreApplication::installTranslator(g_qtTranslator);
                return;
            }
        }
    }
}

/// Returns what went wrong, or nothing.
QString InstallCatalogue(boardtypes::ELanguage language, const QDir& catalogues)
{
    const int value = static_cast<int>(language);
    const QString code = QString::fromLatin1(QMetaEnum::fromType<boardtypes::ELanguage>().valueToKey(value));
    if (code.isEmpty())
        return QCoreApplication::translate("Localization", "Invalid language code: %1").arg(value);

    const QString path = CataloguePath(catalogues, code);
    qDebug() << "Attempting to load translation file:" << path;
    g_appTranslator = new QTranslator(QCoreApplication::instance());
    const bool loaded = g_appTranslator->load(path);
    qDebug() << "Translation load result:" << loaded;

    if (!loaded)
        return QCoreApplication::translate("Localization", "Failed to load translation file: %1").arg(path);
    if (!QCoreApplication::installTranslator(g_appTranslator))
        return QCoreApplication::translate("Localization", "Failed to install translator for language: %1").arg(code);
    InstallQtCatalogue(code, catalogues);
    // Numbers, sizes, dates and month names in the language of the texts around them.
    QLocale::setDefault(QLocale(code));
    PreferFontsOf(code);
    return {};
}

} // namespace

void SwitchLanguage(boardtypes::ELanguage language, const QDir& catalogues)
{
    // A translator that is deleted removes itself, which makes every widget take its texts anew.
    delete g_appTranslator;
    delete g_qtTranslator;
    QLocale::setDefault(EnglishLocale());
    PreferFontsOf(QString());
    InstallEnglishPlurals(catalogues);
    const QString error = language == boardtypes::ELanguage::en ? QString() : InstallCatalogue(language, catalogues);

    // A widget takes the default locale when it is made and keeps it: an open number field would go on showing and
    // reading numbers in the language before, and take a typed "2,5" for 25.
    for (QWidget* window : QApplication::topLevelWidgets())
        window->unsetLocale();

    if (!error.isEmpty()) {
        hx::ui::widgets::MessageBoxDialog::Error(
            nullptr, QCoreApplication::translate("Localization", "Failed to switch language"), error);
    }
}

QDir CatalogueFolder(const QDir& programFolder)
{
    // Beside the program in a build; in the bundle's resources, where multi-configuration builds put the program one
    // folder deeper; in the shared data of an installed prefix.
    static const QString kPlaces[] = {
        QStringLiteral("translations"),
        QStringLiteral("../Resources/translations"),
        QStringLiteral("../../Resources/translations"),
        QStringLiteral("../share/tessary/translations"),
    };
    for (const QString& place : kPlaces) {
        if (const QDir folder(QDir::cleanPath(programFolder.absoluteFilePath(place))); folder.exists())
            return folder;
    }
    return QDir(programFolder.absoluteFilePath(kPlaces[0]));
}

} // namespace localization
