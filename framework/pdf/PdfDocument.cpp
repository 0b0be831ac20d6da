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
    if (m_pages) {
        m_pages->Load(path);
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
    return m_pages ? m_pages->GetStatus() : m_unsupportedStatus;
}

int Document::pageCount() const
{
    return m_pages ? m_pages->PageCount() : 0;
}

QSizeF Document::pagePointSize(int page) const
{
    return m_pages ? m_pages->PagePointSize(page) : QSizeF();
}

QImage Document::render(int page, QSize size) const
{
    return m_pages ? m_pages->Render(page, size) : QImage();
}

} // namespace hx::pdf
