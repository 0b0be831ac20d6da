#pragma once

// What the rest of the program sees of PDF documents. Everything that calls Qt Pdf lives in a module of its own,
// loaded the first time a PDF is opened, so that a start which shows no PDF does not pay for loading Qt Pdf and the
// libraries behind it. Only plain values and the interfaces below cross between the two.

#include <QIODevice>
#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>

namespace hx::pdf {

enum class Status { Null, Loading, Ready, Unloading, Error };

/// One PDF file, as hx::pdf::Document (PdfDocument.h) holds it for the program, and with its rules for threads.
class IDocument
{
public:
    virtual ~IDocument() = default;

    /// Closes what was open and reads `file`, an open random-access device that stays the caller's and must outlive
    /// what was read from it. The status passes through Loading to Ready or Error before this returns, and the listener
    /// hears each change.
    virtual void Load(QIODevice* file) = 0;
    virtual Status GetStatus() const = 0;
    /// 0 unless the document is ready.
    virtual int PageCount() const = 0;
    /// In points; invalid for a page that the document does not have.
    virtual QSizeF PagePointSize(int page) const = 0;
    /// The page stretched to `size` pixels; null when it cannot be rendered.
    virtual QImage Render(int page, QSize size) = 0;
    /// Called with each new status, on the thread that loads. Replaces the listener set before; an empty one stops.
    virtual void SetStatusListener(std::function<void(Status)> listener) = 0;
};

class Module
{
public:
    virtual std::unique_ptr<IDocument> NewDocument() const = 0;

protected:
    virtual ~Module() = default;
};

/// Loads the module on the first call; null, after one warning that says why, when it cannot be loaded. It is never
/// unloaded: documents that it made run its code until they go.
const Module* LoadModule();

/// A new empty document, or null when the module cannot be loaded. Callers use hx::pdf::Document instead.
std::unique_ptr<IDocument> NewDocument();

/// The name of the function, a `const Module* ()`, that the module exports: it gives its one instance of Module.
inline constexpr const char* kModuleEntryName = "TessaryPdfModule";

} // namespace hx::pdf
