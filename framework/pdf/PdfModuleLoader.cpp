#include "framework/pdf/PdfModule.h"
#include "framework/platform/Modules.h"

namespace hx::pdf {

const Module* LoadModule()
{
    static const Module* const module = [] {
        const auto entry = reinterpret_cast<ModuleEntry>(
            hx::platform::ResolveModuleEntry("tessary_pdf", kModuleEntryName, "PDF files cannot be opened"));
        return entry ? entry() : nullptr;
    }();
    return module;
}

std::unique_ptr<IDocument> NewDocument()
{
    const Module* module = LoadModule();
    return module ? module->NewDocument() : nullptr;
}

} // namespace hx::pdf
