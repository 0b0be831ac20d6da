/*
 * Gives GoogleTest a PrintTo overload for each listed Qt type, all produced by one macro that is
 * undefined at the end so that it does not reach the including file.
 */
#pragma once

#include <QColor>
#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineF>
#include <QRectF>
#include <QTransform>
#include <QUrl>
#include <QUuid>
#include <QVariant>

#include <ostream>

// Lets GoogleTest print Qt values in its messages, the way qDebug() does.
#define TESSARY_PRINT_WITH_QDEBUG(Type)                                                                                \
    inline void PrintTo(const Type& value, std::ostream* stream)                                                       \
    {                                                                                                                  \
        *stream << qUtf8Printable(QDebug::toString(value));                                                            \
    }

// GoogleTest finds PrintTo by argument-dependent lookup, so the overloads must sit in the
// namespace of the Qt types; this macro opens it when Qt is built inside one.
QT_BEGIN_NAMESPACE

TESSARY_PRINT_WITH_QDEBUG(QByteArray)
TESSARY_PRINT_WITH_QDEBUG(QColor)
TESSARY_PRINT_WITH_QDEBUG(QJsonArray)
TESSARY_PRINT_WITH_QDEBUG(QJsonObject)
TESSARY_PRINT_WITH_QDEBUG(QJsonValue)
TESSARY_PRINT_WITH_QDEBUG(QLineF)
TESSARY_PRINT_WITH_QDEBUG(QPoint)
TESSARY_PRINT_WITH_QDEBUG(QPointF)
TESSARY_PRINT_WITH_QDEBUG(QRect)
TESSARY_PRINT_WITH_QDEBUG(QRectF)
TESSARY_PRINT_WITH_QDEBUG(QSize)
TESSARY_PRINT_WITH_QDEBUG(QSizeF)
TESSARY_PRINT_WITH_QDEBUG(QString)
TESSARY_PRINT_WITH_QDEBUG(QTransform)
TESSARY_PRINT_WITH_QDEBUG(QUrl)
TESSARY_PRINT_WITH_QDEBUG(QUuid)
TESSARY_PRINT_WITH_QDEBUG(QVariant)

inline std::ostream& operator<<(std::ostream& stream, const QString& text)
{
    // Writes the text as plain UTF-8, without the quotes and escapes that PrintTo adds.
    return stream << text.toStdString();
}

QT_END_NAMESPACE

#undef TESSARY_PRINT_WITH_QDEBUG
