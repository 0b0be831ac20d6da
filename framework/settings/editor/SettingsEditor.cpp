/*
 * Builds the settings window, filters its rows, keeps its texts in the current language and saves
 * edits when it goes away. The constructor creates the search field, category list, scroll area
 * and bottom bar, then fills one long column with headings and rows. A search or a click on a
 * category does not rebuild that column: both end in UpdateVisibility, which works out a set of
 * setting keys and shows or hides existing widgets to match. The maps in m_self, keyed by category
 * id or setting key, tie these steps together, so RebuildSettingsView has to fill them before
 * filtering or retexting can work. Unsaved edits are found by comparing live values with a
 * snapshot, taken when the window is shown and after a save.
 */
#include "framework/settings/editor/SettingsEditor.h"

#include "framework/settings/EditorTypes.h"
#include "framework/settings/SettingItem.h"
#include "framework/settings/SettingsCategory.h"
#include "framework/settings/UserPreferences.h"
#include "framework/settings/editor/SettingsEditorSelf.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/components/buttons/Button.h"
#include "framework/ui/components/buttons/CategoryList.h"
#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/components/containers/SimpleWidget.h"
#include "framework/ui/components/inputs/EnumDropdown.h"
#include "framework/ui/components/inputs/SearchLineEdit.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "framework/ui/theme/AppCursors.h"
#include "framework/ui/theme/ThemeManager.h"
#include "framework/ui/theme/UIComponent.h"
#include "framework/ui/windows/ResizeMoveEventFilter.h"
#include "framework/ui/windows/WindowButtons.h"

#include <QAction>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace hx::ui::widgets {
namespace {

constexpr int kPanelMarginPx = 2;
constexpr int kMainMarginPx = 8;
constexpr int kMainSpacingPx = 8;
constexpr int kSearchMaxWidthPx = 500;
// Each change of the text restarts this wait, so letters typed 100 ms apart lead to one filter
// pass, 140 ms after the last of them.
constexpr int kSearchDelayMs = 140;
constexpr int kContentMarginPx = 5;
constexpr int kContentSpacingPx = 10;
constexpr int kBottomBarSpacingPx = 16;
// One step of nesting: a heading at indent 2 starts at 30 px and the rows of its settings at 45
// px.
constexpr int kIndentPx = 15;
constexpr int kHeaderDragHeightPx = 60;
constexpr QSize kWindowSizePx(1000, 800);

/// Every setting of the category and of all categories below it, the category's own first.
QList<SettingItem*> CollectSettingsBelow(SettingsCategory* category, QHash<QString, QList<SettingItem*>>& below)
{
    // Works depth first and stores a list for each category it passes. If A holds a1 and its
    // subcategory B holds b1, one call on A leaves B with [b1] and A with [a1, b1].
    QList<SettingItem*> settings = category->Settings();
    for (SettingsCategory* subcategory : category->Subcategories())
        settings += CollectSettingsBelow(subcategory, below);
    below.insert(category->id(), settings);
    return settings;
}

/// Leaves alone a widget that already is as asked. A widget just added to a shown layout is neither: the layout
/// shows it on the next turn of the event loop unless it is hidden before.
void SetShown(QWidget* widget, bool visible)
{
    // isHidden reads the widget's own state. isVisible would also be false for each row while the
    // window itself is closed, and rows would then be judged wrongly.
    if (widget->isHidden() == visible || !widget->testAttribute(Qt::WA_WState_ExplicitShowHide))
        widget->setVisible(visible);
}

} // namespace

// The fonts are fetched once, when the editor is made; rows and headings built by a later Rebuild
// use these same members.
SettingsEditor::Self::Self()
    : descriptionFont(ThemeManager::Get()->font(TYPOGRAPHY_SMALL))
    , nameFont(ThemeManager::Get()->font(TYPOGRAPHY_MEDIUM))
    , headingFont(ThemeManager::Get()->font(TYPOGRAPHY_LARGE))
{
}

SettingsEditor::SettingsEditor(UserPreferences* preferences, QWidget* parent)
    : PanelWithHeader(parent)
    , m_self(std::make_unique<Self>())
{
    // Has to come before the Create calls, since CreateCategoryList and RebuildSettingsView read
    // it. With null preferences the window still opens, but without categories or rows.
    m_self->preferences = preferences;

    setContentsMargins(kPanelMarginPx, kPanelMarginPx, kPanelMarginPx, kPanelMarginPx);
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
    SetHeaderTitle(tr("Settings"));

    // The cast is unchecked: it relies on the base class having installed a QBoxLayout by the time
    // this body runs.
    m_self->mainLayout = static_cast<QBoxLayout*>(layout());
    m_self->mainLayout->setContentsMargins(kMainMarginPx, kMainMarginPx, kMainMarginPx, kMainMarginPx);
    m_self->mainLayout->setSpacing(kMainSpacingPx);

    CreateSearchField();
    CreateCategoryList();
    CreateScrollArea();

    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kMainSpacingPx);
    column->addWidget(m_self->scrollArea, 1);
    auto* columns = new QHBoxLayout;
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(kMainSpacingPx);
    // Stretch 0 and top alignment keep the list at its own size, and the column with the scroll
    // area takes the remaining width.
    columns->addWidget(m_self->categoryList, 0, Qt::AlignTop);
    columns->addLayout(column, 1);
    m_self->mainLayout->addLayout(columns, 1);
    m_self->mainLayout->addLayout(CreateBottomBar(), 0);

    // Needs contentWidget and contentLayout from CreateScrollArea. No filter is applied yet; the
    // first showEvent does that.
    RebuildSettingsView();

    // With an interval of zero, any number of starts within one turn of the event loop end in a
    // single refresh of the conflict warnings.
    m_self->conflictTimer = new QTimer(this);
    m_self->conflictTimer->setSingleShot(true);
    m_self->conflictTimer->setInterval(0);
    connect(m_self->conflictTimer, &QTimer::timeout, this, &SettingsEditor::RefreshShortcutConflictWarnings);
    m_self->conflictPopup = new ShortcutConflictPopup(this);
    connect(m_self->conflictPopup, &ShortcutConflictPopup::accepted, this, &SettingsEditor::OnConflictsAccepted);
    connect(m_self->conflictPopup, &ShortcutConflictPopup::rejected, this, &SettingsEditor::OnConflictsRejected);
    // Whoever saves: an edit back to what the file held before is then a change again.
    if (preferences)
        connect(preferences, &UserPreferences::saved, this, &SettingsEditor::TakeSnapshot);

    GetResizeMoveFilter()->SetHeaderDragHeight(kHeaderDragHeightPx);
    resize(kWindowSizePx);
}

SettingsEditor::~SettingsEditor()
{
    // m_self is still alive in this body. It is released right after, while child widgets that
    // remain are deleted later, by the QWidget destructor.
    ClearLayout(m_self->contentLayout);
    // Without arguments this drops the connections from the window's own signals, not those in
    // which the window is the receiver.
    disconnect();
}

void SettingsEditor::CreateSearchField()
{
    m_self->searchField = new SearchLineEdit(this);
    QLineEdit* line = m_self->searchField->GetLineEdit();
    line->setPlaceholderText(tr("Search settings..."));
    m_self->searchField->setMaximumWidth(kSearchMaxWidthPx);
    SetPaletteColor(line, QPalette::Highlight, PRIMARY);

    m_self->searchTimer = new QTimer(this);
    m_self->searchTimer->setSingleShot(true);
    m_self->searchTimer->setInterval(kSearchDelayMs);
    // The text is read when the timer fires and not captured when it starts, so the search uses
    // what the field holds by then.
    connect(m_self->searchTimer, &QTimer::timeout, this,
            [this] { UpdateVisibility(m_self->searchField->GetLineEdit()->text()); });
    // qOverload<> picks the start() that takes no argument. It keeps the interval set above and
    // restarts a timer that is already running.
    connect(line, &QLineEdit::textChanged, m_self->searchTimer, qOverload<>(&QTimer::start));
    m_self->mainLayout->addWidget(m_self->searchField, 0, Qt::AlignHCenter);
}

void SettingsEditor::CreateCategoryList()
{
    m_self->categoryList = new components::CategoryList(this);
    // Ids are appended in the order of the buttons because UpdateVisibility uses the list's
    // current index to look up an id here. That index must therefore count buttons and not
    // separators. Subcategories get no button.
    if (m_self->preferences) {
        for (SettingsCategory* category : m_self->preferences->Categories()) {
            components::CategoryButton* button = m_self->categoryList->AddButton(category->Name());
            m_self->categoryIds.append(category->id());
            m_self->categoryButtons.insert(category->id(), button);
            auto* reset = new QAction(tr("Reset"), button);
            // The category is the receiver, so Qt drops the connection by itself if the category
            // is destroyed before the button.
            connect(reset, &QAction::triggered, category, &SettingsCategory::ResetAllSettings);
            button->addAction(reset);
            // Under this policy Qt opens a menu made of the button's own actions, so no handler
            // for the right click is needed.
            button->setContextMenuPolicy(Qt::ActionsContextMenu);
            if (category->AddsSeparator())
                m_self->categoryList->AddSeparator();
        }
    }
    m_self->categoryList->SetDefaultIndex(0);
    m_self->categoryList->ResetToDefault();
    // Connected after the default is chosen: a click ends in UpdateVisibility, which touches the
    // content layout, and that does not exist until CreateScrollArea has run.
    connect(m_self->categoryList, &components::CategoryList::indexClicked, this, &SettingsEditor::OnCategoryClicked);
}

void SettingsEditor::CreateScrollArea()
{
    m_self->scrollArea = new QScrollArea(this);
    // Makes the content follow the viewport's width, so wrapped descriptions reflow when the
    // window is resized.
    m_self->scrollArea->setWidgetResizable(true);
    m_self->scrollArea->setFrameShape(QFrame::NoFrame);
    m_self->contentWidget = new components::SimpleWidget(m_self->scrollArea);
    m_self->contentLayout = new QVBoxLayout(m_self->contentWidget);
    m_self->contentLayout->setContentsMargins(kContentMarginPx, kContentMarginPx, kContentMarginPx, kContentMarginPx);
    m_self->contentLayout->setSpacing(kContentSpacingPx);
    m_self->scrollArea->setWidget(m_self->contentWidget);
}

// The returned layout has no parent yet; the constructor's addLayout hands it to the main layout.
// The buttons are children of the window from the start.
QLayout* SettingsEditor::CreateBottomBar()
{
    m_self->bottomBar = new QHBoxLayout;
    m_self->bottomBar->setContentsMargins(0, 0, 0, 0);
    m_self->bottomBar->setSpacing(kBottomBarSpacingPx);

    m_self->resetButton = new components::Button(tr("Reset to defaults"), this);
    m_self->resetButton->GetUIComponent()->SetRole(BORDER);
    connect(m_self->resetButton, &QPushButton::clicked, this, &SettingsEditor::OnResetToDefaults);
    m_self->bottomBar->addWidget(m_self->resetButton, 0, Qt::AlignLeft);

    m_self->saveButton = new components::IconButton(QStringLiteral(":/resources/icons/save.svg"), this);
    m_self->saveButton->setToolTip(tr("Save settings"));
    connect(m_self->saveButton, &QToolButton::clicked, this, &SettingsEditor::OnSaveSettings);
    m_self->bottomBar->addWidget(m_self->saveButton, 0, Qt::AlignLeft);
    m_self->bottomBar->addStretch();
    return m_self->bottomBar;
}

void SettingsEditor::Rebuild()
{
    RebuildSettingsView();
}

void SettingsEditor::RebuildSettingsView()
{
    // The maps below point at the widgets of this layout, so they are emptied together with it. A
    // map left out here would keep pointers to rows that are no longer in use.
    ClearLayout(m_self->contentLayout);
    m_self->headings.clear();
    m_self->rows.clear();
    m_self->keySequenceEditors.clear();
    m_self->pointerButtons.clear();
    m_self->conflictLabels.clear();
    m_self->settingsBelow.clear();
    // Emptied so that the next filter pass, if it finds anything, differs from this set and is
    // applied to the new rows instead of returning early.
    m_self->visibleKeys.clear();
    if (!m_self->preferences)
        return;

    const QList<SettingsCategory*> categories = m_self->preferences->Categories();
    for (SettingsCategory* category : categories)
        CollectSettingsBelow(category, m_self->settingsBelow);
    for (SettingsCategory* category : categories)
        AddCategory(category, 0);
    // Takes up the spare height, so that a few visible rows stay together at the top. It has to be
    // the last item of the layout.
    m_self->contentLayout->addStretch();
}

// Recursive: the heading first, then the category's own settings one step further in, then each
// subcategory at that same step. At indent 1 the heading has a margin of 15 px, and its rows and
// subheadings 30 px.
void SettingsEditor::AddCategory(SettingsCategory* category, int indent)
{
    auto* heading = new QLabel(category->Name(), m_self->contentWidget);
    heading->setFont(m_self->headingFont);
    heading->setObjectName(QStringLiteral("category_label_%1").arg(category->id()));
    heading->setStyleSheet(
        QStringLiteral("font-weight: bold; margin-top: 10px; margin-left: %1px;").arg(indent * kIndentPx));
    m_self->contentLayout->addWidget(heading);
    m_self->headings.insert(category->id(), heading);

    for (SettingItem* setting : category->Settings())
        AddSetting(setting, indent + 1);
    for (SettingsCategory* subcategory : category->Subcategories())
        AddCategory(subcategory, indent + 1);
}

void SettingsEditor::AddSetting(SettingItem* item, int indent)
{
    // Null for a setting that is not visible. Such a setting gets no entry in rows, so code that
    // looks up a row has to expect null.
    QWidget* row = CreateSettingWidget(item);
    if (!row)
        return;
    // This is the widget's own margin, and the margins of the layout inside the row add to it.
    if (indent > 0)
        row->setContentsMargins(indent * kIndentPx, 0, 0, 0);
    m_self->contentLayout->addWidget(row);
    // The key stands here without its category, so keys have to be unique over the whole tree; two
    // equal ones would compete for one entry.
    m_self->rows.insert(item->Key(), row);
}

// The index goes unused because UpdateVisibility asks the list for its current one, which the list
// must have updated before it sends the signal.
void SettingsEditor::OnCategoryClicked(int)
{
    // Not with its signals held back: the field itself hides its clear button and fits its width on them. The search
    // that the change starts is called off.
    m_self->searchField->GetLineEdit()->clear();
    m_self->searchTimer->stop();
    // Called directly, so that a click takes effect at once and not after the search delay.
    UpdateVisibility(QString());
}

void SettingsEditor::UpdateVisibility(const QString& text)
{
    if (!m_self->preferences)
        return;
    // Used to choose the case and to compare ids; Search gets the text as typed. With a category
    // id "audio", " Audio " becomes "audio" and shows that whole category, while "aud" is an
    // ordinary search.
    const QString term = text.trimmed().toLower();
    const int index = m_self->categoryList->CurrentIndex();
    // An index out of range, such as -1, gives an empty id. Without a search term no key is then
    // collected.
    QString selected = index >= 0 && index < m_self->categoryIds.size() ? m_self->categoryIds[index] : QString();
    bool categoryJump = false;
    if (!term.isEmpty()) {
        for (const QString& id : std::as_const(m_self->categoryIds)) {
            if (id.toLower() == term) {
                selected = id;
                categoryJump = true;
                // The list marks the category that shows, not the one that showed before the search.
                m_self->categoryList->SetCurrentIndex(int(m_self->categoryIds.indexOf(id)));
                break;
            }
        }
    }

    QSet<QString> keys;
    if (!term.isEmpty() && !categoryJump) {
        for (const SettingItem* item : m_self->preferences->Search(text, QString()))
            keys.insert(item->Key());
    } else if (!selected.isEmpty()) {
        const auto below = m_self->settingsBelow.constFind(selected);
        const SettingsCategory* category = m_self->preferences->GetCategory(selected);
        // The collected list includes the subcategories. A category without an entry falls back to
        // its own settings alone, and an unknown one to an empty list.
        const QList<SettingItem*> settings = below != m_self->settingsBelow.constEnd()
                                                 ? *below
                                                 : (category ? category->Settings() : QList<SettingItem*>());
        for (const SettingItem* item : settings)
            keys.insert(item->Key());
    }
    // Typing one more letter often finds the same settings; the pass over the rows and the new
    // layout are then skipped.
    if (keys == m_self->visibleKeys)
        return;
    m_self->visibleKeys = keys;

    // Laid out and painted once, not once per row.
    const bool layoutEnabled = m_self->contentLayout->isEnabled();
    // While disabled, the layout does not react to each row that is shown or hidden. The earlier
    // state is put back below, and activate() then does the work in one go.
    m_self->contentLayout->setEnabled(false);
    m_self->contentWidget->setUpdatesEnabled(false);
    for (auto row = m_self->rows.cbegin(); row != m_self->rows.cend(); ++row) {
        const bool visible = keys.contains(row.key());
        SetShown(row.value(), visible);
    }
    for (auto heading = m_self->headings.cbegin(); heading != m_self->headings.cend(); ++heading) {
        bool visible = false;
        // Tested first because settingsBelow holds raw pointers from the last rebuild. For a
        // category that the preferences no longer know they are not followed, and the heading is
        // hidden.
        if (m_self->preferences->GetCategory(heading.key())) {
            // Looks at everything below the heading, so a match in subcategory B of A shows both
            // headings and the row keeps its place in the tree.
            for (const SettingItem* item : m_self->settingsBelow.value(heading.key())) {
                if (keys.contains(item->Key())) {
                    visible = true;
                    break;
                }
            }
        }
        SetShown(heading.value(), visible);
    }
    m_self->contentWidget->setUpdatesEnabled(true);
    m_self->contentLayout->setEnabled(layoutEnabled);
    if (layoutEnabled)
        m_self->contentLayout->activate();
}

void SettingsEditor::showEvent(QShowEvent* event)
{
    PanelWithHeader::showEvent(event);
    // Comes before UpdateVisibility, which reads the current index. Text still in the search field
    // takes precedence over the default category.
    m_self->categoryList->ResetToDefault();
    UpdateVisibility(m_self->searchField->GetLineEdit()->text());
    // Until the first close each show centres the window; after that it stays where the user left
    // it.
    if (!m_self->closedOnce && parentWidget())
        CentreOnParent();
    RefreshShortcutRows();
    // The snapshot is what the file holds: values that a save could not write stay unsaved however often the window
    // opens.
    if (m_self->preferences && !m_self->preferences->IsFileBehind())
        TakeSnapshot();
    UpdateLabels();
    // Runs once control is back in the event loop, after this show event has been handled.
    QTimer::singleShot(0, this, &SettingsEditor::RefreshShortcutConflictWarnings);
}

void SettingsEditor::CentreOnParent()
{
    // Read as screen coordinates, which geometry() gives for a parent that is itself a window.
    // Without a screen the size is kept: a parent centred on (960, 540) and a size of 1000 by 800
    // give the top left corner (460, 140).
    const QRect parent = parentWidget()->geometry();
    const QScreen* screen = parentWidget()->screen();
    // The window is built for a large screen; on a small or scaled one it must not reach past the edges.
    const QRect place = screen ? CenteredWindowRect(parent, size(), screen->availableGeometry())
                               : QRect(parent.center() - QPoint(width() / 2, height() / 2), size());
    resize(place.size());
    move(place.topLeft());
}

void SettingsEditor::TakeSnapshot()
{
    // The old values are dropped first, so that a setting removed since then leaves no entry
    // behind.
    m_self->snapshot.clear();
    if (!m_self->preferences)
        return;
    // Secrets never reach the file, and reading one asks the credential store.
    for (SettingsCategory* category : m_self->preferences->Categories()) {
        for (const SettingItem* item : m_self->settingsBelow.value(category->id(), category->Settings())) {
            if (!item->IsSecret())
                m_self->snapshot.insert(item->Key(), item->Value());
        }
    }
}

bool SettingsEditor::HasUnsavedChanges() const
{
    if (!m_self->preferences)
        return false;
    // Answered before any comparison: after a save that could not be written, values equal to the
    // snapshot still count as unsaved.
    if (m_self->preferences->IsFileBehind())
        return true;
    for (SettingsCategory* category : m_self->preferences->Categories()) {
        for (const SettingItem* item : m_self->settingsBelow.value(category->id(), category->Settings())) {
            // A setting without an entry, such as a secret, is passed over. One that was 5 in the
            // snapshot counts as changed at 7, and as unchanged again once it is back at 5.
            const auto stored = m_self->snapshot.constFind(item->Key());
            if (stored != m_self->snapshot.constEnd() && *stored != item->Value())
                return true;
        }
    }
    return false;
}

void SettingsEditor::hideEvent(QHideEvent* event)
{
    PanelWithHeader::hideEvent(event);
    // Covers hiding without a close. When a close has already saved and the file is up to date,
    // the snapshot matches again and nothing is written twice.
    if (HasUnsavedChanges())
        OnSaveSettings();
}

void SettingsEditor::closeEvent(QCloseEvent* event)
{
    if (HasUnsavedChanges())
        OnSaveSettings();
    // Read by showEvent, which stops centring the window from now on.
    m_self->closedOnce = true;
    PanelWithHeader::closeEvent(event);
}

void SettingsEditor::OnResetToDefaults()
{
    if (!m_self->preferences)
        return;
    // One click would otherwise take every choice away, shortcuts and sign-in keys included, with no way back.
    const QPointer alive(this);
    const MessageBoxDialog::StandardButton answer =
        MessageBoxDialog::Builder(this)
            .withTitleIcon(QStringLiteral(":/resources/icons/warning.svg"))
            .withTitle(tr("Reset to defaults"))
            .withText(tr("Every setting of every category goes back to its default, shortcuts included. This "
                         "cannot be undone."))
            .withButtons(QMessageBox::Ok | QMessageBox::Cancel)
            .withDefaultButton(QMessageBox::Cancel)
            .withButtonText(QMessageBox::Ok, tr("Reset"))
            .exec();
    // Events are still handled while the dialog is open, so the window may be gone when it
    // returns. `alive` has to be tested first, because reading m_self needs the window.
    if (alive && answer == QMessageBox::Ok && m_self->preferences)
        m_self->preferences->ResetToDefaults();
}

void SettingsEditor::OnSaveSettings()
{
    if (!m_self->preferences)
        return;
    // A save that reaches the file takes a new snapshot; after a failed one, hiding the window tries again.
    m_self->preferences->SaveSettings();
}

void SettingsEditor::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        UpdateLabels();
    PanelWithHeader::changeEvent(event);
}

// tr() gives its result once, when it is called, so each text is set again here. This runs on a
// change of language and on each show.
void SettingsEditor::UpdateLabels()
{
    SetHeaderTitle(tr("Settings"));
    m_self->searchField->GetLineEdit()->setPlaceholderText(tr("Search settings..."));
    m_self->saveButton->setToolTip(tr("Save settings"));
    m_self->resetButton->setText(tr("Reset to defaults"));
    // The one action of each row and of each category's button.
    const auto retextReset = [](const QWidget* owner) {
        // Renames every action of the widget. A second action added to a row or a category button
        // would also come to read "Reset" unless this is changed.
        for (QAction* reset : owner->actions())
            reset->setText(tr("Reset"));
    };
    std::ranges::for_each(m_self->rows, retextReset);
    std::ranges::for_each(m_self->categoryButtons, retextReset);
    if (!m_self->preferences)
        return;

    for (auto entry = m_self->categoryButtons.cbegin(); entry != m_self->categoryButtons.cend(); ++entry) {
        SettingsCategory* category = m_self->preferences->GetCategory(entry.key());
        if (!category)
            continue;
        // The name is refreshed first, since the heading and the button both read it below.
        category->UpdateName();
        if (auto* heading = qobject_cast<QLabel*>(m_self->headings.value(entry.key())))
            heading->setText(category->Name());
        entry.value()->setText(category->Name());
        entry.value()->setFont(ThemeManager::Get()->font(TYPOGRAPHY_LARGE));

        for (SettingItem* item : m_self->settingsBelow.value(entry.key(), category->Settings())) {
            // Has to precede the reads of Name, Description and the enumerator names further down.
            item->Translate();
            QWidget* row = m_self->rows.value(item->Key());
            if (!row)
                continue;
            // Found by the object name given in CreateSettingWidget, so both patterns must stay
            // the same. The description has a label only if the row was built with one.
            if (auto* name = row->findChild<QLabel*>(QStringLiteral("label_%1").arg(item->Key())))
                name->setText(item->Name());
            if (auto* description = row->findChild<QLabel*>(QStringLiteral("description_%1").arg(item->Key())))
                description->setText(item->Description());
            if (item->EditorType() != settings::editortypes::ENUM)
                continue;
            auto* dropdown =
                row->findChild<components::EnumDropdown*>(QStringLiteral("EnumDropdown_%1").arg(item->Key()));
            // A dropdown that was not found ends the loop before its first step. The index is the
            // enumerator's position, which is also its row.
            for (int i = 0; dropdown && i < item->GetMetaEnum().keyCount(); ++i)
                dropdown->SetDisplayName(i, item->GetMetaEnumDisplayName(i));
        }
    }
}

void SettingsEditor::UpdateCursors()
{
    const QCursor& arrow = GetAppCursors()->arrow;
    // Matches the object name that CreateSettingWidget gives to each row.
    for (QWidget* container : findChildren<QWidget*>(QStringLiteral("setting_container")))
        container->setCursor(arrow);
    if (auto* scrollBar = findChild<QScrollBar*>())
        scrollBar->setCursor(arrow);
}

bool SettingsEditor::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true ends the event here, so a right click on a marked button does not go on to
    // the row and open its Reset menu. On other objects the property is unset and reads as false.
    if (event->type() == QEvent::ContextMenu && watched->property(kPointerInputButtonProperty).toBool())
        return true;
    return PanelWithHeader::eventFilter(watched, event);
}

} // namespace hx::ui::widgets
