#pragma once

#include "framework/paint/layers/TextLayer.h"

#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class QAbstractButton;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QTreeWidgetItem;

namespace hx::paint {

class LayerTreeWidget;
class PaintCanvas;

/// The layer tree of a document, with the controls that change it. It holds no layer state: every change is an undoable
/// operation of the document, after which the tree is built again.
class LayerPanel : public QWidget
{
    Q_OBJECT

public:
    explicit LayerPanel(QWidget* parent = nullptr);
    ~LayerPanel() override;

    /// Null empties the panel.
    void AttachDocument(PaintCanvas* canvas);
    void Translate();

    /// True when `layer` is not locked, or the user agrees to remove it all the same.
    static bool ConfirmRemoval(QWidget* parent, const Layer& layer);

signals:
    void activeLayerChanged();
    void editTextRequested(hx::paint::TextLayer* layer);
    void rasterizeTextRequested(hx::paint::TextLayer* layer);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void ConnectControls();

    // From the document to the controls
    void ScheduleRebuild();
    void RebuildLayerList();
    void FillBlendList();
    void ShowLayerValues(const Layer& layer);
    /// Marks the active layer's row and shows its values without rebuilding the tree, which would take the rows away
    /// from under a click or a drag that has only begun.
    void ShowActiveLayer();
    void SyncMaskButton();
    void SyncLockButton();

    // From the controls to the document
    QTreeWidgetItem* FindItemById(const QString& id) const;
    Layer* LayerOf(const QTreeWidgetItem* item) const;
    Layer* CurrentLayer() const;
    void OnCurrentItemChanged(QTreeWidgetItem* item);
    void Rename(const QTreeWidgetItem* item);
    bool CanMaskActiveLayer() const;
    void AddMaskForActive(bool white);
    void ToggleLockForCurrentItem(bool locked);
    void ApplyOpacityFromSlider(int value);
    void RemoveCurrentLayer();
    void ApplyBlendFromCombo(int index);
    /// After a set from a control, which the document refuses while it cannot be edited (as while the timeline
    /// plays): the controls show what the layer holds.
    void ShowKeptValues(const QUuid& layerId);
    void ShowTreeContextMenu(const QPoint& position);
    /// `before` holds the ids of every item, parents before children, as they stood before the drop.
    void HandleDropCommitted(const QList<QString>& before);
    QList<QString> CurrentOrder() const;
    /// `topFirst` lists siblings from the top of the stack down. False when every layer already stood in its place.
    bool SyncLayerOrder(const QList<QString>& topFirst);

    QPointer<PaintCanvas> m_canvas;
    QList<QMetaObject::Connection> m_documentConnections;
    QTimer m_rebuildTimer;
    LayerTreeWidget* m_tree = nullptr;
    QAbstractButton* m_addButton = nullptr;
    QAbstractButton* m_groupButton = nullptr;
    QPushButton* m_maskButton = nullptr;
    QAbstractButton* m_lockButton = nullptr;
    QAbstractButton* m_removeButton = nullptr;
    QAction* m_whiteMaskAction = nullptr;
    QAction* m_blackMaskAction = nullptr;
    QLabel* m_opacityLabel = nullptr;
    QSlider* m_opacitySlider = nullptr;
    /// From the press on the slider to its release, so that one drag is one step; 0 otherwise.
    int m_opacityGesture = 0;
    QComboBox* m_blendList = nullptr;
};

} // namespace hx::paint
