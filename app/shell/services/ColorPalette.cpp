#include "app/shell/services/ColorPalette.h"

#include "framework/math/Math.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>

namespace {

constexpr qint64 kSampleBudget = 10'000;

struct ColorCluster {
    QColor centroid;
    QList<QColor> members;

    /// Moves the centroid to the mean of the members; true when it moved.
    bool UpdateCentroid()
    {
        if (members.isEmpty())
            return false;
        double red = 0;
        double green = 0;
        double blue = 0;
        for (const QColor& member : std::as_const(members)) {
            red += member.red();
            green += member.green();
            blue += member.blue();
        }
        const auto mean = [this](double sum) { return int(std::lround(sum / double(members.size()))); };
        const QColor previous = std::exchange(centroid, QColor(mean(red), mean(green), mean(blue)));
        return centroid != previous;
    }
};

/// Weighted by how much each channel counts for the eye. Squared, which orders colours just as well.
double SquaredColorDistance(const QColor& a, const QColor& b)
{
    const int red = a.red() - b.red();
    const int green = a.green() - b.green();
    const int blue = a.blue() - b.blue();
    return 0.3 * red * red + 0.59 * green * green + 0.11 * blue * blue;
}

QColor RandomColorOf(const QList<QColor>& colors)
{
    return colors[hx::math::Random().bounded(int(colors.size()))];
}

QList<QColor> SampleVisiblePixels(const QImage& image)
{
    const qint64 total = qint64(image.width()) * image.height();
    const qint64 step = std::max<qint64>(1, total / kSampleBudget);

    QList<QColor> samples;
    for (qint64 index = 0; index < total; index += step) {
        const QColor color = image.pixelColor(int(index % image.width()), int(index / image.width()));
        if (color.alpha() > 0)
            samples.append(color);
    }
    return samples;
}

QList<QColor> DistinctColors(const QList<QColor>& colors)
{
    QList<QColor> distinct;
    for (const QColor& color : colors) {
        if (!distinct.contains(color))
            distinct.append(color);
    }
    return distinct;
}

QColor WeightedRandomColorOf(const QList<QColor>& colors, const QList<double>& weights)
{
    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    if (total == 0)
        return RandomColorOf(colors);

    const double threshold = hx::math::Random().generateDouble() * total;
    double sum = 0;
    for (qsizetype i = 0; i < colors.size(); ++i) {
        sum += weights[i];
        if (sum >= threshold)
            return colors[i];
    }
    return colors.first();
}

/// k-means++: the further a sample lies from the centroids so far, the likelier it is to be the next.
QList<ColorCluster> SeedClusters(const QList<QColor>& samples, int count)
{
    QList<ColorCluster> clusters{{RandomColorOf(samples), {}}};
    QList<double> distances(samples.size(), std::numeric_limits<double>::max());
    while (clusters.size() < count) {
        for (qsizetype i = 0; i < samples.size(); ++i)
            distances[i] = std::min(distances[i], SquaredColorDistance(samples[i], clusters.last().centroid));
        clusters.append({WeightedRandomColorOf(samples, distances), {}});
    }
    return clusters;
}

void AssignToNearestCluster(const QList<QColor>& samples, QList<ColorCluster>& clusters)
{
    for (ColorCluster& cluster : clusters)
        cluster.members.clear();

    for (const QColor& sample : samples) {
        const auto distance = [&](const ColorCluster& cluster) {
            return SquaredColorDistance(sample, cluster.centroid);
        };
        std::min_element(clusters.begin(), clusters.end(), [&](const ColorCluster& a, const ColorCluster& b) {
            return distance(a) < distance(b);
        })->members.append(sample);
    }
}

/// Empty clusters get another chance inside the largest one. True when any centroid was moved.
bool MoveCentroids(QList<ColorCluster>& clusters)
{
    const auto largest = std::max_element(clusters.begin(), clusters.end(), [](const auto& a, const auto& b) {
        return a.members.size() < b.members.size();
    });

    bool moved = false;
    for (ColorCluster& cluster : clusters) {
        if (cluster.members.isEmpty()) {
            cluster.centroid = RandomColorOf(largest->members);
            moved = true;
        } else if (cluster.UpdateCentroid()) {
            moved = true;
        }
    }
    return moved;
}

} // namespace

QList<QColor> ExtractColorPalette(const QImage& image, int count, int iterations)
{
    if (count <= 0 || image.isNull())
        return {};

    const QList<QColor> samples = SampleVisiblePixels(image);
    if (samples.size() < count)
        return DistinctColors(samples);

    QList<ColorCluster> clusters = SeedClusters(samples, count);
    for (int iteration = 0; iteration < iterations; ++iteration) {
        AssignToNearestCluster(samples, clusters);
        if (!MoveCentroids(clusters))
            break;
    }

    QList<QColor> palette;
    for (const ColorCluster& cluster : std::as_const(clusters)) {
        if (!cluster.members.isEmpty())
            palette.append(cluster.centroid);
    }
    return palette;
}
