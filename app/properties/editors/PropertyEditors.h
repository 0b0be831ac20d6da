#pragma once

#include <QHash>
#include <QIcon>
#include <QMetaEnum>
#include <QUuid>
#include <QVariant>
#include <QWeakPointer>
#include <QWidget>

class BaseRectItem;
class Canvas;
class QHBoxLayout;

namespace hx::ui::components {
class Dropdown;
class Slider;
} // namespace hx::ui::components
namespace hx::ui::widgets {
class ColorButton;
} // namespace hx::ui::widgets

/// A widget bound to one Qt property of one board item: it shows the value and writes each change back as an undo
/// step, so that a run of changes to one property is one step. Give it the canvas, then bind it with SetItemData().
class BasePropertyEditor : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    void SetCanvas(Canvas* canvas) { m_canvas = canvas; }
    void SetItemData(const QUuid& uid, const QString& propertyName);
    /// Looks the item up again by uid, so that an item that was removed and restored keeps its editor.
    void FetchItem();
    /// Invalid when the item is gone.
    QVariant ReadValue() const;
    /// Does nothing when the item is gone.
    void WriteValue(const QVariant& value);
    void FetchValueNoSignals();

public slots:
    virtual void SetEditorValueNoSignals(const QVariant& value);

private:
    QUuid m_uid;
    QString m_propertyName;
    Canvas* m_canvas = nullptr;
    QWeakPointer<BaseRectItem> m_item;
};

class ColorPropertyEditor : public BasePropertyEditor
{
    Q_OBJECT

public:
    explicit ColorPropertyEditor(QWidget* parent = nullptr);
    ~ColorPropertyEditor() override;

    void SetEditorValueNoSignals(const QVariant& value) override;

public slots:
    void OnClick();

private:
    QHBoxLayout* m_layout = nullptr;
    hx::ui::widgets::ColorButton* m_button = nullptr;
};

/// Offers the keys of an enumeration whose values run 0, 1, 2… in key order.
class EnumPropertyEditor : public BasePropertyEditor
{
    Q_OBJECT

public:
    explicit EnumPropertyEditor(QWidget* parent = nullptr);
    ~EnumPropertyEditor() override;

    void SetEnum(const QMetaEnum& metaEnum);
    /// Both take effect at the next RebuildDropdown(); give them before SetEnum().
    void SetDisplayNameOverride(int keyIndex, const QString& name);
    void SetIcon(int keyIndex, const QIcon& icon);
    void RebuildDropdown();
    void SetEditorValueNoSignals(const QVariant& value) override;

public slots:
    void OnDropdownIndexChanged(int index);

private:
    QHBoxLayout* m_layout = nullptr;
    hx::ui::components::Dropdown* m_dropdown = nullptr;
    QMetaEnum m_enum;
    QHash<int, QString> m_names;
    QHash<int, QIcon> m_icons;
};

/// A slider of 101 positions for a value from 0 to 1.
class FloatPropertyEditorNormalized : public BasePropertyEditor
{
    Q_OBJECT

public:
    explicit FloatPropertyEditorNormalized(QWidget* parent = nullptr);
    ~FloatPropertyEditorNormalized() override;

    Q_INVOKABLE float ToNormalizedValue(double sliderValue) const;
    Q_INVOKABLE float ToSliderValue(float value) const;
    void SetText(const QString& text);
    void SetEditorValueNoSignals(const QVariant& value) override;

public slots:
    void OnSliderValueChanged(double sliderValue);

private:
    QHBoxLayout* m_layout = nullptr;
    hx::ui::components::Slider* m_slider = nullptr;
};
