#pragma once

#include <QtGlobal>

/// What the drag in progress does to the selection.
enum class GizmoMode : quint8 { None, Translate, Rotate, Scale };
