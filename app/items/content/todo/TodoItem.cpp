/*
 * Holds the title and rows of a checklist and carries its changes to the undo stack as whole
 * snapshots. A row operation works on a copy of the rows and pushes the states before and after
 * it; the command then gives a state to RestoreState, which writes it through the public setters.
 * Those setters push nothing themselves, but they bring the height, the parent group and the
 * preview in line with the new content.
 */
#include "app/items/content/todo/TodoItem.h"

#include "app/items/ItemHost.h"
#include "app/items/content/TextEditItem.h"
#include "app/items/content/todo/TodoMetrics.h"
#include "app/items/structure/ItemGroup.h"
#include "app/items/undo/ItemValueCommand.h"
#include "framework/ui/UiHelpers.h"

#include <QTextDocument>

namespace {

constexpr QLatin1String kSnapshotTitleKey("title");
constexpr QLatin1String kSnapshotRowsKey("rows");

constexpr QColor kTodoBackground(0x2F, 0x34, 0x3B);
constexpr float kTodoCornerRadius = 10;

/// Has no id, so it never merges.
class SetTodoStateCommand : public ItemValueCommand<QJsonObject>
{
public:
    SetTodoStateCommand(ItemHost* canvas, const QUuid& uid, const QJsonObject& before, const QJsonObject& after)
        : ItemValueCommand(canvas, TodoItem::tr("Edit To Do"), uid, before, after, nullptr)
    {
    }

private:
    void Apply(BaseRectItem& item, const QJsonObject& state) override
    {
        // An item of another type under this uid is left as it is.
        if (auto* todo = qobject_cast<TodoItem*>(&item))
            todo->RestoreState(state);
    }
    void OnItemGone() override {}
};

// Takes the title and rows as arguments, so that ChangeRows can describe a state the item does not
// have yet.
QJsonObject TodoSnapshot(const QString& title, const todorows::Rows& rows)
{
    return {{kSnapshotTitleKey, title}, {kSnapshotRowsKey, todorows::ToJson(rows)}};
}

} // namespace

TodoItem::TodoItem(const QUuid& uid, QGraphicsItem* parent)
    : BaseRectItem(uid, parent)
    , m_title(tr("To Do"))
{
    setFlag(ItemClipsChildrenToShape);
    setAcceptHoverEvents(true);
    SetDoubleClickFocusEnabled(false);
    SetAllowsNonUniformScaling(true);
    SetDefaultUniformScaling(false);

    SetDefaultBackgroundColor(kTodoBackground);
    SetDefaultBorderColor(hx::ui::GetBorderColorFor(kTodoBackground));
    SetDefaultBorderWidth(1);
    SetDefaultCornerRadius(kTodoCornerRadius);
    ResetBorderAndBackgroundStyle();
    // This also measures the height, which needs the title and the first row; both are set by now.
    TodoItem::SetWidth(todometrics::kDefaultWidth);
}

TodoItem::~TodoItem()
{
    // The editor outlives this part of the item, and reports when it loses the focus.
    if (m_editor) {
        m_editor->removeEventFilter(this);
        m_editor->document()->disconnect(this);
        m_editor->Close();
    }
}

void TodoItem::Deserialize(const QJsonObject& record, bool skipUid, bool skipTransform)
{
    BaseRectItem::Deserialize(record, skipUid, skipTransform);
    // The stored height was measured with the fonts of whoever saved the board.
    UpdateLayoutHeight();
    update();
}

void TodoItem::SetTitle(const QString& title)
{
    // Cleaned before it is compared, so a title that differs only in what the cleaning changes
    // sets nothing and emits nothing.
    const QString line = todorows::SanitizeSingleLine(title);
    if (line == m_title)
        return;
    m_title = line;
    OnContentChanged();
}

QJsonArray TodoItem::GetTodoRows() const
{
    return todorows::ToJson(m_rows);
}

void TodoItem::SetTodoRows(const QJsonArray& rows)
{
    m_rows = todorows::FromJson(rows);
    OnContentChanged();
}

// The height comes first, because the group is fitted to its children and must find this one at
// its new size.
void TodoItem::OnContentChanged()
{
    UpdateLayoutHeight();
    FitParentGroup();
    MarkPreviewDirty();
    update();
    emit todoChanged();
}

void TodoItem::FitParentGroup()
{
    if (auto* group = qgraphicsitem_cast<ItemGroup*>(parentItem()))
        group->FitToChildren();
}

QString TodoItem::GetPlainText() const
{
    QStringList lines{m_title};
    for (const TodoRow& row : m_rows)
        lines.append(row.text);
    // An empty title is dropped too: the title "A" over the rows "" and "B" gives two lines, "A"
    // and "B".
    lines.removeAll(QString());
    return lines.join(u'\n');
}

QJsonObject TodoItem::SnapshotState() const
{
    return TodoSnapshot(m_title, m_rows);
}

void TodoItem::RestoreState(const QJsonObject& snapshot)
{
    // An undo may arrive in the middle of an edit, whose row and starting point mean nothing afterwards.
    if (IsEditing())
        FinishEditingSession();
    SetTitle(snapshot.value(kSnapshotTitleKey).toString());
    SetTodoRows(snapshot.value(kSnapshotRowsKey).toArray());
}

bool TodoItem::IsReadOnly() const
{
    const ItemHost* canvas = GetOwningCanvas();
    return canvas && canvas->IsReadOnly();
}

void TodoItem::AddRow(int afterRow)
{
    ChangeRows([afterRow](todorows::Rows& rows) { todorows::InsertAfter(rows, afterRow); });
}

void TodoItem::RemoveRow(int row)
{
    // Tested before ChangeRows, which would end an open edit even for a row that does not exist.
    if (!HasRow(row))
        return;
    ChangeRows([row](todorows::Rows& rows) {
        // The last row keeps its id and loses its text, tick and depth.
        if (rows.size() > 1)
            rows.removeAt(row);
        else
            rows[row] = {rows[row].id, {}, false, 0};
    });
}

void TodoItem::ToggleRow(int row)
{
    if (HasRow(row))
        ChangeRows([row](todorows::Rows& rows) { rows[row].done = !rows[row].done; });
}

void TodoItem::IndentRow(int row, int delta)
{
    ChangeRows([row, delta](todorows::Rows& rows) { todorows::Indent(rows, row, delta); });
}

void TodoItem::ChangeRows(const std::function<void(todorows::Rows&)>& change)
{
    if (IsReadOnly())
        return;
    // An open edit becomes an undo step of its own first, and the copy below then starts from the
    // typed text.
    CommitEditing();
    todorows::Rows rows = m_rows;
    change(rows);
    // m_rows still holds the old rows here, so SnapshotState gives the state before the change;
    // the new rows reach the item through RestoreState.
    PushStateChange(SnapshotState(), TodoSnapshot(m_title, rows));
}

void TodoItem::PushStateChange(const QJsonObject& before, const QJsonObject& after)
{
    // An edit that typed nothing, or an indent that could not move its row, leaves no undo step.
    if (before == after)
        return;
    if (ItemHost* canvas = GetOwningCanvas())
        canvas->PushCommand(new SetTodoStateCommand(canvas, GetUID(), before, after));
    else
        RestoreState(after);
}
