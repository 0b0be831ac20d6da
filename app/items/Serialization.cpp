#include "app/items/Serialization.h"

#include <QColor>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QPolygonF>
#include <QRectF>
#include <QStringList>
#include <QTransform>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace serialization {
namespace {

template <typename Point>
QJsonObject PointToJson(const Point& point)
{
    return {{u"x"_s, point.x()}, {u"y"_s, point.y()}};
}

template <typename Rect>
QJsonObject RectToJson(const Rect& rect)
{
    return {{u"height"_s, rect.height()}, {u"width"_s, rect.width()}, {u"x"_s, rect.x()}, {u"y"_s, rect.y()}};
}

QJsonObject RgbaToJson(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return {{u"a"_s, rgb.alpha()}, {u"b"_s, rgb.blue()}, {u"g"_s, rgb.green()}, {u"r"_s, rgb.red()}};
}

QJsonObject TransformToJson(const QTransform& t)
{
    return {{u"m11"_s, t.m11()}, {u"m12"_s, t.m12()}, {u"m13"_s, t.m13()}, //
            {u"m21"_s, t.m21()}, {u"m22"_s, t.m22()}, {u"m23"_s, t.m23()}, //
            {u"m31"_s, t.m31()}, {u"m32"_s, t.m32()}, {u"m33"_s, t.m33()}};
}

QJsonArray PolygonToJson(const QPolygonF& polygon)
{
    QJsonArray numbers;
    for (const QPointF& vertex : polygon)
        numbers << vertex.x() << vertex.y();
    return numbers;
}

// QJsonValue::fromVariant() would write an enumerator's name, and does not ask for registered converters.
QJsonValue CustomTypeToJson(const QVariant& value)
{
    const QMetaType type = value.metaType();
    if (type.flags().testFlag(QMetaType::IsEnumeration))
        return value.toLongLong();
    if (QMetaType::hasRegisteredConverterFunction(type, QMetaType::fromType<QJsonValue>()))
        return value.value<QJsonValue>();
    return QJsonValue::fromVariant(value);
}

/// The members of one JSON object, each zero when it is missing or of another kind.
class Members
{
public:
    explicit Members(const QJsonValue& value)
        : m_object(value.toObject())
    {
    }

    int Int(QStringView key) const { return m_object.value(key).toInt(); }
    double Real(QStringView key) const { return m_object.value(key).toDouble(); }

private:
    QJsonObject m_object;
};

QVariant ReadColor(const QJsonValue& value)
{
    const Members m(value);
    return QColor(m.Int(u"r"), m.Int(u"g"), m.Int(u"b"), m.Int(u"a"));
}

QVariant ReadUuid(const QJsonValue& value)
{
    return QUuid::fromString(value.toString());
}

QVariant ReadPoint(const QJsonValue& value)
{
    const Members m(value);
    return QPoint(m.Int(u"x"), m.Int(u"y"));
}

QVariant ReadPointF(const QJsonValue& value)
{
    const Members m(value);
    return QPointF(m.Real(u"x"), m.Real(u"y"));
}

QVariant ReadRect(const QJsonValue& value)
{
    const Members m(value);
    return QRect(m.Int(u"x"), m.Int(u"y"), m.Int(u"width"), m.Int(u"height"));
}

QVariant ReadRectF(const QJsonValue& value)
{
    const Members m(value);
    return QRectF(m.Real(u"x"), m.Real(u"y"), m.Real(u"width"), m.Real(u"height"));
}

QVariant ReadTransform(const QJsonValue& value)
{
    const Members m(value);
    return QTransform(m.Real(u"m11"), m.Real(u"m12"), m.Real(u"m13"), //
                      m.Real(u"m21"), m.Real(u"m22"), m.Real(u"m23"), //
                      m.Real(u"m31"), m.Real(u"m32"), m.Real(u"m33"));
}

QVariant ReadPolygon(const QJsonValue& value)
{
    const QJsonArray numbers = value.toArray();
    QPolygonF polygon;
    for (qsizetype i = 0; i < numbers.size(); i += 2)
        polygon.append({numbers.at(i).toDouble(), numbers.at(i + 1).toDouble()});
    return polygon;
}

QVariant ReadStringList(const QJsonValue& value)
{
    const QJsonArray elements = value.toArray();
    QStringList strings;
    for (const auto& element : elements)
        strings.append(element.toString());
    return strings;
}

QVariant ReadArray(const QJsonValue& value)
{
    return value.toArray();
}

} // namespace

QJsonValue toJsonValue(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QColor:
        return RgbaToJson(value.value<QColor>());
    case QMetaType::QUuid:
        return value.toUuid().toString(QUuid::WithBraces);
    case QMetaType::QPoint:
        return PointToJson(value.toPoint());
    case QMetaType::QPointF:
        return PointToJson(value.toPointF());
    case QMetaType::QRect:
        return RectToJson(value.toRect());
    case QMetaType::QRectF:
        return RectToJson(value.toRectF());
    case QMetaType::QTransform:
        return TransformToJson(value.value<QTransform>());
    case QMetaType::QPolygonF:
        return PolygonToJson(value.value<QPolygonF>());
    default:
        return value.typeId() >= QMetaType::User ? CustomTypeToJson(value) : QJsonValue::fromVariant(value);
    }
}

QVariant fromJsonValue(const QJsonValue& tagged)
{
    static const QHash<QString, QVariant (*)(const QJsonValue&)> readers = {
        {u"QColor"_s, ReadColor},         {u"QUuid"_s, ReadUuid},        {u"QPoint"_s, ReadPoint},
        {u"QPointF"_s, ReadPointF},       {u"QRect"_s, ReadRect},        {u"QRectF"_s, ReadRectF},
        {u"QTransform"_s, ReadTransform}, {u"QPolygonF"_s, ReadPolygon}, {u"QStringList"_s, ReadStringList},
        {u"QJsonArray"_s, ReadArray},
    };

    const QJsonObject object = tagged.toObject();
    const QJsonValue value = object.value("value"_L1);
    const auto read = readers.value(object.value("type"_L1).toString());
    return read ? read(value) : QVariant(value);
}

} // namespace serialization
