#pragma once

#include <QJsonArray>
#include <QList>
#include <QString>
#include <QUuid>

/// The rows of a checklist as plain values.
namespace todorows {

inline constexpr int kMaxDepth = 4;

struct Row {
    QUuid id;
    QString text; ///< A single line.
    bool done = false;
    int depth = 0;
};
using Rows = QList<Row>;

/// An empty row with a fresh id.
Row NewRow(int depth = 0);
/// Every line break becomes one space.
QString SanitizeSingleLine(QString text);

/// Leaves at least one row, the first at depth 0 and each other at most one level below the row above it.
void Normalize(Rows& rows);
/// Moves the row one level in the direction of `delta`, if there is room, and the rows nested under it along.
void Indent(Rows& rows, int row, int delta);
/// Inserts an empty row at the depth of the row above it; at the end when `afterRow` is out of range.
void InsertAfter(Rows& rows, int afterRow);

QJsonArray ToJson(const Rows& rows);
/// Skips what is no row and repairs the rest, so the result is normalized.
Rows FromJson(const QJsonArray& array);

} // namespace todorows
