#pragma once

#include "app/items/structure/EdgeUtils.h"
#include "app/items/structure/LineItem.h"
#include "framework/ui/widgets/color/ColorUtils.h"

#include <QColor>
#include <QWidget>

#include <memory>

class QComboBox;
class QHBoxLayout;

namespace hx::ui::components {
class Dropdown;
class IconButton;
class Toggle;
} // namespace hx::ui::components
namespace hx::ui::widgets {
class ColorButton;
class OpacitySlider;
} // namespace hx::ui::widgets

// The rows of controls that the properties panel shows for a selection. They hold no item: the setters show values
// without emitting, and the signals report what the user does.

/// An opacity slider and a colour button; the rows of most item kinds start with these two.
class OpacityColorEditor : public QWidget
{
    Q_OBJECT

public:
    ~OpacityColorEditor() override;

    /// Silent.
    void SetOpacity(float opacity);
    /// Silent.
    void SetColor(const QColor& color);

signals:
    void opacityChanged(float opacity);
    void colorChanged(const QColor& color);

protected:
    struct Options {
        bool opacityCaption = true;
        bool singleStep = false;
        bool popupOpacity = true;
    };
    OpacityColorEditor(QWidget* parent, Options options);

    QHBoxLayout* Layout() const;
    hx::ui::widgets::ColorButton* GetColorButton() const;
    void changeEvent(QEvent* event) override;
    virtual void Translate();

private:
    void OpenColorPopup();

    struct Self;
    std::unique_ptr<Self> m_self;
};

class VideoItemEditor : public OpacityColorEditor
{
    Q_OBJECT
public:
    explicit VideoItemEditor(QWidget* parent = nullptr);
};

class GifItemEditor : public OpacityColorEditor
{
    Q_OBJECT
public:
    explicit GifItemEditor(QWidget* parent = nullptr);
};

/// Its slider has no caption, and keeps the language it was built in.
class ImageItemEditor : public OpacityColorEditor
{
    Q_OBJECT
public:
    explicit ImageItemEditor(QWidget* parent = nullptr);

protected:
    void Translate() override {}
};

class MixedItemsEditor : public OpacityColorEditor
{
    Q_OBJECT
public:
    explicit MixedItemsEditor(QWidget* parent = nullptr);
};

/// The colour button starts hidden; the colour popup it opens has no opacity.
class SvgItemEditor : public OpacityColorEditor
{
    Q_OBJECT
public:
    explicit SvgItemEditor(QWidget* parent = nullptr);
    void SetColorControlVisible(bool visible);
};

class GroupItemEditor : public OpacityColorEditor
{
    Q_OBJECT
public:
    explicit GroupItemEditor(QWidget* parent = nullptr);
    /// Silent.
    void SetAudioCyclingEnabled(bool enabled);

signals:
    void startLabelEditingRequested();
    void audioCyclingChanged(bool enabled);

protected:
    void Translate() override;

private:
    hx::ui::components::Toggle* m_cycleAudio = nullptr;
};

class EdgeItemsEditor : public OpacityColorEditor
{
    Q_OBJECT
public:
    explicit EdgeItemsEditor(QWidget* parent = nullptr);
    /// Silent; a value that no entry holds keeps the current entry.
    void SetDirection(edgeutils::EdgeDirection direction);

signals:
    void directionChanged(edgeutils::EdgeDirection direction);

protected:
    void Translate() override;

private:
    hx::ui::components::Dropdown* m_direction = nullptr;
};

class ArrowItemsEditor : public OpacityColorEditor
{
    Q_OBJECT
public:
    explicit ArrowItemsEditor(QWidget* parent = nullptr);
    /// Silent; a value that no entry holds keeps the current entry.
    void SetLhsHead(LineItem::ArrowHeadType type);
    void SetRhsHead(LineItem::ArrowHeadType type);

signals:
    void lhsHeadChanged(LineItem::ArrowHeadType type);
    void rhsHeadChanged(LineItem::ArrowHeadType type);

protected:
    void Translate() override;

private:
    hx::ui::components::Dropdown* m_lhsHead = nullptr;
    hx::ui::components::Dropdown* m_rhsHead = nullptr;
};

class NoteItemEditor : public QWidget
{
    Q_OBJECT

public:
    explicit NoteItemEditor(QWidget* parent = nullptr);
    ~NoteItemEditor() override;

    /// Silent.
    void SetColor(const QColor& color);
    void SetEditingEnabled(bool enabled);
    bool IsEditingEnabled() const;

signals:
    void editClicked();
    void colorChanged(const QColor& color);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void OnEditClicked();
    void OnColorClicked();

private:
    void Translate();

    struct Self;
    std::unique_ptr<Self> m_self;
};

class WebLinkItemEditor : public QWidget
{
    Q_OBJECT

public:
    explicit WebLinkItemEditor(QWidget* parent = nullptr);
    ~WebLinkItemEditor() override;

    /// Silent.
    void SetFooterVisible(bool visible);
    /// Refreshing the preview and replacing the image both write files.
    void SetDiskWritesEnabled(bool enabled);
    bool IsDiskWritesEnabled() const;
    void Translate();

signals:
    void openRequested();
    void copyLinkRequested();
    void refreshRequested();
    void editTextRequested();
    void replaceImageRequested();
    void footerToggled(bool on);

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Self;
    std::unique_ptr<Self> m_self;
};

/// Unlike the other rows, its setters emit the change signals too: block its signals while filling it.
class ColorSwatchItemEditor : public QWidget
{
    Q_OBJECT

public:
    explicit ColorSwatchItemEditor(QWidget* parent = nullptr);

    void SetColor(const QColor& color);
    void SetDisplayFormat(hx::ui::colorutils::ColorDisplayFormat format);
    void SetShowCaption(bool show);

signals:
    void colorChanged(const QColor& color);
    void displayFormatChanged(int format);
    void showCaptionChanged(bool show);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void OnColorButtonClicked();
    void OnFormatChanged(int index);
    void OnShowCaptionChanged(Qt::CheckState state);

private:
    void Translate();

    hx::ui::widgets::ColorButton* m_colorButton = nullptr;
    QComboBox* m_formatBox = nullptr;
    hx::ui::components::Toggle* m_captionToggle = nullptr;
};
