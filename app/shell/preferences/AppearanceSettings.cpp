// The preference categories "Appearance" and "Window".

#include "app/TessaryApplication.h"

#include "app/identifiers/BoardTypes.h"
#include "app/identifiers/Settings.h"
#include "app/shell/preferences/SettingRow.h"
#include "framework/ui/theme/ThemeManager.h"
#include "framework/ui/theme/UiEnums.h"

// The rows are listed in the order in which they join the category. Indented() records an indent
// level of 1 and nothing about another row, so the four border colours and the border width belong
// under "Draw borders" purely by their place in the table; a row inserted between them would split
// that group. The same holds for the auto-hide delay below its toggle.
void TessaryApplication::BuildAppearanceCategory(hx::ui::SettingsCategory* category)
{
    using namespace Settings::Appearance;
    using schema::Row;
    using Pattern = boardtypes::ECanvasBackgroundPattern;
    using Size = hx::ui::EUIElementSize;

    // Ignores the chosen value and announces the current theme again, so views that listen for
    // theme changes can pick up the new setting. Two rows share it, the canvas background type and
    // the seek slider size. It captures nothing, so the copy that each of them keeps in its
    // std::function depends on no local variable of this method.
    const auto redrawThemedViews = [](const QVariant&) { hx::ui::ThemeManager::Get()->EmitCurrentThemeChanged(); };

    // The braces make auto deduce std::initializer_list<Row>, which requires each element to have
    // the type Row. Modifiers such as Indented() return a reference to the temporary row, and the
    // list copies the finished row from it before the temporary ends. A slider's default has to
    // lie inside its bounds, as 1 does in 1 to 20 for the border width, because Within() stores
    // the bounds without comparing them with the default.
    const auto rows = {
        Row::Choice(CANVAS_BACKGROUND_TYPE, Pattern::None,
                    {{Pattern::None, QT_TR_NOOP("None")}, {Pattern::Checker, QT_TR_NOOP("Checker")}},
                    QT_TR_NOOP("Canvas background type"),
                    QT_TR_NOOP("Use with caution, as this setting affects canvas performance. None is fastest"))
            .OnSet(redrawThemedViews),
        Row::Toggle(DRAW_IMAGE_BORDERS, true, QT_TR_NOOP("Draw borders"),
                    QT_TR_NOOP("Draw borders around images, pdfs, videos and gifs")),
        Row::Color(IMAGE_BORDER_COLOR, QColor(0, 0, 0), QT_TR_NOOP("Image border color"),
                   QT_TR_NOOP("Border color for image items"))
            .Indented(),
        Row::Color(GIF_BORDER_COLOR, QColor(0, 185, 255), QT_TR_NOOP("GIF border color"),
                   QT_TR_NOOP("Border color for GIF items"))
            .Indented(),
        Row::Color(VIDEO_BORDER_COLOR, QColor(50, 60, 199), QT_TR_NOOP("Video border color"),
                   QT_TR_NOOP("Border color for video items"))
            .Indented(),
        Row::Color(PDF_BORDER_COLOR, QColor(255, 255, 0), QT_TR_NOOP("PDF border color"),
                   QT_TR_NOOP("Border color for PDF items"))
            .Indented(),
        Row::Slider(MEDIA_BORDER_WIDTH, 1, {1, 20}, QT_TR_NOOP("Border width"),
                    QT_TR_NOOP("Width of the media item borders in pixels"))
            .Indented(),
        Row::Toggle(DRAW_GROUP_BORDERS, true, QT_TR_NOOP("Draw group borders"),
                    QT_TR_NOOP("Draw borders around groups")),
        Row::Toggle(SHOW_MENU_ICONS, true, QT_TR_NOOP("Show icons in menus"),
                    QT_TR_NOOP("Show icons next to menu items. This requires app restart."))
            .OnSet(ApplyShowMenuIcons),
        Row::Choice(SEEK_SLIDER_SIZE, Size::Small,
                    {{Size::Small, QT_TR_NOOP("Small")},
                     {Size::Medium, QT_TR_NOOP("Medium")},
                     {Size::Large, QT_TR_NOOP("Large")}},
                    QT_TR_NOOP("Seek slider size"),
                    QT_TR_NOOP("How wide seek slider is, wider - more accurate scrubbing"))
            .OnSet(redrawThemedViews),
        Row::Toggle(DEDICATED_PLAYBACK_PANEL, true, QT_TR_NOOP("Use dedicated panel for playback controls"),
                    QT_TR_NOOP("Show playback controls for videos, gifs, pdfs and audio in a separate panel below the "
                               "selection instead of inside the properties panel")),
        Row::Toggle(AUTO_HIDE_PROPERTIES_WIDGET, true, QT_TR_NOOP("Auto-hide properties panel"),
                    QT_TR_NOOP("Hide the properties panel and the playback controls after the mouse is not moved for "
                               "the configured time.")),
        Row::Slider(AUTO_HIDE_PROPERTIES_WIDGET_DELAY_SECONDS, 2, {1, 60}, QT_TR_NOOP("Auto-hide delay (in seconds)"),
                    QT_TR_NOOP("Seconds of stationary mouse before the properties panel is hidden"))
            .Indented(),
    };
    schema::AddRows(category, rows);
}

// None of these rows has a set callback, so a change here triggers nothing through the table. The
// auto-hide row for the title bar is still added to the category with its default of false;
// Hidden() just marks it as not visible, so its key exists like the others.
void TessaryApplication::BuildWindowCategory(hx::ui::SettingsCategory* category)
{
    using namespace Settings::Window;
    using schema::Row;
    using Side = hx::ui::EMenuPopupPosition;

    // The context menu choice pairs each enumerator with its own label, and its default has to be
    // one of the enumerators listed, or the row would start on an unnamed value.
    const auto rows = {
        Row::Slider(RESIZE_BORDER_WIDTH, 10, {2, 20}, QT_TR_NOOP("Resize border width"),
                    QT_TR_NOOP("Width of the resize border when window is in frameless mode")),
        Row::Slider(MOVE_WINDOW_THRESHOLD, 20, {1, 100}, QT_TR_NOOP("Move window threshold"),
                    QT_TR_NOOP("Threshold in pixels when to start moving window after click")),
        Row::Toggle(KEEP_TOP_BAR_IN_FRAMELESS_MODE, false, QT_TR_NOOP("Keep top bar in frameless mode"),
                    QT_TR_NOOP("Keep top bar visible when window is in frameless mode")),
        Row::Toggle(TITLE_BAR_AUTO_HIDE, false, QT_TR_NOOP("Title bar auto hide"),
                    QT_TR_NOOP("Automatically hide title bar when mouse is not near it"))
            .Hidden(),
        Row::Toggle(SHOW_BOARD_TABS, true, QT_TR_NOOP("Show board tabs"),
                    QT_TR_NOOP("Show tabs for open boards when more than one board is open. Next Tab still switches "
                               "boards when tabs are hidden.")),
        Row::Choice(CONTEXT_MENU_POSITION, Side::ToTheRightOfThePointer,
                    {{Side::ToTheRightOfThePointer, QT_TR_NOOP("To the right of the pointer")},
                     {Side::ToTheLeftOfThePointer, QT_TR_NOOP("To the left of the pointer")}},
                    QT_TR_NOOP("Context menus position"),
                    QT_TR_NOOP("On which side from the pointer to show context menu")),
    };
    schema::AddRows(category, rows);
}
