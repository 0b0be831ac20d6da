/*
 * Builds one action set and checks its rules: an action is found again by its object name, carries
 * its default shortcut as a property beside the live one, and belongs to the comparison context. A
 * few rows then pin exact keys and texts, and an id that names no action is tried last.
 */
#include "framework/compare/ComparisonActionSet.h"

#include "tests/support/Testing.h"

#include <QAction>

using hx::compare::ComparisonActionSet;
namespace ids = hx::compare::action_ids;

TEST(ComparisonActionSet, HoldsEveryActionWithItsIdShortcutAndContext)
{
    ComparisonActionSet set;
    ASSERT_EQ(set.Actions().size(), 15);
    for (const QAction* action : set.Actions()) {
        EXPECT_EQ(set.Action(action->objectName()), action);
        EXPECT_FALSE(action->text().isEmpty()) << action->objectName();
        // PortableText spells keys alike on each platform, so the comparison does not depend on
        // native key names.
        EXPECT_EQ(action->property("action_default_shortcut").toString(),
                  action->shortcut().toString(QKeySequence::PortableText));
        EXPECT_EQ(action->property("action_shortcut_context").toString(), "comparison");
    }
    const struct {
        const QString& id;
        const char* shortcut;
        const char* text;
    } cases[] = {
        {ids::PLAY_PAUSE, "V", "Play / Pause"},
        {ids::GO_TO_END, "Ctrl+Right", "Go to end"},
        {ids::JUMP_BACKWARD_10, "Alt+Left", "Jump back 10 frames"},
        {ids::SWAP, "6", "Swap A and B"},
        {ids::ZOOM_HUNDRED, "Ctrl+0", "Zoom to 100%"},
    };
    for (const auto& [id, shortcut, text] : cases) {
        EXPECT_EQ(set.Action(id)->property("action_default_shortcut").toString(), shortcut) << id;
        EXPECT_EQ(set.Action(id)->text(), text) << id;
    }
    EXPECT_EQ(ComparisonActionSet::TextForId("comparison.view.nothing"), "");
    EXPECT_EQ(set.Action("comparison.view.nothing"), nullptr);
}
