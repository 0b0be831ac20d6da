/*
 * Keeps the rows of a checklist as a flat list in which nesting is expressed by depth alone: a
 * row's children are the deeper rows that directly follow it. Indent() and FromJson() end in
 * Normalize(), which restores the rules on depth after an edit or a load. Whoever changes depths,
 * or removes rows, by other means has to call it too.
 */
#include "app/items/content/todo/TodoRows.h"

#include <QJsonObject>

#include <algorithm>

namespace todorows {
namespace {

constexpr QLatin1String kIdKey("id");
constexpr QLatin1String kTextKey("text");
constexpr QLatin1String kDoneKey("done");
constexpr QLatin1String kDepthKey("depth");

int DeepestAllowed(const Rows& rows, qsizetype row)
{
    return row == 0 ? 0 : std::min(kMaxDepth, rows[row - 1].depth + 1);
}

} // namespace

Row NewRow(int depth)
{
    return {QUuid::createUuid(), {}, false, depth};
}

QString SanitizeSingleLine(QString text)
{
    return text.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(u'\r', u' ').replace(u'\n', u' ');
}

void Normalize(Rows& rows)
{
    if (rows.isEmpty())
        rows.append(NewRow());
    // Goes from the top down because each limit depends on the row above, which must already be
    // corrected: depths 3, 3, 0 become 0, 1, 0.
    for (qsizetype i = 0; i < rows.size(); ++i)
        rows[i].depth = std::clamp(rows[i].depth, 0, DeepestAllowed(rows, i));
}

void Indent(Rows& rows, int row, int delta)
{
    if (row < 0 || row >= rows.size())
        return;
    const int oldDepth = rows[row].depth;
    // The shift that is really possible, 0 at a limit. Moving row 1 of depths 0, 1, 2, 1 outwards
    // gives -1; row 2 follows to depth 1, and row 3 ends the nested rows, as it is no deeper than
    // 1 was.
    const int shift = std::clamp(oldDepth + std::clamp(delta, -1, 1), 0, DeepestAllowed(rows, row)) - oldDepth;
    rows[row].depth += shift;
    for (qsizetype i = row + 1; i < rows.size() && rows[i].depth > oldDepth; ++i)
        rows[i].depth += shift;
    // Nested rows took the shift unchecked and may now lie deeper than kMaxDepth.
    Normalize(rows);
}

void InsertAfter(Rows& rows, int afterRow)
{
    const qsizetype index = afterRow < 0 || afterRow >= rows.size() ? rows.size() : afterRow + 1;
    // In an empty list the index is 0, and value(-1) yields a default row, hence depth 0.
    rows.insert(index, NewRow(rows.value(index - 1).depth));
}

QJsonArray ToJson(const Rows& rows)
{
    QJsonArray array;
    for (const Row& row : rows) {
        array.append(QJsonObject{{kIdKey, row.id.toString(QUuid::WithoutBraces)},
                                 {kTextKey, row.text},
                                 {kDoneKey, row.done},
                                 {kDepthKey, row.depth}});
    }
    return array;
}

Rows FromJson(const QJsonArray& array)
{
    Rows rows;
    for (const QJsonValue element : array) {
        if (!element.isObject())
            continue;
        const QUuid id = QUuid::fromString(element[kIdKey].toString());
        rows.append({id.isNull() ? QUuid::createUuid() : id, SanitizeSingleLine(element[kTextKey].toString()),
                     element[kDoneKey].toBool(), element[kDepthKey].toInt()});
    }
    Normalize(rows);
    return rows;
}

} // namespace todorows
