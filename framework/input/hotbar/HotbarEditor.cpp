/*
 * A panel in which the actions of the hotbar's slots are arranged on a working copy that reaches
 * HotbarConfig only on Save. Open() fills the copy from the configuration and rebuilds the palette
 * and the filters. Drops, swaps, clearing and Reset change workingSlots and then call
 * RefreshSlots(), which carries the copy over to the tiles. OnSave() writes the copy into the
 * configuration and takes it back if the file cannot be written. The palette entries, the menu
 * filters and the actions' details come from callbacks that the host sets, and these should be in
 * place before Open().
 */
#include "framework/input/hotbar/HotbarEditor.h"

#include "framework/input/HotbarConfig.h"
#include "framework/input/hotbar/HotbarActionList.h"
#include "framework/input/hotbar/HotbarSlotWidget.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/components/buttons/Button.h"
#include "framework/ui/components/inputs/SearchLineEdit.h"
#include "framework/ui/dialogs/ActionButtonOrder.h"
#include "framework/ui/theme/ThemeManager.h"
#include "framework/ui/theme/UIComponent.h"
#include "framework/ui/windows/ResizeMoveEventFilter.h"
#include "framework/ui/windows/WindowButtons.h"

#include <QBoxLayout>
#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>

namespace hx::ui::widgets {
namespace {

constexpr int kHotbarPanelMarginPx = 2;
constexpr int kHotbarContentMarginPx = 8;
constexpr int kHotbarContentSpacingPx = 8;
constexpr int kSlotSpacingPx = 6;
constexpr int kHotbarSearchMaxWidthPx = 500;
constexpr int kFilterSpacingPx = 6;
constexpr int kPaletteMinHeightPx = 220;
constexpr int kHotbarButtonSpacingPx = 16;
constexpr int kHotbarHeaderDragHeightPx = 60;
constexpr QSize kHotbarPanelSizePx(640, 520);

/// Gives a filter button the colours of its state.
void StyleFilterButton(components::Button* button, bool on)
{
    const ERole role = on ? PRIMARY : BORDER_MUTED;
    button->GetUIComponent()->SetRole(role);
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, GetTextColorFor(ThemeManager::Get()->Color(role)));
    button->setPalette(palette);
    button->update();
}

} // namespace

// tiles[i] shows workingSlots[i]. workingSlots has kSlotCount entries from the constructor on, and
// whatever replaces the list has to keep that size, because slots are used as indexes into it.
struct HotbarEditor::Self {
    QList<HotbarSlotWidget*> tiles;
    /// The action ids being edited, one per slot; empty for an empty slot.
    QList<QString> workingSlots;
    // Parallel to filterIds: the button at a position stands for the menu id at the same position.
    // RebuildFilterButtons() empties and fills both together.
    QList<components::Button*> filterButtons;
    QList<QString> filterIds;
    std::function<QList<HotbarMenuFilter>()> menuFilterProvider;
    std::function<QList<HotbarPaletteEntry>()> paletteProvider;
    std::function<HotbarActionInfo(const QString&)> actionResolver;
    SearchLineEdit* searchField = nullptr;
    HotbarActionList* palette = nullptr;
    QWidget* filterBar = nullptr;
    QHBoxLayout* filterLayout = nullptr;
    QLabel* hint = nullptr;
    /// Why the last Save failed; empty once one succeeded or the panel was opened again.
    QString saveError;
    components::Button* saveButton = nullptr;
    components::Button* cancelButton = nullptr;
    components::Button* resetButton = nullptr;
};

HotbarEditor::HotbarEditor(QWidget* parent)
    : PanelWithHeader(parent)
    , m_self(std::make_unique<Self>())
{
    setContentsMargins(kHotbarPanelMarginPx, kHotbarPanelMarginPx, kHotbarPanelMarginPx, kHotbarPanelMarginPx);
    setWindowFlag(Qt::Tool, true);
    GetWindowButtons()->SetMinimizeButtonVisible(false);
    GetWindowButtons()->SetMaximizeButtonVisible(false);
    SetHideOnClose(true);
    SetResizingEnabled(true);
    GetResizeMoveFilter()->SetMaximizeOnDoubleClickEnabled(false);
    SetHeaderVisible(true);
    SetDrawTitle(true);
    SetDrawIcon(true);
    SetHeaderIcon(QStringLiteral(":/resources/icons/settings.svg"));
    m_self->workingSlots.resize(HotbarConfig::kSlotCount);

    // Requires the base panel to have installed a QBoxLayout; the rows below are added through it
    // with stretch factors.
    auto* content = static_cast<QBoxLayout*>(layout());
    content->setContentsMargins(kHotbarContentMarginPx, kHotbarContentMarginPx, kHotbarContentMarginPx,
                                kHotbarContentMarginPx);
    content->setSpacing(kHotbarContentSpacingPx);

    m_self->hint = new QLabel(this);
    m_self->hint->setAlignment(Qt::AlignCenter);
    m_self->hint->setWordWrap(true);
    // It may carry a reason with a path in it.
    m_self->hint->setTextFormat(Qt::PlainText);
    SetPaletteColor(m_self->hint, QPalette::WindowText, TEXT_MUTED);
    content->addWidget(m_self->hint);
    content->addLayout(CreateSlotRow());

    m_self->searchField = new SearchLineEdit(this);
    m_self->searchField->setMaximumWidth(kHotbarSearchMaxWidthPx);
    connect(m_self->searchField->GetLineEdit(), &QLineEdit::textChanged, this, &HotbarEditor::OnSearchChanged);
    content->addWidget(m_self->searchField, 0, Qt::AlignHCenter);

    m_self->filterBar = new QWidget(this);
    m_self->filterLayout = new QHBoxLayout(m_self->filterBar);
    m_self->filterLayout->setContentsMargins(0, 0, 0, 0);
    m_self->filterLayout->setSpacing(kFilterSpacingPx);
    content->addWidget(m_self->filterBar);

    m_self->palette = new HotbarActionList(this);
    m_self->palette->setMinimumHeight(kPaletteMinHeightPx);
    connect(m_self->palette, &HotbarActionList::slotClearRequested, this, &HotbarEditor::OnSlotClearRequested);
    // The stretch of 1 gives the palette the extra height when the panel is enlarged.
    content->addWidget(m_self->palette, 1);
    content->addLayout(CreateButtonRow());

    // Has to follow the creation of all the widgets, since it sets their texts and rebuilds the
    // palette and the filters. No provider is set yet, so both stay empty for now.
    Translate();
    GetResizeMoveFilter()->SetHeaderDragHeight(kHotbarHeaderDragHeightPx);
    resize(kHotbarPanelSizePx);
}

HotbarEditor::~HotbarEditor() = default;

// Each lambda captures its slot number by value, so a tile's signals keep referring to its own
// slot. The stretches at both ends centre the row. The returned layout has no parent until the
// caller adds it to another one.
QLayout* HotbarEditor::CreateSlotRow()
{
    auto* row = new QHBoxLayout;
    row->setSpacing(kSlotSpacingPx);
    row->addStretch();
    for (int slot = 0; slot < HotbarConfig::kSlotCount; ++slot) {
        auto* tile = new HotbarSlotWidget(slot, this);
        connect(tile, &HotbarSlotWidget::actionAssigned, this,
                [this, slot](const QString& id) { OnActionAssigned(slot, id); });
        connect(tile, &HotbarSlotWidget::swapRequested, this,
                [this, slot](HotbarSlotWidget* source) { OnSwapRequested(slot, source); });
        row->addWidget(tile);
        m_self->tiles.append(tile);
    }
    row->addStretch();
    return row;
}

QLayout* HotbarEditor::CreateButtonRow()
{
    // The buttons are made without texts; Translate() supplies them, now and after each change of
    // language.
    m_self->saveButton = new components::Button(this);
    m_self->saveButton->GetUIComponent()->SetRole(PRIMARY);
    m_self->cancelButton = new components::Button(this);
    m_self->cancelButton->GetUIComponent()->SetRole(BORDER);
    m_self->resetButton = new components::Button(this);
    m_self->resetButton->GetUIComponent()->SetRole(BORDER_MUTED);
    connect(m_self->saveButton, &QPushButton::clicked, this, &HotbarEditor::OnSave);
    connect(m_self->cancelButton, &QPushButton::clicked, this, &HotbarEditor::OnCancel);
    connect(m_self->resetButton, &QPushButton::clicked, this, &HotbarEditor::OnResetDefaults);

    auto* row = new QHBoxLayout;
    row->setSpacing(kHotbarButtonSpacingPx);
    AddOrderedActionWidgets(row,
                            {{m_self->resetButton, EActionButtonGroup::AUXILIARY},
                             {m_self->saveButton, EActionButtonGroup::AFFIRMATIVE},
                             {m_self->cancelButton, EActionButtonGroup::NEGATIVE}},
                            AffirmativeButtonLeads(), true);
    return row;
}

// Like the other two callbacks, it is stored and called again at later rebuilds, also when the
// language changes, so whatever it captures has to outlive the editor. Setting it refreshes
// nothing by itself.
void HotbarEditor::SetPaletteProvider(std::function<QList<HotbarPaletteEntry>()> provider)
{
    m_self->paletteProvider = std::move(provider);
}

void HotbarEditor::SetMenuFilters(std::function<QList<HotbarMenuFilter>()> provider)
{
    m_self->menuFilterProvider = std::move(provider);
}

void HotbarEditor::SetActionResolver(std::function<HotbarActionInfo(const QString& actionId)> resolver)
{
    m_self->actionResolver = std::move(resolver);
}

// Discards edits left over from an earlier Cancel by reading the slots anew. It prepares the
// contents only and does not show the panel.
void HotbarEditor::Open()
{
    const HotbarConfig* config = HotbarConfig::Get();
    for (int slot = 0; slot < HotbarConfig::kSlotCount; ++slot)
        m_self->workingSlots[slot] = config->GetActionNameForSlot(slot);
    m_self->searchField->GetLineEdit()->clear();
    ShowSaveError({});
    // The palette first: rebuilding the filter buttons applies the filter that stays switched on.
    RebuildPalette();
    RebuildFilterButtons();
    RefreshSlots();
}

// Replaces the filter buttons while keeping the active choice. That choice is remembered by menu
// id, as positions may differ in the new list. The old buttons are deleted at once, so this must
// not be called from a signal of one of them.
void HotbarEditor::RebuildFilterButtons()
{
    QString activeId;
    for (int i = 0; i < m_self->filterButtons.size(); ++i) {
        if (m_self->filterButtons[i]->isChecked()) {
            activeId = m_self->filterIds.value(i);
            break;
        }
    }
    qDeleteAll(m_self->filterButtons);
    m_self->filterButtons.clear();
    m_self->filterIds.clear();
    ClearLayout(m_self->filterLayout);

    const QList<HotbarMenuFilter> filters =
        m_self->menuFilterProvider ? m_self->menuFilterProvider() : QList<HotbarMenuFilter>();
    bool applied = false;
    for (const HotbarMenuFilter& filter : filters) {
        const int position = static_cast<int>(m_self->filterButtons.size());
        auto* button = new components::Button(filter.title, m_self->filterBar);
        button->setCheckable(true);
        StyleFilterButton(button, false);
        // Connected before setChecked() below, so a restored button gets its colours too. toggled
        // also fires when code changes the state, as when OnFilterButtonClicked() switches the
        // other buttons off.
        connect(button, &QPushButton::toggled, button, [button](bool on) { StyleFilterButton(button, on); });
        m_self->filterLayout->addWidget(button);
        m_self->filterButtons.append(button);
        m_self->filterIds.append(filter.menuId);
        // If two filters share the id, only the first is switched on, so at most one button is
        // checked.
        if (!applied && !activeId.isEmpty() && filter.menuId == activeId) {
            button->setChecked(true);
            m_self->palette->SetMenuFilter(activeId);
            applied = true;
        }
        // clicked, unlike toggled, does not fire on setChecked(), so switching the other buttons
        // off does not come back into this handler.
        connect(button, &QPushButton::clicked, this,
                [this, position](bool on) { OnFilterButtonClicked(position, on); });
    }
    // A filter that is no longer offered no longer applies.
    if (!applied)
        m_self->palette->SetMenuFilter(QString());
    m_self->filterLayout->addStretch();
}

// At most one filter is on, but none is allowed too: clicking the active button again switches it
// off and shows the actions of every menu.
void HotbarEditor::OnFilterButtonClicked(int position, bool on)
{
    if (!on) {
        m_self->palette->SetMenuFilter(QString());
        return;
    }
    for (int i = 0; i < m_self->filterButtons.size(); ++i) {
        if (i != position)
            m_self->filterButtons[i]->setChecked(false);
    }
    m_self->palette->SetMenuFilter(m_self->filterIds.value(position));
}

// Leaves both filters cleared, even without a provider, so the caller has to apply again whatever
// should still hold: Translate() restores the search text, and RebuildFilterButtons() the menu.
void HotbarEditor::RebuildPalette()
{
    m_self->palette->ClearActions();
    m_self->palette->SetSearchText(QString());
    m_self->palette->SetMenuFilter(QString());
    if (!m_self->paletteProvider)
        return;
    for (const HotbarPaletteEntry& entry : m_self->paletteProvider())
        m_self->palette->AddAction(entry.actionId, entry.menuId, entry.text, entry.toolTip, entry.icon);
}

void HotbarEditor::RefreshSlots()
{
    const auto preferences = UserPreferences::Get();
    const HotbarConfig* config = HotbarConfig::Get();
    for (int slot = 0; slot < m_self->tiles.size(); ++slot) {
        HotbarSlotWidget* tile = m_self->tiles[slot];
        const QString id = m_self->workingSlots.value(slot);
        tile->SetActionName(id);
        // Without a resolver the tile keeps its action name but gets neither icon nor tool tip.
        if (id.isEmpty() || !m_self->actionResolver) {
            tile->SetActionIcon({});
            tile->SetActionToolTipText({});
            continue;
        }
        const HotbarActionInfo info = m_self->actionResolver(id);
        if (info.icon.isNull() && info.text.isEmpty() && info.toolTip.isEmpty()) {
            // Unknown to the host: shown empty, but kept for Save.
            tile->SetActionName({});
            tile->SetActionIcon({});
            tile->SetActionToolTipText({});
            continue;
        }
        tile->SetActionIcon(info.icon);
        // The text stands in for a missing tool tip, and the slot's key follows it: text "Copy" on
        // a slot with key 1 gives "Copy [1]".
        QString toolTip = info.toolTip.isEmpty() ? info.text : info.toolTip;
        const QKeySequence key = config->GetSlotKey(slot, preferences);
        if (!key.isEmpty())
            toolTip += QStringLiteral(" [%1]").arg(key.toString(QKeySequence::NativeText));
        tile->SetActionToolTipText(toolTip);
    }
}

// An empty id empties the slot, and an action dropped on an occupied slot replaces what was there.
// With slots A, B and an empty third, assigning A to the third gives empty, B, A.
void HotbarEditor::OnActionAssigned(int slot, const QString& id)
{
    if (slot < 0 || slot >= HotbarConfig::kSlotCount)
        return;
    // An action sits in one slot at most.
    if (!id.isEmpty()) {
        for (QString& held : m_self->workingSlots) {
            if (held == id)
                held.clear();
        }
    }
    // Has to come after the loop: an action dropped on the slot that already holds it would
    // otherwise be cleared again.
    m_self->workingSlots[slot] = id;
    RefreshSlots();
}

// A missing source becomes -1 and fails the range check. Swapping with an empty slot simply moves
// the action, since the empty id goes the other way.
void HotbarEditor::OnSwapRequested(int slot, HotbarSlotWidget* source)
{
    const int from = source ? source->GetIndex() : -1;
    if (from < 0 || from >= HotbarConfig::kSlotCount || from == slot || slot < 0 || slot >= HotbarConfig::kSlotCount)
        return;
    m_self->workingSlots.swapItemsAt(from, slot);
    RefreshSlots();
}

// Empties the slot in the working copy only; the configuration keeps its action until Save.
void HotbarEditor::OnSlotClearRequested(HotbarSlotWidget* tile)
{
    const int slot = tile ? tile->GetIndex() : -1;
    if (slot < 0 || slot >= HotbarConfig::kSlotCount)
        return;
    m_self->workingSlots[slot].clear();
    RefreshSlots();
}

void HotbarEditor::OnSearchChanged(const QString& text)
{
    m_self->palette->SetSearchText(text);
}

// Puts the defaults into the working copy only, so Cancel still abandons them.
void HotbarEditor::OnResetDefaults()
{
    QList<QString> defaults = HotbarConfig::Get()->DefaultSlotActions();
    // Pads a shorter list with empty slots and cuts a longer one, which keeps workingSlots at its
    // fixed size.
    defaults.resize(HotbarConfig::kSlotCount);
    m_self->workingSlots = defaults;
    RefreshSlots();
}

void HotbarEditor::OnCancel()
{
    // The working slots are dropped by the next Open().
    hide();
}

// SaveToJson() is given no slots, so the working copy has to be in the configuration before the
// call. The old names are collected in the same loop, which lets a failed save put them back.
void HotbarEditor::OnSave()
{
    HotbarConfig* config = HotbarConfig::Get();
    QList<QString> before;
    for (int slot = 0; slot < HotbarConfig::kSlotCount; ++slot) {
        before.append(config->GetActionNameForSlot(slot));
        config->SetSlotAction(slot, m_self->workingSlots[slot]);
    }
    QString error;
    if (!config->SaveToJson(&error)) {
        // The bar keeps what the file holds, and the panel stays open with the edit, so that nothing seems saved that
        // a restart would lose.
        for (int slot = 0; slot < HotbarConfig::kSlotCount; ++slot)
            config->SetSlotAction(slot, before[slot]);
        ShowSaveError(error);
        return;
    }
    // Removes the message of an earlier failed attempt, so that the panel does not show it when it
    // next appears.
    ShowSaveError({});
    // Both signals are sent only once the file has been written; the failure path returns before
    // them.
    emit config->configChanged();
    emit saved();
    hide();
}

// Keeps the bare reason rather than the finished sentence, so that Translate() can build the
// sentence again in the new language. An empty reason brings back the usual hint and its muted
// colour.
void HotbarEditor::ShowSaveError(const QString& error)
{
    m_self->saveError = error;
    if (error.isEmpty()) {
        m_self->hint->setText(tr("Drag and drop actions to and from the hotbar"));
        SetPaletteColor(m_self->hint, QPalette::WindowText, TEXT_MUTED);
    } else {
        m_self->hint->setText(tr("The hotbar could not be saved: %1").arg(error));
        SetPaletteColor(m_self->hint, QPalette::WindowText, DANGER);
    }
}

void HotbarEditor::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    PanelWithHeader::changeEvent(event);
}

// Also runs while the panel is being edited, so it leaves workingSlots untouched and keeps the
// search text and the active filter.
void HotbarEditor::Translate()
{
    SetHeaderTitle(tr("Customize Hotbar"));
    // Passing the stored reason back in renews whichever text is showing; an error stays visible
    // across the change of language.
    ShowSaveError(m_self->saveError);
    m_self->searchField->GetLineEdit()->setPlaceholderText(tr("Search actions..."));
    m_self->saveButton->setText(tr("Save"));
    m_self->cancelButton->setText(tr("Cancel"));
    m_self->resetButton->setText(tr("Reset"));
    // The entries and the tiles' tool tips carry the actions' texts, which follow the language too. The palette comes
    // first, as in Open(): rebuilding the filter buttons applies the filter that stays switched on.
    RebuildPalette();
    // RebuildPalette() cleared the search while the field still shows its text, so the two have to
    // be brought together again.
    m_self->palette->SetSearchText(m_self->searchField->GetLineEdit()->text());
    RebuildFilterButtons();
    RefreshSlots();
}

} // namespace hx::ui::widgets
