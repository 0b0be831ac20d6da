#pragma once

#include <QColor>
#include <QMetaType>
#include <QString>
#include <QUuid>

/// A group, of the user's own making, for projects. Its identity is its id alone.
struct Category {
    QUuid id = QUuid::createUuid();
    QString name;
    QColor color = Qt::blue;
    /// Base name of an SVG in the icon set.
    QString iconName = QStringLiteral("folder");
    int sortOrder = 0;

    bool operator==(const Category& other) const { return id == other.id; }
};

Q_DECLARE_METATYPE(Category)
