#pragma once

#include <QJsonObject>
#include <QString>
#include <QTransform>

/// The view position that is stored with a board: the corner of the view's scene rectangle and the view's matrix.
struct ViewportTransform {
    QString name = QStringLiteral("untitled");
    float x = 0;
    float y = 0;
    float m11 = 0;
    float m12 = 0;
    float m21 = 0;
    float m22 = 0;
    float dx = 0;
    float dy = 0;

    QJsonObject toJson() const;
    /// What is missing reads as empty or 0.
    void fromJson(const QJsonObject& json);

    QTransform Matrix() const { return {m11, m12, m21, m22, dx, dy}; }
    /// False for a position that no view can show, such as one that was never filled, or one that shears, turns,
    /// mirrors or stretches the board.
    bool IsUsable() const;
};
