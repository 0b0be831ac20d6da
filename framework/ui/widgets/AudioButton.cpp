/*
 * Runs a checkable mute button with a volume slider in a floating panel. The slider's value,
 * m_volume and m_muted are kept in step: the setters move the slider with its signals blocked,
 * while user input arrives in OnSliderMoved() and OnClicked(), which emit. Pointer events of the
 * button, the panel and the top-level window lead to ShowPanel() or start the hide timer, which
 * looks at the real pointer position before it hides anything. The window owns the panel, so the
 * panel and slider pointers can become null while the button lives.
 */
#include "framework/ui/widgets/AudioButton.h"

#include "framework/ui/components/containers/Panel.h"
#include "framework/ui/components/inputs/Slider.h"
#include "framework/ui/style/StylePainting.h"
#include "framework/ui/theme/ThemeManager.h"
#include "framework/ui/windows/ResizeMoveEventFilter.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QVBoxLayout>

namespace hx::ui::components {

namespace {

// Gives the pointer time to cross the gap between button and panel.
constexpr int kVolumePanelHideDelayMs = 120;
constexpr int kVolumePanelGapPx = 16;
constexpr QSize kVolumeSliderSize(18, 100);
constexpr int kVolumeTrackPx = 8;

// Asks for the global cursor position instead of using an event's, so the test works across
// separate windows. Null and hidden widgets give false.
bool IsPointerInside(const QWidget* widget)
{
    return widget && widget->isVisible() && widget->rect().contains(widget->mapFromGlobal(QCursor::pos()));
}

void PaintVolumeTrack(Slider* slider, QPainter* painter, QStyleOptionSlider* option, const QRect& rect)
{
    Slider::DrawFilledTrack(painter, option, slider, kVolumeTrackPx, false);

    // Shifted inwards towards the ends, where the knob would be cut in half.
    const ScopedPainterState state(painter);
    // With a rect 18 px wide, the knob moves up 9 px at the bottom end, down 9 px at the top end
    // and not at all in the middle.
    painter->translate(0, (slider->GetValueNormalized() - 0.5) * rect.width());
    painter->setBrush(ThemeColor(PRIMARY));
    Slider::DrawCustomHandleCircle(painter, option, slider, rect, false);
}

// Without tracking, move events would arrive only while a mouse button is held.
void TrackHover(QWidget* widget)
{
    widget->setMouseTracking(true);
    widget->setAttribute(Qt::WA_Hover);
}

} // namespace

AudioButton::AudioButton(QWidget* parent)
    : IconButton(parent)
{
    setCheckable(true);
    TrackHover(this);
    ShowMutedState(false);
    // Has to come before the next two calls, which reparent the panel and set the slider's
    // tooltip, and before the connections to m_slider.
    CreatePanel();
    UpdateTopLevelParent();
    Translate();

    m_hideTimer.setSingleShot(true);
    m_hideTimer.setInterval(kVolumePanelHideDelayMs);
    connect(&m_hideTimer, &QTimer::timeout, this, [this] {
        // The pointer may have come back since the timer was started.
        if (!IsPointerOverButtonOrPanel())
            HidePanel();
    });
    // The panel stays on top of other windows, so it has to go when the application loses the
    // foreground. With the timer as context the connection ends while m_panel still exists; with
    // `this` it would last until the QObject base is destroyed, after the members.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, &m_hideTimer, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            HidePanel();
    });
    connect(m_slider, &QSlider::valueChanged, this, &AudioButton::OnSliderMoved);
    connect(m_slider, &QSlider::sliderReleased, this, &AudioButton::OnSliderReleased);
    connect(this, &QAbstractButton::clicked, this, &AudioButton::OnClicked);
}

// The panel is the window's child and would outlive the button. Its deletion is deferred, so the
// slider is disconnected first and cannot call into a destroyed button.
AudioButton::~AudioButton()
{
    if (m_panel) {
        m_slider->disconnect(this);
        m_panel->hide();
        m_panel->deleteLater();
    }
}

void AudioButton::CreatePanel()
{
    // Has no parent at first; UpdateTopLevelParent() hands it to the button's window.
    auto* panel = new Panel;
    panel->GetResizeMoveFilter()->DisableAll();
    m_panel = panel;
    m_panel->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                            Qt::NoDropShadowWindowHint);
    // Together with Qt::NoFocus this leaves activation and keyboard focus where they are when the
    // panel opens.
    m_panel->setAttribute(Qt::WA_ShowWithoutActivating);
    m_panel->setAttribute(Qt::WA_AlwaysStackOnTop);
    m_panel->setFocusPolicy(Qt::NoFocus);
    TrackHover(m_panel);

    m_slider = new Slider(m_panel);
    m_slider->setOrientation(Qt::Vertical);
    m_slider->setRange(0, kSliderMaximum);
    m_slider->setValue(kSliderMaximum);
    m_slider->setFixedSize(kVolumeSliderSize);
    m_slider->SetLabelRenderingPolicy(LB_NO_LABEL);
    m_slider->SetBackgroundRenderingPolicy(BG_USE_CUSTOM_DELEGATE);
    m_slider->SetBackgroundRenderDelegate(PaintVolumeTrack);
    TrackHover(m_slider);

    auto* column = new QVBoxLayout(m_panel);
    column->addWidget(m_slider);
    m_panel->installEventFilter(this);
}

void AudioButton::Translate()
{
    setToolTip(tr("Mute/Unmute"));
    if (m_slider)
        m_slider->setToolTip(tr("Volume"));
}

void AudioButton::SetVolume(float volume)
{
    // The slider truncates to whole steps but m_volume keeps the exact value: 0.129 puts the
    // slider at 12, and GetVolume() still returns 0.129.
    m_volume = qBound(0.0f, volume, 1.0f);
    MoveSliderSilently(static_cast<int>(m_volume * kSliderMaximum));
}

void AudioButton::SetMuted(bool muted)
{
    ShowMutedState(muted);
    if (!m_slider)
        return;

    const int value = m_slider->value();
    // Muting twice must not overwrite the remembered value with 0. From 40, muting stores 40 and
    // moves to 0; unmuting finds 0 and returns to 40, a volume of 0.4. Unmuting with the slider
    // already above 0 leaves it there.
    if (muted && value > 0)
        m_lastAudibleValue = value;
    if (muted || value == 0) {
        const int target = muted ? 0 : m_lastAudibleValue;
        MoveSliderSilently(target);
        m_volume = static_cast<float>(target) / kSliderMaximum;
    }
}

void AudioButton::ShowMutedState(bool muted)
{
    m_muted = muted;
    // setChecked() would otherwise emit toggled() for a change that the setters promise to keep
    // silent.
    const QSignalBlocker blocker(this);
    setChecked(muted);
    SetIcon(muted ? QStringLiteral(":/resources/icons/volumeoff.svg")
                  : QStringLiteral(":/resources/icons/volumeon.svg"));
}

void AudioButton::MoveSliderSilently(int value)
{
    if (!m_slider)
        return;
    const QSignalBlocker blocker(m_slider);
    m_slider->setValue(value);
}

void AudioButton::OnSliderMoved(int value)
{
    // The local copy keeps the value of this move for volumeChanged(), even if a slot of
    // muteToggled() changes m_volume.
    const float volume = m_volume = static_cast<float>(value) / kSliderMaximum;
    // Keyboard and wheel steps count at once; a drag waits for OnSliderReleased().
    if (value > 0 && !m_slider->isSliderDown())
        m_lastAudibleValue = value;
    // Reaching 0 mutes and leaving 0 unmutes, but muteToggled() is emitted only when the state
    // really changes.
    if (const bool silent = value == 0; silent != m_muted) {
        ShowMutedState(silent);
        emit muteToggled(silent);
    }
    emit volumeChanged(volume);
}

void AudioButton::OnSliderReleased()
{
    if (m_slider && m_slider->value() > 0)
        m_lastAudibleValue = m_slider->value();
}

void AudioButton::OnClicked(bool checked)
{
    RaisePanel();
    // Must be decided before SetMuted() moves the slider. Unmuting with the slider at 30 changes
    // no volume, so only muteToggled() follows.
    const bool movesSlider = m_slider && (checked || m_slider->value() == 0);
    SetMuted(checked);
    if (movesSlider)
        emit volumeChanged(m_volume);
    emit muteToggled(checked);
}

void AudioButton::ShowPanel()
{
    m_hideTimer.stop();
    if (!m_panel)
        return;
    if (!m_panel->isVisible()) {
        const QSize size = m_panel->sizeHint();
        m_panel->resize(size);
        // Centred above the button. A button 24 px wide and a panel of 40 by 120 give the offset
        // (-8, -136), gap included.
        m_panel->move(mapToGlobal(QPoint((width() - size.width()) / 2, -size.height() - kVolumePanelGapPx)));
        m_panel->show();
    }
    m_panel->raise();
}

void AudioButton::RaisePanel()
{
    if (m_panel && m_panel->isVisible())
        m_panel->raise();
}

void AudioButton::HidePanel()
{
    if (m_panel)
        m_panel->hide();
}

bool AudioButton::IsPointerOverButtonOrPanel() const
{
    return IsPointerInside(this) || IsPointerInside(m_panel);
}

void AudioButton::UpdateTopLevelParent()
{
    if (m_watchedWindow == window())
        return;
    if (m_watchedWindow)
        m_watchedWindow->removeEventFilter(this);
    // A button without a parent is its own window and then watches itself.
    m_watchedWindow = window();
    m_watchedWindow->installEventFilter(this);
    // The flags are passed along because setParent() without them would turn the panel into an
    // ordinary child inside the window.
    if (m_panel)
        m_panel->setParent(m_watchedWindow, m_panel->windowFlags());
}

bool AudioButton::event(QEvent* event)
{
    switch (event->type()) {
    // An ancestor can change windows without a word to the button, but not without showing it again.
    case QEvent::ParentChange:
    case QEvent::Show:
        UpdateTopLevelParent();
        break;
    case QEvent::Hide:
        // The panel is a window of its own and would stay behind when the button is hidden.
        HidePanel();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        RaisePanel();
        break;
    case QEvent::MouseMove:
    case QEvent::Enter:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        ShowPanel();
        break;
    case QEvent::Leave:
    case QEvent::HoverLeave:
        m_hideTimer.start();
        break;
    default:
        break;
    }
    return IconButton::event(event);
}

bool AudioButton::eventFilter(QObject* watched, QEvent* event)
{
    // The filter is installed on the panel and on the window, so whatever is not the panel is
    // treated as the window.
    if (watched != m_panel)
        HandleWindowEvent(*event);
    else if (event->type() == QEvent::Enter)
        m_hideTimer.stop();
    else if (event->type() == QEvent::Leave)
        m_hideTimer.start();
    return IconButton::eventFilter(watched, event);
}

void AudioButton::HandleWindowEvent(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        RaisePanel();
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::HoverMove:
        // While a button is held, as in a drag, the panel neither opens nor closes. The release
        // brings the state up to date.
        if (QGuiApplication::mouseButtons() != Qt::NoButton)
            break;
        if (IsPointerInside(this))
            ShowPanel();
        else if (m_panel && m_panel->isVisible() && !IsPointerInside(m_panel) && !m_hideTimer.isActive())
            m_hideTimer.start();
        break;
    default:
        break;
    }
}

void AudioButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    IconButton::changeEvent(event);
}

} // namespace hx::ui::components
