#pragma once

#include <QIcon>
#include <QPixmap>

/// The product's logo, `sizePx` wide and high.
inline QPixmap LogoPixmap(int sizePx)
{
    return QIcon(QStringLiteral(":/resources/icons/tessary.svg")).pixmap(sizePx, sizePx);
}
