#include "app/shell/Localization.h"

#include "framework/ui/dialogs/MessageBoxDialog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMetaEnum>
#include <QPointer>
#include <QTranslator>

namespace localization {

namespace {

/// The catalogue of the chosen language; none for English.
QPointer<QTranslator> g_appTranslator;
/// Holds only the English plural forms, and lies beneath whichever language is chosen.
QPointer<QTranslator> g_pluralTranslator;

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
    return {};
}

} // namespace

void SwitchLanguage(boardtypes::ELanguage language, const QDir& catalogues)
{
    // A translator that is deleted removes itself, which makes every widget take its texts anew.
    delete g_appTranslator;
    InstallEnglishPlurals(catalogues);
    if (language == boardtypes::ELanguage::en)
        return;

    const QString error = InstallCatalogue(language, catalogues);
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
