#pragma once

#include "framework/paint/document/PaintCanvasConfig.h"

#include <QSet>
#include <QString>

namespace hx::paint {

/// What one painting editor offers. The editor copies it once, when it is built, and reads its copy while it builds its
/// panels; later changes to the host's record do not reach an existing editor.
struct PainterWidgetConfig {
    /// Carried for the host, which hands it to the documents it adds; the editor itself does not read it.
    PaintCanvasConfig canvasConfig;
    /// The quick-tools overlay on the left holds the tool buttons, the brush sliders, or both; with neither it is not
    /// built.
    bool showToolSelector = true;
    bool showBrushSliders = true;

    // Capabilities: each switches a group of actions and its top bar button.
    /// The timeline and its overlay exist only with animation.
    bool allowAnimation = true;
    bool allowLayers = true;
    bool allowBrushSettings = true;
    bool allowColor = true;

    bool showAdvancedBrushSettings = true;
    /// Tool ids without a button and without an available action.
    QSet<QString> hiddenTools;
    /// Brush ids the tool properties offer no preset for.
    QSet<QString> hiddenBrushes;
    bool showAddTrack = true;
    /// The shortcut hint bar over the canvas, and its action.
    bool showNavigationHints = false;
    /// A length of 0 or more is set and locked; a negative one leaves the length to the user.
    int fixedTimelineLength = -1;
    int frameRate = 24;
    bool frameRateLocked = false;
    /// The group of "painter.ini" used when the host gives the editor no settings store.
    QString settingsGroup = QStringLiteral("painter");
    bool showCheckerToggle = true;

    /// Exact and case-sensitive.
    bool IsToolHidden(const QString& toolId) const { return hiddenTools.contains(toolId); }
};

} // namespace hx::paint
