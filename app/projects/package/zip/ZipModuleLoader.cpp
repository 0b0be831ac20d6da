/*
 * Gets at the zip code through a module that is loaded by name, so both openers first ask for the
 * module and then hand it the path.
 */
#include "app/projects/package/zip/ZipModule.h"
#include "framework/platform/Modules.h"

#include <QObject>

namespace ziparchive {

const Module* LoadModule()
{
    return hx::platform::LoadModuleOnce<Module>("tessary_zip", kModuleEntryName,
                                                "Board packages cannot be packed or unpacked");
}

std::unique_ptr<IReader> OpenReader(const QString& path)
{
    const Module* module = LoadModule();
    // Null means the module did not load; an archive that failed to open still yields a reader,
    // whose IsOpen() is false.
    return module ? module->OpenReader(path) : nullptr;
}

std::unique_ptr<IWriter> OpenWriter(const QString& path)
{
    const Module* module = LoadModule();
    return module ? module->OpenWriter(path) : nullptr;
}

QString ModuleMissingText()
{
    return QObject::tr("The part of Tessary that reads and writes zip archives is missing");
}

} // namespace ziparchive
