#pragma once

#include "framework/ui/theme/UiEnums.h"

#include <QMap>

namespace hx::ui {

/// The metrics of one kind of component, in pixels.
class ComponentMetrics
{
public:
    int Get(EMetric metric, int fallback = 0) const { return m_values.value(metric, fallback); }
    void Set(EMetric metric, int value) { m_values.insert(metric, value); }

private:
    QMap<EMetric, int> m_values;
};

} // namespace hx::ui
