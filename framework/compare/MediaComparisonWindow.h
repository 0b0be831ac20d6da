#pragma once

#include "framework/compare/ComparisonViewport.h"
#include "framework/compare/MediaFrameSource.h"
#include "framework/ui/theme/UiEnums.h"
#include "framework/ui/windows/ModernMainWindow.h"

#include <QHash>
#include <QSet>
#include <QVariant>

#include <functional>
#include <memory>

class QLabel;
class QMenu;

namespace hx::ui::components {
class Button;
class Dropdown;
} // namespace hx::ui::components

namespace hx::ui::widgets {
class ColorButton;
class OpacitySlider;
class PlaybackControls;
} // namespace hx::ui::widgets

namespace hx::compare {

class ComparisonActionSet;
class ComparisonController;

/// Decides the kind of a file from its suffix: "gif", then the video list, then the image list.
bool DetectMediaKind(const QString& path, MediaKind* kind);

/// A top-level window that compares two media files A and B, each a still, a GIF or a video, on one playback
/// clock. It remembers its view (mode, divider, background, B opacity) between runs. Subclasses add kinds of
/// source through `CreateSource`; the framework alone makes stills and GIFs.
class MediaComparisonWindow : public ModernMainWindow
{
    Q_OBJECT

public:
    using SourceFactory = std::function<MediaFrameSource*(const QString& path, MediaKind kind)>;
    using SettingsGetter = std::function<QVariant(const QString& key, const QVariant& defaultValue)>;
    using SettingsSetter = std::function<void(const QString& key, const QVariant& value)>;

    explicit MediaComparisonWindow(QWidget* parent = nullptr);
    ~MediaComparisonWindow() override;

    /// A new window on every call; null after the reason was shown to the user.
    static MediaComparisonWindow* Open(const QString& pathA, const QString& pathB, QWidget* parent = nullptr);
    static void CloseAll();

    /// Creates and starts the sources and restores the view; false when the pair cannot be compared.
    bool PrepareForShow(const QString& pathA, const QString& pathB);

    ComparisonController* Controller() const { return controller; }
    ComparisonViewport* Viewport() const { return viewport; }
    ComparisonActionSet* Actions() const { return actionSet.get(); }
    /// Replaces source creation for every kind.
    void SetSourceFactory(SourceFactory factory) { sourceFactory = std::move(factory); }
    /// Replaces where the view settings are kept.
    void SetSettingsStore(SettingsGetter getter, SettingsSetter setter);
    void SetSeekSliderPreferredSize(hx::ui::EUIElementSize size);

    /// The caller owns the source; null for a kind this window cannot show.
    virtual MediaFrameSource* CreateSource(const QString& path, MediaKind kind);

    void SetViewMode(ComparisonViewport::ViewMode mode);
    void SetOrientation(ComparisonViewport::Orientation orientation);
    void SetBOpacity(double opacity);
    void SetBackgroundStyle(ComparisonViewport::BackgroundStyle style);
    void SetSolidBackgroundColor(const QColor& color);

    void Translate();

protected:
    /// Shows a new `window` on the pair, or deletes it when they cannot be compared. Gives whether it shows.
    static bool ShowNew(MediaComparisonWindow* window, const QString& pathA, const QString& pathB);

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Building
    void BuildUi();
    void BuildMenus();
    void WireController();
    void ApplyComparisonShortcuts();
    void UpdateModeShortcutHints();
    /// Each toolbar button's tip, with the key that its action has now.
    void UpdateToolTips();
    /// Lets the toolbar's buttons shrink to their text and corner hint on a narrow window, and keeps the window at
    /// least as wide as its rows need.
    void FitToolbarToText();

    // Showing the state
    void UpdateLabels();
    void UpdateModeButtons();
    void UpdateBuffering(bool buffering);
    /// The status line: why each side failed, then whether playback waits for frames.
    void UpdateStatus();
    void UpdateFrames();
    void UpdatePosition();
    void OnWheelStepRequested(int steps);
    void OpenBackgroundColorPopup();

    // Sources and settings
    bool InitializeSources(const QString& pathA, const QString& pathB);
    void RestoreViewSettings();
    void ShowOpenError(const QString& path, const QString& reason);
    QVariant LoadViewSetting(const QString& key, const QVariant& defaultValue) const;
    void StoreViewSetting(const QString& key, const QVariant& value);

    ComparisonViewport* viewport = nullptr;
    ComparisonController* controller = nullptr;
    std::unique_ptr<ComparisonActionSet> actionSet;
    hx::ui::widgets::PlaybackControls* playbackBar = nullptr;
    hx::ui::widgets::OpacitySlider* opacitySlider = nullptr;
    QLabel* labelA = nullptr;
    QLabel* labelB = nullptr;
    QLabel* statusLabel = nullptr;
    hx::ui::components::Button* buttonA = nullptr;
    hx::ui::components::Button* buttonB = nullptr;
    hx::ui::components::Button* buttonWipe = nullptr;
    hx::ui::components::Button* buttonHorizontal = nullptr;
    hx::ui::components::Button* buttonVertical = nullptr;
    hx::ui::components::Button* buttonSwap = nullptr;
    hx::ui::components::Button* buttonFit = nullptr;
    hx::ui::components::Button* buttonHundred = nullptr;
    hx::ui::components::Dropdown* backgroundDropdown = nullptr;
    QLabel* backgroundLabel = nullptr;
    hx::ui::widgets::ColorButton* backgroundColorButton = nullptr;
    QMenu* viewMenu = nullptr;
    QMenu* playbackMenu = nullptr;
    SourceFactory sourceFactory;
    SettingsGetter settingsGetter;
    SettingsSetter settingsSetter;
    bool viewSettingsRestored = false;
    bool windowStateRestored = false;
    bool buffering = false;
    /// Why a source could not be read, kept for as long as the window shows it.
    QHash<const MediaFrameSource*, QString> failures;

    static QSet<MediaComparisonWindow*> instances_;
};

} // namespace hx::compare
