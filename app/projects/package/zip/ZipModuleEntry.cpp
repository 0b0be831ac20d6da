// The module's side of ziparchive::Module: what it exports, over the reader and writer of this folder.

#include "app/projects/package/zip/ZipModule.h"
#include "app/projects/package/zip/ZipReader.h"
#include "app/projects/package/zip/ZipWriter.h"

#include <QtGlobal>

namespace {

class ZipModule final : public ziparchive::Module
{
public:
    std::unique_ptr<ziparchive::IReader> OpenReader(const QString& path) const override
    {
        return std::make_unique<ZipReader>(path);
    }

    std::unique_ptr<ziparchive::IWriter> OpenWriter(const QString& path) const override
    {
        return std::make_unique<ZipWriter>(path);
    }
};

} // namespace

extern "C" Q_DECL_EXPORT const ziparchive::Module* TessaryZipModule()
{
    static const ZipModule module;
    return &module;
}
