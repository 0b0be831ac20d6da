/*
 * Edits a note as a column of block widgets under a title, with one undo stack for changes to the
 * list of blocks. User actions arrive as block signals or through event filters, become undo
 * commands, and the commands call back into InsertBlock(), RemoveBlock() and MoveBlock(). The
 * block list and the layout must keep the same order, with a stretch after the last block. One
 * block at most is active; it owns the toolbar's content and is the place after which menu choices
 * insert. Read-only mode is enforced twice, by a filter on the blocks' widgets and by checks in
 * the handlers.
 */
#include "framework/notes/NoteEditorWidget.h"

#include "framework/fileutils/FileUtils.h"
#include "framework/notes/AbstractBlock.h"
#include "framework/notes/BlockCommands.h"
#include "framework/notes/BlockRegistry.h"
#include "framework/notes/BlockToolbar.h"
#include "framework/notes/blocks/CheckListItemRow.h"
#include "framework/notes/blocks/MarkdownBlock.h"
#include "framework/notes/blocks/ResizableContainer.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/components/containers/Separator.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCryptographicHash>
#include <QDir>
#include <QDrag>
#include <QDropEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QShortcut>
#include <QTextEdit>
#include <QUndoGroup>
#include <QUndoStack>
#include <QUrl>
#include <QVBoxLayout>

#include <memory>
#include <utility>

namespace hx::ui::widgets {

namespace {

constexpr auto kBlockMimeType = "application/x-tessary-block";
constexpr int kTitlePointSizeIncrease = 8;
constexpr int kToolbarHeightPx = 32;
constexpr int kDropIndicatorHeightPx = 3;
constexpr int kBlocksLeftMarginPx = 12;
// The value of m_dragStartPos while no press on a drag handle is pending.
const QPoint kNoDragStart(-1, -1);

BlockType BlockTypeForFile(const QString& path)
{
    // Only the last suffix counts, in any case: "Song.MP3" gives Audio. The file's content is not
    // looked at, and an unlisted or missing suffix gives Image.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == "gif")
        return BlockType::Gif;
    if (suffix == "mp3" || suffix == "wav" || suffix == "ogg" || suffix == "flac")
        return BlockType::Audio;
    return BlockType::Image;
}

/// The text editor that `object` is, or whose viewport it is; null for any other object.
QAbstractScrollArea* TextEditorOf(QObject* object)
{
    // Keys reach the editor itself but mouse and drag events reach its viewport, so both the
    // object and its parent are tried.
    for (QObject* o : {object, object ? object->parent() : nullptr}) {
        if (qobject_cast<QTextEdit*>(o) || qobject_cast<QPlainTextEdit*>(o))
            return static_cast<QAbstractScrollArea*>(o);
    }
    return nullptr;
}

/// Keys that move the cursor, select or copy: all that a text takes while it can be read and not changed.
bool KeyOnlyReads(const QKeyEvent* key)
{
    // Tested before the switch, which sees only the bare key and would refuse the C of a copy. The
    // cursor keys below pass with whatever modifiers are held, so selecting with Shift works.
    if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::SelectAll))
        return true;
    switch (key->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
        return true;
    default:
        return false;
    }
}

/// Keeps the blocks of a read-only note as they are while they are still read and used: their texts are selected and
/// copied, their media played and links followed, and whatever would change a block takes no input. Blocks are not
/// disabled, which would have greyed them out and taken selection and playing away with the typing.
class ReadOnlyGuard : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Returning true swallows the event, false lets it through. ShowBlockReadOnly() installs this on a
// block and the widgets inside it, so each case has to work out what kind of widget it was called
// for.
bool ReadOnlyGuard::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    QAbstractScrollArea* text = TextEditorOf(watched);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        // The event is marked ignored as well as swallowed, so that the drag source is not told
        // that the drop is welcome here.
        event->ignore();
        return true;
    case QEvent::KeyPress:
        if (text)
            return !KeyOnlyReads(static_cast<QKeyEvent*>(event));
        // A checklist's boxes and arrows, and a block's own buttons for adding and moving.
        return qobject_cast<QCheckBox*>(widget) || qobject_cast<CheckListItemRow*>(widget->parentWidget());
    case QEvent::InputMethod:
        // Input methods put composed text into an editor without ordinary key presses, so
        // filtering keys alone would let it in.
        return text != nullptr;
    case QEvent::ContextMenu:
        if (auto* edit = qobject_cast<QTextEdit*>(text)) {
            // Only copying and selecting, as for any text that cannot be changed.
            std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
            // The standard menu belongs to the caller, hence the unique_ptr. For widgets that are
            // not a QTextEdit no menu opens, and the event is swallowed all the same.
            menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
        }
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        // Presses in a text pass, so that it can be selected and its links followed.
        if (text)
            return false;
        if (qobject_cast<QCheckBox*>(widget) || qobject_cast<CheckListItemRow*>(widget->parentWidget()))
            return true;
        const AbstractBlock* block = FindBlockParent(widget);
        if (block && (widget == block->GetAddButton() || widget == block->GetDragHandle()))
            return true;
        // Searches from the widget up to its block for a resizable container and refuses the mouse
        // only over its grip. The rest of the container still gets its clicks. The position goes
        // through global coordinates because the event's own are relative to the watched widget.
        for (QWidget* w = widget; w && w != block; w = w->parentWidget()) {
            if (auto* container = qobject_cast<ResizableContainer*>(w)) {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                return container->IsOverGrip(container->mapFromGlobal(mouse->globalPosition().toPoint()));
            }
        }
        return false;
    }
    default:
        return false;
    }
}

} // namespace

AbstractBlock* FindBlockParent(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* block = qobject_cast<AbstractBlock*>(w))
            return block;
    }
    return nullptr;
}

// Copies a dropped file into the note's folder and returns the path to use. The original path
// comes back when there is no folder, when the path is relative or not a file, when it already
// lies inside the folder, or when copying fails. The caller therefore gets a path in each case.
QString ImportNoteDropFile(const QString& path, const QString& baseDir)
{
    const QFileInfo source(path);
    if (baseDir.isEmpty() || !source.isAbsolute() || !source.isFile())
        return path;
    const QDir folder(baseDir);
    if (fileutils::IsPathInsideFolder(folder.absolutePath(), source.absoluteFilePath()))
        return path;

    // The name is a hash of the full source path, not of the content. Files of the same name from
    // two folders get different targets, and dropping the same file again finds its earlier copy.
    QString name = QCryptographicHash::hash(source.absoluteFilePath().toUtf8(), QCryptographicHash::Md5).toHex();
    // The suffix is kept because BlockTypeForFile() chooses the kind of block from it.
    if (!source.suffix().isEmpty())
        name += '.' + source.suffix();
    QString target = folder.filePath(name);
    // The existence test comes first because QFile::copy() does not overwrite and would report
    // failure for a copy that is already there.
    if (!QFileInfo::exists(target) && !QFile::copy(source.absoluteFilePath(), target))
        return path;
    return target;
}

NoteEditorWidget::NoteEditorWidget(QUndoGroup* undoGroup, QWidget* parent)
    : QWidget(parent)
    , m_undoGroup(undoGroup)
{
    // ShowTexts() writes to widgets that SetupUI() creates, so this order is required.
    SetupUI();
    ShowTexts();
}

NoteEditorWidget::~NoteEditorWidget()
{
    // The blocks die with the container, after this class is gone: nothing may reach back into it.
    for (AbstractBlock* block : std::as_const(m_blocks))
        block->disconnect(this);
    // The commands hold a plain pointer to this editor, so they are destroyed while it still
    // exists.
    m_undoStack->clear();
    if (m_undoGroup)
        m_undoGroup->removeStack(m_undoStack);
}

void NoteEditorWidget::SetupUI()
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);

    // Created before the buttons and shortcuts, which connect straight to it.
    m_undoStack = new QUndoStack(this);
    // Blocks inserted, removed or moved, and each undo and redo of that, change the note as typing does.
    connect(m_undoStack, &QUndoStack::indexChanged, this, &NoteEditorWidget::contentModified);
    if (m_undoGroup) {
        m_undoGroup->addStack(m_undoStack);
        m_undoGroup->setActiveStack(m_undoStack);
    }

    auto* header = new QHBoxLayout;
    header->setContentsMargins(8, 0, 8, 0);
    m_titleEdit = new QLineEdit(this);
    m_titleEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_titleEdit->setFrame(false);
    QFont titleFont = ThemeManager::Get()->font(TYPOGRAPHY_DISPLAY);
    titleFont.setPointSizeF(titleFont.pointSizeF() + kTitlePointSizeIncrease);
    titleFont.setBold(true);
    m_titleEdit->setFont(titleFont);
    m_titleEdit->setAlignment(Qt::AlignCenter);
    m_titleEdit->setStyleSheet("background: transparent;");
    m_undoButton = new components::IconButton(":/resources/icons/arrow-back-up.svg", this);
    connect(m_undoButton, &QAbstractButton::clicked, m_undoStack, &QUndoStack::undo);
    m_redoButton = new components::IconButton(":/resources/icons/arrow-forward-up.svg", this);
    connect(m_redoButton, &QAbstractButton::clicked, m_undoStack, &QUndoStack::redo);
    header->addStretch(1);
    header->addWidget(m_titleEdit);
    header->addStretch(1);
    header->addWidget(m_undoButton);
    header->addWidget(m_redoButton);

    m_blockToolbar = new BlockToolbar(this);
    m_blockToolbar->setFixedHeight(kToolbarHeightPx);
    m_blockToolbar->setContentsMargins(85, 0, 52, 0);

    mainLayout->addLayout(header);
    mainLayout->addSpacing(10);
    mainLayout->addWidget(m_blockToolbar);
    mainLayout->addSpacing(10);
    mainLayout->addWidget(CreateSeparator(Qt::Horizontal, BORDER_MUTED, 2));
    mainLayout->addSpacing(20);

    connect(m_titleEdit, &QLineEdit::returnPressed, this, &NoteEditorWidget::OnTitleReturnPressed);
    connect(m_titleEdit, &QLineEdit::textChanged, this, &NoteEditorWidget::titleChanged);

    QPalette background = palette();
    background.setColor(QPalette::Window, ThemeManager::Get()->Color(BACKGROUND, Qt::black));
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setAutoFillBackground(true);
    m_scrollArea->setPalette(background);

    m_blocksContainer = new QWidget;
    m_blocksContainer->setAutoFillBackground(true);
    // Blocks that take no input while the note is read-only are still there to be read, not greyed out.
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        background.setColor(QPalette::Disabled, QPalette::ColorRole(role),
                            background.color(QPalette::Active, QPalette::ColorRole(role)));
    m_blocksContainer->setPalette(background);
    m_blocksContainer->setAcceptDrops(true);
    m_blocksContainer->installEventFilter(this);
    m_blocksLayout = new QVBoxLayout(m_blocksContainer);
    m_blocksLayout->setContentsMargins(kBlocksLeftMarginPx, 0, 24, 8);
    m_blocksLayout->setSpacing(6);
    // The stretch takes the spare height, so a short note stays at the top. PlaceBlock() and
    // RebuildLayout() both keep it behind the last block.
    m_blocksLayout->addStretch(0);
    // The scroll area takes ownership of the container here. Its layout is already set, as
    // QScrollArea requires.
    m_scrollArea->setWidget(m_blocksContainer);
    mainLayout->addWidget(m_scrollArea, 1);

    // A child of the container but not part of its layout, so showing it moves no block.
    // ShowDropIndicator() positions it by hand.
    m_dropIndicator = new QFrame(m_blocksContainer);
    m_dropIndicator->setFrameShape(QFrame::HLine);
    m_dropIndicator->setFrameShadow(QFrame::Plain);
    m_dropIndicator->setStyleSheet("color: #4a90d9;");
    m_dropIndicator->setFixedHeight(kDropIndicatorHeightPx);
    m_dropIndicator->hide();

    m_deleteShortcut = new QShortcut(QKeySequence::Delete, this);
    // Delete acts only while the focus is in this editor or one of its children. Undo and redo
    // below keep the default context, which is the whole window.
    m_deleteShortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(m_deleteShortcut, &QShortcut::activated, this, [this] {
        if (m_activeBlock)
            OnDeleteBlock(m_activeBlock);
    });
    m_undoShortcut = new QShortcut(QKeySequence::Undo, this);
    connect(m_undoShortcut, &QShortcut::activated, m_undoStack, &QUndoStack::undo);
    m_redoShortcut = new QShortcut(QKeySequence::Redo, this);
    connect(m_redoShortcut, &QShortcut::activated, m_undoStack, &QUndoStack::redo);
}

void NoteEditorWidget::SetReadOnly(bool readOnly)
{
    if (m_readOnly == readOnly)
        return;
    m_readOnly = readOnly;
    // Read before anything is disabled, because disabling the toolbar takes the focus away from a
    // widget inside it and the test below would then miss it.
    const QWidget* focus = QApplication::focusWidget();
    m_titleEdit->setReadOnly(readOnly);
    m_blockToolbar->setEnabled(!readOnly);
    m_undoButton->setEnabled(!readOnly);
    m_redoButton->setEnabled(!readOnly);
    for (QShortcut* shortcut : {m_deleteShortcut, m_undoShortcut, m_redoShortcut})
        shortcut->setEnabled(!readOnly);
    for (AbstractBlock* block : m_blocks)
        ShowBlockReadOnly(block);
    // The keyboard stays in the note, where it changes nothing, rather than passing to whatever comes next.
    if (readOnly && m_blockToolbar->isAncestorOf(focus))
        m_titleEdit->setFocus();
    else if (!readOnly && focus == m_titleEdit)
        FocusLastBlock();
}

// Brings one block in line with m_readOnly, in either direction. It may be run again on the same
// block, as happens when the block has remade some of its widgets: installing a filter twice does
// not make it run twice.
void NoteEditorWidget::ShowBlockReadOnly(AbstractBlock* block)
{
    if (!m_readOnlyGuard)
        m_readOnlyGuard = new ReadOnlyGuard(this);
    QList<QWidget*> widgets = block->findChildren<QWidget*>();
    // findChildren() returns descendants only, so the block itself is added.
    widgets.prepend(block);
    for (QWidget* widget : std::as_const(widgets)) {
        // The filter installed last runs first. PlaceBlock() connects the block before coming
        // here, so the guard sees events ahead of the editor's own filter on the block and its
        // drag handle.
        if (m_readOnly)
            widget->installEventFilter(m_readOnlyGuard);
        else
            widget->removeEventFilter(m_readOnlyGuard);
        // Read-only, the text is still selected by mouse and keyboard and its links followed.
        const Qt::TextInteractionFlags reading = Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard;
        if (auto* edit = qobject_cast<QTextEdit*>(widget)) {
            // setReadOnly() resets the interaction flags, so the wider reading flags are set after
            // it. When the note becomes editable again, setReadOnly(false) alone restores the
            // editing flags.
            edit->setReadOnly(m_readOnly);
            if (m_readOnly)
                edit->setTextInteractionFlags(reading);
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
            plain->setReadOnly(m_readOnly);
            if (m_readOnly)
                plain->setTextInteractionFlags(reading);
        }
    }
    block->SetReadOnly(m_readOnly);
    // A checklist's formatting keys are shortcuts of its own, which no key filter of a row sees.
    for (QShortcut* shortcut : block->findChildren<QShortcut*>())
        shortcut->setEnabled(!m_readOnly);
    // Gone from a note that cannot change, in the place that they keep, so that the blocks do not shift.
    for (QWidget* handle : {block->GetAddButton(), block->GetDragHandle()}) {
        QSizePolicy policy = handle->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        handle->setSizePolicy(policy);
        handle->setVisible(!m_readOnly);
    }
}

void NoteEditorWidget::ShowTexts()
{
    m_titleEdit->setPlaceholderText(tr("Untitled"));
    m_undoButton->setToolTip(tr("Undo"));
    m_redoButton->setToolTip(tr("Redo"));
}

void NoteEditorWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ShowTexts();
}

// ---- Document ----

void NoteEditorWidget::LoadFromDocument(const NoteDocument& document)
{
    // The history is emptied along with the blocks, since its steps refer to ids of blocks that
    // are now gone.
    ClearBlocks();
    m_undoStack->clear();
    m_titleEdit->setText(document.GetTitle());
    // Each block shown into a shown container would lay out all the blocks before it.
    const bool hidden = m_blocksContainer->isHidden();
    m_blocksContainer->hide();
    for (const NoteDocument::SerializedBlock& serialized : document.GetBlocks()) {
        AbstractBlock* block = BlockRegistry::Get().CreateBlock(serialized.type, m_blocksContainer);
        if (!block)
            continue;
        // Filled before it is placed and connected, so that loading its content does not count as
        // an edit.
        block->Deserialize(serialized.data);
        block->KeepUnknownData(serialized.unknownTypeName, serialized.data);
        // Made active only once all are in: activating each in turn took minutes for a note of a few thousand.
        PlaceBlock(GetBlockCount(), block);
    }
    m_unknownKeys = document.GetUnknownKeys();
    // Puts back the container's own hidden flag and not its visibility, which would also be false
    // when only the window around it is not shown yet.
    m_blocksContainer->setHidden(hidden);
    // A note without blocks gets one text block to type into. It is added directly, so there is no
    // undo step for it.
    if (m_blocks.isEmpty())
        AddBlock(BlockRegistry::Get().CreateBlock(BlockType::Markdown, m_blocksContainer));
    else
        SetActiveBlock(m_blocks.last());
}

QList<QJsonObject> NoteEditorWidget::BlocksWithinHistory() const
{
    QList<QJsonObject> blocks;
    // The lambda receives itself as a parameter because it has no name to call. The recursion
    // reaches commands grouped as children of another command.
    const auto collect = [&blocks](const auto& self, const QUndoCommand& command) -> void {
        if (const auto* insert = dynamic_cast<const InsertBlockCommand*>(&command))
            blocks.append(insert->GetBlockData());
        else if (const auto* remove = dynamic_cast<const RemoveBlockCommand*>(&command))
            blocks.append(remove->GetBlockData());
        for (int child = 0; child < command.childCount(); ++child)
            self(self, *command.child(child));
    };
    // Runs to count() and not to the current index, so steps that were undone are included; a redo
    // can still bring their blocks back.
    for (int index = 0; index < m_undoStack->count(); ++index)
        collect(collect, *m_undoStack->command(index));
    return blocks;
}

NoteDocument NoteEditorWidget::SaveToDocument() const
{
    NoteDocument document;
    document.SetTitle(m_titleEdit->text());
    QList<NoteDocument::SerializedBlock> blocks;
    // SerializeForFile() is used so that keys the block did not recognise on loading are saved
    // again, together with its unknown type name.
    for (const AbstractBlock* block : m_blocks)
        blocks.append({block->GetBlockType(), block->SerializeForFile(), block->GetUnknownTypeName()});
    document.SetBlocks(blocks);
    document.SetUnknownKeys(m_unknownKeys);
    return document;
}

// ---- Blocks ----

void NoteEditorWidget::ClearBlocks()
{
    // Deactivating first makes the toolbar release the block while it still exists. The exchange
    // below then empties m_blocks before the loop, so code that runs during the clean-up finds
    // none of the blocks in the list.
    SetActiveBlock(nullptr);
    for (AbstractBlock* block : std::exchange(m_blocks, {})) {
        m_blocksLayout->removeWidget(block);
        block->disconnect(this);
        block->hide();
        block->deleteLater();
    }
}

void NoteEditorWidget::AddBlock(AbstractBlock* block)
{
    InsertBlock(GetBlockCount(), block);
}

void NoteEditorWidget::InsertBlock(int index, AbstractBlock* block)
{
    // Accepts the null that CreateBlock() returns for an unregistered type.
    if (!block)
        return;
    PlaceBlock(index, block);
    m_scrollArea->ensureWidgetVisible(block, 0, 0);
    SetActiveBlock(block);
}

// Inserts the block into both the layout and m_blocks without activating or scrolling to it, which
// InsertBlock() adds.
void NoteEditorWidget::PlaceBlock(int index, AbstractBlock* block)
{
    // setParent() hides a widget, which is why show() is needed at the end.
    block->setParent(m_blocksContainer);

    // The layout also counts the stretch, so the position is cut back to stay before it. With two
    // blocks the layout has three items: index 5 becomes 3, the loop meets the stretch at 2, and
    // the block goes to 2. The list clamps 5 to 2 as well, so the two agree.
    int position = std::min(index, m_blocksLayout->count());
    for (int i = 0; i < position; ++i) {
        if (m_blocksLayout->itemAt(i)->spacerItem()) {
            position = i;
            break;
        }
    }
    m_blocksLayout->insertWidget(std::max(0, position), block, 0);
    m_blocks.insert(std::clamp(index, 0, int(m_blocks.size())), block);

    ConnectBlock(block);
    if (m_readOnly)
        ShowBlockReadOnly(block);
    block->show();
}

// The connections, lambdas included, have this editor as their receiver or context, so one
// block->disconnect(this) ends them.
void NoteEditorWidget::ConnectBlock(AbstractBlock* block)
{
    connect(block, &AbstractBlock::contentChanged, this, &NoteEditorWidget::OnBlockFocusChanged);
    connect(block, &AbstractBlock::deleteBlockRequested, this, [this, block] { OnDeleteBlock(block); });
    connect(block, &AbstractBlock::addBlockRequested, this, [this, block] {
        const QWidget* add = block->GetAddButton();
        ShowBlockTypeMenu(add->mapToGlobal(QPoint(0, add->height())));
    });
    if (auto* text = qobject_cast<MarkdownBlock*>(block)) {
        connect(text, &MarkdownBlock::ctrlEnterPressed, this, [this, block] { OnCtrlEnterPressed(block); });
        connect(text, &MarkdownBlock::moveToPreviousBlock, this, [this, block] { OnMoveToPreviousBlock(block); });
        connect(text, &MarkdownBlock::urlClicked, this, &NoteEditorWidget::urlClicked);
    }
    // Rows that an expand shows on a read-only note are read-only too.
    connect(block, &AbstractBlock::widgetsRemade, this, [this, block] {
        if (m_readOnly)
            ShowBlockReadOnly(block);
    });
    // Disconnecting does not remove these filters. They stay until a removed block is really
    // deleted, which is why handlers test that the block is still in m_blocks.
    block->installEventFilter(this);
    block->GetDragHandle()->installEventFilter(this);
}

// Removes the block without recording it; undo comes from the command that calls this. The note
// may be left empty, and OnDeleteBlock() deals with that.
void NoteEditorWidget::RemoveBlock(AbstractBlock* block)
{
    if (!block || !m_blocks.contains(block))
        return;
    m_blocksLayout->removeWidget(block);
    m_blocks.removeOne(block);
    // Clears the active block before the deletion, so that the toolbar lets go of it.
    if (m_activeBlock == block)
        SetActiveBlock(nullptr);
    block->disconnect(this);
    block->hide();
    // Deferred because the request often comes from one of the block's own signals, and the block
    // must outlive that call.
    block->deleteLater();
}

void NoteEditorWidget::MoveBlock(int from, int to)
{
    const int count = GetBlockCount();
    if (from < 0 || from >= count || to < 0 || to >= count || from == to)
        return;
    // `to` is the index the block has afterwards: moving 0 to 2 turns A, B, C into B, C, A.
    m_blocks.move(from, to);
    RebuildLayout();
}

void NoteEditorWidget::RebuildLayout()
{
    QLayoutItem* spacer = nullptr;
    // Goes backwards because takeAt() shifts the items behind it. It also hands over ownership of
    // the stretch, which is given back to the layout after the blocks.
    for (int i = m_blocksLayout->count() - 1; i >= 0; --i) {
        if (m_blocksLayout->itemAt(i)->spacerItem()) {
            delete spacer;
            spacer = m_blocksLayout->takeAt(i);
        }
    }
    for (AbstractBlock* block : std::as_const(m_blocks))
        m_blocksLayout->removeWidget(block);
    for (AbstractBlock* block : std::as_const(m_blocks))
        m_blocksLayout->addWidget(block, 0);
    if (spacer)
        m_blocksLayout->addItem(spacer);
    else
        m_blocksLayout->addStretch(0);
}

void NoteEditorWidget::SetActiveBlock(AbstractBlock* block)
{
    // Focus and mouse events come here repeatedly for the same block, and this keeps them from
    // rebuilding its toolbar and scrolling again.
    if (block == m_activeBlock)
        return;
    if (m_activeBlock)
        m_activeBlock->OnDeactivated();
    m_activeBlock = block;
    if (!block) {
        m_blockToolbar->Clear();
        return;
    }
    block->OnActivated();
    m_blockToolbar->SetActiveBlock(block);
    m_scrollArea->ensureWidgetVisible(block, 0, 0);
}

int NoteEditorWidget::GetBlockIndex(AbstractBlock* block) const
{
    // Gives -1 for null and for a block that is not in this note. Callers use that as their test
    // for a block that is gone.
    return int(m_blocks.indexOf(block));
}

int NoteEditorWidget::GetBlockCount() const
{
    return int(m_blocks.size());
}

AbstractBlock* NoteEditorWidget::GetBlockAt(int index) const
{
    // An index out of range gives null, including the -1 that FocusLastBlock() passes for an empty
    // note.
    return m_blocks.value(index, nullptr);
}

AbstractBlock* NoteEditorWidget::FindBlockById(const QUuid& id) const
{
    for (AbstractBlock* block : m_blocks) {
        if (block->GetBlockId() == id)
            return block;
    }
    return nullptr;
}

void NoteEditorWidget::FocusBlock(AbstractBlock* block, bool atEnd)
{
    if (!block)
        return;
    // The block hands the focus on to its editor widget when it has one that accepts it. Only text
    // blocks have a cursor to move.
    block->setFocus();
    if (auto* text = qobject_cast<MarkdownBlock*>(block); text && atEnd)
        text->SetCursorToEnd();
}

void NoteEditorWidget::FocusLastBlock()
{
    // The blocks of a read-only note take no keyboard; the title does, and changes nothing.
    if (m_readOnly) {
        m_titleEdit->setFocus();
        return;
    }
    FocusBlock(GetBlockAt(GetBlockCount() - 1), true);
}

// ---- Handlers ----

void NoteEditorWidget::OnTitleReturnPressed()
{
    if (AbstractBlock* first = GetBlockAt(0))
        first->setFocus();
}

void NoteEditorWidget::OnBlockFocusChanged()
{
    emit contentModified();
}

void NoteEditorWidget::OnCtrlEnterPressed(AbstractBlock* block)
{
    if (m_readOnly)
        return;
    if (!block)
        return;
    const int index = GetBlockIndex(block) + 1;
    // push() runs the command at once, so the new block already stands at this index when the
    // focus is given.
    m_undoStack->push(new InsertBlockCommand(this, BlockType::Markdown, {}, index));
    if (index < GetBlockCount())
        FocusBlock(GetBlockAt(index), true);
}

void NoteEditorWidget::OnAutocompleteBlockSelected(BlockType type)
{
    if (m_readOnly)
        return;
    // Without an active block the index is -1 and nothing is inserted.
    const int index = GetBlockIndex(m_activeBlock);
    if (index < 0)
        return;
    m_undoStack->push(new InsertBlockCommand(this, type, {}, index + 1));
    if (index + 1 < GetBlockCount())
        GetBlockAt(index + 1)->setFocus();
}

void NoteEditorWidget::OnBlockMenuRequested(AbstractBlock* block, QWidget* source)
{
    if (m_readOnly)
        return;
    if (!block)
        return;
    QMenu menu;
    block->PopulateContextMenu(&menu);
    QWidget* anchor = source ? source : block->GetDragHandle();
    const QPoint at = anchor ? anchor->mapToGlobal(QPoint(0, 0)) : QCursor::pos();
    // The menu runs its own event loop, in which the block can be deleted. The pointer turns null
    // then, and the block is not touched.
    const QPointer<AbstractBlock> guard(block);
    const QAction* chosen = menu.exec(at);
    if (!chosen || !guard)
        return;
    // These strings are set by PopulateContextMenu(). "Delete block" has no data and has already
    // acted through its signal, so it matches neither.
    if (chosen->data().toString() == "move_up")
        OnMoveBlockUp(block);
    else if (chosen->data().toString() == "move_down")
        OnMoveBlockDown(block);
}

void NoteEditorWidget::OnDeleteBlock(AbstractBlock* block)
{
    if (m_readOnly)
        return;
    // Taken before the push, after which the block is no longer in the list.
    const int index = GetBlockIndex(block);
    if (index < 0)
        return;
    m_undoStack->push(new RemoveBlockCommand(this, block));
    if (m_blocks.isEmpty()) {
        AbstractBlock* fresh = BlockRegistry::Get().CreateBlock(BlockType::Markdown, m_blocksContainer);
        AddBlock(fresh);
        FocusBlock(fresh, false);
        return;
    }
    // The focus goes to the block that moved up into the gap, or to the new last one. Deleting
    // index 2 of three blocks leaves two, and min(2, 1) selects index 1.
    FocusBlock(GetBlockAt(std::min(index, GetBlockCount() - 1)), true);
}

void NoteEditorWidget::OnMoveBlockUp(AbstractBlock* block)
{
    if (m_readOnly)
        return;
    // The first block cannot go higher, and no step is recorded that would undo nothing.
    if (const int index = GetBlockIndex(block); index > 0)
        m_undoStack->push(new MoveBlockCommand(this, index, index - 1));
}

void NoteEditorWidget::OnMoveBlockDown(AbstractBlock* block)
{
    if (m_readOnly)
        return;
    if (const int index = GetBlockIndex(block); index >= 0 && index < GetBlockCount() - 1)
        m_undoStack->push(new MoveBlockCommand(this, index, index + 1));
}

void NoteEditorWidget::OnMoveToPreviousBlock(AbstractBlock* block)
{
    if (m_readOnly)
        return;
    const int index = GetBlockIndex(block);
    if (index <= 0)
        return;
    auto* text = qobject_cast<MarkdownBlock*>(block);
    AbstractBlock* previous = GetBlockAt(index - 1);
    auto* previousText = qobject_cast<MarkdownBlock*>(previous);
    const bool isEmpty = !text || text->IsEmpty();

    // Merging into a text block appends the content and removes the block directly, without an
    // undo step. Older steps for the merged block look up its id, find nothing and do nothing. If
    // the previous block is not text, only an empty block is removed, with a step, and a block
    // with content stays where it is.
    if (previousText) {
        if (!isEmpty)
            previousText->AppendHtml(text->GetContent());
        RemoveBlock(block);
    } else if (isEmpty) {
        m_undoStack->push(new RemoveBlockCommand(this, block));
    } else {
        return;
    }
    FocusBlock(previous, true);
}

// ---- Dragging blocks ----

QMimeData* NoteEditorWidget::CreateBlockDragData(AbstractBlock* block) const
{
    auto* data = new QMimeData;
    // The data is the editor's id and the block's id with a space between. Neither id contains a
    // space, so the reader can split them again.
    data->setData(kBlockMimeType,
                  (m_editorId.toString(QUuid::WithoutBraces) + ' ' + block->GetBlockId().toString(QUuid::WithoutBraces))
                      .toUtf8());
    return data;
}

// Finds the dragged block's current index. Foreign data, a drag from another editor and a block
// that has gone meanwhile all give -1.
int NoteEditorWidget::DraggedBlockIndex(const QMimeData* data) const
{
    if (!data || !data->hasFormat(kBlockMimeType))
        return -1;
    const QList<QByteArray> parts = data->data(kBlockMimeType).split(' ');
    if (parts.size() != 2 || QUuid::fromString(QLatin1StringView(parts[0])) != m_editorId)
        return -1;
    return GetBlockIndex(FindBlockById(QUuid::fromString(QLatin1StringView(parts[1]))));
}

void NoteEditorWidget::OnDragStarted(AbstractBlock* block, const QPoint& dragStartPos)
{
    if (m_readOnly)
        return;
    if (!block)
        return;
    m_draggedBlock = block;
    auto* drag = new QDrag(block);
    drag->setMimeData(CreateBlockDragData(block));
    const QPixmap full = block->grab();
    const QPixmap scaled = full.scaled(full.size() / 2, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    drag->setPixmap(scaled);
    const QPoint local = block->mapFromGlobal(dragStartPos);
    if (full.width() > 0 && full.height() > 0)
        drag->setHotSpot(
            QPoint(local.x() * scaled.width() / full.width(), local.y() * scaled.height() / full.height()));
    // Blocks until the drag ends, so the drop has been handled by the time the next line runs.
    drag->exec(Qt::MoveAction);
    m_draggedBlock = nullptr;
}

// Returns the gap to drop into, from 0 to the block count, with each block's middle as the border.
// For blocks 100 high at 0 and 106, y = 40 gives 0, y = 60 gives 1 because it is below 156, and y
// = 160 gives 2.
int NoteEditorWidget::DropIndexFromLocalPos(const QPoint& pos) const
{
    for (int i = 0; i < GetBlockCount(); ++i) {
        const QRect geometry = m_blocks[i]->geometry();
        if (pos.y() < geometry.top() + geometry.height() / 2)
            return i;
    }
    return GetBlockCount();
}

void NoteEditorWidget::ShowDropIndicator(int index)
{
    int y = 0;
    if (index < GetBlockCount())
        y = m_blocks[index]->geometry().top();
    else if (!m_blocks.isEmpty())
        y = m_blocks.last()->geometry().bottom();
    const int margin = m_blocksLayout->contentsMargins().left();
    m_dropIndicator->setGeometry(margin, y, m_blocksContainer->width() - 2 * margin, kDropIndicatorHeightPx);
    // Raised because the blocks are its siblings and may have been stacked above it.
    m_dropIndicator->raise();
    m_dropIndicator->show();
}

void NoteEditorWidget::HideDropIndicator()
{
    m_dropIndicator->hide();
}

void NoteEditorWidget::HandleExternalDrop(const QMimeData* mimeData, int index)
{
    if (m_readOnly)
        return;
    if (!mimeData || !mimeData->hasUrls())
        return;
    for (const QUrl& url : mimeData->urls()) {
        if (!url.isLocalFile())
            continue;
        QString path = url.toLocalFile();
        // A custom importer replaces the default copy into the note's folder. When the path it
        // returns does not exist, the file is skipped.
        path = m_importer ? m_importer(path) : ImportNoteDropFile(path, m_contentBaseDir);
        if (!QFileInfo::exists(path))
            continue;
        const BlockType type = BlockTypeForFile(path);
        // A temporary block loads the file only to produce the data that the command stores. The
        // command then builds the real block from that data, as each later redo does too.
        AbstractBlock* probe = BlockRegistry::Get().CreateBlock(type, m_blocksContainer);
        if (!probe)
            continue;
        probe->hide();
        probe->SetFilePath(path);
        // The index advances only when a file gives a block, so several files keep their order:
        // two dropped at 1 land at 1 and 2.
        m_undoStack->push(new InsertBlockCommand(this, type, probe->Serialize(), index++));
        probe->deleteLater();
    }
}

void NoteEditorWidget::ShowBlockTypeMenu(const QPoint& globalPos)
{
    if (m_readOnly)
        return;
    QMenu menu;
    // Media kinds are not offered here; their blocks come from dropped files. The type travels as
    // a number only while the menu is open, so the order of the enumeration is not stored
    // anywhere.
    for (const BlockType type : {BlockType::Markdown, BlockType::Checklist})
        menu.addAction(BlockRegistry::Get().GetDisplayName(type))->setData(int(type));
    if (const QAction* chosen = menu.exec(globalPos))
        OnAutocompleteBlockSelected(BlockType(chosen->data().toInt()));
}

// ---- Events ----

bool NoteEditorWidget::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    // A block that gains the focus becomes the active one. The search goes up through the parents
    // and accepts only a block still in the list, since a removed one keeps this filter until it
    // is deleted.
    if (event->type() == QEvent::FocusIn && widget) {
        for (QWidget* w = widget; w; w = w->parentWidget()) {
            auto* block = qobject_cast<AbstractBlock*>(w);
            if (block && m_blocks.contains(block)) {
                SetActiveBlock(block);
                m_scrollArea->ensureWidgetVisible(block, 0, 0);
                break;
            }
        }
    }
    if (watched == m_blocksContainer && HandleContainerEvent(event))
        return true;
    if (widget && HandlePointerEvent(widget, event))
        return true;
    return QWidget::eventFilter(watched, event);
}

bool NoteEditorWidget::HandleContainerEvent(QEvent* event)
{
    if (m_readOnly) {
        // Nothing is dropped onto a note that cannot change, nor copied into its folder.
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            event->ignore();
            return true;
        case QEvent::MouseButtonPress:
            return true;
        default:
            return false;
        }
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        setFocus();
        // Several notes may share the undo group, so a click in this one makes its history the
        // active stack.
        if (m_undoGroup && m_undoGroup->activeStack() != m_undoStack)
            m_undoGroup->setActiveStack(m_undoStack);
        if (m_blocks.isEmpty()) {
            AbstractBlock* fresh = BlockRegistry::Get().CreateBlock(BlockType::Markdown, m_blocksContainer);
            AddBlock(fresh);
            FocusBlock(fresh, false);
            return true;
        }
        if (auto* text = qobject_cast<MarkdownBlock*>(m_activeBlock)) {
            // The cursor is a copy, so clearing its selection has no effect until it is set back.
            QTextCursor cursor = text->GetContentCursor();
            cursor.clearSelection();
            text->SetContentCursor(cursor);
        }
        return false;
    case QEvent::DragEnter: {
        auto* drag = static_cast<QDragEnterEvent*>(event);
        if (DraggedBlockIndex(drag->mimeData()) >= 0) {
            drag->acceptProposedAction();
            return true;
        }
        if (drag->mimeData()->hasUrls())
            return hx::ui::AcceptAsCopy(drag);
        return false;
    }
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        // The indicator follows the pointer for blocks and files alike, using the same index
        // calculation as the drop.
        ShowDropIndicator(DropIndexFromLocalPos(drag->position().toPoint()));
        if (DraggedBlockIndex(drag->mimeData()) >= 0) {
            drag->acceptProposedAction();
            return true;
        }
        if (drag->mimeData()->hasUrls())
            return hx::ui::AcceptAsCopy(drag);
        return false;
    }
    case QEvent::DragLeave:
        HideDropIndicator();
        return false;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        HideDropIndicator();
        const int index = DropIndexFromLocalPos(drop->position().toPoint());
        // Files are copied in with their own steps. A block of this note is excluded here and
        // handled as a move below.
        if (drop->mimeData()->hasUrls() && DraggedBlockIndex(drop->mimeData()) < 0) {
            if (hx::ui::AcceptAsCopy(drop))
                HandleExternalDrop(drop->mimeData(), index);
            return true;
        }
        if (const int from = DraggedBlockIndex(drop->mimeData()); from >= 0) {
            // The gap was counted with the dragged block still in place, so a move downwards loses
            // one. Dropping A of A, B, C into gap 2 gives index 1 and the order B, A, C; moving up
            // needs no correction.
            const int to = from < index ? std::max(0, index - 1) : index;
            m_undoStack->push(new MoveBlockCommand(this, from, to));
            drop->acceptProposedAction();
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

// Tells a click on the drag handle from a drag. A left press stores its position, a move far
// enough turns it into a drag, and a release with the position still stored is a click that opens
// the menu.
bool NoteEditorWidget::HandlePointerEvent(QWidget* widget, QEvent* event)
{
    if (m_readOnly)
        return false;
    AbstractBlock* block = nullptr;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Events of a block already taken out of the note, or of a widget outside any block, are
        // left alone.
        if (mouse->button() != Qt::LeftButton || !(block = FindBlockParent(widget)) || !m_blocks.contains(block))
            return false;
        SetActiveBlock(block);
        if (widget != block->GetDragHandle())
            return false;
        m_dragStartPos = mouse->globalPosition().toPoint();
        return true;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        block = FindBlockParent(widget);
        if (m_dragStartPos == kNoDragStart || !block || widget != block->GetDragHandle())
            return false;
        // The distance is the horizontal and vertical movement added together: 6 across and 5 down
        // count as 11.
        if ((mouse->globalPosition().toPoint() - m_dragStartPos).manhattanLength() >
            QApplication::startDragDistance()) {
            // Reset before the drag starts, because the drag runs its own event loop and the
            // release that ends it must not open the menu.
            const QPoint start = std::exchange(m_dragStartPos, kNoDragStart);
            OnDragStarted(block, start);
        }
        return true;
    }
    case QEvent::MouseButtonRelease:
        block = FindBlockParent(widget);
        if (m_dragStartPos != kNoDragStart && block && widget == block->GetDragHandle()) {
            // Reset before the menu opens, since its event loop can deliver further mouse events
            // to this filter.
            m_dragStartPos = kNoDragStart;
            OnBlockMenuRequested(block, widget);
        }
        m_dragStartPos = kNoDragStart;
        return false;
    default:
        return false;
    }
}

} // namespace hx::ui::widgets
