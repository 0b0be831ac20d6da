#pragma once

#include "framework/ui/theme/ComponentMetrics.h"
#include "framework/ui/theme/UiEnums.h"

#include <QColor>
#include <QMap>
#include <QString>

namespace hx::ui {

/// A named set of colours and metrics.
struct Theme {
    QColor GetColor(ERole role, const QColor& fallback = Qt::black) const { return colors.value(role, fallback); }
    void SetColor(ERole role, const QColor& color) { colors.insert(role, color); }
    ComponentMetrics GetMetrics(EComponent component) const { return metrics.value(component); }
    void SetMetric(EComponent component, EMetric metric, int value) { metrics[component].Set(metric, value); }

    QString displayName; ///< Also the theme's key in the ThemeManager.
    QMap<ERole, QColor> colors;
    QMap<EComponent, ComponentMetrics> metrics;
};

/// Reads declarations such as "--primary: hsl(210 77% 71%);". Malformed and unknown ones are skipped.
QMap<ERole, QColor> ParseFromHSLData(const QString& text);

/// The name and colours of a theme file. A file that cannot be read gives an empty theme.
Theme ReadThemeFile(const QString& path);

} // namespace hx::ui
