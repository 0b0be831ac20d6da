#pragma once

#include <QList>
#include <QString>

namespace test {

/// A fenced block of a guide in docs/ that a marker line just before it names: `<!-- example file: PATH -->` for a
/// file the guide tells the reader to write, `<!-- example: KIND -->` for any other example.
struct GuideExample {
    /// Empty unless the marker names a file.
    QString file;
    /// Empty for a file.
    QString kind;
    /// The block's lines, each ending in a line break.
    QString text;
};

/// The marked examples of the guide `docs/NAME`, in order. A marker that no fenced block follows fails the test.
QList<GuideExample> GuideExamples(const QString& name);

/// The text of the first example of this kind; the test fails when the guide has none.
QString GuideExampleText(const QString& name, const QString& kind);

} // namespace test
