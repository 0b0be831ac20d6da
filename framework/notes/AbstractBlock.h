#pragma once

#include "framework/notes/BlockType.h"

#include <QJsonObject>
#include <QUuid>
#include <QWidget>

class QGraphicsOpacityEffect;
class QMenu;
class QVBoxLayout;

namespace hx::ui::widgets {

/// The base of every block of a note: a header with an add button and a drag handle, which show only while the
/// pointer is over the block, and a content area that the concrete block fills.
///
/// Each block carries an id of its own, which its undo steps use to find it again after other blocks moved.
class AbstractBlock : public QWidget
{
    Q_OBJECT

public:
    AbstractBlock(QWidget* parent, Qt::Alignment headerAlignment);

    virtual BlockType GetBlockType() const = 0;
    virtual QString GetBlockTypeName() const = 0;
    /// The block's "data" object in a note file.
    virtual QJsonObject Serialize() const = 0;
    virtual void Deserialize(const QJsonObject& data) = 0;
    /// The block's own strip in the editor's toolbar, owned by `parent`; null for none.
    virtual QWidget* CreateToolbar(QWidget* parent);
    /// Shows this block in `toolbar`, which `CreateToolbar` of a block of the same type made and which that block gave
    /// up; false when this block cannot, and makes its own.
    virtual bool TakeOverToolbar(QWidget* toolbar);
    /// The block stops showing itself in `toolbar` and acting on what it reports. Overrides call this too.
    virtual void ReleaseToolbar(QWidget* toolbar);
    /// Appends "Delete block", "Move up" and "Move down".
    virtual void PopulateContextMenu(QMenu* menu);
    /// Overrides call these first.
    virtual void OnActivated();
    virtual void OnDeactivated();
    /// Called after the header has been shown or hidden.
    virtual void OnEnter() {}
    virtual void OnLeave() {}
    /// Media blocks load the file.
    virtual void SetFilePath(const QString& path);

    /// A later call adds a further widget, which then takes the focus for the block. Null is ignored.
    void SetEditorWidget(QWidget* widget, int stretch, Qt::Alignment alignment);
    QWidget* GetDragHandle() const { return m_dragHandle; }
    QWidget* GetAddButton() const { return m_addButton; }
    /// A block has no menu button of its own: a click on the drag handle opens its menu.
    QWidget* GetMenuButton() const { return nullptr; }
    bool IsActive() const { return m_active; }
    /// A read-only block shows no control of its own that only changes it, such as a checklist row's drag handle or
    /// a picture's resize grip. The note's editor sets it with the note's.
    void SetReadOnly(bool readOnly);
    bool IsReadOnly() const { return m_readOnly; }

    QUuid GetBlockId() const { return m_id; }
    void SetBlockId(const QUuid& id) { m_id = id; }

    /// Keeps what a note file holds for this block beyond what the block understands: the type name of a newer
    /// version's kind (empty for a known one) and the keys of `stored` that `Serialize` does not write. Call it right
    /// after `Deserialize(stored)`.
    void KeepUnknownData(const QString& typeName, const QJsonObject& stored);
    QString GetUnknownTypeName() const { return m_unknownTypeName; }
    /// `Serialize` with the kept keys beside it: what the note file is to hold for the block.
    QJsonObject SerializeForFile() const;

signals:
    void contentChanged();
    /// After the block made some of its widgets anew, as a checklist makes the rows that an expand shows.
    void widgetsRemade();
    void newBlockRequested();
    void deleteBlockRequested();
    void slashCommandTriggered();
    void addBlockRequested();

protected:
    QVBoxLayout* EditorLayout() const { return m_editorLayout; }
    /// Called after SetReadOnly() changed it.
    virtual void OnReadOnlyChanged() {}

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void SetupBlockHeader();
    void SetHeaderShown(bool shown);
    void ShowToolTips();

    QVBoxLayout* m_editorLayout = nullptr;
    QWidget* m_editorWidget = nullptr;
    QWidget* m_dragHandle = nullptr;
    QWidget* m_addButton = nullptr;
    QGraphicsOpacityEffect* m_addOpacity = nullptr;
    QGraphicsOpacityEffect* m_dragOpacity = nullptr;
    bool m_active = false;
    bool m_readOnly = false;
    Qt::Alignment m_headerAlignment;
    QUuid m_id = QUuid::createUuid();
    QString m_unknownTypeName;
    QJsonObject m_unknownData;
};

} // namespace hx::ui::widgets
