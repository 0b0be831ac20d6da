#include "framework/pdf/PdfDocument.h"

namespace hx::pdf {

Document::Document(QObject* parent)
    : QObject(parent)
    , m_pages(NewDocument())
{
    if (m_pages)
        m_pages->SetStatusListener([this](Status status) { emit statusChanged(status); });
}

Document::~Document()
{
    if (m_pages)
        m_pages->SetStatusListener({});
}

void Document::load(const QString& path)
{
    // Opening a pipe waits for a writer, for good when none comes; a device never ends. The device refuses both.
    auto file = std::make_unique<hx::fileutils::BriefFileDevice>(path);
    m_refused = m_pages && !file->open(QIODevice::ReadOnly);
    if (m_pages && !m_refused) {
        m_pages->Load(file.get());
        // The pages read before have been closed.
        m_file = std::move(file);
        return;
    }
    SetUnsupportedStatus(Status::Loading);
    SetUnsupportedStatus(Status::Error);
}

void Document::SetUnsupportedStatus(Status status)
{
    m_unsupportedStatus = status;
    emit statusChanged(status);
}

Status Document::status() const
{
    return Pages() ? Pages()->GetStatus() : m_unsupportedStatus;
}

int Document::pageCount() const
{
    return Pages() ? Pages()->PageCount() : 0;
}

QSizeF Document::pagePointSize(int page) const
{
    return Pages() ? Pages()->PagePointSize(page) : QSizeF();
}

QImage Document::render(int page, QSize size) const
{
    return Pages() ? Pages()->Render(page, size) : QImage();
}

} // namespace hx::pdf
