#include "app/shell/services/FastHash.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <bit>

namespace {

constexpr int kFingerprintSidePx = 64;
constexpr int kFingerprintStepPx = 8;
constexpr int kFingerprintRotationBits = 5;

QString Md5Hex(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

} // namespace

QString FastHash(const QString& text)
{
    return Md5Hex(text.toUtf8());
}

QString FastHash(const QFileInfo& info)
{
    return FastHash(info.absoluteFilePath());
}

QString FastHash(const QByteArray& data, int maxBytes)
{
    if (data.isEmpty())
        return {};
    return Md5Hex(maxBytes > 0 ? data.left(maxBytes) : data);
}

QString FastHash(const QImage& image, int length)
{
    const QImage scaled = image.isNull() ? image
                                         : image.scaled(kFingerprintSidePx, kFingerprintSidePx, Qt::IgnoreAspectRatio,
                                                        Qt::FastTransformation);
    quint32 fold = 0;
    for (int y = 0; y < scaled.height(); y += kFingerprintStepPx) {
        for (int x = 0; x < scaled.width(); x += kFingerprintStepPx)
            fold = std::rotl(fold, kFingerprintRotationBits) ^ scaled.pixel(x, y);
    }

    QString text = QString::number(fold, 16);
    while (text.size() < length)
        text += QString::number(qHash(text, 0), 16);
    return text.left(length);
}

QString FastHashFileContent(const QString& path, int blockSize)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() <= 0)
        return {};

    const qint64 size = file.size();
    const qint64 block = blockSize > 0 ? std::min<qint64>(blockSize, size) : size;
    QByteArray digested = QByteArray::number(size) + file.read(block);
    if (block < size) {
        if (!file.seek(size - block))
            return {};
        digested += file.read(block);
    }
    return Md5Hex(digested);
}
