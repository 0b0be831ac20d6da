#pragma once

#include <QPixmap>
#include <QString>

inline constexpr int kBoardIconSidePx = 28;

/// A rounded square with the middle of `thumbnail`, or without one the initials of `title` on a colour of its own.
/// It is kBoardIconSidePx wide in device-independent pixels, drawn at `devicePixelRatio` so that it stays sharp on
/// scaled screens.
QPixmap RenderBoardIcon(const QPixmap& thumbnail, const QString& title, qreal devicePixelRatio = 1.0);
