#include "app/shell/services/BoardMigration.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kScaleEpsilon = 0.001;
constexpr double kSmallestTextSidePx = 10;
constexpr double kFallbackTextWidthPx = 200;
constexpr double kFallbackTextHeightPx = 30;

/// The "properties" array of an item record, by name. Of entries with the same name the last one counts.
class NamedProperties
{
public:
    explicit NamedProperties(const QJsonArray& entries)
        : m_entries(entries)
    {
        for (qsizetype i = 0; i < entries.size(); ++i)
            m_indexByName.insert(entries[i]["name"].toString(), i);
    }

    bool Has(const QString& name) const { return m_indexByName.contains(name); }
    QJsonValue Get(const QString& name) const { return m_entries.at(m_indexByName.value(name, -1))["value"]; }
    const QJsonArray& GetEntries() const { return m_entries; }

    void Set(const QString& name, const QJsonValue& value)
    {
        const qsizetype index = m_indexByName.value(name);
        QJsonObject entry = m_entries.at(index).toObject();
        entry["value"] = value;
        m_entries[index] = entry;
    }

private:
    QJsonArray m_entries;
    QHash<QString, qsizetype> m_indexByName;
};

QString ScaleFontSizes(const QString& html, double factor)
{
    static const QRegularExpression kFontSize(R"(font-size:\s*(\d+(?:\.\d+)?)pt)");

    QString scaled;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : kFontSize.globalMatch(html)) {
        scaled += html.mid(copied, match.capturedStart() - copied);
        scaled += QStringLiteral("font-size:%1pt").arg(match.captured(1).toDouble() * factor, 0, 'f', 1);
        copied = match.capturedEnd();
    }
    return scaled + html.mid(copied);
}

/// False when the item lacks what it takes, and is left as it was.
bool MoveTextScaleIntoSize(NamedProperties& properties)
{
    QJsonObject transform = properties.Get("itemTransform").toObject();
    const double m11 = transform.value("m11").toDouble();
    const double m12 = transform.value("m12").toDouble();
    const double m21 = transform.value("m21").toDouble();
    const double m22 = transform.value("m22").toDouble();
    const double scaleX = std::hypot(m11, m12);
    const double scaleY = std::hypot(m21, m22);
    if (!properties.Has("width") || !properties.Has("height") || scaleX < kScaleEpsilon || scaleY < kScaleEpsilon)
        return false;

    const double width = properties.Get("width").toDouble() * scaleX;
    const double height = properties.Get("height").toDouble() * scaleY;
    properties.Set("width", width < kSmallestTextSidePx ? kFallbackTextWidthPx : width);
    properties.Set("height", height < kSmallestTextSidePx ? kFallbackTextHeightPx : height);

    transform["m11"] = m11 / scaleX;
    transform["m12"] = m12 / scaleX;
    transform["m13"] = 0;
    transform["m21"] = m21 / scaleY;
    transform["m22"] = m22 / scaleY;
    transform["m23"] = 0;
    transform["m33"] = 1;
    properties.Set("itemTransform", transform);

    // By the smaller factor, so that the text still fits its box: a stretch along one side only leaves it as it was.
    const double fontFactor = std::min(scaleX, scaleY);
    if (properties.Has("html") && std::abs(fontFactor - 1) > kScaleEpsilon)
        properties.Set("html", ScaleFontSizes(properties.Get("html").toString(), fontFactor));
    return true;
}

/// Boards before this format stored a picture's background as the base item's opaque black, which would show through
/// its transparent pixels; pictures now have none unless the user gives them one. False when there was no such black.
bool ClearTheBlackBehindAPicture(NamedProperties& properties)
{
    if (!properties.Has("backgroundColor"))
        return false;
    const QJsonObject color = properties.Get("backgroundColor").toObject();
    const bool black = color.value("r").toInt(-1) == 0 && color.value("g").toInt(-1) == 0 &&
                       color.value("b").toInt(-1) == 0 && color.value("a").toInt(255) == 255;
    if (!black)
        return false;
    properties.Set("backgroundColor", QJsonObject{{"a", 0}, {"b", 0}, {"g", 0}, {"r", 0}});
    return true;
}

bool IsPictureKind(const QString& type)
{
    return type == "ImageItem" || type == "GifItem" || type == "VideoItem" || type == "PdfItem";
}

} // namespace

void RunMigrations(QJsonObject& file, int fromVersion, int toVersion)
{
    if (fromVersion <= 1 && toVersion >= 2)
        MigrateV1ToV2(file);
}

void MigrateV1ToV2(QJsonObject& file)
{
    QJsonObject board = file.value("board").toObject();
    QJsonArray items = board.value("items").toArray();

    bool changed = false;
    for (QJsonValueRef value : items) {
        QJsonObject item = value.toObject();
        const QString type = item.value("type").toString();
        NamedProperties properties(item.value("properties").toArray());
        const bool migrated = (type == "TextItem" && MoveTextScaleIntoSize(properties)) ||
                              (IsPictureKind(type) && ClearTheBlackBehindAPicture(properties));
        if (!migrated)
            continue;
        item["properties"] = properties.GetEntries();
        value = item;
        changed = true;
    }

    if (changed) {
        board["items"] = items;
        file["board"] = board;
    }
}
