#include "framework/stringutils/JsonText.h"

#include "tests/support/Testing.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <limits>

namespace {

using hx::jsontext::Indented;

// A board file saved again without a change must keep every byte, whichever of the two writers wrote it before.
TEST(JsonText, WritesTheBytesOfQtsIndentedForm)
{
    const QString odd = QString::fromUtf16(u"a\"b\\c\b\f\n\r\t\x01\x1f\x7f é € 😀 ") + QChar(0xd800) + u'x' +
                        QChar(0xdc00) + QChar(0xd83d);
    const QJsonArray numbers{0,
                             -0.0,
                             1,
                             1.0 / 3,
                             0.1,
                             1e5,
                             100000.0,
                             123456.0,
                             1e16,
                             1e21,
                             1e-5,
                             2.5e-300,
                             qint64(1'718'000'000'000),
                             1'718'000'000'000.0,
                             std::numeric_limits<double>::infinity(),
                             qQNaN(),
                             std::numeric_limits<qint64>::min(),
                             9'007'199'254'740'993.0};
    // Long arrays, such as the items of a large board, are written in slices that must join without a seam.
    QJsonArray many;
    for (int i = 0; i < 700; ++i)
        many.append(i % 3 ? QJsonValue(QJsonObject{{"n", i}, {"list", QJsonArray{i, odd, QJsonArray{}}}}) : i);
    many.append(many);
    const QJsonObject cases[] = {
        {},
        {{"empty array", QJsonArray{}}, {"empty object", QJsonObject{}}},
        {{"numbers", numbers}, {"others", QJsonArray{QJsonValue(), true, false, ""}}},
        {{odd, odd}, {"nested", QJsonArray{QJsonArray{QJsonObject{{"deep", QJsonArray{1, QJsonObject{}}}}}}}},
        {{"many", many}, {"one more", QJsonArray{many, many}}},
    };
    for (const QJsonObject& object : cases)
        EXPECT_EQ(Indented(object), QJsonDocument(object).toJson(QJsonDocument::Indented))
            << Indented(object).toStdString();
}

} // namespace
