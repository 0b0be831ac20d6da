#pragma once

#include <QPointF>

/// What a canvas knows of the fingers on a trackpad or a touch screen. Positions are in viewport pixels.
struct TouchState {
    enum class Gesture { None, Undecided, Pan, Pinch };

    /// The interval at which the view moves on after a flick.
    static constexpr int kGlideStepMs = 16;

    Gesture gesture = Gesture::None;
    /// The fingers that are down.
    int activeTouchCount = 0;
    /// A finger came or went while other than two were on: the next step of two begins anew, as the pair that
    /// measured the gesture may not be the pair that is left.
    bool fingersChanged = false;

    // The point between the two fingers
    QPointF startCentroid;
    QPointF lastCentroid;

    // When the gesture began, and again when it turned out to be a pinch
    double startDistance = 0;
    double startScale = 1;

    /// Smoothed, in pixels per second.
    QPointF velocity;
    qint64 lastTimestamp = 0;
    qint64 lastMoveTime = 0;
};
