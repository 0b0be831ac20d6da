#pragma once

#include "app/items/BaseRectItem.h"

#include <QColor>
#include <QString>
#include <QUuid>

#include <optional>

class NoteStorage;
namespace hx::ui::widgets {
class NoteDocument;
}

/// The card that stands for a note on a board: it shows the title and a preview of the first block. It holds only the
/// note's id, so several cards can show one note. The fold and the text keep their size on screen at every zoom.
class NoteItem : public BaseRectItem
{
    Q_OBJECT
    Q_PROPERTY(QUuid noteId READ GetNoteId WRITE SetNoteId)
    // The note's file holds the title, which its window changes at no step of the board's: the record keeps no copy.
    Q_PROPERTY(QString displayTitle READ GetDisplayTitle STORED false)
    Q_PROPERTY(QColor noteColor READ GetNoteColor WRITE SetNoteColor)

public:
    enum { Type = itemtype::kNote };

    explicit NoteItem(const QUuid& uid = {}, QGraphicsItem* parent = nullptr);

    int type() const override { return Type; }

    /// The store from which all cards read: that of the active board. Not owned, and may be null.
    static void SetNoteStorage(NoteStorage* storage) { s_storage = storage; }
    static NoteStorage* GetNoteStorage() { return s_storage; }

    /// The record of a new card with its top left corner at `pos`. Creates its note when there is a store.
    static QJsonObject CreateJsonData(const QUuid& uid, const QPointF& pos);
    QJsonObject Serialize(bool newUid = false) const override;
    void Deserialize(const QJsonObject& record, bool skipUid = false, bool skipTransform = false) override;

    QUuid GetNoteId() const { return m_noteId; }
    void SetNoteId(const QUuid& id);
    QString GetDisplayTitle() const { return m_displayTitle; }
    void SetDisplayTitle(const QString& title);
    QColor GetNoteColor() const;
    void SetNoteColor(const QColor& color);

    /// Shows the note's editor window, or raises the one that is open. Does nothing for a card without a note.
    void OpenNote(NoteStorage* storage);

    // Reading the note's file; painting never does.
    void RefreshTitle();
    /// The caller repaints.
    void RefreshFirstBlockContent();
    /// Title and preview from this store, which need not be the active board's.
    void RefreshFrom(const NoteStorage& storage);

    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int GetImageBlockLOD() const;

    /// The properties panel has a section of its own for notes.
    void SetupPropertyEditors() override {}

    void UpdateItemFromMouseDragPositionsStarted(const QPointF& start, const QPointF& current) override;
    void UpdateItemFromMouseDragPositions(const QPointF& start, const QPointF& current) override;
    void UpdateItemFromMouseDragPositionsEnded(const QPointF& start, const QPointF& current) override;

private:
    struct Preview {
        QString text;
        QString imagePath;
        qint64 imageMtimeSecs = 0;
    };

    static std::optional<Preview> PreviewOf(const hx::ui::widgets::NoteDocument& document);
    void OnNoteSaved(const QUuid& noteId);

    // These paint in device pixels, on a card of `size`.
    void PaintFold(QPainter& painter, const QSizeF& size) const;
    void PaintTitleAndPreview(QPainter& painter, const QSizeF& size);
    void PaintPreviewImage(QPainter& painter, const QRectF& area);

    QUuid m_noteId;
    QString m_displayTitle;
    std::optional<Preview> m_preview;
    QColor m_foldColor;
    QColor m_textColor;

    static inline NoteStorage* s_storage = nullptr;
};
