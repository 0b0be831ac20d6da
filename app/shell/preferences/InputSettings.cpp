// The preference categories "Draw" and "Input".

#include "app/TessaryApplication.h"

#include "app/identifiers/BoardTypes.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/identifiers/Settings.h"
#include "app/shell/preferences/SettingRow.h"
#include "framework/ui/theme/UiEnums.h"

#include <QKeySequence>

// The three key rows carry the context stateids::DRAW, which AddTo() hands to the setting item, so
// the brackets and S are filed under that state and not as general shortcuts. The brush radius key
// is held down during a pointer move, yet it uses the same Shortcut() row as the two size keys.
void TessaryApplication::BuildDrawCategory(hx::ui::SettingsCategory* category)
{
    using namespace Settings::Draw;
    using schema::Row;
    using Axis = hx::ui::EDirection2D;

    // The default keys are given as QKeySequence values, which fit the QVariant parameter of
    // Shortcut(). The drag direction picks the axis and the separate invert toggle picks the sense
    // along it, so the two settings give four combinations.
    const auto rows = {
        Row::Shortcut(INCREASE_BRUSH_RADIUS, QKeySequence(Qt::Key_BracketRight), stateids::DRAW,
                      QT_TR_NOOP("Increase brush size"), QT_TR_NOOP("Increas brush size shortcut")),
        Row::Shortcut(DECREASE_BRUSH_RADIUS, QKeySequence(Qt::Key_BracketLeft), stateids::DRAW,
                      QT_TR_NOOP("Decrease brush size"), QT_TR_NOOP("Decrease brush size shortcut")),
        Row::Shortcut(BRUSH_SIZE_CHANGE_DRAG_SHORTCUT, QKeySequence(Qt::Key_S), stateids::DRAW,
                      QT_TR_NOOP("Brush radius key"),
                      QT_TR_NOOP("Hold this key and move pointer to change brush radius")),
        Row::Choice(BRUSH_SIZE_CHANGE_DRAG_DIRECTION, Axis::Horizontal,
                    {{Axis::Horizontal, QT_TR_NOOP("Horizontal")}, {Axis::Vertical, QT_TR_NOOP("Vertical")}},
                    QT_TR_NOOP("Brush radius drag direction"),
                    QT_TR_NOOP("Move pointer vertically or horizontally to change brush radius")),
        Row::Toggle(BRUSH_SIZE_INVERT_DRAG_DIRECTION, false, QT_TR_NOOP("Invert brush size drag direction"),
                    QT_TR_NOOP("When changing brush radius with mouse drag, swap drag direction")),
    };
    schema::AddRows(category, rows);
}

// Setting the slider scroll toggle calls ApplySliderWheelInversionToSliders(), which gets no
// argument, so the new state has to be obtained inside that call. The lambda around it exists to
// match the callback signature, which passes the value. It captures nothing, as this builder is
// static and has no object to capture.
void TessaryApplication::BuildInputCategory(hx::ui::SettingsCategory* category)
{
    using namespace Settings::Input;
    using schema::Row;
    using Axis = hx::ui::EDirection2D;
    using Click = boardtypes::EDoubleClickAction;

    // Pointer bindings are plain strings because QKeySequence cannot describe a mouse button. The
    // three defaults use the left button and differ in their modifiers: Ctrl+Shift pans, Ctrl+Alt
    // zooms and Alt duplicates. A changed default has to stay distinct, or one drag would match
    // two actions. Both the grid size and the drag threshold can be set to 0, so code that reads
    // them has to accept zero, for instance before dividing by the grid size.
    const auto rows = {
        Row::Toggle(TRACKPAD_INVERT_PAN, false, QT_TR_NOOP("Invert trackpad pan"),
                    QT_TR_NOOP("Invert panning direction when using touch")),
        Row::Toggle(INVERT_SLIDER_MOUSE_SCROLL, false, QT_TR_NOOP("Invert slider scroll direction"),
                    QT_TR_NOOP("Scroll up decreases the value and scroll down increases it on sliders."))
            .OnSet([](const QVariant&) { ApplySliderWheelInversionToSliders(); }),
        Row::Slider(SNAP_GRID_SIZE, 10, {0, 200}, QT_TR_NOOP("Snapping grid size"),
                    QT_TR_NOOP("Distance for snapping (in scene space)")),
        Row::Slider(ITEMS_DRAG_TEAROFF_DISTANCE, 10, {0, 200}, QT_TR_NOOP("Gizmo drag threshold"),
                    QT_TR_NOOP("Drag distance after which, items translation starts")),
        Row::PointerBinding(
            ALTERNATIVE_PAN_SHORTCUT, QStringLiteral("Ctrl+Shift+Left MB"), QT_TR_NOOP("Alternative pan shortcut"),
            QT_TR_NOOP("Another shortcut for panning, useful when working with graphics and display tablets")),
        Row::PointerBinding(
            ALTERNATIVE_ZOOM_SHORTCUT, QStringLiteral("Ctrl+Alt+Left MB"), QT_TR_NOOP("Alternative zoom shortcut"),
            QT_TR_NOOP("Another shortcut for zooming, useful when working with graphics and display tablets")),
        Row::Choice(ALTERNATIVE_ZOOM_AXIS, Axis::Horizontal,
                    {{Axis::Horizontal, QT_TR_NOOP("Horizontal")}, {Axis::Vertical, QT_TR_NOOP("Vertical")}},
                    QT_TR_NOOP("Alternative zoom axis"),
                    QT_TR_NOOP("Direction for zoom axis when using alternative zoom")),
        Row::PointerBinding(DRAG_DUPLICATE_SHORTCUT, QStringLiteral("Alt+Left MB"), QT_TR_NOOP("Drag duplicate"),
                            QT_TR_NOOP("A shortcut to quickly duplicate items under mouse by dragging them")),
        Row::Choice(DOUBLE_CLICK_ACTION, Click::FocusOnItem,
                    {{Click::None, QT_TR_NOOP("None")},
                     {Click::FocusOnItem, QT_TR_NOOP("Focus on item")},
                     {Click::RightMouseButton, QT_TR_NOOP("Right mouse click")}},
                    QT_TR_NOOP("Double click action"), QT_TR_NOOP("What to do on double click")),
    };
    schema::AddRows(category, rows);
}
