// The rows that edit keyboard shortcuts and pointer bindings, their conflict warnings, and the hand-over of a
// colliding binding to the conflict popup.

#include "framework/input/InputManager.h"
#include "framework/input/KeyRepeatFilter.h"
#include "framework/input/PointerInputButton.h"
#include "framework/input/ShortcutKeys.h"
#include "framework/settings/SettingItem.h"
#include "framework/settings/SettingsCategory.h"
#include "framework/settings/UserPreferences.h"
#include "framework/settings/editor/SettingsEditor.h"
#include "framework/settings/editor/SettingsEditorSelf.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/components/buttons/CategoryList.h"
#include "framework/ui/components/inputs/SearchLineEdit.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QAction>
#include <QBoxLayout>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTimer>

namespace hx::ui::widgets {
namespace {

using Row = ShortcutConflictPopup::Row;

// One pixel for both borders of a binding field, so a field in conflict and one without differ in
// colour but keep their size.
constexpr int kBindingBorderPx = 1;
constexpr int kBindingGroupSpacingPx = 8;
constexpr int kPointerButtonMinWidthPx = 150;
// Longest run of warning text, in pixels, before it is elided; the tooltip carries the full
// message.
constexpr int kWarningWidthPx = 200;
constexpr int kScrollMarginPx = 50;
/// The category of actions that no setting describes.
const QString kShortcutsCategory = QStringLiteral("shortcuts");

// The result serves as object name, as key of the editor and label maps, and as the pending
// conflict's name, so all of these must be built here. "shortcuts" and "undo" give
// "shortcuts.undo". Passing both arguments in one call keeps a "%1" inside the category from being
// replaced.
QString EditorName(const QString& categoryKey, const QString& key)
{
    return QStringLiteral("%1.%2").arg(categoryKey, key);
}

/// The field holds one sequence: of alternatives, the first, which the menus show too.
QKeySequence FromPortable(const QString& text)
{
    // An index past the end gives a default-constructed sequence, so empty text yields an empty
    // field.
    return input::ShortcutKeys(text).value(0);
}

// Portable text is the same on each platform and in each language, unlike the native text a user
// sees, which makes it fit for storing and comparing.
QString ToPortable(const QKeySequence& sequence)
{
    return sequence.toString(QKeySequence::PortableText);
}

// The name is internal to Qt's widget, so the lookup can come back null; callers test the result
// before using it.
QLineEdit* InnerLineEdit(const QKeySequenceEdit* edit)
{
    return edit->findChild<QLineEdit*>(QStringLiteral("qt_keysequenceedit_lineedit"));
}

// The line edit inside the field gets the same style under its own selector, because a rule for
// QKeySequenceEdit does not match it.
void SetBorderStyle(QKeySequenceEdit* edit, bool danger)
{
    const auto sheet = danger ? &GetDangerBorderStyleSheet : &GetFocusBorderStyleSheet;
    edit->setStyleSheet(sheet(QStringLiteral("QKeySequenceEdit"), kBindingBorderPx));
    if (QLineEdit* line = InnerLineEdit(edit))
        line->setStyleSheet(sheet(QStringLiteral("QLineEdit"), kBindingBorderPx));
}

// Searches depth first. Both the category and the key must match, so an item with the right key
// under another category is passed over, and a matching category without the key does not end the
// search.
SettingItem* FindSetting(const QList<SettingsCategory*>& categories, const QString& categoryId, const QString& key)
{
    for (const SettingsCategory* category : categories) {
        if (category->id() == categoryId) {
            for (SettingItem* item : category->Settings()) {
                if (item->Key() == key)
                    return item;
            }
        }
        if (SettingItem* found = FindSetting(category->Subcategories(), categoryId, key))
            return found;
    }
    return nullptr;
}

/// The category id and key of an editor's object name; empty without a "." that has text on both sides.
std::pair<QString, QString> SplitEditorName(const QString& name)
{
    // The first dot separates, so "shortcuts.edit.copy" gives "shortcuts" and "edit.copy": a key
    // may contain dots, a category id may not.
    const qsizetype dot = name.indexOf(u'.');
    if (dot <= 0 || dot >= name.size() - 1)
        return {};
    return {name.left(dot), name.mid(dot + 1)};
}

} // namespace

// Returns a group that holds the field, not the field itself. The group's horizontal layout leaves
// room for the warning label, which RefreshShortcutConflictWarnings() adds beside the field by way
// of the field's parent.
QWidget* SettingsEditor::CreateKeySequenceEditor(SettingItem* item, QWidget* container)
{
    const QString categoryKey = item->GetParentCategoryKey();
    const QString key = item->Key();
    const QString name = EditorName(categoryKey, key);

    auto* edit = new QKeySequenceEdit(FromPortable(item->Value().toString()), container);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->setClearButtonEnabled(true);
    edit->setObjectName(name);
    // Read back from the field, so the fallback is the one sequence shown and not the whole list
    // of alternatives.
    edit->setProperty(kInitialInputValueProperty, QVariant::fromValue(edit->keySequence()));
    input::IgnoreKeyRepeat(edit);
    input::EndEntryOnReturnOrEscape(edit);
    input::KeepPromptTranslated(edit);
    m_self->keySequenceEditors.insert(name, edit);
    SetBorderStyle(edit, false);
    if (QLineEdit* line = InnerLineEdit(edit)) {
        line->setAlignment(Qt::AlignCenter);
        KeepLineEditWideEnoughForText(line);
    }
    SetPaletteColor(edit, QPalette::Highlight, PRIMARY);
    input::ShowAlternatives(edit, item->Value().toString());

    // A later editor of the same name replaces this one in the map. The comparison drops a signal
    // from the replaced editor, since ResolveShortcutConflict() looks the editor up by name and
    // would read the new one's sequence.
    connect(edit, &QKeySequenceEdit::editingFinished, this, [this, edit, name, categoryKey, key, item] {
        if (m_self->keySequenceEditors.value(name) == edit)
            ResolveShortcutConflict(name, categoryKey, key, item->ShortcutContext(), item->Name());
    });
    // The connection below lives as long as the container, which can outlast the field, so the
    // field is watched rather than held as a plain pointer.
    const QPointer<QKeySequenceEdit> guarded(edit);
    connect(item, &SettingItem::onReset, container, [this, guarded, key](const QVariant& value) {
        if (!guarded)
            return;
        const QKeySequence sequence = FromPortable(value.toString());
        guarded->setKeySequence(sequence);
        input::ShowAlternatives(guarded, value.toString());
        // The default is now the binding to fall back to.
        guarded->setProperty(kInitialInputValueProperty, QVariant::fromValue(sequence));
        // The action receives every alternative in the value, although the field can hold just the
        // first. It is found by the setting's key.
        if (const auto manager = input::InputManager::Get()) {
            if (QAction* action = manager->GetAction(key))
                action->setShortcuts(input::ShortcutKeys(value.toString()));
        }
        // Starting a running timer begins its wait again, so a reset of many settings in a row
        // does not check for conflicts once per setting.
        m_self->conflictTimer->start();
    });

    auto* group = new QWidget(container);
    group->setObjectName(QStringLiteral("shortcut_editor_group_%1").arg(name));
    auto* layout = new QHBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kBindingGroupSpacingPx);
    // The field was created under the container; its parent must be the group, because warnings
    // and scrolling both reach the group through parentWidget().
    edit->setParent(group);
    layout->addWidget(edit, 0, Qt::AlignVCenter);
    return group;
}

// Unlike a keyboard row, this one has no group and gets no warning label: the button itself is
// returned, and its fallback is kept as text instead of a key sequence.
QWidget* SettingsEditor::CreatePointerEditor(SettingItem* item, QWidget* container)
{
    const QString categoryKey = item->GetParentCategoryKey();
    const QString key = item->Key();
    const QString value = item->Value().toString();

    auto* button = new PointerInputButton(container);
    button->setObjectName(EditorName(categoryKey, key));
    button->FromString(value);
    button->setProperty(kInitialInputValueProperty, value);
    button->setMinimumWidth(kPointerButtonMinWidthPx);
    button->setProperty(kPointerInputButtonProperty, true);
    m_self->pointerButtons.insert(button->objectName(), button);
    button->installEventFilter(this);

    connect(button, &PointerInputButton::captureFinished, this, [this, button, categoryKey, key, item] {
        OnPointerCaptureFinished(button, categoryKey, key, item->Name());
    });
    const QPointer<PointerInputButton> guarded(button);
    connect(item, &SettingItem::onReset, container, [guarded](const QVariant& reset) {
        if (!guarded)
            return;
        guarded->FromString(reset.toString());
        guarded->setProperty(kInitialInputValueProperty, reset.toString());
    });
    return button;
}

// Either stores the captured binding at once or leaves it pending for the popup. Empty text means
// no binding, which cannot collide, so it skips the search and is stored directly.
void SettingsEditor::OnPointerCaptureFinished(PointerInputButton* button, const QString& categoryKey,
                                              const QString& key, const QString& name)
{
    const QString text = button->ToString();
    const auto preferences = UserPreferences::Get();
    const QList<SettingItem*> conflicts = text.isEmpty() || !preferences
                                              ? QList<SettingItem*>()
                                              : preferences->FindConflictingMouseShortcutSettings(text, key);
    if (conflicts.isEmpty()) {
        if (m_self->preferences)
            m_self->preferences->SetSettingValue(categoryKey, key, text);
        // The fallback moves on only when a binding is accepted. While a conflict is pending it
        // still holds the previous one, which OnConflictsRejected() puts back.
        button->setProperty(kInitialInputValueProperty, text);
        return;
    }
    const Row current{Row::EKind::Pointer, name, categoryKey, key, text, {}};
    QList<Row> others;
    for (const SettingItem* item : conflicts)
        others.append({Row::EKind::Pointer,
                       item->Name(),
                       item->GetParentCategoryKey(),
                       item->Key(),
                       item->Value().toString(),
                       {}});
    // Leaves before the pending fields are touched: they belong to the popup already open, and
    // overwriting them would apply its answer to the wrong editor.
    if (m_self->conflictPopup->IsOpen())
        return;
    m_self->pendingConflict = button->objectName();
    m_self->pendingRow = current;
    m_self->conflictPopup->Open(current, others);
}

// Decides what becomes of a sequence the user has finished typing. Collisions come from two
// places, the registered actions and the stored settings, since an action may have no setting and
// a setting may have no action. Without any, the text is stored; otherwise it waits as the pending
// row and the popup is opened.
void SettingsEditor::ResolveShortcutConflict(const QString& objectName, const QString& categoryKey, const QString& key,
                                             const QString& context, const QString& name)
{
    QKeySequenceEdit* edit = m_self->keySequenceEditors.value(objectName);
    if (!edit)
        return;
    const QString text = ToPortable(edit->keySequence());
    const auto manager = input::InputManager::Get();
    const auto preferences = UserPreferences::Get();
    const QList<QAction*> actions =
        text.isEmpty() || !manager ? QList<QAction*>() : manager->FindConflictingActionsFor(text, key, context);
    const QList<SettingItem*> settings =
        text.isEmpty() || !preferences
            ? QList<SettingItem*>()
            : preferences->FindConflictingShortcutSettings(edit->keySequence(), key, context);
    // Cleared fields take this path too and store empty text. The warnings of all rows are
    // refreshed, because this change can also end a conflict shown on another row.
    if (actions.isEmpty() && settings.isEmpty()) {
        if (m_self->preferences)
            m_self->preferences->SetSettingValue(categoryKey, key, text);
        edit->setProperty(kInitialInputValueProperty, QVariant::fromValue(FromPortable(text)));
        RefreshShortcutConflictWarnings();
        return;
    }

    // By key, so that the setting of an action stands in for the action.
    QMap<QString, Row> others;
    for (const QAction* action : actions) {
        // An action's object name doubles as its setting key. Where no category holds such a
        // setting, the row is filed under "shortcuts".
        const SettingsCategory* category =
            preferences ? preferences->FindCategoryForSetting(action->objectName()) : nullptr;
        others.insert(action->objectName(),
                      {Row::EKind::Keyboard, action->text(), category ? category->id() : kShortcutsCategory,
                       action->objectName(), ToPortable(action->shortcut()),
                       action->property(input::kActionShortcutContextProperty).toString()});
    }
    // Must follow the loop over actions: insert() replaces an equal key, so an action and a
    // setting both keyed "copy" end as one row with the setting's name and value.
    for (const SettingItem* item : settings)
        others.insert(item->Key(), {Row::EKind::Keyboard, item->Name(), item->GetParentCategoryKey(), item->Key(),
                                    item->Value().toString(), item->ShortcutContext()});

    if (m_self->conflictPopup->IsOpen())
        return;
    const Row current{Row::EKind::Keyboard, name, categoryKey, key, text, context};
    m_self->pendingConflict = objectName;
    m_self->pendingRow = current;
    // The map hands its rows over sorted by key, whichever search found them.
    m_self->conflictPopup->Open(current, others.values());
}

// Stores the outcome of the popup, then brings the fields and their fallbacks in line with it.
void SettingsEditor::OnConflictsAccepted(const QList<ShortcutConflictPopup::Row>& rows)
{
    // The popup reports only what was changed in it, and the binding that opened it was typed before: unless it was
    // changed too, it is written here.
    QList<Row> written = rows;
    if (!m_self->pendingConflict.isEmpty()) {
        // The key alone is enough to compare, as keys are unique across the tree. If A waits with
        // Ctrl+K and the popup reports just B with Ctrl+J, both are written; if it reports A with
        // Ctrl+L, that value stands and Ctrl+K is dropped.
        const bool changedInPopup =
            std::ranges::any_of(rows, [this](const Row& row) { return row.key == m_self->pendingRow.key; });
        if (!changedInPopup)
            written.prepend(m_self->pendingRow);
    }
    // An empty name means that nothing is pending. The pending row can stay as it is, since it is
    // read only while the name is set.
    m_self->pendingConflict.clear();

    for (const Row& row : std::as_const(written)) {
        if (m_self->preferences)
            m_self->preferences->SetSettingValue(row.categoryKey, row.key, row.value);
        const QString name = EditorName(row.categoryKey, row.key);
        // A row may have neither kind of editor, such as one made from an action without a
        // setting; then only the preference is written.
        if (QKeySequenceEdit* edit = m_self->keySequenceEditors.value(name)) {
            // Blocked so that setting the sequence from code is not announced as a change by the
            // user.
            const QSignalBlocker blocker(edit);
            edit->setKeySequence(FromPortable(row.value));
            edit->setProperty(kInitialInputValueProperty, QVariant::fromValue(edit->keySequence()));
        } else if (PointerInputButton* button = m_self->pointerButtons.value(name)) {
            const QSignalBlocker blocker(button);
            button->FromString(row.value);
            button->setProperty(kInitialInputValueProperty, row.value);
        }
    }
    RefreshShortcutConflictWarnings();
}

// Nothing has to be undone in the preferences, because a colliding binding is not stored before it
// is accepted. Only the editor goes back, to the fallback in its property. With no pending name,
// neither lookup finds an editor and just the warnings are refreshed.
void SettingsEditor::OnConflictsRejected()
{
    const QString name = m_self->pendingConflict;
    m_self->pendingConflict.clear();
    QWidget* editor = nullptr;
    if (QKeySequenceEdit* edit = m_self->keySequenceEditors.value(name)) {
        const QSignalBlocker blocker(edit);
        edit->setKeySequence(edit->property(kInitialInputValueProperty).value<QKeySequence>());
        editor = edit;
    } else if (PointerInputButton* button = m_self->pointerButtons.value(name)) {
        const QSignalBlocker blocker(button);
        button->FromString(button->property(kInitialInputValueProperty).toString());
        editor = button;
    }
    if (editor) {
        const QPointer<QWidget> guarded(editor);
        // Focus is set from the event loop, after the popup's signal has been handled. The editor
        // may be destroyed by then, hence the guard.
        QTimer::singleShot(0, this, [guarded] {
            if (guarded)
                guarded->setFocus(Qt::OtherFocusReason);
        });
    }
    RefreshShortcutConflictWarnings();
}

// Works out the warning of each keyboard row afresh. Rows with a collision get a red border and a
// new label; rows that no longer have one lose both.
void SettingsEditor::RefreshShortcutConflictWarnings()
{
    const auto manager = input::InputManager::Get();
    const auto preferences = UserPreferences::Get();
    for (auto entry = m_self->keySequenceEditors.cbegin(); entry != m_self->keySequenceEditors.cend(); ++entry) {
        QKeySequenceEdit* edit = entry.value();
        // Asks for the entry, not the label: a label may have been destroyed with its parent,
        // leaving a null pointer, and the border still has to be reset.
        const bool hadLabel = m_self->conflictLabels.contains(entry.key());
        // Taking the entry out leaves the map with just the rows in conflict once the loop is
        // done, which ShowShortcutConflicts() relies on to choose its target.
        const QPointer<QLabel> oldLabel = m_self->conflictLabels.take(entry.key());

        QStringList names;
        const auto [categoryId, key] = SplitEditorName(entry.key());
        const QKeySequence sequence = edit->keySequence();
        // The setting supplies the context that the searches need. An empty sequence, a name that
        // does not split or an unknown setting leaves the list of names empty, which removes an
        // earlier warning.
        SettingItem* setting = sequence.isEmpty() || key.isEmpty() || !m_self->preferences
                                   ? nullptr
                                   : FindSetting(m_self->preferences->Categories(), categoryId, key);
        if (setting) {
            const QString context = setting->ShortcutContext();
            if (manager) {
                for (const QAction* action : manager->FindConflictingActionsFor(ToPortable(sequence), key, context)) {
                    if (!action->text().isEmpty())
                        names.append(action->text());
                }
            }
            if (preferences) {
                for (const SettingItem* other : preferences->FindConflictingShortcutSettings(sequence, key, context))
                    names.append(other->Name());
            }
            // One command can be found both as an action and as a setting; if both carry the name
            // "Copy", it is listed once.
            names.removeDuplicates();
        }
        // No warning before and none now: the border is already the normal one, so the style
        // sheets are not set again.
        if (!hadLabel && names.isEmpty())
            continue;

        // deleteLater() acts only once control is back in the event loop, so the label is taken
        // out of the layout now; otherwise old and new would share the row until then.
        if (oldLabel) {
            if (auto* groupLayout = qobject_cast<QHBoxLayout*>(oldLabel->parentWidget()->layout()))
                groupLayout->removeWidget(oldLabel);
            oldLabel->deleteLater();
        }
        if (names.isEmpty()) {
            SetBorderStyle(edit, false);
            continue;
        }
        SetBorderStyle(edit, true);
        const QString message = tr("Conflicts: %1").arg(names.join(QStringLiteral(", ")));
        QWidget* group = edit->parentWidget();
        auto* label = new QLabel(group);
        label->setToolTip(message);
        // Measured with the label's own font. Eliding in the middle keeps the start of the message
        // and the end of the last name.
        label->setText(label->fontMetrics().elidedText(message, Qt::ElideMiddle, kWarningWidthPx));
        const QColor muted = ThemeManager::Get()->Color(TEXT_MUTED, Qt::black);
        label->setStyleSheet(
            QStringLiteral("color: rgb(%1, %2, %3);").arg(muted.red()).arg(muted.green()).arg(muted.blue()));
        if (auto* groupLayout = qobject_cast<QHBoxLayout*>(group->layout()))
            groupLayout->addWidget(label, 0, Qt::AlignVCenter);
        m_self->conflictLabels.insert(entry.key(), label);
    }
}

// Copies the current shortcuts of the actions into their rows, matching an action's object name to
// the row's setting key. Actions without a row or a key field are skipped.
void SettingsEditor::RefreshShortcutRows()
{
    if (const auto manager = input::InputManager::Get()) {
        for (const QAction* action : manager->GetActions()) {
            QWidget* row = m_self->rows.value(action->objectName());
            if (auto* edit = row ? row->findChild<QKeySequenceEdit*>() : nullptr) {
                edit->setKeySequence(action->shortcut());
                input::ShowAlternatives(edit, input::ShortcutText(action->shortcuts()));
            }
        }
    }
    // Covers all keyboard editors, also those no action has updated: whatever a field shows now is
    // what a rejected conflict will return to.
    for (QKeySequenceEdit* edit : std::as_const(m_self->keySequenceEditors))
        edit->setProperty(kInitialInputValueProperty, QVariant::fromValue(edit->keySequence()));
}

// Leads the user to one conflicting row. The warnings are refreshed first, because the target is
// picked from the labels that this leaves behind.
void SettingsEditor::ShowShortcutConflicts()
{
    BringWindowToFront(this);
    RefreshShortcutConflictWarnings();
    m_self->searchField->GetLineEdit()->clear();

    QString target;
    // The map is sorted by editor name, so the target is the first conflict by name, not
    // necessarily the topmost on screen.
    for (auto label = m_self->conflictLabels.cbegin(); label != m_self->conflictLabels.cend(); ++label) {
        if (label.value()) {
            target = label.key();
            break;
        }
    }
    // Without a conflict, the first keyboard editor by name is shown instead.
    if (target.isEmpty() && !m_self->keySequenceEditors.isEmpty())
        target = m_self->keySequenceEditors.firstKey();
    if (target.isEmpty())
        return;

    const qsizetype dot = target.indexOf(u'.');
    const QString categoryId = dot > 0 ? target.left(dot) : QString();
    // The list holds top-level categories only. For an editor in a subcategory the index is -1, so
    // the selection stays as it is and just the scrolling below is tried.
    const qsizetype index = categoryId.isEmpty() ? -1 : m_self->categoryIds.indexOf(categoryId);
    if (index >= 0) {
        m_self->categoryButtons.value(categoryId)->setChecked(true);
        m_self->categoryList->SetDefaultIndex(static_cast<int>(index));
        UpdateVisibility(categoryId);
        // Clearing the search field above can have set this timer going; stopped, it cannot run a
        // search over the category just shown.
        m_self->searchTimer->stop();
    }
    if (QKeySequenceEdit* edit = m_self->keySequenceEditors.value(target)) {
        const QPointer<QWidget> group(edit->parentWidget());
        // Put off to the event loop so that the change of visibility can reach the layout before
        // positions are read. The group is the target rather than the field, so that the warning
        // beside it comes into view as well.
        QTimer::singleShot(0, this, [this, group] {
            if (group)
                m_self->scrollArea->ensureWidgetVisible(group, kScrollMarginPx, kScrollMarginPx);
        });
    }
}

} // namespace hx::ui::widgets
