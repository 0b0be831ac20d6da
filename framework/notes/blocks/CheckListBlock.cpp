/*
 * Edits a nested checklist that is held twice: as a tree of items in m_items, and as a flat list
 * of row widgets in m_rows for the items currently shown. Items are addressed by paths of child
 * indexes, and a key in each item ties it to its row while it moves. Structural edits change the
 * tree first, then call RebuildRows to match the rows to it, then emit contentChanged. Rows hold
 * pointers into the tree, so the rebuild must follow such an edit before a row is used again.
 * Toolbar and shortcuts act on m_activeEditor, the row editor that last received focus.
 */
#include "framework/notes/blocks/CheckListBlock.h"

#include "framework/notes/blocks/CheckListItemRow.h"
#include "framework/ui/theme/ThemeManager.h"
#include "framework/ui/widgets/text/TextFormatEditor.h"

#include <QCheckBox>
#include <QDrag>
#include <QDropEvent>
#include <QFrame>
#include <QJsonArray>
#include <QMimeData>
#include <QScrollArea>
#include <QShortcut>
#include <QTextEdit>
#include <QVBoxLayout>

namespace hx::ui::widgets {

namespace {

constexpr auto kPathMimeType = "application/x-tessary-checklist-path";
constexpr int kDropIndicatorHeightPx = 3;
constexpr int kRowBoldWeight = 700;
constexpr int kRowNormalWeight = 400;

// Starts from the keys that Deserialize did not recognise, so they survive a load and save, and
// then writes the known fields over them. The children key is left out for an item without
// children.
QJsonObject ItemToJson(const CheckListBlock::ItemNode& item)
{
    QJsonObject json = item.unknownKeys;
    json.insert("html", item.html);
    json.insert("checked", item.checked);
    json.insert("expanded", item.expanded);
    if (!item.children.isEmpty()) {
        QJsonArray children;
        for (const CheckListBlock::ItemNode& child : item.children)
            children.append(ItemToJson(child));
        json.insert("children", children);
    }
    return json;
}

/// Where `path` points once the item at `removed` has left the tree; `path` must not lie inside it.
CheckListBlock::Path PathAfterRemoval(CheckListBlock::Path path, const CheckListBlock::Path& removed)
{
    const qsizetype level = removed.size() - 1;
    if (path.size() > level && path.mid(0, level) == removed.mid(0, level) && path[level] > removed[level])
        --path[level];
    return path;
}

} // namespace

// Counts the descendants at all levels, whether shown or collapsed, but not the item itself. An
// item with two children, one of which has three of its own, gives 5.
int CheckListBlock::ItemNode::TotalCount() const
{
    int count = 0;
    for (const ItemNode& child : children)
        count += 1 + child.TotalCount();
    return count;
}

int CheckListBlock::ItemNode::CheckedCount() const
{
    int count = 0;
    for (const ItemNode& child : children)
        count += (child.checked ? 1 : 0) + child.CheckedCount();
    return count;
}

CheckListBlock::CheckListBlock(QWidget* parent)
    : AbstractBlock(parent, Qt::AlignTop)
    , m_container(new QWidget(this))
    , m_rowLayout(new QVBoxLayout(m_container))
    , m_dropIndicator(new QFrame(m_container))
{
    m_rowLayout->setContentsMargins(0, 0, 0, 0);
    m_rowLayout->setSpacing(0);
    // Keeps the container at exactly the size its rows ask for, so it grows and shrinks with them.
    m_rowLayout->setSizeConstraint(QLayout::SetFixedSize);
    SetEditorWidget(m_container, 0, {});

    // The tree gets its first item before the rows are built, so a new block has a line to type
    // in.
    m_items.append(NewItem());
    RebuildRows();

    m_dropIndicator->setFrameShape(QFrame::HLine);
    m_dropIndicator->setFrameShadow(QFrame::Plain);
    m_dropIndicator->setStyleSheet("color: #4a90d9;");
    // The indicator is a child of the container but not in its layout; ShowDropIndicator places it
    // by hand.
    m_dropIndicator->setFixedHeight(kDropIndicatorHeightPx);
    m_dropIndicator->hide();

    m_container->setAcceptDrops(true);
    // Drops arrive at the container, not at this block, so eventFilter handles them from there.
    m_container->installEventFilter(this);

    const auto addShortcut = [this](QKeySequence::StandardKey key, auto makeFormat) {
        auto* shortcut = new QShortcut(key, this);
        // Lets the shortcut work while the focus is in a row editor inside this block, without
        // reacting to keys typed elsewhere.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, makeFormat] {
            if (m_activeEditor)
                MergeIntoActiveEditor(makeFormat(m_activeEditor->currentCharFormat()), true);
        });
    };
    // Each of these formats sets a single property. Merging it leaves the rest of the selected
    // text's formatting alone, which a full copy of the current format would overwrite. A weight
    // of 600 turns into 700, and 700 into 400.
    addShortcut(QKeySequence::Bold, [](const QTextCharFormat& current) {
        QTextCharFormat format;
        format.setFontWeight(current.fontWeight() >= kRowBoldWeight ? kRowNormalWeight : kRowBoldWeight);
        return format;
    });
    addShortcut(QKeySequence::Italic, [](const QTextCharFormat& current) {
        QTextCharFormat format;
        format.setFontItalic(!current.fontItalic());
        return format;
    });
    addShortcut(QKeySequence::Underline, [](const QTextCharFormat& current) {
        QTextCharFormat format;
        format.setFontUnderline(!current.fontUnderline());
        return format;
    });
}

CheckListBlock::~CheckListBlock()
{
    // The rows go after the tree they point into.
    for (CheckListItemRow* row : std::as_const(m_rows))
        row->disconnect(this);
}

QString CheckListBlock::GetBlockTypeName() const
{
    return tr("Checklist");
}

// Keys are counted up and not reset when the block is loaded again, so within this block a key
// stands for one item. RebuildRows depends on that to find the row of an item that has moved.
CheckListBlock::ItemNode CheckListBlock::NewItem(const QString& html, bool checked)
{
    ItemNode item;
    item.html = html;
    item.checked = checked;
    item.key = m_nextKey++;
    return item;
}

// ---- Stored form ----

QJsonObject CheckListBlock::Serialize() const
{
    QJsonArray items;
    for (const ItemNode& item : m_items)
        items.append(ItemToJson(item));
    return {{"items", items}};
}

void CheckListBlock::Deserialize(const QJsonObject& data)
{
    // A named std::function, since the lambda has to call itself for the children. An item without
    // an expanded key opens expanded.
    const std::function<ItemNode(const QJsonObject&)> read = [&](const QJsonObject& json) {
        ItemNode item = NewItem(json.value("html").toString(), json.value("checked").toBool(false));
        item.expanded = json.value("expanded").toBool(true);
        item.unknownKeys = json;
        // Known keys are taken out, above all children: ItemToJson writes that key only when there
        // are children, so an old copy left here would bring deleted ones back.
        for (const char* key : {"html", "checked", "expanded", "children"})
            item.unknownKeys.remove(QLatin1StringView(key));
        for (const auto& child : json.value("children").toArray()) {
            if (child.isObject())
                item.children.append(read(child.toObject()));
        }
        return item;
    };
    // The items read here get new keys, so RebuildRows makes new rows for them and retires the old
    // ones.
    m_items.clear();
    for (const auto& element : data.value("items").toArray())
        m_items.append(read(element.toObject()));
    EnsureNotEmpty();
    RebuildRows();
}

// Keeps the list from ever being left without a line, after the last item is removed or when the
// stored data has no items.
void CheckListBlock::EnsureNotEmpty()
{
    if (m_items.isEmpty())
        m_items.append(NewItem());
}

// ---- Tree ----

QList<CheckListBlock::ItemNode>* CheckListBlock::FindParent(Path path)
{
    QList<ItemNode>* list = &m_items;
    for (qsizetype i = 0; i + 1 < path.size(); ++i) {
        if (path[i] < 0 || path[i] >= list->size())
            return nullptr;
        list = &(*list)[path[i]].children;
    }
    return list;
}

CheckListBlock::ItemNode* CheckListBlock::FindItem(const Path& path)
{
    QList<ItemNode>* list = path.isEmpty() ? nullptr : FindParent(path);
    if (!list || path.last() < 0 || path.last() >= list->size())
        return nullptr;
    return &(*list)[path.last()];
}

// Only the part of the path before its last index matters here: it selects the list, and index is
// the place in it. A negative or too large index appends.
void CheckListBlock::AddItem(const QString& html, bool checked, const Path& path, int index)
{
    QList<ItemNode>* list = path.isEmpty() ? &m_items : FindParent(path);
    if (!list)
        return;
    if (index < 0 || index > list->size())
        index = int(list->size());
    list->insert(index, NewItem(html, checked));
    RebuildRows();
    emit contentChanged();
}

void CheckListBlock::RemoveItem(Path path)
{
    QList<ItemNode>* list = path.isEmpty() ? nullptr : FindParent(path);
    if (!list || path.last() < 0 || path.last() >= list->size())
        return;
    list->removeAt(path.last());
    EnsureNotEmpty();
    RebuildRows();
    emit contentChanged();
}

void CheckListBlock::ToggleChecked(const Path& path)
{
    // An item has no row while one of its ancestors is collapsed. Then the tree is changed
    // directly, and the labels of the shown ancestors are refreshed.
    const int row = FindRowIndexForPath(path);
    if (row >= 0) {
        // The checkbox does the rest, as a click on it would.
        m_rows[row]->GetCheckBox()->toggle();
        return;
    }
    if (ItemNode* item = FindItem(path)) {
        item->checked = !item->checked;
        UpdateAllProgressLabels();
        emit contentChanged();
    }
}

void CheckListBlock::ToggleExpanded(const Path& path)
{
    ItemNode* item = FindItem(path);
    if (!item)
        return;
    item->expanded = !item->expanded;
    RebuildRows();
    emit contentChanged();
}

// Moves an item one level, whatever the size of delta. Indenting makes it the last child of the
// sibling above; outdenting puts it right after its old parent, so [1,2] becomes [2].
void CheckListBlock::ChangeDepth(Path path, int delta)
{
    QList<ItemNode>* list = FindItem(path) ? FindParent(path) : nullptr;
    if (!list)
        return;
    const int index = path.last();
    // A first sibling has nothing above it to become its parent, and an item whose path is longer
    // than kMaxDepth goes no deeper.
    if (delta > 0) {
        if (index == 0 || path.size() > kMaxDepth)
            return;
        // The item moves with its children and its key, so RebuildRows can give it its old row.
        // Taking it out does not shift the sibling at index - 1.
        ItemNode moved = list->takeAt(index);
        (*list)[index - 1].children.append(std::move(moved));
    } else if (delta < 0) {
        if (path.size() < 2)
            return;
        const Path parentPath = path.mid(0, path.size() - 1);
        QList<ItemNode>* grandList = FindParent(parentPath);
        if (!grandList)
            return;
        // The order matters: list lives inside an item of grandList, and inserting there may move
        // that item in memory and leave list dangling.
        ItemNode moved = list->takeAt(index);
        grandList->insert(parentPath.last() + 1, std::move(moved));
    }
    RebuildRows();
    emit contentChanged();
}

// The drop place is an index into the shown rows, from 0 to the row count. The item becomes a
// sibling of the row at that index, in front of it, or goes after the last row when the index is
// the row count.
void CheckListBlock::MoveItemInTree(const Path& path, int dropRowIndex)
{
    QList<ItemNode>* list = path.isEmpty() ? nullptr : FindParent(path);
    if (!list || path.last() < 0 || path.last() >= list->size())
        return;
    const int row = FindRowIndexForPath(path);
    if (row < 0)
        return;

    // The rows of the dragged item and of its shown descendants move together.
    int end = row + 1;
    while (end < GetRowCount() && m_rows[end]->GetPath().mid(0, path.size()) == path)
        ++end;
    const int drop = std::clamp(dropRowIndex, 0, GetRowCount());
    // Dropping an item at its own edges or among its descendants changes nothing. With rows [0],
    // [0,0], [0,1], [1], dragging [0] gives row 0 and end 3, so drops at 0 to 3 are ignored. This
    // also keeps the anchor below from lying inside the moved item.
    if (drop >= row && drop <= end)
        return;

    const bool after = drop == GetRowCount();
    // The anchor's path is adjusted before the item is taken out, and the target list is looked up
    // only afterwards. Dragging [0] in front of [2] turns the anchor into [1], so A, B, C becomes
    // B, A, C.
    const Path anchor = PathAfterRemoval(m_rows[after ? drop - 1 : drop]->GetPath(), path);
    ItemNode moved = list->takeAt(path.last());
    QList<ItemNode>* target = FindParent(anchor);
    if (target)
        target->insert(std::clamp(anchor.last() + (after ? 1 : 0), 0, int(target->size())), std::move(moved));
    else
        m_items.append(std::move(moved));
    RebuildRows();
    emit contentChanged();
}

// ---- Rows ----

void CheckListBlock::RebuildRows()
{
    QHash<quint64, CheckListItemRow*> unused;
    for (CheckListItemRow* row : std::as_const(m_rows)) {
        unused.insert(row->GetKey(), row);
        m_rowLayout->removeWidget(row);
    }
    // Pointers into the tree may be stale until the walk below gives each row its item again.
    QList<CheckListItemRow*> rows;
    WalkTreeForRows(m_items, {}, 0, rows, unused);
    m_rows = rows;
    for (CheckListItemRow* row : std::as_const(m_rows))
        m_rowLayout->addWidget(row, 0);
    for (CheckListItemRow* row : std::as_const(unused)) {
        // Formatting must not reach an editor that is about to go.
        if (m_activeEditor == row->GetEditor())
            m_activeEditor = nullptr;
        row->disconnect(this);
        row->hide();
        // Deletion is deferred because the rebuild may run inside a signal from this very row, for
        // instance when it asks to be deleted. Until then it is hidden.
        row->deleteLater();
    }
    UpdateAllProgressLabels();
    ShowRowDragHandles();
    // Lays the rows out now rather than at the next event, so that their geometry is current when
    // widgetsRemade goes out.
    m_rowLayout->activate();
    m_container->updateGeometry();
    emit widgetsRemade();
}

void CheckListBlock::OnReadOnlyChanged()
{
    ShowRowDragHandles();
}

void CheckListBlock::ShowRowDragHandles()
{
    for (CheckListItemRow* row : std::as_const(m_rows))
        row->GetDragHandle()->setVisible(!IsReadOnly());
}

// Visits parents before their children, which is the order of the rows on screen. Children of a
// collapsed item are skipped, so their rows stay in unused and RebuildRows retires them. The
// pointers handed to the rows stay valid until the lists are next changed.
void CheckListBlock::WalkTreeForRows(QList<ItemNode>& list, const Path& path, int depth, QList<CheckListItemRow*>& rows,
                                     QHash<quint64, CheckListItemRow*>& unused)
{
    for (int i = 0; i < list.size(); ++i) {
        ItemNode& item = list[i];
        const Path itemPath = path + Path{i};
        if (CheckListItemRow* row = unused.take(item.key)) {
            row->SetNode(&item);
            row->SetPathDepth(itemPath, depth);
            rows.append(row);
        } else {
            rows.append(CreateRow(item, itemPath, depth));
        }
        if (item.expanded)
            WalkTreeForRows(item.children, itemPath, depth + 1, rows, unused);
    }
}

CheckListItemRow* CheckListBlock::CreateRow(ItemNode& item, const Path& path, int depth)
{
    auto* row = new CheckListItemRow(&item, path, depth, m_container);
    const auto rowIndex = [this, row] { return int(m_rows.indexOf(row)); };

    // The new item goes right below the one that asked, on the same level: from [1,2] it is
    // inserted at index 3 and the focus moves to [1,3].
    connect(row, &CheckListItemRow::newItemRequested, this, [this](const Path& at) {
        AddItem({}, false, at, at.isEmpty() ? 0 : at.last() + 1);
        Path next = at;
        if (!next.isEmpty())
            ++next.last();
        FocusRowForPath(next);
    });
    connect(row, &CheckListItemRow::deleteRequested, this, [this](const Path& at) { RemoveItem(at); });
    connect(row, &CheckListItemRow::focusReceived, this, &CheckListBlock::OnRowFocused);
    connect(row, &CheckListItemRow::toggleExpandedRequested, this, [this](const Path& at) {
        ToggleExpanded(at);
        FocusRowForPath(at);
    });
    connect(row, &CheckListItemRow::indentRequested, this, [this, row, rowIndex] {
        // The index is read before the move, since the item's path changes with its depth and the
        // old path may then belong to another item.
        const int index = rowIndex();
        ChangeDepth(row->GetPath(), +1);
        FocusRow(index);
    });
    connect(row, &CheckListItemRow::outdentRequested, this, [this, row, rowIndex] {
        const int index = rowIndex();
        ChangeDepth(row->GetPath(), -1);
        FocusRow(index);
    });
    connect(row, &CheckListItemRow::focusUpRequested, this, [this](const Path& at) {
        // The first row has nothing above it and a path without a row gives -1, so neither moves
        // the focus.
        if (const int index = FindRowIndexForPath(at); index > 0)
            FocusRow(index - 1);
    });
    connect(row, &CheckListItemRow::focusDownRequested, this, [this](const Path& at) {
        if (const int index = FindRowIndexForPath(at); index >= 0 && index + 1 < GetRowCount())
            FocusRow(index + 1);
    });
    connect(row, &CheckListItemRow::dragStarted, this, &CheckListBlock::OnRowDragStarted);
    connect(row, &CheckListItemRow::checkedChanged, this, [this] {
        UpdateAllProgressLabels();
        emit contentChanged();
    });
    connect(row->GetEditor()->document(), &QTextDocument::contentsChanged, this, &AbstractBlock::contentChanged);
    return row;
}

void CheckListBlock::UpdateAllProgressLabels()
{
    for (CheckListItemRow* row : std::as_const(m_rows))
        row->UpdateProgress();
}

int CheckListBlock::FindRowIndexForPath(const Path& path) const
{
    for (int i = 0; i < GetRowCount(); ++i) {
        if (m_rows[i]->GetPath() == path)
            return i;
    }
    return -1;
}

void CheckListBlock::FocusRow(int rowIndex)
{
    if (CheckListItemRow* row = GetRow(rowIndex))
        row->GetEditor()->setFocus();
}

void CheckListBlock::FocusRowForPath(const Path& path)
{
    FocusRow(FindRowIndexForPath(path));
}

// ---- Dragging rows ----

QByteArray CheckListBlock::DragPayload(const Path& path) const
{
    QStringList parts;
    for (const int index : path)
        parts.append(QString::number(index));
    return (GetBlockId().toString(QUuid::WithoutBraces) + ' ' + parts.join(',')).toUtf8();
}

CheckListBlock::Path CheckListBlock::DraggedPath(const QMimeData* data) const
{
    if (!data || !data->hasFormat(kPathMimeType))
        return {};
    const QList<QByteArray> parts = data->data(kPathMimeType).split(' ');
    // A path has meaning only in the tree it came from, so a drag from another checklist gives an
    // empty path, which eventFilter does not accept.
    if (parts.size() != 2 || QUuid::fromString(QLatin1StringView(parts[0])) != GetBlockId())
        return {};
    Path path;
    for (const QByteArray& index : parts[1].split(','))
        path.append(index.toInt());
    return path;
}

void CheckListBlock::OnRowDragStarted(const Path& path, const QPoint& globalPressPoint)
{
    CheckListItemRow* row = GetRow(FindRowIndexForPath(path));
    if (!row)
        return;
    auto* data = new QMimeData;
    data->setData(kPathMimeType, DragPayload(path));
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    const QPixmap full = row->grab();
    const QPixmap scaled = full.scaled(full.size() / 2, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    drag->setPixmap(scaled);
    const QPoint local = row->mapFromGlobal(globalPressPoint);
    // The pixmap is drawn at half size, so the grabbed point is scaled with it: in a row of 600 by
    // 40, a press at (300, 20) gives the hot spot (150, 10). An empty row image would mean a
    // division by zero.
    if (full.width() > 0 && full.height() > 0)
        drag->setHotSpot(
            QPoint(local.x() * scaled.width() / full.width(), local.y() * scaled.height() / full.height()));
    // Runs until the drag ends. A drop in this block has rebuilt the rows by then, so nothing
    // after this relies on the row.
    drag->exec(Qt::MoveAction);
}

// The top quarter of a row means in front of it, the rest means behind it. For a row at 40 with
// height 20, y = 44 gives i and y = 45 gives i + 1. A point below the last row gives the row
// count.
int CheckListBlock::DropRowIndexFromLocalPos(const QPoint& pos) const
{
    for (int i = 0; i < GetRowCount(); ++i) {
        const QRect geometry = m_rows[i]->geometry();
        if (pos.y() <= geometry.top())
            return i;
        if (pos.y() < geometry.top() + geometry.height())
            return pos.y() < geometry.top() + geometry.height() / 4 ? i : i + 1;
    }
    return GetRowCount();
}

// The line is indented like the row whose sibling the item would become, matching MoveItemInTree:
// a row at [1,0] gives one kIndentPx. Past the end, it sits at the bottom of the last row and
// takes that row's depth.
void CheckListBlock::ShowDropIndicator(int rowIndex)
{
    int y = 0;
    int depth = 0;
    if (rowIndex < GetRowCount()) {
        y = m_rows[rowIndex]->geometry().top();
        depth = int(m_rows[rowIndex]->GetPath().size()) - 1;
    } else if (!m_rows.isEmpty()) {
        y = m_rows.last()->geometry().bottom();
        depth = int(m_rows.last()->GetPath().size()) - 1;
    }
    m_dropIndicator->setGeometry(depth * kIndentPx, y, m_container->width() - depth * kIndentPx,
                                 kDropIndicatorHeightPx);
    // Rows created since the last drag lie above the indicator, so it is raised each time.
    m_dropIndicator->raise();
    m_dropIndicator->show();
}

void CheckListBlock::HideDropIndicator()
{
    m_dropIndicator->hide();
}

bool CheckListBlock::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_container) {
        switch (event->type()) {
        case QEvent::DragEnter: {
            auto* drag = static_cast<QDragEnterEvent*>(event);
            if (DraggedPath(drag->mimeData()).isEmpty())
                break;
            // Qt sends move and drop events only to a widget that has accepted the enter event.
            drag->acceptProposedAction();
            return true;
        }
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            ShowDropIndicator(DropRowIndexFromLocalPos(drag->position().toPoint()));
            if (DraggedPath(drag->mimeData()).isEmpty())
                break;
            drag->acceptProposedAction();
            return true;
        }
        case QEvent::DragLeave:
            HideDropIndicator();
            break;
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            HideDropIndicator();
            const Path path = DraggedPath(drop->mimeData());
            if (path.isEmpty())
                break;
            MoveItemInTree(path, DropRowIndexFromLocalPos(drop->position().toPoint()));
            drop->acceptProposedAction();
            return true;
        }
        default:
            break;
        }
    }
    return AbstractBlock::eventFilter(watched, event);
}

// ---- Focus and formatting ----

void CheckListBlock::OnRowFocused(QTextEdit* editor)
{
    if (m_activeEditor && m_activeEditor != editor) {
        // Disconnected first, since clearing the selection can move the cursor and would update
        // the toolbar from the old editor.
        disconnect(m_activeEditor, &QTextEdit::cursorPositionChanged, this, &CheckListBlock::UpdateToolbarFormat);
        QTextCursor cursor = m_activeEditor->textCursor();
        cursor.clearSelection();
        m_activeEditor->setTextCursor(cursor);
    }
    m_activeEditor = editor;
    if (!editor)
        return;
    // The same editor can gain focus again without having been disconnected, and a second
    // connection would update the toolbar twice for each move.
    connect(editor, &QTextEdit::cursorPositionChanged, this, &CheckListBlock::UpdateToolbarFormat,
            Qt::UniqueConnection);
    // Only the nearest enclosing scroll area is scrolled.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(w)) {
            area->ensureWidgetVisible(editor, 0, 0);
            break;
        }
    }
    UpdateToolbarFormat();
}

// Focus given to the block itself passes to the first row, which exists because the tree is kept
// from being empty.
void CheckListBlock::focusInEvent(QFocusEvent* event)
{
    AbstractBlock::focusInEvent(event);
    FocusRow(0);
}

QWidget* CheckListBlock::CreateToolbar(QWidget* parent)
{
    auto* toolbar = new TextFormatEditor(parent);
    m_toolbar = toolbar;
    QTextCharFormat defaults;
    const QFont font = ThemeManager::Get()->font(TYPOGRAPHY_LARGE);
    // Set before the weight, italic and underline, because setFont writes those properties too and
    // would otherwise override them.
    defaults.setFont(font);
    defaults.setFontWeight(kRowNormalWeight);
    defaults.setFontItalic(false);
    defaults.setFontUnderline(false);
    defaults.setForeground(QBrush(Qt::white));
    defaults.setBackground(QBrush(Qt::transparent));
    toolbar->SetDefaultCharFormat(defaults);
    connect(toolbar, &TextFormatEditor::charFormatChanged, this, &CheckListBlock::ApplyCharFormat);
    connect(toolbar, &TextFormatEditor::fillColorChanged, this, &CheckListBlock::ApplyFillColor);
    connect(toolbar, &TextFormatEditor::resetFormatRequested, this, &CheckListBlock::ResetFormat);
    connect(toolbar, &TextFormatEditor::textHorizontalAlignmentChanged, this, &CheckListBlock::ApplyAlignment);
    return toolbar;
}

void CheckListBlock::UpdateToolbarFormat()
{
    if (!m_toolbar || !m_activeEditor)
        return;
    const QTextCharFormat format = m_activeEditor->currentCharFormat();
    m_toolbar->SetCharFormat(format, format.background().color());
    m_toolbar->SetHorizontalAlignment(m_activeEditor->textCursor().blockFormat().alignment());
}

void CheckListBlock::MergeIntoActiveEditor(const QTextCharFormat& format, bool onlySelection)
{
    if (!m_activeEditor)
        return;
    // textCursor() returns a copy, but changes made through it reach the document, so the editor's
    // own cursor and selection need not be set again.
    QTextCursor cursor = m_activeEditor->textCursor();
    if (onlySelection && !cursor.hasSelection())
        return;
    cursor.mergeCharFormat(format);
}

void CheckListBlock::ApplyCharFormat(const QTextCharFormat& format)
{
    MergeIntoActiveEditor(format, true);
}

void CheckListBlock::ApplyFillColor(const QColor& color)
{
    QTextCharFormat format;
    format.setBackground(QBrush(color));
    MergeIntoActiveEditor(format, true);
}

void CheckListBlock::ResetFormat()
{
    if (!m_activeEditor)
        return;
    QTextCursor cursor = m_activeEditor->textCursor();
    cursor.select(QTextCursor::WordUnderCursor);
    // Replaces the format instead of merging: an empty format drops the properties that were set,
    // while merging one would change nothing.
    cursor.setCharFormat(QTextCharFormat());
}

void CheckListBlock::ApplyAlignment(Qt::Alignment alignment)
{
    if (!m_activeEditor)
        return;
    QTextCursor cursor = m_activeEditor->textCursor();
    QTextBlockFormat format;
    format.setAlignment(alignment);
    // Alignment belongs to the paragraph, so no selection is needed. Without one, the paragraph
    // holding the cursor is changed.
    cursor.mergeBlockFormat(format);
}

} // namespace hx::ui::widgets
