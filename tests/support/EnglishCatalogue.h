#pragma once

#include "app/shell/Localization.h"

#include <QCoreApplication>
#include <QTranslator>

namespace test {

/// The English catalogue, the one that gives a count its singular or plural in English, installed while it lives.
class EnglishCatalogue
{
public:
    EnglishCatalogue()
        : loaded(translator.load(localization::CatalogueFolder().absoluteFilePath("Tessary_en.qm")))
    {
        QCoreApplication::installTranslator(&translator);
    }
    ~EnglishCatalogue() { QCoreApplication::removeTranslator(&translator); }
    EnglishCatalogue(const EnglishCatalogue&) = delete;
    EnglishCatalogue& operator=(const EnglishCatalogue&) = delete;

    QTranslator translator;
    const bool loaded;
};

} // namespace test
