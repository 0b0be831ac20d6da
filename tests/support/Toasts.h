#pragma once

#include "framework/ui/notifications/ToastWidget.h"

#include <QApplication>
#include <QStringList>

namespace test {

/// The toasts on screen and not on their way out, as "title: message".
inline QStringList ShownToasts()
{
    QStringList toasts;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        const auto* toast = qobject_cast<hx::ui::widgets::ToastWidget*>(widget);
        if (toast && toast->isVisible() && !toast->IsDismissing())
            toasts << toast->GetData().title + ": " + toast->GetData().message;
    }
    return toasts;
}

} // namespace test
