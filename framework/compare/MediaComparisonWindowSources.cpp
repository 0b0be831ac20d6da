/*
 * Checks two paths, creates a source for each, hands both to the controller and starts them, then
 * applies the stored view. Control runs from Open through ShowNew and PrepareForShow to
 * InitializeSources, and RestoreViewSettings follows only when the sources were made. A pair that
 * is refused there has already been reported in a message box, whereas a file that turns out
 * unreadable later arrives through the Failed signal and is kept in failures. The view setters
 * change the viewport first, then the toolbar, then the store, and restoring goes through these
 * same setters.
 */
#include "framework/compare/ComparisonController.h"
#include "framework/compare/MediaComparisonWindow.h"
#include "framework/settings/SettingsFile.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/components/inputs/Dropdown.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "framework/ui/widgets/color/ColorButton.h"
#include "framework/ui/widgets/color/OpacitySlider.h"

#include <QApplication>
#include <QFileInfo>
#include <QSettings>

#include <cmath>

// Opening a pair of files, and the view that the window remembers between runs.

namespace hx::compare {

namespace {

// The group applies to the default QSettings store; a getter or setter given to SetSettingsStore
// receives the bare key.
const QString kSettingsGroup = QStringLiteral("properties");
const QString kViewModeKey = QStringLiteral("last_comparison_view_mode");
const QString kOrientationKey = QStringLiteral("last_comparison_orientation");
const QString kBackgroundTypeKey = QStringLiteral("last_comparison_background_type");
const QString kBackgroundColorKey = QStringLiteral("last_comparison_background_color");
const QString kOpacityKey = QStringLiteral("last_comparison_opacity");

using Viewport = ComparisonViewport;

// The stored words must match those that KeyToViewMode compares with, or the mode is lost at the
// next start. Words rather than enum numbers keep stored values valid when the enum is reordered.
QString ViewModeToKey(Viewport::ViewMode mode)
{
    switch (mode) {
    case Viewport::AOnly:
        return QStringLiteral("AOnly");
    case Viewport::BOnly:
        return QStringLiteral("BOnly");
    case Viewport::Wipe:
        break;
    }
    return QStringLiteral("Wipe");
}

QString OrientationToKey(Viewport::Orientation orientation)
{
    return orientation == Viewport::Horizontal ? QStringLiteral("Horizontal") : QStringLiteral("Vertical");
}

QString BackgroundStyleToKey(Viewport::BackgroundStyle style)
{
    switch (style) {
    case Viewport::LightChecker:
        return QStringLiteral("LightChecker");
    case Viewport::Solid:
        return QStringLiteral("Solid");
    case Viewport::DarkChecker:
        break;
    }
    return QStringLiteral("DarkChecker");
}

// SetBackgroundStyle selects the dropdown entry by this index, so the entries have to stand in the
// order dark checker 0, light checker 1, solid 2.
int BackgroundStyleToIndex(Viewport::BackgroundStyle style)
{
    return style == Viewport::LightChecker ? 1 : style == Viewport::Solid ? 2 : 0;
}

// A stored value that is not one of the strings, in exactly this case, gives the default.
QString StoredString(const QVariant& value)
{
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

Viewport::ViewMode KeyToViewMode(const QVariant& value)
{
    const QString key = StoredString(value);
    return key == "AOnly" ? Viewport::AOnly : key == "BOnly" ? Viewport::BOnly : Viewport::Wipe;
}

Viewport::Orientation KeyToOrientation(const QVariant& value)
{
    return StoredString(value) == "Horizontal" ? Viewport::Horizontal : Viewport::Vertical;
}

Viewport::BackgroundStyle KeyToBackgroundStyle(const QVariant& value)
{
    const QString key = StoredString(value);
    return key == "LightChecker" ? Viewport::LightChecker : key == "Solid" ? Viewport::Solid : Viewport::DarkChecker;
}

} // namespace

// Writes to kind only when it returns true; on false the caller's value is untouched. The file is
// not opened, so a wrongly named file passes here and fails later in its source.
bool DetectMediaKind(const QString& path, MediaKind* kind)
{
    if (!kind)
        return false;
    // This is the part after the last dot, so "a.b.GIF" gives "gif".
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix.isEmpty())
        return false;
    // This test comes before the image list because an image reader that knows GIF would otherwise
    // have the file shown as a still.
    if (suffix == "gif") {
        *kind = MediaKind::Gif;
        return true;
    }
    if (SupportedVideoFormats().contains(suffix)) {
        *kind = MediaKind::Video;
        return true;
    }
    if (SupportedImageExtensions().contains(suffix)) {
        *kind = MediaKind::Image;
        return true;
    }
    return false;
}

MediaComparisonWindow* MediaComparisonWindow::Open(const QString& pathA, const QString& pathB, QWidget* parent)
{
    auto* window = new MediaComparisonWindow(parent);
    return ShowNew(window, pathA, pathB) ? window : nullptr;
}

// Takes over a window that was just created. On success it deletes itself when closed, so a caller
// that keeps the pointer has to notice its destruction; on failure the pointer must not be used
// again.
bool MediaComparisonWindow::ShowNew(MediaComparisonWindow* window, const QString& pathA, const QString& pathB)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (!window->PrepareForShow(pathA, pathB)) {
        window->deleteLater();
        return false;
    }
    // With no place of its own the window would open in a corner of the screen, away from the window it was asked
    // for from.
    if (!window->HasSavedGeometry())
        hx::ui::PlaceWindowOver(window, window->parentWidget() ? window->parentWidget() : QApplication::activeWindow());
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}

void MediaComparisonWindow::CloseAll()
{
    // The loop walks a copy, so a close that changes instances_ cannot disturb the iteration.
    const QSet<MediaComparisonWindow*> windows = instances_;
    for (MediaComparisonWindow* window : windows)
        window->close();
}

bool MediaComparisonWindow::PrepareForShow(const QString& pathA, const QString& pathB)
{
    // The sources come first, so a pair that is refused leaves the stored view settings untouched.
    if (!InitializeSources(pathA, pathB))
        return false;
    RestoreViewSettings();
    return true;
}

MediaFrameSource* MediaComparisonWindow::CreateSource(const QString& path, MediaKind kind)
{
    // A factory takes precedence for stills and GIFs too, and its null result is treated like an
    // unsupported kind.
    if (sourceFactory)
        return sourceFactory(path, kind);
    switch (kind) {
    case MediaKind::Image:
        return new ImageFrameSource(path);
    case MediaKind::Gif:
        return new GifFrameSource(path);
    case MediaKind::Video:
        break;
    }
    return nullptr;
}

// Both paths are checked before anything is created, and A before B, so one message appears even
// when both files are unusable.
bool MediaComparisonWindow::InitializeSources(const QString& pathA, const QString& pathB)
{
    for (const QString& path : {pathA, pathB}) {
        // A pipe would hold the reading thread in open() until a writer came, and closing the window with it.
        if (!QFileInfo(path).isFile()) {
            ShowOpenError(path, tr("File not found."));
            return false;
        }
    }
    MediaKind kindA = MediaKind::Image;
    MediaKind kindB = MediaKind::Image;
    if (!DetectMediaKind(pathA, &kindA)) {
        ShowOpenError(pathA, tr("Unsupported media type."));
        return false;
    }
    if (!DetectMediaKind(pathB, &kindB)) {
        ShowOpenError(pathB, tr("Unsupported media type."));
        return false;
    }
    MediaFrameSource* a = CreateSource(pathA, kindA);
    MediaFrameSource* b = CreateSource(pathB, kindB);
    if (a && b) {
        for (MediaFrameSource* source : {a, b}) {
            // Connected before Start, which can emit Failed during the call itself, as it does for
            // an empty path. Failures from a worker thread are queued to this window's thread, so
            // the labels are not touched from the worker.
            connect(source, &MediaFrameSource::Failed, this, [this, source](const QString& error) {
                failures.insert(source, error);
                UpdateLabels();
                UpdateStatus();
            });
        }
        // The controller has both sources before either can emit Ready. From here on this function
        // no longer deletes them.
        controller->SetSources(a, b);
        // A source that cannot start says so in the status line, each side with its own reason.
        a->Start();
        b->Start();
        return true;
    }
    // With both null, A is named. At most one source exists here and it was never started, so
    // deleting it waits for no worker.
    const QString failing = a ? pathB : pathA;
    delete a;
    delete b;
    ShowOpenError(failing, tr("Unsupported media type."));
    return false;
}

void MediaComparisonWindow::ShowOpenError(const QString& path, const QString& reason)
{
    // Both texts go into one arg call, because chained calls would replace a "%2" that is part of
    // the file name, as in "cut%2.png".
    hx::ui::widgets::MessageBoxDialog::Error(this, tr("Cannot Compare"),
                                             tr("Cannot compare \"%1\":\n%2").arg(QFileInfo(path).fileName(), reason),
                                             QMessageBox::Ok, QMessageBox::Ok);
}

// Has to be called before PrepareForShow for the view to be restored from this store. Getter and
// setter are independent: an empty one falls back to QSettings for its direction.
void MediaComparisonWindow::SetSettingsStore(SettingsGetter getter, SettingsSetter setter)
{
    settingsGetter = std::move(getter);
    settingsSetter = std::move(setter);
}

QVariant MediaComparisonWindow::LoadViewSetting(const QString& key, const QVariant& defaultValue) const
{
    if (settingsGetter)
        return settingsGetter(key, defaultValue);
    QSettings settings;
    settings.beginGroup(kSettingsGroup);
    const QVariant value = settings.value(key);
    return value.isNull() ? defaultValue : value;
}

void MediaComparisonWindow::StoreViewSetting(const QString& key, const QVariant& value)
{
    if (settingsSetter) {
        settingsSetter(key, value);
        return;
    }
    hx::ui::ChangeSettings([&](QSettings& settings) {
        settings.beginGroup(kSettingsGroup);
        settings.setValue(key, value);
        settings.endGroup();
    });
}

// Since the setters also store, an unknown or missing mode, orientation or background is written
// back as its default. Colour and opacity differ: when missing or unreadable they are skipped, and
// the viewport keeps its own.
void MediaComparisonWindow::RestoreViewSettings()
{
    viewSettingsRestored = true;
    SetViewMode(KeyToViewMode(LoadViewSetting(kViewModeKey, {})));
    SetOrientation(KeyToOrientation(LoadViewSetting(kOrientationKey, {})));
    SetBackgroundStyle(KeyToBackgroundStyle(LoadViewSetting(kBackgroundTypeKey, {})));
    if (const QVariant color = LoadViewSetting(kBackgroundColorKey, {}); color.isValid()) {
        if (const QColor value = color.value<QColor>(); value.isValid())
            SetSolidBackgroundColor(value);
    }
    if (const QVariant opacity = LoadViewSetting(kOpacityKey, {}); opacity.isValid()) {
        // An unreadable value would read as 0 and hide B; it keeps the viewport's opacity instead.
        bool ok = false;
        // Text such as "nan" or "inf" converts with ok set, so finiteness is tested separately.
        if (const double value = opacity.toDouble(&ok); ok && std::isfinite(value))
            SetBOpacity(value);
    }
}

// Without a viewport the setters return before storing, so a stored value is not replaced by one
// that was never applied.
void MediaComparisonWindow::SetViewMode(ComparisonViewport::ViewMode mode)
{
    if (!viewport)
        return;
    viewport->SetViewMode(mode);
    UpdateModeButtons();
    StoreViewSetting(kViewModeKey, ViewModeToKey(mode));
}

void MediaComparisonWindow::SetOrientation(ComparisonViewport::Orientation orientation)
{
    if (!viewport)
        return;
    viewport->SetOrientation(orientation);
    UpdateModeButtons();
    StoreViewSetting(kOrientationKey, OrientationToKey(orientation));
}

void MediaComparisonWindow::SetBOpacity(double opacity)
{
    if (!viewport)
        return;
    viewport->SetBOpacity(opacity);
    // The slider works in whole percent: 0.456 shows as 46, and 1.7 is bounded to 100.
    const int sliderValue = qBound(0, qRound(opacity * 100), 100);
    if (opacitySlider && opacitySlider->value() != sliderValue) {
        // Blocked so that the rounded slider value cannot come back as a new opacity, turning
        // 0.456 into 0.46.
        const QSignalBlocker block(opacitySlider);
        opacitySlider->setValue(sliderValue);
    }
    // Stores what the viewport holds after the call, not the argument.
    StoreViewSetting(kOpacityKey, viewport->GetBOpacity());
}

void MediaComparisonWindow::SetBackgroundStyle(ComparisonViewport::BackgroundStyle style)
{
    if (!viewport)
        return;
    viewport->SetBackgroundStyle(style);
    if (backgroundDropdown) {
        const QSignalBlocker block(backgroundDropdown);
        backgroundDropdown->setCurrentIndex(BackgroundStyleToIndex(style));
        // Its width follows the text, and the blocked signal does not say that it changed.
        backgroundDropdown->updateGeometry();
    }
    if (backgroundColorButton) {
        backgroundColorButton->setVisible(style == ComparisonViewport::Solid);
        // Showing or hiding the colour button changes the width that the toolbar row needs.
        FitToolbarToText();
    }
    StoreViewSetting(kBackgroundTypeKey, BackgroundStyleToKey(style));
}

void MediaComparisonWindow::SetSolidBackgroundColor(const QColor& color)
{
    if (!color.isValid() || !viewport)
        return;
    viewport->SetSolidBackgroundColor(color);
    if (backgroundColorButton)
        backgroundColorButton->SetColor(color);
    // Stored as a QColor inside the variant, the type that RestoreViewSettings asks for.
    StoreViewSetting(kBackgroundColorKey, QVariant::fromValue(color));
}

} // namespace hx::compare
