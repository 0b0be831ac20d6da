#pragma once

#include "app/items/BaseRectItem.h"
#include "app/items/content/todo/TodoRows.h"
#include "app/items/interfaces/ICanvasInteractiveItem.h"

#include <QFont>

#include <optional>

class QKeyEvent;
class TextEditItem;

/// A checklist: a title above rows that can be ticked, nested and edited in place. It always has at least one row, and
/// its height follows its content. Undo replaces the whole list with a snapshot.
class TodoItem : public BaseRectItem, public ICanvasInteractiveItem
{
    Q_OBJECT
    Q_PROPERTY(QString title READ GetTitle WRITE SetTitle)
    Q_PROPERTY(QJsonArray todoRows READ GetTodoRows WRITE SetTodoRows)

public:
    enum { Type = itemtype::kTodo };
    using TodoRow = todorows::Row;

    struct RowLayout {
        QRectF row;
        QRectF checkbox;
        QRectF text;
        QRectF removeButton;
    };
    struct Layout {
        QRectF title;
        QRectF separator;
        QList<RowLayout> rows;
        QRectF addRow;
    };

    enum class EHitPart { None, Title, RowText, Checkbox, RemoveButton, AddRow };
    struct Hit {
        EHitPart part = EHitPart::None;
        int row = -1;
        bool operator==(const Hit&) const = default;
    };

    static constexpr float kMinWidth = 160;

    explicit TodoItem(const QUuid& uid = {}, QGraphicsItem* parent = nullptr);
    ~TodoItem() override;

    /// The record of a new checklist at `scenePos`, scaled to show at its natural size at `zoom`.
    static QJsonObject CreateJsonData(const QUuid& uid, const QPointF& scenePos, float zoom);

    int type() const override { return Type; }
    void Deserialize(const QJsonObject& record, bool skipUid = false, bool skipTransform = false) override;

    // ---- The content (TodoItem.cpp). Rows out of range read as empty, not done and not nested. ----

    QString GetTitle() const { return m_title; }
    void SetTitle(const QString& title);
    QJsonArray GetTodoRows() const;
    void SetTodoRows(const QJsonArray& rows);
    int GetRowCount() const { return int(m_rows.size()); }
    QString GetRowText(int row) const { return m_rows.value(row).text; }
    bool IsRowDone(int row) const { return m_rows.value(row).done; }
    int GetRowDepth(int row) const { return m_rows.value(row).depth; }
    /// The title and the rows that have text, one to a line.
    QString GetPlainText() const;
    QJsonObject SnapshotState() const;
    void RestoreState(const QJsonObject& snapshot);

    // ---- Changes that are one undo step each, and refused on a read-only board (TodoItem.cpp) ----

    bool IsReadOnly() const;
    /// Appends when `afterRow` is out of range.
    void AddRow(int afterRow);
    /// The only row is emptied instead.
    void RemoveRow(int row);
    void ToggleRow(int row);
    /// One level in the direction of `delta`; the rows nested under it follow.
    void IndentRow(int row, int delta);

    // ---- Geometry, in item coordinates (TodoItemLayout.cpp) ----

    Layout ComputeLayout() const;
    qreal ContentHeight() const;
    Hit HitTest(const QPointF& itemPos) const;
    void SetWidth(float width) override;
    /// Under the gizmo, stretching sideways changes the width, and any other resizing scales the whole list.
    void SetItemTransform(const QTransform& transform) override;
    void OnGizmoBegin() override;
    void OnGizmoEnd() override;
    void UpdateItemFromMouseDragPositionsStarted(const QPointF& start, const QPointF& current) override;
    void UpdateItemFromMouseDragPositions(const QPointF& start, const QPointF& current) override;
    void UpdateItemFromMouseDragPositionsEnded(const QPointF& start, const QPointF& current) override;
    void OnSettingChanged(const QString& category, const QString& key, const QVariant& value) override;

    // ---- Painting (TodoItemPainting.cpp) ----

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    bool DrawsCompositionOverlays() const override { return true; }

    // ---- Editing in place (TodoItemEditing.cpp). An edit opens only while the canvas is idle. ----

    bool IsEditing() const { return m_editingTitle || m_editingRow >= 0; }
    bool IsEditingTitle() const { return m_editingTitle; }
    void StartEditingTitle() { BeginEditingSession(true, -1); }
    void StartEditingRow(int row) { BeginEditingSession(false, row); }
    /// Everything that changed since the edit opened becomes one undo step.
    void CommitEditing();
    void CancelEditing();
    void OnAboutToBeRemoved() override;

    // ---- The pointer (TodoItemPointer.cpp) ----

    bool HandleCanvasPress(const QPointF& scenePos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) override;

    QList<QByteArray> PropertiesChangedWith(QByteArrayView property) const override;

signals:
    /// The title or the rows were set. Typing alone does not emit it.
    void todoChanged();

protected:
    void OnAddedToScene() override;
    void OnBackgroundColorWasSet() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    // TodoItem.cpp
    bool HasRow(int row) const { return row >= 0 && row < m_rows.size(); }
    void OnContentChanged();
    void FitParentGroup();
    void ChangeRows(const std::function<void(todorows::Rows&)>& change);
    void PushStateChange(const QJsonObject& before, const QJsonObject& after);

    // TodoItemLayout.cpp
    static QFont TodoTitleFont();
    static QFont TodoRowFont(bool done = false);
    void UpdateLayoutHeight();
    void UpdateCanvasDecorations();

    // TodoItemPainting.cpp
    void DrawRow(QPainter* painter, const RowLayout& layout, int row) const;
    void DrawFooter(QPainter* painter, const QRectF& strip) const;

    // TodoItemEditing.cpp
    void EnsureEditor();
    void BeginEditingSession(bool title, int row);
    /// Closes the editor and returns the snapshot from the start of the edit. The typed text stays.
    QJsonObject FinishEditingSession();
    void UpdateEditorGeometry();
    void ApplyEditorTextToModel();
    /// Puts a space for each line break in the editor, as the row will hold it. False when there was none.
    bool JoinEditorLines();
    bool HandleEditorKey(const QKeyEvent& event);
    void CommitAndInsertRowBelow();
    void CommitAndRemoveEmptyRow();
    void ChangeEditingRowDepth(int delta);

    // TodoItemPointer.cpp
    void SetHover(const Hit& hit);
    void AppendRowAndEditIt();
    /// Whether a press at `scenePos` is the second of a double click whose first opened the new row.
    bool IsSecondPressOfAddRowDoubleClick(const QPointF& scenePos) const;

    QString m_title;
    todorows::Rows m_rows{todorows::NewRow()};

    QColor m_textColor;
    QColor m_mutedTextColor;
    QColor m_lineColor;
    Hit m_hover;

    TextEditItem* m_editor = nullptr; ///< Made for the first edit, and hidden between edits.
    bool m_editingTitle = false;
    int m_editingRow = -1;
    QJsonObject m_stateAtEditingStart;
    /// The click on the add-row strip that opened the edit, if it did.
    /// Where the last click on the add-row strip was, until a double click that it began has come.
    std::optional<QPointF> m_addRowClickScenePos;

    float m_gizmoStartWidth = 0; ///< 0 outside a gizmo drag.
    float m_gizmoStartScale = 1;
};
