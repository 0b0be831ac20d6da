/*
 * Covers theme colours, metrics, fonts and preferences, and how a UIComponent passes its role and
 * cursor on. The ThemeManager tests build their own manager, so that their changes do not reach
 * the shared one. The component test uses the shared instance, because that is whose theme change
 * the component answers.
 */
#include "framework/ui/theme/ThemeManager.h"
#include "framework/ui/theme/UIComponent.h"

#include "framework/settings/SettingItem.h"
#include "framework/settings/SettingsCategory.h"
#include "framework/settings/UserPreferences.h"
#include "tests/support/Testing.h"

#include <QApplication>
#include <QWidget>

namespace hx::ui {

TEST(ThemeManager, StartsWithTheDarkTheme)
{
    const ThemeManager manager;
    QStringList colors;
    // Roles are numbered from 0 without gaps up to MAX_ROLE, so the joined string fixes their
    // order as well as their colours: a role inserted in the middle shifts the names after it.
    for (int role = 0; role < MAX_ROLE; ++role)
        colors << manager.Color(ERole(role)).name();
    EXPECT_EQ(colors.join(' '), "#0a0a0a #111111 #1e1e1e #f2f2f2 #afafaf #636363 #474747 #2d2d2d "
                                "#7cb5ee #a788d2 #bb928b #a6a07c #84a894 #8c9fbe");
    // MAX_ROLE is a count and not a role, so the caller's fallback comes back.
    EXPECT_EQ(manager.Color(MAX_ROLE, Qt::red), QColor(Qt::red));

    EXPECT_EQ(manager.Metric(PANEL, CORNER_RADIUS), 10);
    // The caller's fallback of 7 wins over the built-in default of 4, which DefaultMetric()
    // reports.
    EXPECT_EQ(manager.Metric(BUTTON_GROUP, CORNER_RADIUS, 7), 7);
    EXPECT_EQ(manager.DefaultMetric(BUTTON_GROUP, CORNER_RADIUS), 4);
    EXPECT_EQ(manager.DefaultMetric(MAX_COMPONENT, CORNER_RADIUS), 0);
}

TEST(ThemeManager, SwitchesOnlyToAnotherRegisteredTheme)
{
    ThemeManager manager;
    manager.RegisterTheme(ReadThemeFile(":/resources/themes/default-light.json"));
    // The theme already in use and an unregistered name are both answered with false.
    EXPECT_FALSE(manager.SetTheme("Dark"));
    EXPECT_FALSE(manager.SetTheme("Sepia"));

    ASSERT_TRUE(manager.SetTheme("Light"));
    EXPECT_EQ(manager.CurrentTheme().colors.size(), MAX_ROLE);
    EXPECT_EQ(manager.Color(BORDER).name(), "#7f7f7f") << "its hue is NaN";
    EXPECT_EQ(manager.Color(SECONDARY).lightness(), 12) << "two blanks precede its lightness";
}

TEST(ThemeManager, SkipsMalformedDeclarations)
{
    // In turn: no colon, only two components, a name that is no role, and an empty declaration,
    // all skipped without stopping the parse. Of two declarations for one role the later wins, and
    // its lightness of 250% is clamped to 100%, which gives white.
    const auto colors = ParseFromHSLData("--bg;--text: hsl(1 2%);--other: hsl(0 0% 0%);;"
                                         "--info: hsl(0 0% 0%);--info: hsl(0 0% 250%);");
    EXPECT_EQ(colors.keys(), QList{INFO});
    EXPECT_EQ(colors.value(INFO).name(), "#ffffff");
}

TEST(ThemeManager, SizesFontsFromTheApplicationFont)
{
    const struct {
        // A base of -1 stands for a font sized in pixels, for which QFont::pointSize() returns -1.
        // There is nothing to scale from then, and the sizes expected are 10 and 20.
        int base, small, display;
    } cases[] = {{13, 11, 21}, {9, 8, 17}, {-1, 10, 20}};
    for (const auto& [base, small, display] : cases) {
        QFont font;
        base > 0 ? font.setPointSize(base) : font.setPixelSize(30);
        // Set before the manager is constructed, since its fonts are sized from the application
        // font.
        QApplication::setFont(font);

        const ThemeManager manager;
        EXPECT_TRUE(manager.fontTitle(TYPOGRAPHY_SMALL).bold());
        EXPECT_FALSE(manager.font(TYPOGRAPHY_SMALL).bold());
        EXPECT_EQ(manager.font(TYPOGRAPHY_SMALL).pointSize(), small) << base;
        EXPECT_EQ(manager.font(TYPOGRAPHY_DISPLAY).pointSize(), display) << base;
    }
}

TEST(ThemeManager, AppliesAppearancePreferencesWithOneSignal)
{
    UserPreferences preferences("theme");
    auto* appearance = new SettingsCategory(&preferences, "appearance", [] { return QString(); });
    // Each setting has green as its default, which DANGER falls back to because its value is an
    // invalid colour. UNKNOWN names no role, "colors" lacks one, and "sizes/PANEL" lacks a metric,
    // so its 9 must not end up as the corner radius.
    const struct {
        QString key;
        QVariant value;
    } settings[] = {
        {"colors/PRIMARY", QColor(Qt::red)}, {"colors/DANGER", QColor()}, {"colors/UNKNOWN", QColor(Qt::blue)},
        {"colors", QColor(Qt::blue)},        {"sizes/PANEL", 9},          {"sizes/PANEL/BORDER_WIDTH", 3},
    };
    for (const auto& [key, value] : settings)
        appearance->AddSetting(new SettingItem(appearance, key, key, value, QColor(Qt::green), QString(), {}));
    preferences.AddCategory(appearance);
    preferences.Finalize();

    ThemeManager manager;
    const QSignalSpy modified(&manager, &ThemeManager::themeModified);
    manager.LoadFromUserPrefs(nullptr);
    manager.LoadFromUserPrefs(&preferences);

    // One signal in total for both calls, however many settings were applied; null preferences are
    // accepted.
    EXPECT_EQ(modified.size(), 1);
    EXPECT_EQ(manager.Color(PRIMARY), QColor(Qt::red));
    EXPECT_EQ(manager.Color(DANGER), QColor(Qt::green));
    // This is role 0, where a name that failed to convert could land by mistake.
    EXPECT_EQ(manager.Color(BACKGROUND_DARK).name(), "#0a0a0a");
    EXPECT_EQ(manager.Metric(PANEL, BORDER_WIDTH), 3);
    EXPECT_EQ(manager.Metric(PANEL, CORNER_RADIUS), 10);
}

TEST(UIComponent, SignalsARoleChangeAndTakesItsCursorWithTheNextThemeChange)
{
    QWidget widget;
    auto* component = new UIComponent(BUTTON, &widget);
    const QSignalSpy roleChanged(component, &UIComponent::roleChanged);
    component->SetRole(SECONDARY);
    component->SetRole(PRIMARY);
    // Two calls but one signal: the component starts as SECONDARY, and setting the role it already
    // has is silent.
    EXPECT_EQ(roleChanged.size(), 1);

    component->SetPreferredCursor(Qt::SizeHorCursor);
    // The preferred cursor is only remembered here; the widget gets it with the next theme change.
    EXPECT_EQ(widget.cursor().shape(), Qt::ArrowCursor);
    ThemeManager::Get()->EmitCurrentThemeChanged();
    EXPECT_EQ(widget.cursor().shape(), Qt::SizeHorCursor);

    component->SetPreferredCursor(Qt::PointingHandCursor);
    component->UpdateParentCursor();
    EXPECT_EQ(widget.cursor().shape(), Qt::ArrowCursor);
}

} // namespace hx::ui
