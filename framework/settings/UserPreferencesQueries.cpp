/*
 * Answers searches and shortcut-conflict questions by walking the categories anew on each call,
 * without the id table that Finalize() builds. Search() collects matches in tree order with a
 * score for each, then sorts by score. The conflict queries first gather the settings of one
 * editor type, then drop those that do not clash. Results point to the tree's own settings, not to
 * copies.
 */
#include "framework/input/ShortcutContext.h"
#include "framework/input/ShortcutKeys.h"
#include "framework/settings/EditorTypes.h"
#include "framework/settings/SettingItem.h"
#include "framework/settings/SettingsCategory.h"
#include "framework/settings/UserPreferences.h"

#include <QKeySequence>
#include <QStringList>

#include <algorithm>

namespace hx::ui {
namespace {

/// How many of the lower-case terms occur in the name or the id.
qsizetype CountMatchingTerms(const QStringList& terms, const QString& name, const QString& id)
{
    // The space keeps a term from matching across the joint of name and id, as no term contains
    // one. A term counts once however often it occurs: "grid" and "color" against the name "Grid
    // size" and the id "gridSize" give 1.
    const QString text = QString(name + u' ' + id).toLower();
    return std::ranges::count_if(terms, [&text](const QString& term) { return text.contains(term); });
}

// The state of one search: Visit() fills `found` in tree order and `scores` alongside it.
struct SettingsSearch {
    QStringList terms;
    QString categoryFilter;
    QList<SettingItem*> found;
    QHash<const SettingItem*, qsizetype> scores;

    void Visit(const SettingsCategory& category, bool parentMatches)
    {
        if (!categoryFilter.isEmpty() && category.id() != categoryFilter)
            return;
        // A match on a category carries down to everything below it. With the query "grid", a
        // setting "Snap" in a category "Grid" is found with score 0 and comes after "Grid size"
        // with score 1.
        const bool matches = parentMatches || CountMatchingTerms(terms, category.Name(), category.id()) > 0;
        for (SettingItem* setting : category.Settings()) {
            const qsizetype score = CountMatchingTerms(terms, setting->Name(), setting->Key());
            // The score table also serves as the record of what was found, so a setting met twice
            // is listed once.
            if ((matches || score > 0) && !scores.contains(setting)) {
                found.append(setting);
                scores.insert(setting, score);
            }
        }
        for (const SettingsCategory* subcategory : category.Subcategories())
            Visit(*subcategory, matches);
    }
};

/// The settings of the categories that have this editor type, except the one called `excludedKey`.
QList<SettingItem*> OtherSettingsOfType(const QList<SettingsCategory*>& categories, const QString& editorType,
                                        const QString& excludedKey)
{
    QList<SettingItem*> result;
    for (const SettingsCategory* category : categories) {
        for (SettingItem* setting : category->Settings()) {
            if (setting->EditorType() == editorType && setting->Key() != excludedKey)
                result.append(setting);
        }
    }
    return result;
}

} // namespace

QList<SettingItem*> UserPreferences::Search(const QString& query, const QString& categoryFilter) const
{
    // The terms must be lower-case here, because CountMatchingTerms() lowers only the text it
    // searches. "  Grid  Color " becomes "grid" and "color"; a blank query has no terms and finds
    // nothing.
    SettingsSearch search{query.toLower().simplified().split(u' ', Qt::SkipEmptyParts), categoryFilter, {}, {}};
    for (const SettingsCategory* category : m_categories)
        search.Visit(*category, false);
    // The stable sort leaves settings of equal score in tree order.
    std::stable_sort(search.found.begin(), search.found.end(), [&search](const SettingItem* a, const SettingItem* b) {
        return search.scores.value(a) > search.scores.value(b);
    });
    return search.found;
}

SettingsCategory* UserPreferences::FindCategoryForSetting(const QString& key) const
{
    if (key.isEmpty())
        return nullptr;
    // When several categories hold the key, the first one in tree order is returned, a parent
    // before its subcategories.
    for (SettingsCategory* category : AllCategories()) {
        for (const SettingItem* setting : category->Settings()) {
            if (setting->Key() == key)
                return category;
        }
    }
    return nullptr;
}

QList<SettingItem*> UserPreferences::FindConflictingShortcutSettings(const QKeySequence& sequence, const QString& key,
                                                                     const QString& context) const
{
    // An unset shortcut conflicts with nothing.
    if (sequence.isEmpty())
        return {};
    QList<SettingItem*> conflicts = OtherSettingsOfType(m_categories, settings::editortypes::SHORTCUT_EDIT, key);
    // A setting stays only when it shares a keystroke with the sequence and its context overlaps
    // too.
    conflicts.removeIf([&](const SettingItem* setting) {
        return !input::SharesAKeystroke(input::ShortcutKeys(setting->Value().toString()), sequence) ||
               !ShortcutContextsOverlap(setting->ShortcutContext(), context);
    });
    return conflicts;
}

QList<SettingItem*> UserPreferences::FindConflictingMouseShortcutSettings(const QString& binding,
                                                                          const QString& key) const
{
    QList<SettingItem*> conflicts = OtherSettingsOfType(m_categories, settings::editortypes::MOUSE_BUTTON_EDIT, key);
    conflicts.removeIf([&binding](const SettingItem* setting) { return setting->Value().toString() != binding; });
    return conflicts;
}

SettingItem* UserPreferences::GetConflictingItemForMouseShortcut(const QString& binding) const
{
    // The empty key leaves out no setting that has a key, and value(0) gives null for an empty
    // list.
    return FindConflictingMouseShortcutSettings(binding, QString()).value(0);
}

} // namespace hx::ui
