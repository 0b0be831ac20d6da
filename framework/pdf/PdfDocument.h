#pragma once

#include "framework/fileutils/BriefFileDevice.h"
#include "framework/pdf/PdfModule.h"

#include <QObject>

#include <memory>

namespace hx::pdf {

/// A PDF file, read through the PDF module, which the first document loads. Where the module cannot be loaded, every
/// file fails to load as a damaged one does, and isSupported() tells the two apart.
///
/// It belongs to the GUI thread, which must also delete it. render() may run on another thread, one call at a time,
/// while the GUI thread only reads the status, the page count and the page sizes.
class Document : public QObject
{
    Q_OBJECT

public:
    explicit Document(QObject* parent = nullptr);
    ~Document() override;

    bool isSupported() const { return m_pages != nullptr; }

    /// Closes what was open and opens `path`. statusChanged() reports each step before this returns. Anything but a
    /// regular file fails to load. The file is open only while it is read, at the load and at renders.
    void load(const QString& path);
    Status status() const;
    /// 0 unless the document is ready.
    int pageCount() const;
    /// In points; invalid for a page that the document does not have.
    QSizeF pagePointSize(int page) const;
    /// The page stretched to `size` pixels; null when it cannot be rendered.
    QImage render(int page, QSize size) const;

signals:
    void statusChanged(hx::pdf::Status status);

private:
    void SetUnsupportedStatus(Status status);
    /// Null without the module, or for a path that was not a file.
    IDocument* Pages() const { return m_refused ? nullptr : m_pages.get(); }

    /// Outlives the pages read from it.
    std::unique_ptr<hx::fileutils::BriefFileDevice> m_file;
    std::unique_ptr<IDocument> m_pages;
    bool m_refused = false;
    /// Of a document without pages to read.
    Status m_unsupportedStatus = Status::Null;
};

} // namespace hx::pdf
