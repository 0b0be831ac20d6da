#pragma once

#include "framework/ui/icons/Icons.h"

#include <QIcon>
#include <QPixmap>

/// The product's logo, `sizePx` wide and high.
inline QPixmap LogoPixmap(int sizePx)
{
    return hx::ui::IconFromFile(QStringLiteral(":/resources/icons/tessary.svg")).pixmap(sizePx, sizePx);
}
