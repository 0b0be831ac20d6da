#pragma once

#include "app/identifiers/BoardTypes.h"

#include <QCoreApplication>
#include <QDir>

namespace localization {

/// The folder of the catalogues for a program that lies in `programFolder`: "translations" beside the program when
/// there is one, otherwise that of the application bundle or of the installed prefix.
QDir CatalogueFolder(const QDir& programFolder = QCoreApplication::applicationDirPath());

/// Shows the interface in `language` at once. A failure is told to the user and leaves the interface in English.
void SwitchLanguage(boardtypes::ELanguage language, const QDir& catalogues = CatalogueFolder());

} // namespace localization
