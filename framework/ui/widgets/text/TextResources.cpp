#include "framework/ui/widgets/text/TextResources.h"

#include <QFileInfo>
#include <QImage>
#include <QUrl>
#include <QVariant>

namespace hx::ui::widgets {
namespace {

/// Larger than any picture that a text shows inline.
constexpr qint64 kMaxResourceBytes = qint64(64) << 20;

QString LocalPathOf(const QUrl& name)
{
    if (name.isLocalFile())
        return name.toLocalFile();
    if (name.scheme() == QLatin1String("qrc"))
        return u':' + name.path();
    return name.scheme().isEmpty() ? name.path() : QString();
}

bool MayBeRead(const QUrl& name)
{
    // A picture written into the HTML itself is only as large as the text that holds it.
    if (name.scheme() == QLatin1String("data"))
        return true;
    const QString path = LocalPathOf(name);
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return (info.isAbsolute() || path.startsWith(u':')) && info.isFile() && info.size() <= kMaxResourceBytes;
}

} // namespace

void ReplaceDocumentSeparators(QString& text)
{
    for (QChar& c : text) {
        switch (c.unicode()) {
        case 0xfdd0: // the start and end of a frame
        case 0xfdd1:
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
            c = u'\n';
            break;
        default:
            break;
        }
    }
}

QString PlainTextOf(const QTextDocument& document)
{
    QString text = document.toRawText();
    ReplaceDocumentSeparators(text);
    return text;
}

QVariant BoundedTextDocument::loadResource(int type, const QUrl& name)
{
    if (MayBeRead(name))
        return QTextDocument::loadResource(type, name);
    // An answer of every kind, so that neither the document nor its picture handler goes on to read the name.
    if (type != ImageResource)
        return QByteArray();
    QImage nothing(1, 1, QImage::Format_ARGB32_Premultiplied);
    nothing.fill(Qt::transparent);
    return nothing;
}

} // namespace hx::ui::widgets
