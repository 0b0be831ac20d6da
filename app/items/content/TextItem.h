#pragma once

#include "app/items/BaseRectItem.h"

#include <QTextCharFormat>

#include <optional>

class QKeyEvent;
class TextEditItem;

/// A box of rich text, edited in place. Its glyphs never scale: a scale becomes a new box size, and the text re-wraps.
///
/// The text lives in a child editor, which the item creates when it is given text or enters a scene. Until then the
/// text is empty, and formats and alignments have nothing to act on.
class TextItem : public BaseRectItem
{
    Q_OBJECT
    Q_PROPERTY(QString html READ GetHTML WRITE SetHTML)
    Q_PROPERTY(Qt::Alignment textAlignment READ GetHorizontalAlignment WRITE SetHorizontalAlignment)
    Q_PROPERTY(bool clipText READ GetClipText WRITE SetClipText)

public:
    enum { Type = itemtype::kText };

    explicit TextItem(const QUuid& uid = {}, QGraphicsItem* parent = nullptr);
    ~TextItem() override;

    /// The record of a new item, large enough to show the text without wrapping it.
    static QJsonObject CreateJsonData(const QUuid& uid, const QString& html, const QTransform& transform);
    /// An empty item that measures `width` by `height` on screen at `viewScale`. The caller adds it to a canvas.
    static QSharedPointer<BaseRectItem> CreateDefaultSpawnedItem(const QPointF& scenePos, float viewScale, float width,
                                                                 float height);

    int type() const override { return Type; }
    /// A new text may make the box grow.
    QList<QByteArray> PropertiesChangedWith(QByteArrayView property) const override;
    void Deserialize(const QJsonObject& record, bool skipUid = false, bool skipTransform = false) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // ---- Size (TextItem.cpp) ----

    /// In a scene, the height then follows the text.
    void SetWidth(float width) override;
    /// A scale resizes the box: from its size at the start of the gizmo drag, or else from its present size.
    void SetItemTransform(const QTransform& transform) override;
    bool TakesScalingIntoSize() const override { return true; }
    void FitItemRectToText();
    /// Wraps the text at the item's width.
    void FinalizeTextItem();
    bool GetClipText() const { return m_clipText; }
    void SetClipText(bool clip);

    void UpdateItemFromMouseDragPositionsStarted(const QPointF& start, const QPointF& current) override;
    void UpdateItemFromMouseDragPositions(const QPointF& start, const QPointF& current) override;
    void UpdateItemFromMouseDragPositionsEnded(const QPointF& start, const QPointF& current) override;
    void OnGizmoBegin() override;
    void OnGizmoEnd() override;

    // ---- The text and its formats (TextItemText.cpp); none of these records an undo step ----

    QString GetHTML() const;
    void SetHTML(const QString& html);
    QString ToPlainText() const;
    void SelectAllText();
    /// The alignment last given to all paragraphs.
    Qt::Alignment GetHorizontalAlignment() const { return m_alignment; }
    void SetHorizontalAlignment(Qt::Alignment alignment);
    /// Takes the background and the alignment that the user last chose for a text, if any.
    void ApplyLastUsedTextStyle();

    static QTextCharFormat GetDefaultCharFormat();
    /// The point size that looks like `pointSize` on screen at `viewScale`; never below 1.
    static qreal PointSizeAtViewScale(qreal pointSize, float viewScale);
    /// Merges the format into the whole text or into the selection, and returns the format at the cursor.
    QTextCharFormat ApplyCharFormat(const QTextCharFormat& format, bool wholeDocument);
    QTextCharFormat ResetFormat(bool wholeDocument);
    /// Of an empty text, the format that typing gives it.
    QTextCharFormat GetCharFormatAtTheBeginningOfDocument() const;

    // ---- Editing in place (TextItemEditing.cpp) ----

    bool IsEditing() const;
    /// Does nothing on a read-only board.
    void StartEditing();
    /// One undo step when the text has changed. Successive edits of one item merge.
    void CommitEditing();
    void CancelEditing();
    void GoToTextEditingState();
    void GoToIdleState();
    /// Posts the format under the caret to the canvas, once the current event has moved the caret.
    void EmitCursorFormat();
    void OnAboutToBeRemoved() override;

signals:
    /// The text or its layout has changed.
    void documentChanged();
    void editingStarted();
    void editingFinished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void OnAddedToScene() override;
    void OnTransformChanged() override {}

private:
    // TextItemText.cpp
    void CreateTextItem();
    /// The margin round the text and on each side of its paragraphs.
    qreal TextMargin() const;
    void ApplyTextHorizontalMargins();
    /// Whether the text needs a taller box than it has, outside the reading of a record, which keeps its stored size.
    bool TextOutgrowsBox() const;
    void OnTextItemContentsChanged();
    /// What is typed into an empty text looks as `format` says, and as a new text does where it says nothing.
    QTextCharFormat FormatForTyping(const QTextCharFormat& format) const;
    /// Gives the cursor of an empty text that format; the paragraph's stays as it is, and so does the record.
    void FillInFormatForTyping();

    // TextItemEditing.cpp
    void PlaceInitialCursor();
    void CloseEditor();
    void FinishEditing();
    bool FilterKeyPress(const QKeyEvent& event);

    TextEditItem* m_editor = nullptr;
    Qt::Alignment m_alignment;
    bool m_clipText = true;
    std::optional<QSizeF> m_gizmoStartSize;

    QString m_htmlAtEditingStart;
    float m_heightAtEditingStart = 0;
    /// The first character's format, for what is typed after everything was deleted.
    QTextCharFormat m_rememberedFormat;
    bool m_hadText = false;
    bool m_handlingContentsChange = false;
};
