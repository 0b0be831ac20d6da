/*
 * Edits one colour through several controls that are kept in step. SetColor() pushes a colour into
 * the hue slider, the field and the opacity slider; an edit made in one of them goes the other way
 * through ReportEdit(), which joins the field's opaque colour with the separately kept alpha and
 * emits colorChanged(). The comparison swatch listens to that signal like any client. As a popup,
 * the picker is cached per id as a property of the main window or the application, and is set up
 * anew under a signal blocker at each opening.
 */
#include "framework/ui/widgets/color/ColorPicker.h"

#include "framework/Application.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/theme/AppCursors.h"
#include "framework/ui/theme/ThemeManager.h"
#include "framework/ui/theme/UIComponent.h"
#include "framework/ui/widgets/color/ColorDiff.h"
#include "framework/ui/widgets/color/ColorPickerRect.h"
#include "framework/ui/widgets/color/ColorSampler.h"
#include "framework/ui/widgets/color/ColorSwatches.h"
#include "framework/ui/widgets/color/HueSlider.h"
#include "framework/ui/widgets/color/OpacitySlider.h"
#include "framework/ui/windows/ResizeMoveEventFilter.h"
#include "framework/ui/windows/WindowButtons.h"

#include <QBoxLayout>
#include <QEvent>
#include <QMainWindow>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimer>

#include <utility>

namespace hx::ui::widgets {
namespace {

constexpr QSize kPickerSizePx(250, 400);
constexpr int kFieldMinHeightPx = 150;
constexpr int kUserSlotCount = 9;
constexpr int kUserSlotPopupMarginPx = 10;

// QColor(QRgb) ignores the alpha bits and gives an opaque colour, so the alpha of 0.8, which is
// 204 of 255, is put on afterwards.
QList<QColor> TranslucentPalette()
{
    constexpr float kAlpha = 0.8f;
    QList<QColor> colors;
    for (const QRgb rgb : {0xef476f, 0xf78c6b, 0xffd166, 0x83d483, 0x06d6a0, 0x0cb0a9, 0x118ab2, 0x0c637f, 0x073b4c})
        colors.append(WithAlphaF(QColor(rgb), kAlpha));
    return colors;
}

// The object whose dynamic properties hold the cached popups; the application object serves when
// there is no main window.
QObject* PopupHost()
{
    const Application* application = Application::Get();
    if (application && application->GetMainWindow())
        return application->GetMainWindow();
    return qApp;
}

} // namespace

struct ColorPicker::Self {
    QVBoxLayout* layout = nullptr;
    ColorPickerRect* field = nullptr;
    HueSlider* hueSlider = nullptr;
    OpacitySlider* opacitySlider = nullptr;
    ColorDiff* colorDiff = nullptr;
    ColorSwatches* userSwatches = nullptr;
    bool opacityEnabled = true;
    /// The slider has fewer steps than an alpha has values, so the exact alpha is kept until the slider is moved.
    int alpha = 255;
    QMetaObject::Connection callback; ///< of the latest opening as a popup
    // Who opened the popup last, for FollowOwnerColor() to compare with. It turns null when that
    // object dies, so a later object at the same address cannot match.
    QPointer<const QObject> callbackContext;
};

ColorPicker::ColorPicker(QWidget* parent)
    : PanelWithHeader(parent)
    , m_self(std::make_unique<Self>())
{
    BuildHeader();
    BuildControls();
    BuildSwatches();
    resize(kPickerSizePx);

    // Needs the controls built above, and comes before SetColor() so that the signal already fills
    // the current half. The initial half follows no signal and is set by hand.
    connect(this, &ColorPicker::colorChanged, m_self->colorDiff, &ColorDiff::SetCurrentColor);
    SetColor(Qt::green);
    SetColorDiffInitialtColor(Qt::green);
}

ColorPicker::~ColorPicker() = default;

void ColorPicker::BuildHeader()
{
    SetDrawIcon(true);
    SetDrawTitle(true);
    SetHeaderIcon(QStringLiteral(":/resources/icons/colors.svg"));
    Translate();
    SetResizingEnabled(false);
    GetResizeMoveFilter()->SetMaximizeOnDoubleClickEnabled(false);
    GetUIComponent()->SetRole(BACKGROUND_LIGHT);
    GetWindowButtons()->SetMaximizeButtonVisible(false);
    GetWindowButtons()->SetMinimizeButtonVisible(false);
}

void ColorPicker::BuildControls()
{
    Self& self = *m_self;
    const int margin = ThemeMetric(PANEL, CORNER_RADIUS);
    // The controls go into the layout that the base class has installed, which has to be a
    // QVBoxLayout.
    self.layout = qobject_cast<QVBoxLayout*>(layout());
    self.layout->setSizeConstraint(QLayout::SetMinAndMaxSize);
    self.layout->setContentsMargins(margin, margin, margin, margin);
    self.layout->setSpacing(margin);

    self.field = new ColorPickerRect(this);
    self.field->setMinimumHeight(kFieldMinHeightPx);
    self.field->SetClipRadius(margin / 2);
    self.field->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Against the 1 of the row below and the 5 of the closing stretch, this gives the field nearly
    // all the spare height.
    self.layout->addWidget(self.field, 1000);

    auto* sampleButton = new components::IconButton(QStringLiteral(":/resources/icons/color-picker.svg"), this);
    self.hueSlider = new HueSlider(this);
    self.opacitySlider = new OpacitySlider(this);
    self.colorDiff = new ColorDiff(this);

    auto* sliders = new QVBoxLayout;
    sliders->addWidget(self.hueSlider);
    sliders->addWidget(self.opacitySlider);
    auto* row = new QHBoxLayout;
    row->addWidget(sampleButton);
    row->addLayout(sliders);
    row->addWidget(self.colorDiff, 0, Qt::AlignTop);
    self.layout->addLayout(row, 1);

    connect(sampleButton, &QAbstractButton::clicked, this, &ColorPicker::StartSampling);
    connect(self.field, &ColorPickerRect::colorChanged, this, &ColorPicker::ReportEdit);
    connect(self.hueSlider, &QSlider::valueChanged, this, &ColorPicker::OnHueChanged);
    connect(self.opacitySlider, &QSlider::valueChanged, this, [this] {
        m_self->alpha = m_self->opacitySlider->GetOpacity();
        ReportEdit();
    });
}

void ColorPicker::BuildSwatches()
{
    const auto addRow = [this] {
        auto* row = new ColorSwatches(this, Qt::Horizontal);
        m_self->layout->addWidget(row);
        return row;
    };

    connect(addRow(), &ColorSwatches::colorSelected, this, &ColorPicker::SetColor);

    ColorSwatches* translucent = addRow();
    translucent->SetColors(TranslucentPalette());
    connect(translucent, &ColorSwatches::colorSelected, this, &ColorPicker::SetColor);

    m_self->userSwatches = addRow();
    m_self->userSwatches->SetIsUserColors(true);
    // Nine invalid colours, which stand for empty slots: OnUserSwatchSelected() uses isValid() to
    // tell a colour to take from a slot to fill.
    m_self->userSwatches->SetColors(QList<QColor>(kUserSlotCount));
    connect(m_self->userSwatches, &ColorSwatches::colorSelected, this, &ColorPicker::OnUserSwatchSelected);

    m_self->layout->addStretch(5);
}

void ColorPicker::SpawnAsPopupAtSafePosition(QObject* context, const QPoint& anchor, int margin,
                                             std::function<void(const QColor&)> callback, const QColor& color,
                                             bool showUserColors, const QString& id, bool opacityEnabled)
{
    ColorPicker* popup = PopupFor(id);
    // The popup is reused, so the previous opener's callback has to go, or it would receive the
    // edits meant for the new one. On the first opening the handle is empty and nothing happens.
    disconnect(popup->m_self->callback);
    {
        // Loading the start colour is not an edit. As the blocked colorChanged() does not reach
        // the comparison swatch either, its current half is set directly.
        const QSignalBlocker blocker(popup);
        popup->SetUserColorsVisible(showUserColors);
        popup->SetColor(color);
        popup->SetColorDiffInitialtColor(color);
        popup->SetColorDiffCurrentColor(color);
        popup->SetOpacitySliderEnabled(opacityEnabled);
    }
    popup->m_self->callbackContext = context;
    // With a context the connection ends when that object is destroyed; without one the popup
    // itself serves, and the callback lasts until the next opening. An empty function is not
    // connected.
    if (callback)
        popup->m_self->callback =
            connect(popup, &ColorPicker::colorChanged, context ? context : popup, std::move(callback));

    // Deferred, so that the click which asked for the popup is over before the popup takes the mouse.
    QTimer::singleShot(0, popup, [popup, anchor, margin] {
        // Shown first, so that the layout has taken in the controls hidden or shown above and
        // size() is the one to find a place for.
        popup->show();
        popup->setGeometry(FindSafePopupPosition(anchor, popup->size(), margin));
    });
}

void ColorPicker::FollowOwnerColor(const QObject* context, const QColor& color, const QString& id)
{
    ColorPicker* popup = PopupFor(id, false);
    // Another control may have opened the same id since, so the context has to match. A colour
    // already shown is left alone, because setting it again can move the selector: black chosen at
    // the bottom right would jump to the left edge, its saturation being 0.
    if (!popup || !popup->isVisible() || !context || popup->m_self->callbackContext != context || !color.isValid() ||
        popup->GetColor() == color)
        return;
    const QSignalBlocker blocker(popup);
    popup->SetColor(color);
    popup->SetColorDiffCurrentColor(color);
}

ColorPicker* ColorPicker::PopupFor(const QString& id, bool create)
{
    const QString name = QStringLiteral("color_picker_%1").arg(id);
    QObject* host = PopupHost();
    // The QPointer is null both when nothing was stored and when the popup has been deleted;
    // either way a new one is made if `create` allows it.
    if (const auto cached = host->property(name.toUtf8()).value<QPointer<ColorPicker>>())
        return cached;
    if (!create)
        return nullptr;

    auto* popup = new ColorPicker;
    popup->setObjectName(name);
    popup->SetHideOnClose(true);
    popup->setWindowFlags(popup->windowFlags() | Qt::Popup | Qt::NoDropShadowWindowHint);
    // The popup has no parent that would delete it, so the end of the application has to.
    connect(qApp, &QCoreApplication::aboutToQuit, popup, &QObject::deleteLater);
    host->setProperty(name.toUtf8(), QVariant::fromValue(QPointer(popup)));
    return popup;
}

void ColorPicker::SetColor(const QColor& color)
{
    m_self->hueSlider->SetColor(color);
    // Two calls, because the field keeps the colour opaque while its caption needs the alpha too.
    m_self->field->SetColor(color, true);
    m_self->field->SetFinalColor(color);
    {
        // Unblocked, a new slider value would run the valueChanged handler, which replaces the
        // alpha by the slider's rounded one and reports an edit while the update is still going
        // on.
        const QSignalBlocker blocker(m_self->opacitySlider);
        m_self->opacitySlider->SetColor(color);
        m_self->opacitySlider->SetValueNormalized(color.alphaF());
    }
    m_self->alpha = color.alpha();
    emit colorChanged(color);
}

QColor ColorPicker::GetColor() const
{
    QColor color = m_self->field->GetColor();
    color.setAlpha(m_self->alpha);
    return color;
}

void ColorPicker::SetColorDiffInitialtColor(const QColor& color)
{
    m_self->colorDiff->SetInitialColor(color);
}

void ColorPicker::SetColorDiffCurrentColor(const QColor& color)
{
    m_self->colorDiff->SetCurrentColor(color);
}

void ColorPicker::SetUserColorsVisible(bool visible)
{
    m_self->userSwatches->setVisible(visible);
}

// Changes the control only: an alpha given to SetColor() stays part of GetColor() and of what is
// reported, even with the slider hidden.
void ColorPicker::SetOpacitySliderEnabled(bool enabled)
{
    m_self->opacityEnabled = enabled;
    m_self->opacitySlider->setEnabled(enabled);
    m_self->opacitySlider->setVisible(enabled);
}

bool ColorPicker::IsOpacitySliderEnabled() const
{
    return m_self->opacityEnabled;
}

// Widgets further down without a cursor of their own inherit their parent's, so the direct
// children are enough.
void ColorPicker::UpdateCursors()
{
    PanelWithHeader::UpdateCursors();
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->setCursor(GetAppCursors()->arrow);
}

void ColorPicker::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    PanelWithHeader::changeEvent(event);
}

void ColorPicker::Translate()
{
    SetHeaderTitle(tr("Pick Color"));
}

// The selector stays where it is, so the field works out a new colour from the new hue and the old
// saturation and value. With the selector at (1, 0), a hue of 1/3 gives pure green.
void ColorPicker::OnHueChanged()
{
    // The pure hue, not the slider's colour: that one is a grey without a hue when the popup opened on a grey.
    m_self->field->SetColor(QColor::fromHsvF(m_self->hueSlider->GetHue(), 1, 1), false);
    m_self->opacitySlider->SetColor(m_self->hueSlider->GetColor());
    ReportEdit();
}

// Edits in the field and on both sliders end here. The caption is renewed because a change of hue
// or opacity does not reach it otherwise.
void ColorPicker::ReportEdit()
{
    const QColor color = GetColor();
    m_self->field->SetFinalColor(color);
    emit colorChanged(color);
}

void ColorPicker::OnUserSwatchSelected(const QColor& color, int index)
{
    if (color.isValid()) {
        SetColor(color);
        return;
    }
    // An empty slot asks for a colour. A second popup, under an id of its own so that this one is
    // not reused for it, writes each change into slot `index`. Its user row is hidden, so it
    // cannot open a third.
    ColorSwatches* row = m_self->userSwatches;
    SpawnAsPopupAtSafePosition(
        this, row->mapToGlobal(QPoint()), kUserSlotPopupMarginPx,
        [row, index](const QColor& chosen) { row->SetColor(index, chosen); }, GetColor(), false,
        QStringLiteral("user_colors_picker"), true);
}

void ColorPicker::StartSampling()
{
    auto* sampler = new ColorSampler;
    // The connection ends after the first colour. The sampler has no parent and deletes itself on
    // closing.
    connect(sampler, &ColorSampler::colorChanged, this, &ColorPicker::SetColor, Qt::SingleShotConnection);
    sampler->StayAbove(this);
    sampler->show();
}

} // namespace hx::ui::widgets
