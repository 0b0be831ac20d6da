#pragma once

#include "framework/compare/MediaComparisonWindow.h"

namespace compare {

/// The board's comparison window: compares videos too, keeps its view among the remembered values, follows the
/// seek slider size preference, and pauses the active board's media when comparison playback starts.
class MediaComparisonWindow : public hx::compare::MediaComparisonWindow
{
    Q_OBJECT

public:
    explicit MediaComparisonWindow(QWidget* parent = nullptr);

    /// A new window on every call; null after the reason was shown to the user.
    static MediaComparisonWindow* Open(const QString& pathA, const QString& pathB, QWidget* parent = nullptr);

    hx::compare::MediaFrameSource* CreateSource(const QString& path, hx::compare::MediaKind kind) override;

    void ApplySeekSliderSize();
    void PauseBoardPlayback();
};

} // namespace compare
