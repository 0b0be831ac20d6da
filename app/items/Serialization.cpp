/*
 * Converts property values between QVariant and JSON. Writing gives the bare value only, without
 * its type, while reading expects an object with "type" and "value" and picks the reader by the
 * type name. Whoever stores a value must therefore keep the type beside it: a QRect and a QRectF,
 * for instance, are written with the same keys. Readers are lenient, filling in defaults for
 * members that are missing or of the wrong kind.
 */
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

#include <algorithm>

using namespace Qt::StringLiterals;

namespace serialization {
namespace {

/// The keys of one kind of object, made once: filling a copy of it costs a fraction of inserting key by key, which
/// counts when a board of thousands of items is written.
class Layout
{
public:
    /// `keys` in the order in which a `QJsonObject` keeps them, which is the order that `Fill` takes values in.
    Layout(std::initializer_list<QLatin1String> keys)
    {
        // The zeros only hold the places until Fill overwrites them.
        for (const QLatin1String key : keys)
            m_object.insert(key, 0);
        // Fill pairs values with keys by position alone, so keys listed out of order would put
        // values under the wrong names.
        Q_ASSERT(std::ranges::equal(keys, m_object.keys(), {}, [](QLatin1String key) { return QString(key); }));
    }

    QJsonObject Fill(std::initializer_list<QJsonValue> values) const
    {
        // With fewer values than keys the loop below would read past the end of the list.
        Q_ASSERT(qsizetype(values.size()) == m_object.size());
        // The copy shares its data with the layout until the first write detaches it, so the
        // layout itself stays unchanged.
        QJsonObject object = m_object;
        auto value = values.begin();
        for (auto it = object.begin(); it != object.end(); ++it)
            it.value() = *value++;
        return object;
    }

private:
    QJsonObject m_object;
};

template <typename Point>
QJsonObject PointToJson(const Point& point)
{
    static const Layout layout{"x"_L1, "y"_L1};
    return layout.Fill({point.x(), point.y()});
}

template <typename Rect>
QJsonObject RectToJson(const Rect& rect)
{
    // Sorted by key, hence height before y; the values below must follow the same order.
    static const Layout layout{"height"_L1, "width"_L1, "x"_L1, "y"_L1};
    return layout.Fill({rect.height(), rect.width(), rect.x(), rect.y()});
}

QJsonObject RgbaToJson(const QColor& color)
{
    static const Layout layout{"a"_L1, "b"_L1, "g"_L1, "r"_L1};
    // Colours of another model, such as HSV, are stored by their RGB components, each a whole
    // number from 0 to 255.
    const QColor rgb = color.toRgb();
    return layout.Fill({rgb.alpha(), rgb.blue(), rgb.green(), rgb.red()});
}

QJsonObject TransformToJson(const QTransform& t)
{
    static const Layout layout{"m11"_L1, "m12"_L1, "m13"_L1, "m21"_L1, "m22"_L1,
                               "m23"_L1, "m31"_L1, "m32"_L1, "m33"_L1};
    return layout.Fill({t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33()});
}

// Vertices are written flat, without a level of their own: (1,2) and (3,4) become [1,2,3,4].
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
    // Lets a type define its own JSON form by registering a converter to QJsonValue; this has to
    // be tried before the general conversion below.
    if (QMetaType::hasRegisteredConverterFunction(type, QMetaType::fromType<QJsonValue>()))
        return value.value<QJsonValue>();
    return QJsonValue::fromVariant(value);
}

/// The members of one JSON object, each zero, or the fallback given, when it is missing or of another kind.
class Members
{
public:
    explicit Members(const QJsonValue& value)
        : m_object(value.toObject())
    {
    }

    // toInt() also returns the fallback for a number that is not whole, so 1.5 reads as 0 here and
    // not as 1.
    int Int(QStringView key, int fallback = 0) const { return m_object.value(key).toInt(fallback); }
    double Real(QStringView key, double fallback = 0) const { return m_object.value(key).toDouble(fallback); }

private:
    QJsonObject m_object;
};

QVariant ReadColor(const QJsonValue& value)
{
    const Members m(value);
    // Without its alpha a colour is opaque, not gone.
    return QColor(m.Int(u"r"), m.Int(u"g"), m.Int(u"b"), m.Int(u"a", 255));
}

QVariant ReadUuid(const QJsonValue& value)
{
    // Text that is no uid gives the null uid.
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
    // A member that is missing is the identity's: without "m33" the matrix would put every point at infinity.
    const Members m(value);
    // An object with nothing but "m31" = 10 thus reads as a plain shift by 10 along x, and a value
    // that is no object reads as the identity.
    return QTransform(m.Real(u"m11", 1), m.Real(u"m12"), m.Real(u"m13"), //
                      m.Real(u"m21"), m.Real(u"m22", 1), m.Real(u"m23"), //
                      m.Real(u"m31"), m.Real(u"m32"), m.Real(u"m33", 1));
}

QVariant ReadPolygon(const QJsonValue& value)
{
    const QJsonArray numbers = value.toArray();
    QPolygonF polygon;
    // Takes the numbers in pairs. After an odd count the last y lies outside the array and reads
    // as 0: [1,2,3] gives (1,2) and (3,0).
    for (qsizetype i = 0; i < numbers.size(); i += 2)
        polygon.append({numbers.at(i).toDouble(), numbers.at(i + 1).toDouble()});
    return polygon;
}

QVariant ReadStringList(const QJsonValue& value)
{
    const QJsonArray elements = value.toArray();
    QStringList strings;
    // An element that is not a string becomes an empty one, so the positions of the others are
    // kept.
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
        // Ids from QMetaType::User up belong to types registered at run time, which need the
        // enumeration and converter checks. Built-in types such as numbers, strings and string
        // lists convert directly.
        return value.typeId() >= QMetaType::User ? CustomTypeToJson(value) : QJsonValue::fromVariant(value);
    }
}

QVariant fromJsonValue(const QJsonValue& tagged)
{
    // The keys are the type names as stored in records. A type that toJsonValue writes as an
    // object needs a reader here, or it comes back as raw JSON.
    static const QHash<QString, QVariant (*)(const QJsonValue&)> readers = {
        {u"QColor"_s, ReadColor},         {u"QUuid"_s, ReadUuid},        {u"QPoint"_s, ReadPoint},
        {u"QPointF"_s, ReadPointF},       {u"QRect"_s, ReadRect},        {u"QRectF"_s, ReadRectF},
        {u"QTransform"_s, ReadTransform}, {u"QPolygonF"_s, ReadPolygon}, {u"QStringList"_s, ReadStringList},
        {u"QJsonArray"_s, ReadArray},
    };

    const QJsonObject object = tagged.toObject();
    const QJsonValue value = object.value("value"_L1);
    // An unknown or missing type name yields a null function pointer, which the next line tests.
    const auto read = readers.value(object.value("type"_L1).toString());
    // Without a reader the variant holds the QJsonValue itself, not a native number or string, so
    // the caller has to convert it.
    return read ? read(value) : QVariant(value);
}

} // namespace serialization
