// The module's side of hx::pdf::Module: documents over Qt Pdf.

#include "framework/pdf/PdfModule.h"

#include <QPdfDocument>

#include <algorithm>

namespace {

// Error leaves the switch by its break, as does a value that no case names, so both come out as
// Error.
hx::pdf::Status ToStatus(QPdfDocument::Status status)
{
    switch (status) {
    case QPdfDocument::Status::Null:
        return hx::pdf::Status::Null;
    case QPdfDocument::Status::Loading:
        return hx::pdf::Status::Loading;
    case QPdfDocument::Status::Ready:
        return hx::pdf::Status::Ready;
    case QPdfDocument::Status::Unloading:
        return hx::pdf::Status::Unloading;
    case QPdfDocument::Status::Error:
        break;
    }
    return hx::pdf::Status::Error;
}

class PdfDocument final : public hx::pdf::IDocument
{
public:
    PdfDocument()
    {
        // The connection belongs to m_document, a member, so it cannot outlive the captured this.
        // The listener is looked up at each signal: one set later hears only later changes, and an
        // empty one silences them.
        QObject::connect(&m_document, &QPdfDocument::statusChanged, [this](QPdfDocument::Status status) {
            if (m_listener)
                m_listener(ToStatus(status));
        });
    }

    // Closing on the way out changes the status too, which no one is left to hear.
    ~PdfDocument() override { m_document.disconnect(); }

    // The document does not take ownership of the device and may read from it after this returns,
    // so the caller must keep it alive meanwhile.
    void Load(QIODevice* file) override { m_document.load(file); }
    hx::pdf::Status GetStatus() const override { return ToStatus(m_document.status()); }
    // A negative count becomes 0, so callers can loop up to it.
    int PageCount() const override { return std::max(0, m_document.pageCount()); }
    QSizeF PagePointSize(int page) const override { return m_document.pagePointSize(page); }
    QImage Render(int page, QSize size) override { return m_document.render(page, size); }

    void SetStatusListener(std::function<void(hx::pdf::Status)> listener) override { m_listener = std::move(listener); }

private:
    // Declared before m_document and so destroyed after it.
    std::function<void(hx::pdf::Status)> m_listener;
    QPdfDocument m_document{nullptr};
};

class PdfModule final : public hx::pdf::Module
{
public:
    std::unique_ptr<hx::pdf::IDocument> NewDocument() const override { return std::make_unique<PdfDocument>(); }
};

} // namespace

extern "C" Q_DECL_EXPORT const hx::pdf::Module* TessaryPdfModule()
{
    // Built on the first call and kept by the module: callers borrow the pointer and must not
    // delete it.
    static const PdfModule module;
    return &module;
}
