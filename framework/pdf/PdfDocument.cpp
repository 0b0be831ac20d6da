#include "framework/pdf/PdfDocument.h"

#include <QFileInfo>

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
    // Opening a pipe waits for a writer, for good when none comes; a device never ends.
    m_refused = m_pages && !QFileInfo(path).isFile();
    if (m_pages && !m_refused) {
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
