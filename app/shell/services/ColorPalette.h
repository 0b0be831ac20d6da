#pragma once

#include <QColor>
#include <QList>

class QImage;

/// At most `count` colours that represent the image, found by k-means clustering of a sample of its visible pixels.
/// The clusters are seeded at random, so two calls may differ. Safe on any thread.
QList<QColor> ExtractColorPalette(const QImage& image, int count, int iterations);
