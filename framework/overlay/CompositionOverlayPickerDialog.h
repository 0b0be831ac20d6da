#pragma once

#include "framework/overlay/CompositionOverlayConfig.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"

#include <memory>

class QBoxLayout;

namespace hx::overlay {

/// Lets the user choose one overlay and its parameters over a preview of the item that will carry it.
/// It can be reused: set the target, call SetInitialConfig(), run it, and then ask what the user decided.
class CompositionOverlayPickerDialog : public ui::widgets::MessageBoxDialog
{
    Q_OBJECT

public:
    explicit CompositionOverlayPickerDialog(QWidget* parent = nullptr);
    ~CompositionOverlayPickerDialog() override;

    // Before running
    /// Only the aspect ratio counts.
    void SetTargetRect(const QRectF& rect);
    /// The item's picture, best rendered at TargetPreviewSize().
    void SetTargetPreview(const QPixmap& preview);
    void SetShowRemoveButton(bool show);
    /// An overlay that is not on offer is replaced by the first that is. Clears the last outcome.
    void SetInitialConfig(const CompositionOverlayConfig& config);

    // Sizes for the present target
    QSize PreviewContentSize() const;
    /// The content and its margin.
    QSize PreviewSize() const;
    QSize TargetPreviewSize() const { return PreviewContentSize(); }
    QSize SuggestedSize() const;

    // Outcome; after Cancel or Escape both flags are false.
    CompositionOverlayConfig Config() const;
    bool WasAccepted() const;
    bool WasRemoveRequested() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    QBoxLayout* BuildGallery(QWidget* parent);
    QWidget* BuildControls(QWidget* parent);
    void ConnectControls();
    void Translate();

    void PopulateGrid();
    void RefreshGridForCategory(const QString& category);
    void OnCategoryChosen();
    void SelectOverlay(const QString& id);

    void RefreshControls();
    void RefreshPreview();
    void OpenColorPicker(bool line);

    struct Self;
    std::unique_ptr<Self> m_self;
};

} // namespace hx::overlay
