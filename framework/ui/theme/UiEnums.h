#pragma once

#include <QObject>

/// The vocabulary of the interface. Preferences store these enumerators by name: renaming one changes the file format.
namespace hx::ui {
Q_NAMESPACE

/// Colour roles of a theme.
enum ERole : int {
    BACKGROUND_DARK,
    BACKGROUND,
    BACKGROUND_LIGHT,
    TEXT,
    TEXT_MUTED,
    BORDER_HIGHLIGHT,
    BORDER,
    BORDER_MUTED,
    PRIMARY,
    SECONDARY,
    DANGER,
    WARNING,
    SUCCESS,
    INFO,
    MAX_ROLE, ///< The number of roles; also stands for "no role".
};
Q_ENUM_NS(ERole)

/// Kinds of widget that have metrics of their own.
enum EComponent : int {
    BUTTON,
    BUTTON_ICON,
    SLIDER,
    CHECKBOX,
    DROPDOWN,
    MENU,
    MENU_ITEM,
    PANEL,
    TOOLBAR,
    IMAGE,
    TEXT_INPUT,
    LABEL,
    BUTTON_GROUP,
    MAX_COMPONENT,
};
Q_ENUM_NS(EComponent)

/// Metrics are whole pixels.
enum EMetric : int { CORNER_RADIUS, BORDER_WIDTH, MAX_METRIC };
Q_ENUM_NS(EMetric)

enum EControlState : int { STATE_DEFAULT, STATE_HOVER, STATE_ACTIVE, STATE_DISABLED };
Q_ENUM_NS(EControlState)

enum ETypographyRole : int {
    TYPOGRAPHY_SMALL,
    TYPOGRAPHY_BODY,
    TYPOGRAPHY_MEDIUM,
    TYPOGRAPHY_LARGE,
    TYPOGRAPHY_DISPLAY,
};
Q_ENUM_NS(ETypographyRole)

/// Each value is the width in pixels.
enum EBorderWidth : int {
    BORDER_NONE = 0,
    BORDER_THIN = 1,
    BORDER_MEDIUM = 2,
    BORDER_THICK = 4,
    BORDER_EXTRA_THICK = 8,
};
Q_ENUM_NS(EBorderWidth)

enum ELabelRenderingPolicy : int { LB_NO_LABEL, LB_RENDER_STATIC_TEXT, LB_USE_CUSTOM_DELEGATE };
Q_ENUM_NS(ELabelRenderingPolicy)

enum EBackgroundRenderingPolicy : int { BG_DEFAULT_BACKGROUND, BG_USE_CUSTOM_DELEGATE };
Q_ENUM_NS(EBackgroundRenderingPolicy)

enum class EDefaultAppTheme { Dark, Light };
Q_ENUM_NS(EDefaultAppTheme)

enum class EDirection2D { Horizontal, Vertical };
Q_ENUM_NS(EDirection2D)

enum class EMenuPopupPosition { ToTheRightOfThePointer, ToTheLeftOfThePointer };
Q_ENUM_NS(EMenuPopupPosition)

enum class EUIElementSize { Small, Medium, Large };
Q_ENUM_NS(EUIElementSize)

} // namespace hx::ui
