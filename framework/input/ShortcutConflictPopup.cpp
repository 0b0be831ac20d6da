/*
 * Lets the user settle a clash of bindings in place, laid over the parent widget and made modal by
 * an event filter. Open() stores the rows and queues ShowOverlay(), which builds one editor per
 * row and installs the filter. A finished edit goes to RowCommit(), which accepts the value or
 * puts back the last accepted one; FindConflictFor() judges it against the other editors first and
 * then against stored bindings. ApplyInternal() and RejectInternal() emit their signal and then
 * call Reset(), which tears down what ShowOverlay() built.
 */
#include "framework/input/ShortcutConflictPopup.h"

#include "framework/input/InputManager.h"
#include "framework/input/KeyRepeatFilter.h"
#include "framework/input/PointerInputButton.h"
#include "framework/input/ShortcutKeys.h"
#include "framework/settings/SettingItem.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/components/buttons/Button.h"
#include "framework/ui/components/containers/Panel.h"
#include "framework/ui/dialogs/ActionButtonOrder.h"
#include "framework/ui/theme/ThemeManager.h"
#include "framework/ui/theme/UIComponent.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QSet>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace hx::ui::widgets {
namespace {

constexpr int kOuterMarginPx = 24;
constexpr int kPanelMinWidthPx = 420;
constexpr int kPanelMaxWidthPx = 680;
constexpr int kPanelMarginPx = 16;
constexpr int kPanelSpacingPx = 10;
constexpr int kListMinHeightPx = 140;
constexpr int kRowSpacingPx = 8;
constexpr int kEditorMinWidthPx = 200;
constexpr int kConflictEditorBorderPx = 1;

// The flag itself is of no interest: initializing it registers both types, so that code looking a
// type up by name finds a row or a list of rows under these unqualified names.
const bool kRowTypesRegistered = [] {
    qRegisterMetaType<ShortcutConflictPopup::Row>("ShortcutConflictPopup::Row");
    qRegisterMetaType<QList<ShortcutConflictPopup::Row>>("QList<ShortcutConflictPopup::Row>");
    return true;
}();

/// Makes the widget it covers modal without a window of its own: input outside the overlay is swallowed, and Escape
/// gives up wherever the focus is.
class InlineModalOverlayController : public QObject
{
public:
    // The controller gets no QObject parent, so whoever creates it has to delete it; Reset() does.
    InlineModalOverlayController(QWidget* overlay, QWidget* host)
        : m_overlay(overlay)
        , m_host(host)
    {
    }

    void SetOnEscape(std::function<void()> onEscape) { m_onEscape = std::move(onEscape); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The overlay is placed by hand, so it has to follow the host's size here. Returning false
        // lets the host go on to handle its own resize.
        if (event->type() == QEvent::Resize && watched == m_host) {
            if (m_overlay)
                m_overlay->setGeometry(m_host->rect());
            return false;
        }
        // Qt hands mouse and key input to the window object first, which is not a widget and
        // passes it on to the widgets. Swallowing it there would cut off the popup's own editors
        // too.
        if (!m_overlay || !watched->isWidgetType())
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::ShortcutOverride:
            break;
        default:
            return false;
        }
        if (event->type() == QEvent::KeyPress && m_onEscape) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
                event->accept();
                // A copy is called, so the callable stays alive even if the callback replaces
                // m_onEscape.
                const auto onEscape = m_onEscape;
                onEscape();
                return true;
            }
        }
        auto* widget = static_cast<QWidget*>(watched);
        // Widgets inside the overlay get their input. The overlay's bare surface does not, and
        // neither does a separate window such as a menu, since isAncestorOf() stops at window
        // borders.
        if (widget != m_overlay && m_overlay->isAncestorOf(widget))
            return false;
        if (event->type() == QEvent::ShortcutOverride)
            event->ignore();
        return true;
    }

private:
    // Both pointers turn null when their widget is destroyed; without the overlay the filter lets
    // input through again.
    QPointer<QWidget> m_overlay;
    QPointer<QWidget> m_host;
    std::function<void()> m_onEscape;
};

/// Puts `text` on the message line with the height it needs at the panel's narrowest. The panel is laid out at its
/// size hint, which counts a wrapped label's lines for a wider width than it gets, and a hint or a refusal of two
/// lines then pushed the list under the buttons. Emptied, the line keeps one line's height: the centred panel would
/// jump if it gave up its room.
void ShowMessage(QLabel* message, const QString& text)
{
    message->setText(text);
    // 420 less 16 on either side leaves 388 px for the text.
    const int narrowest = kPanelMinWidthPx - 2 * kPanelMarginPx;
    message->setMinimumHeight(std::max(message->fontMetrics().lineSpacing(), message->heightForWidth(narrowest)));
}

QString MessageText()
{
    return ShortcutConflictPopup::tr("Rebind the conflicting shortcuts, then press Apply.");
}

} // namespace

// Open() fills `rows`; ShowOverlay() then fills `editors` and `lastAcceptedValues`, which share
// its indices. Between the two calls those lists are still empty, so code that goes by row number
// has to allow for a row without an editor.
struct ShortcutConflictPopup::Self {
    QScrollArea* scrollArea = nullptr;
    QWidget* rowContainer = nullptr;
    QVBoxLayout* rowsLayout = nullptr;
    QLabel* title = nullptr;
    QLabel* message = nullptr;
    components::Button* cancelButton = nullptr;
    components::Button* applyButton = nullptr;
    /// The filter that makes the popup modal, while it is shown.
    QObject* overlayController = nullptr;
    // True from Open() on, so already before the popup is visible.
    bool open = false;
    /// The first is the binding being entered.
    QList<Row> rows;
    QList<QWidget*> editors;
    // What RowCommit() puts back after a refusal. It starts as the opening values, which may
    // themselves collide.
    QList<QString> lastAcceptedValues;
};

ShortcutConflictPopup::ShortcutConflictPopup(QWidget* parent)
    : QWidget(parent)
    , m_self(std::make_unique<Self>())
{
    setObjectName(QStringLiteral("shortcutConflictOverlay"));
    setFocusPolicy(Qt::StrongFocus);
    // Hidden explicitly, since Qt would otherwise show a child along with its parent.
    hide();

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(kOuterMarginPx, kOuterMarginPx, kOuterMarginPx, kOuterMarginPx);
    outer->addStretch(1);
    outer->addWidget(CreatePanel(), 0, Qt::AlignCenter);
    outer->addStretch(1);
}

ShortcutConflictPopup::~ShortcutConflictPopup()
{
    // The filter may still be installed on the application, and its controller has no parent to
    // delete it. Qt deletes the child widgets only after this body, so Reset() can still use them.
    Reset();
}

QWidget* ShortcutConflictPopup::CreatePanel()
{
    auto* panel = new components::Panel(this);
    panel->setObjectName(QStringLiteral("shortcutConflictPanel"));
    panel->setMinimumWidth(kPanelMinWidthPx);
    panel->setMaximumWidth(kPanelMaxWidthPx);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(kPanelMarginPx, kPanelMarginPx, kPanelMarginPx, kPanelMarginPx);
    layout->setSpacing(kPanelSpacingPx);

    m_self->title = new QLabel(tr("Shortcut conflict"), panel);
    m_self->title->setFont(ThemeManager::Get()->fontTitle(TYPOGRAPHY_LARGE));
    m_self->title->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_self->title);

    m_self->message = new QLabel(MessageText(), panel);
    // Wrapping has to be on before ShowMessage() measures, or the height would count a long text
    // as one line.
    m_self->message->setWordWrap(true);
    m_self->message->setAlignment(Qt::AlignCenter);
    ShowMessage(m_self->message, MessageText());
    layout->addWidget(m_self->message);

    m_self->scrollArea = new QScrollArea(panel);
    m_self->scrollArea->setWidgetResizable(true);
    m_self->scrollArea->setFrameShape(QFrame::NoFrame);
    m_self->scrollArea->setMinimumHeight(kListMinHeightPx);
    m_self->scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_self->rowContainer = new QWidget(m_self->scrollArea);
    m_self->rowsLayout = new QVBoxLayout(m_self->rowContainer);
    m_self->rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_self->rowsLayout->setSpacing(kRowSpacingPx);
    m_self->scrollArea->setWidget(m_self->rowContainer);
    layout->addWidget(m_self->scrollArea, 1);

    m_self->cancelButton = new components::Button(tr("Cancel"), panel);
    m_self->cancelButton->GetUIComponent()->SetRole(BACKGROUND_LIGHT);
    m_self->applyButton = new components::Button(tr("Apply"), panel);
    m_self->applyButton->GetUIComponent()->SetRole(PRIMARY);
    m_self->applyButton->setEnabled(false);
    connect(m_self->cancelButton, &QPushButton::clicked, this, &ShortcutConflictPopup::RejectInternal);
    connect(m_self->applyButton, &QPushButton::clicked, this, &ShortcutConflictPopup::ApplyInternal);
    auto* buttons = new QHBoxLayout;
    AddOrderedActionWidgets(
        buttons,
        {{m_self->applyButton, EActionButtonGroup::AFFIRMATIVE}, {m_self->cancelButton, EActionButtonGroup::NEGATIVE}},
        AffirmativeButtonLeads(), true);
    layout->addLayout(buttons);
    return panel;
}

void ShortcutConflictPopup::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        UpdateTexts();
    QWidget::changeEvent(event);
}

// The popup is made once for its window and outlives a change of language.
void ShortcutConflictPopup::UpdateTexts()
{
    m_self->title->setText(tr("Shortcut conflict"));
    m_self->cancelButton->setText(tr("Cancel"));
    m_self->applyButton->setText(tr("Apply"));
    // A refusal names a binding in the words it was given in; only the hint is said again.
    if (!m_self->message->text().isEmpty() && m_self->message->styleSheet().isEmpty())
        ShowMessage(m_self->message, MessageText());
}

void ShortcutConflictPopup::Open(const Row& current, const QList<Row>& others)
{
    if (m_self->open)
        return;
    m_self->open = true;
    m_self->rows = {current};
    // The current binding stands first and only once, even if the caller lists it among the
    // others: with current A and others A, B, C the rows are A, B, C. A second row for A would
    // collide with the first.
    for (const Row& row : others) {
        if (row.key != current.key)
            m_self->rows.append(row);
    }
    // With the popup as context, the call is dropped if the popup is destroyed first.
    QTimer::singleShot(0, this, &ShortcutConflictPopup::ShowOverlay);
}

bool ShortcutConflictPopup::IsOpen() const
{
    return m_self->open;
}

void ShortcutConflictPopup::ShowOverlay()
{
    // Reset() may have come between Open() and this queued call.
    if (!m_self->open)
        return;
    QWidget* host = parentWidget();
    if (!host) {
        // With nothing to cover, the request ends without a signal, and a later Open() is taken
        // again.
        Reset();
        return;
    }
    ClearLayout(m_self->rowsLayout);
    m_self->editors.clear();
    m_self->lastAcceptedValues.clear();

    for (int i = 0; i < m_self->rows.size(); ++i) {
        auto* rowWidget = new QWidget(m_self->rowContainer);
        auto* rowLayout = new QHBoxLayout(rowWidget);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(kRowSpacingPx);
        auto* name = new QLabel(m_self->rows[i].displayName, rowWidget);
        name->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        // A long name, as some languages give, wraps rather than pushing the binding out of the list.
        name->setWordWrap(true);
        rowLayout->addWidget(name, 1);
        // The editor is made without a parent; setParent() below hands it to the row widget.
        QWidget* editor = CreateEditor(i);
        editor->setParent(rowWidget);
        editor->setMinimumWidth(kEditorMinWidthPx);
        rowLayout->addWidget(editor, 0, Qt::AlignRight);
        m_self->rowsLayout->addWidget(rowWidget);
        m_self->editors.append(editor);
        m_self->lastAcceptedValues.append(m_self->rows[i].value);
    }
    // A short list stays at the top of the list area rather than spread over it.
    m_self->rowsLayout->addStretch(1);

    ShowMessage(m_self->message, MessageText());
    m_self->message->setStyleSheet(QString());
    m_self->applyButton->setEnabled(false);

    setGeometry(host->rect());
    show();
    raise();

    auto* controller = new InlineModalOverlayController(this, host);
    controller->SetOnEscape([this] { RejectInternal(); });
    m_self->overlayController = controller;
    // On the application, the filter also sees input meant for widgets outside the host, even in
    // other windows; that is what makes the popup modal.
    qApp->installEventFilter(m_self->overlayController);
    host->installEventFilter(m_self->overlayController);

    // Focus waits another turn of the event loop. By then Reset() may have cleared the editors,
    // hence the check.
    QTimer::singleShot(0, this, [this] {
        if (!m_self->editors.isEmpty())
            m_self->editors.first()->setFocus(Qt::OtherFocusReason);
    });
}

QWidget* ShortcutConflictPopup::CreateEditor(int row)
{
    const Row& data = m_self->rows[row];
    if (data.kind == Row::EKind::Pointer) {
        auto* button = new PointerInputButton;
        button->FromString(data.value);
        const QPointer<PointerInputButton> guarded(button);
        // The row number is fixed when the editor is made; RowCommit() checks that the editor
        // still belongs to that row.
        connect(button, &PointerInputButton::captureFinished, this, [this, row, guarded] {
            if (guarded)
                RowCommit(row, guarded);
        });
        // A cancelled capture has its earlier binding back, so there is nothing to commit.
        connect(button, &PointerInputButton::captureCancelled, this, &ShortcutConflictPopup::ApplyButtonState);
        return button;
    }
    // Of alternatives, the field holds the first.
    auto* edit = new QKeySequenceEdit(input::ShortcutKeys(data.value).value(0));
    edit->setClearButtonEnabled(true);
    // A context menu would be a window of its own, whose input the modal filter swallows.
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    input::IgnoreKeyRepeat(edit);
    input::EndEntryOnReturnOrEscape(edit);
    // The inner line edit is Qt's own child, found by its internal object name. If it is not
    // found, only this styling is lost.
    if (auto* line = edit->findChild<QLineEdit*>(QStringLiteral("qt_keysequenceedit_lineedit"))) {
        line->setStyleSheet(GetFocusBorderStyleSheet(QStringLiteral("QLineEdit"), kConflictEditorBorderPx));
        KeepLineEditWideEnoughForText(line);
    }
    input::ShowAlternatives(edit, data.value);
    const QPointer<QKeySequenceEdit> guarded(edit);
    // editingFinished commits the entry, while keySequenceChanged below merely refreshes the Apply
    // button along the way.
    connect(edit, &QKeySequenceEdit::editingFinished, this, [this, row, guarded] {
        if (guarded)
            RowCommit(row, guarded);
    });
    connect(edit, &QKeySequenceEdit::keySequenceChanged, this, &ShortcutConflictPopup::ApplyButtonState);
    return edit;
}

// Gives the binding as it now stands in the row's editor, or an empty string if the row has no
// editor.
QString ShortcutConflictPopup::CurrentValue(int row) const
{
    QWidget* editor = m_self->editors.value(row);
    if (const auto* button = qobject_cast<PointerInputButton*>(editor))
        return button->ToString();
    if (const auto* edit = qobject_cast<QKeySequenceEdit*>(editor)) {
        // Until another key is recorded, the field's one key stands for all the alternatives the row holds.
        const QString& stored = m_self->rows[row].value;
        // A row holding Ctrl+S and F2 shows Ctrl+S and still counts as both. Recording Ctrl+D
        // makes the value Ctrl+D alone; recording Ctrl+S after that brings back the stored pair.
        const QList<QKeySequence> keys = input::ShortcutKeys(stored);
        if (keys.size() > 1 && edit->keySequence() == keys.first())
            return stored;
        return edit->keySequence().toString(QKeySequence::PortableText);
    }
    return {};
}

// Of several keys only the first goes into the field, and text without a key empties it.
// CurrentValue() still returns all alternatives if they are the ones the row was opened with.
void ShortcutConflictPopup::SetValue(int row, const QString& value)
{
    QWidget* editor = m_self->editors.value(row);
    if (auto* button = qobject_cast<PointerInputButton*>(editor))
        button->FromString(value);
    else if (auto* edit = qobject_cast<QKeySequenceEdit*>(editor))
        edit->setKeySequence(input::ShortcutKeys(value).value(0));
}

// Judges a finished entry. Say rows 0 and 1 both open with Ctrl+S. Changing row 1 to Ctrl+D is
// accepted if nothing else holds it; changing row 0 to Ctrl+D is then refused, and its field
// returns to Ctrl+S.
void ShortcutConflictPopup::RowCommit(int row, QWidget* editor)
{
    // A late signal may come from an editor that is no longer this row's, after a Reset() or a new
    // opening; comparing the pointers tells.
    if (!editor || row < 0 || row >= m_self->editors.size() || m_self->editors[row] != editor)
        return;
    const QString value = CurrentValue(row);
    QString holder;
    if (FindConflictFor(row, value, &holder)) {
        {
            // Without the block, putting the old value back could emit keySequenceChanged and run
            // ApplyButtonState() midway; it runs once at the end instead.
            const QSignalBlocker blocker(editor);
            SetValue(row, m_self->lastAcceptedValues[row]);
        }
        const QColor danger = ThemeManager::Get()->Color(DANGER, Qt::black);
        ShowMessage(m_self->message, tr("'%1' is already assigned to '%2'.").arg(value, holder));
        // The style sheet also marks the message as a refusal, which UpdateTexts() relies on to
        // leave it alone.
        m_self->message->setStyleSheet(
            QStringLiteral("color: rgb(%1, %2, %3);").arg(danger.red()).arg(danger.green()).arg(danger.blue()));
    } else {
        m_self->lastAcceptedValues[row] = value;
        ShowMessage(m_self->message, QString());
    }
    // Needed after a refusal too, as the restored value may still be one of those that collided at
    // the opening.
    ApplyButtonState();
}

// Stops at the first other holder of `value` and writes its display name to `conflictName`, unless
// that is null.
bool ShortcutConflictPopup::FindConflictFor(int row, const QString& value, QString* conflictName) const
{
    // A cleared binding collides with nothing, so emptying a row is one way out of a conflict.
    if (value.isEmpty())
        return false;
    const auto found = [conflictName](const QString& name) {
        if (conflictName)
            *conflictName = name;
        return true;
    };
    const Row& data = m_self->rows[row];
    const QList<QKeySequence> keys =
        data.kind == Row::EKind::Keyboard ? input::ShortcutKeys(value) : QList<QKeySequence>();
    // One common alternative is enough: a row with Ctrl+S and F2 collides with one that holds F2
    // and Ctrl+D.
    const auto sharesAKey = [&keys](const QString& otherValue) {
        return std::ranges::any_of(input::ShortcutKeys(otherValue),
                                   [&keys](const QKeySequence& held) { return keys.contains(held); });
    };
    for (int other = 0; other < m_self->rows.size(); ++other) {
        if (other == row || m_self->rows[other].kind != data.kind)
            continue;
        // The other row counts as now entered, not as stored. Keyboard rows collide on a shared
        // key, pointer rows on identical text; the rows' contexts play no part here.
        const QString otherValue = CurrentValue(other);
        if (data.kind == Row::EKind::Keyboard ? sharesAKey(otherValue) : otherValue == value)
            return found(m_self->rows[other].displayName);
    }

    // The bindings of the popup's own rows are being edited here, so their stored values do not count.
    QSet<QString> editedKeys;
    // Say A is stored with Ctrl+S and B with Ctrl+D. Once B's field is cleared, A may take Ctrl+D
    // although the settings still list it under B, and B may then take Ctrl+S.
    for (const Row& each : m_self->rows)
        editedKeys.insert(each.key);
    const auto preferences = UserPreferences::Get();
    if (data.kind == Row::EKind::Pointer) {
        if (!preferences)
            return false;
        for (const SettingItem* item : preferences->FindConflictingMouseShortcutSettings(value, data.key)) {
            if (!editedKeys.contains(item->Key()))
                return found(item->Name());
        }
        return false;
    }
    if (const auto manager = input::InputManager::Get()) {
        for (const QAction* action : manager->FindConflictingActionsFor(value, data.key, data.shortcutContext)) {
            if (!editedKeys.contains(action->objectName()))
                return found(action->text());
        }
    }
    if (preferences) {
        // The manager took the whole text, but the settings are asked about one sequence at a
        // time, so each alternative needs its own lookup.
        for (const QKeySequence& sequence : keys) {
            for (const SettingItem* item :
                 preferences->FindConflictingShortcutSettings(sequence, data.key, data.shortcutContext)) {
                if (!editedKeys.contains(item->Key()))
                    return found(item->Name());
            }
        }
    }
    return false;
}

// Goes through the rows and not just the one edited last, since a change in one can settle or
// cause a collision in another.
bool ShortcutConflictPopup::HasConflict() const
{
    for (int row = 0; row < m_self->editors.size(); ++row) {
        if (FindConflictFor(row, CurrentValue(row), nullptr))
            return true;
    }
    return false;
}

void ShortcutConflictPopup::ApplyButtonState()
{
    // With no editors HasConflict() finds nothing, so that case is ruled out separately.
    m_self->applyButton->setEnabled(!m_self->editors.isEmpty() && !HasConflict());
}

void ShortcutConflictPopup::ApplyInternal()
{
    // Checked again at the moment of applying, because bindings stored elsewhere may have changed
    // since the button was enabled.
    if (HasConflict()) {
        ApplyButtonState();
        return;
    }
    QList<Row> changed;
    for (int row = 0; row < m_self->rows.size() && row < m_self->editors.size(); ++row) {
        const QString value = CurrentValue(row);
        if (value != m_self->rows[row].value) {
            Row copy = m_self->rows[row];
            copy.value = value;
            changed.append(copy);
        }
    }
    // Directly connected receivers run while the popup still counts as open, so an Open() from
    // there is ignored. The list is separate from `rows`, which Reset() clears, and is empty if no
    // value differs.
    emit accepted(changed);
    Reset();
}

void ShortcutConflictPopup::RejectInternal()
{
    emit rejected();
    Reset();
}

// Can be called in any state, also when nothing was opened: the controller is checked for null,
// and the remaining steps just return the popup to its idle state.
void ShortcutConflictPopup::Reset()
{
    if (m_self->overlayController) {
        // The application object may already be gone if the popup is destroyed late in shutdown.
        if (qApp)
            qApp->removeEventFilter(m_self->overlayController);
        if (QWidget* host = parentWidget())
            host->removeEventFilter(m_self->overlayController);
        // Escape gets here from inside the controller's own eventFilter(), so deleting it at once
        // would destroy an object whose method is still running.
        m_self->overlayController->deleteLater();
        m_self->overlayController = nullptr;
    }
    ClearLayout(m_self->rowsLayout);
    m_self->editors.clear();
    m_self->lastAcceptedValues.clear();
    m_self->rows.clear();
    ShowMessage(m_self->message, QString());
    m_self->message->setStyleSheet(QString());
    m_self->applyButton->setEnabled(false);
    hide();
    m_self->open = false;
}

} // namespace hx::ui::widgets
