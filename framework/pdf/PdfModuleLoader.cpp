/*
 * Makes PDF documents through a module loaded on first need; NewDocument() returns null when that
 * module did not load.
 */
#include "framework/pdf/PdfModule.h"
#include "framework/platform/Modules.h"

namespace hx::pdf {

const Module* LoadModule()
{
    return hx::platform::LoadModuleOnce<Module>("tessary_pdf", kModuleEntryName, "PDF files cannot be opened");
}

std::unique_ptr<IDocument> NewDocument()
{
    const Module* module = LoadModule();
    return module ? module->NewDocument() : nullptr;
}

} // namespace hx::pdf
