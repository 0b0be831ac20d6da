/*
 * Shows tags as chips in a wrapping list view, with a button row and a context menu that work on
 * the editor's own undo stack. The delegate and Clear() push commands, while SetTags() and
 * AppendTags() write to the model directly. Application-wide focus changes reach FollowFocus(),
 * which makes the stack the active one of an optional shared group while the focus is inside and
 * hands the place back afterwards. Texts are kept as untranslated sources, so Retranslate() can
 * set them at construction and after a language change.
 */
#include "framework/ui/widgets/tags/TagsEditor.h"
#include "framework/ui/icons/Icons.h"

#include "framework/ui/UiHelpers.h"
#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/theme/AppCursors.h"
#include "framework/ui/widgets/tags/SetTagsCommand.h"
#include "framework/ui/widgets/tags/TagDelegate.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPointer>
#include <QUndoGroup>
#include <QUndoStack>

namespace hx::ui::widgets {
namespace {

constexpr int kTagSpacingPx = 4;
constexpr char kUndoTagsIcon[] = ":/resources/icons/arrow-back-up.svg";
constexpr char kRedoTagsIcon[] = ":/resources/icons/arrow-forward-up.svg";
constexpr char kAddTagIcon[] = ":/resources/icons/tag-add.svg";
// Must equal the context in the QT_TRANSLATE_NOOP calls, since translations are looked up by
// context and source text.
constexpr char kContext[] = "hx::ui::widgets::TagsEditor";

} // namespace

struct TagsEditor::Self {
    QStringListModel* model = nullptr;
    QListView* view = nullptr;
    components::IconButton* autoTagButton = nullptr;
    QLabel* busyLabel = nullptr;
    bool autoTagVisible = false;
    /// The source texts of the menu's entries and of the buttons' tool tips, set again when the language changes.
    QList<std::pair<QAction*, const char*>> actionTexts;
    QList<std::pair<QWidget*, const char*>> toolTips;

    QUndoStack* stack = nullptr;
    // The group and the previously active stack are not owned here, and guarded pointers turn null
    // if either is deleted first.
    QPointer<QUndoGroup> group;
    QPointer<QUndoStack> stackBeforeFocus;
};

TagsEditor::TagsEditor(QUndoGroup* group, QWidget* parent)
    : QWidget(parent)
    , m_self(std::make_unique<Self>())
{
    // Model, stack and group are set before the build steps, which connect buttons to the stack,
    // hand model and stack to the view and its delegate, and test the group.
    m_self->model = new QStringListModel(this);
    m_self->stack = new QUndoStack(this);
    m_self->group = group;

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(kTagSpacingPx);
    column->addLayout(BuildButtonRow());
    BuildListView();
    column->addWidget(m_self->view);
    column->addSpacing(style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing));
    // Runs after both build steps, as it needs the busy label and the filled text lists.
    Retranslate();
    connect(qApp, &QApplication::focusChanged, this, &TagsEditor::FollowFocus);
}

TagsEditor::~TagsEditor()
{
    // The base class deletes the buttons after this, and the focus that leaves one of them must not reach an editor
    // that is already gone.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    LeaveUndoGroup();
    // First, because an open chip commits to the stack when it loses the focus.
    delete m_self->view;
}

void TagsEditor::BuildListView()
{
    auto* view = m_self->view = new QListView(this);
    view->viewport()->setCursor(GetAppCursors()->arrow);
    SetPaletteColor(view, QPalette::Base, BACKGROUND);
    // Without tracking, the viewport gets mouse moves only while a button is held, and hover would
    // not update.
    view->setMouseTracking(true);
    view->setModel(m_self->model);
    view->setItemDelegate(new TagDelegate(m_self->stack, view));
    view->setEditTriggers(QAbstractItemView::DoubleClicked);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setResizeMode(QListView::Adjust);
    view->setFlow(QListView::LeftToRight);
    view->setWrapping(true);
    view->setSpacing(kTagSpacingPx);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Mouse events of a scroll area arrive at its viewport, so the filter goes there and not on
    // the view.
    view->viewport()->installEventFilter(this);

    view->setContextMenuPolicy(Qt::ActionsContextMenu);
    const auto add = [&](const char* iconPath, const char* text, auto* receiver, auto slot) {
        m_self->actionTexts.append({view->addAction(hx::ui::IconFromFile(iconPath), QString(), receiver, slot), text});
    };
    // The menu offers undo and redo only with a group, whereas the button row has them in either
    // case.
    if (m_self->group) {
        add(kUndoTagsIcon, QT_TRANSLATE_NOOP("hx::ui::widgets::TagsEditor", "Undo"), m_self->stack, &QUndoStack::undo);
        add(kRedoTagsIcon, QT_TRANSLATE_NOOP("hx::ui::widgets::TagsEditor", "Redo"), m_self->stack, &QUndoStack::redo);
    }
    add(kAddTagIcon, QT_TRANSLATE_NOOP("hx::ui::widgets::TagsEditor", "Add new tag"), this, &TagsEditor::AddNewTag);
    add(":/resources/icons/broom.svg", QT_TRANSLATE_NOOP("hx::ui::widgets::TagsEditor", "Clear"), this,
        &TagsEditor::Clear);
}

void TagsEditor::Retranslate()
{
    for (const auto& [action, text] : std::as_const(m_self->actionTexts))
        action->setText(QCoreApplication::translate(kContext, text));
    for (const auto& [widget, text] : std::as_const(m_self->toolTips))
        widget->setToolTip(QCoreApplication::translate(kContext, text));
    m_self->busyLabel->setText(tr("Tagging…"));
}

void TagsEditor::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(event);
}

QLayout* TagsEditor::BuildButtonRow()
{
    auto* row = new QHBoxLayout;
    const auto add = [&](const QString& iconPath, const char* toolTip, auto* receiver, auto slot) {
        auto* button = new components::IconButton(iconPath, this);
        m_self->toolTips.append({button, toolTip});
        connect(button, &QAbstractButton::clicked, receiver, slot);
        row->addWidget(button);
        return button;
    };
    add(kUndoTagsIcon, QT_TRANSLATE_NOOP("hx::ui::widgets::TagsEditor", "Undo"), m_self->stack, &QUndoStack::undo);
    add(kRedoTagsIcon, QT_TRANSLATE_NOOP("hx::ui::widgets::TagsEditor", "Redo"), m_self->stack, &QUndoStack::redo);
    row->addStretch();
    add(kAddTagIcon, QT_TRANSLATE_NOOP("hx::ui::widgets::TagsEditor", "Add new tag"), this, &TagsEditor::AddNewTag);
    m_self->autoTagButton =
        add(":/resources/icons/wand.svg", QT_TRANSLATE_NOOP("hx::ui::widgets::TagsEditor", "Auto-tag image"), this,
            &TagsEditor::autoTagRequested);

    m_self->busyLabel = new QLabel(this);
    m_self->busyLabel->setAlignment(Qt::AlignCenter);
    row->addWidget(m_self->busyLabel);
    // Sets the initial visibility and therefore needs both the auto-tag button and the label to
    // exist.
    SetTaggingBusy(false);
    return row;
}

QStringList TagsEditor::GetTags() const
{
    return m_self->model->stringList();
}

void TagsEditor::SetTags(const QStringList& tags)
{
    m_self->model->setStringList(tags);
}

void TagsEditor::AppendTags(const QStringList& tags, bool splitOnWhitespace)
{
    // A chip still open would close with the new list, and what was typed in it would be lost.
    static_cast<TagDelegate*>(m_self->view->itemDelegate())->CommitOpenEditor();

    QStringList merged = GetTags();
    for (const QString& text : tags) {
        const QStringList candidates =
            splitOnWhitespace ? TagDelegate::SplitIntoTags(text) : QStringList{text.trimmed()};
        // Comparing with the growing list also catches repeats within the input. Adding "Cat dog"
        // to [cat] gives [cat, dog] when split, but [cat, Cat dog] when not.
        for (const QString& tag : candidates) {
            if (!merged.contains(tag, Qt::CaseInsensitive))
                merged << tag;
        }
    }
    // Drops input that was blank after trimming, along with any blank row.
    merged.removeAll(QString());
    SetTags(merged);
}

void TagsEditor::AddNewTag()
{
    // Commits a chip that is still open, which resets the model and would take the new row with it.
    m_self->view->setCurrentIndex({});

    // Read only after the commit above, which can change the number of rows.
    const int row = m_self->model->rowCount();
    // The new row holds an empty string until the delegate's setModelData() fills it in or removes
    // it.
    m_self->model->insertRow(row);
    const QModelIndex index = m_self->model->index(row);
    m_self->view->setCurrentIndex(index);
    m_self->view->edit(index);
    m_self->view->scrollTo(index);
}

void TagsEditor::Clear()
{
    // An empty list gets no undo step, as there would be nothing to undo.
    if (m_self->model->rowCount() > 0)
        m_self->stack->push(new SetTagsCommand(m_self->model, GetTags(), {}));
}

bool TagsEditor::IsAutoTagVisible() const
{
    return m_self->autoTagVisible;
}

void TagsEditor::SetAutoTagVisible(bool visible)
{
    m_self->autoTagVisible = visible;
    // isHidden() is used because isVisible() is also false for a busy label whose window isn't
    // shown yet.
    m_self->autoTagButton->setVisible(visible && m_self->busyLabel->isHidden());
}

void TagsEditor::SetTaggingBusy(bool busy)
{
    m_self->busyLabel->setVisible(busy);
    m_self->autoTagButton->setEnabled(!busy);
    // The wish stored by SetAutoTagVisible() survives the busy time, so the button returns only if
    // it was wanted.
    m_self->autoTagButton->setVisible(m_self->autoTagVisible && !busy);
}

bool TagsEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Leave) {
        // The delegate works out hover while painting, so each move needs a repaint, and leaving
        // clears the last highlight.
        m_self->view->viewport()->update();
    } else if (event->type() == QEvent::MouseButtonDblClick &&
               !m_self->view->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()).isValid()) {
        // A double click on empty space adds a tag, while one on a chip passes through to the view
        // and opens its editor.
        AddNewTag();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TagsEditor::FollowFocus(const QWidget* old, const QWidget* now)
{
    // The focus is on the list or on an open chip, hardly ever on the editor itself.
    const auto within = [this](const QWidget* widget) { return widget && (widget == this || isAncestorOf(widget)); };
    // Only crossing the editor's border counts, so moving between the list and an open chip
    // changes nothing. Either pointer may be null, which counts as outside.
    if (within(now) && !within(old))
        EnterUndoGroup();
    else if (within(old) && !within(now))
        LeaveUndoGroup();
}

void TagsEditor::EnterUndoGroup()
{
    // Entering twice would record the editor's own stack as the previous one and lose the real
    // one.
    if (!m_self->group || m_self->group->activeStack() == m_self->stack)
        return;
    m_self->stackBeforeFocus = m_self->group->activeStack();
    // A group activates only stacks that belong to it, and LeaveUndoGroup() has taken this one
    // out.
    m_self->group->addStack(m_self->stack);
    m_self->group->setActiveStack(m_self->stack);
}

void TagsEditor::closeEvent(QCloseEvent* event)
{
    LeaveUndoGroup();
    QWidget::closeEvent(event);
}

void TagsEditor::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Closing removes the stack from the group, so showing adds it again. It becomes active only
    // with the focus.
    if (m_self->group)
        m_self->group->addStack(m_self->stack);
}

void TagsEditor::LeaveUndoGroup()
{
    if (!m_self->group)
        return;
    // Must precede removeStack(), which clears the active stack if it is this one, so that the
    // test would fail and the previous stack would not return.
    if (m_self->group->activeStack() == m_self->stack)
        m_self->group->setActiveStack(m_self->stackBeforeFocus);
    m_self->group->removeStack(m_self->stack);
}

} // namespace hx::ui::widgets
