/*
 * Shows the layers of a PaintCanvas as a tree and turns clicks, drags and slider moves into
 * undoable calls on it. Rows carry layer ids rather than pointers, and handlers look the layer up
 * again by id. Document changes come back through a zero-delay timer that rebuilds the tree, while
 * a change of the active layer merely re-marks the rows. After an edit to visibility, locks,
 * opacity or blending the controls are set from what the document kept. Code that writes values
 * into the controls blocks their signals, since these would otherwise come back as new edits.
 */
#include "framework/paint/panels/LayerPanel.h"

#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/editor/EditorControls.h"
#include "framework/paint/layers/GroupLayer.h"
#include "framework/paint/layers/MaskLayer.h"
#include "framework/paint/layers/PaintLayer.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/components/buttons/Button.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "framework/ui/notifications/NotificationData.h"
#include "framework/ui/notifications/ToastManager.h"
#include "framework/ui/widgets/color/OpacitySlider.h"

#include <QComboBox>
#include <QDropEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPalette>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QUndoStack>
#include <QVBoxLayout>

#include <cmath>
#include <functional>
#include <utility>

namespace hx::paint {

namespace {

constexpr int kLayerRowHeight = 32;
// The slider works in whole steps, so an opacity of 0.25 stands at 250 and one step is 0.001.
constexpr int kOpacitySteps = 1000;
constexpr int kIndentationPx = 18;
const QColor kActiveRowColor(60, 90, 130);
const QString kLockIcon = QStringLiteral(":/resources/icons/lock.svg");

// Numbers start at 1, which leaves 0 free to mean that no drag of the slider is under way.
int NextGesture()
{
    static int last = 0;
    return ++last;
}

// Rounds to the nearest step: 0.4567 gives 456.7 and so 457, where a plain cast would cut it to
// 456.
int ToSlider(double opacity)
{
    return int(std::lround(opacity * kOpacitySteps));
}

QString IdOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, Qt::UserRole).toString() : QString();
}

class LayerItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Raises low rows to the minimum height, while a style or font that needs more than 32 px
    // still gets it.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(std::max(size.height(), kLayerRowHeight));
        return size;
    }
};

// Lists a row before its children and from the top down: a group G holding x and y, followed by B,
// gives G, x, y, B. The depth of a row is not recorded, so two different trees can give the same
// list.
void CollectPreorder(const QTreeWidgetItem* parent, QList<QString>& ids)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        ids << IdOf(parent->child(i));
        CollectPreorder(parent->child(i), ids);
    }
}

} // namespace

/// Reports the order as it stood before each internal move, so that the panel can tell which layer moved.
class LayerTreeWidget : public QTreeWidget
{
public:
    using QTreeWidget::QTreeWidget;

    std::function<void(const QList<QString>&)> dropCallback;

    QList<QString> Preorder() const
    {
        QList<QString> ids;
        CollectPreorder(invisibleRootItem(), ids);
        return ids;
    }

protected:
    void dropEvent(QDropEvent* event) override
    {
        // Has to be read before the base class handles the drop, which rearranges the rows.
        const QList<QString> before = Preorder();
        {
            // The tree takes the dragged row out and puts it back, which moves the current row to a neighbour on
            // the way; that is no choice of the user's, so the active layer must not follow it.
            const QSignalBlocker blocker(this);
            QTreeWidget::dropEvent(event);
        }
        // Runs after the blocker is gone, so that a rebuild in the callback can report the current
        // row again. It also runs when the drop changed nothing; the receiver compares the two
        // orders itself.
        if (dropCallback)
            dropCallback(before);
    }
};

LayerPanel::LayerPanel(QWidget* parent)
    : QWidget(parent)
{
    m_rebuildTimer.setSingleShot(true);
    m_rebuildTimer.setInterval(0);
    // Several document signals in one pass of the event loop end in a single rebuild. The delay
    // also keeps a change made from within a tree signal from deleting the row that is still being
    // handled, because a rebuild clears the tree.
    connect(&m_rebuildTimer, &QTimer::timeout, this, [this] {
        if (m_canvas)
            RebuildLayerList();
    });
    // The controls must exist before they are connected, and Translate() then fills in the texts
    // that were left empty.
    BuildControls();
    ConnectControls();
    Translate();
}

LayerPanel::~LayerPanel() = default;

void LayerPanel::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);

    m_tree = new LayerTreeWidget(this);
    m_tree->setColumnCount(1);
    m_tree->setHeaderHidden(true);
    m_tree->setDragDropMode(QAbstractItemView::InternalMove);
    m_tree->setDefaultDropAction(Qt::MoveAction);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setIndentation(kIndentationPx);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tree->setItemDelegate(new LayerItemDelegate(m_tree));
    // The current row is the active layer's, so the selection takes the active colour instead of hiding it.
    QPalette palette = m_tree->palette();
    // Both groups are set so that the row keeps its colour when the keyboard focus moves to
    // another window.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, kActiveRowColor);
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    m_tree->setPalette(palette);
    layout->addWidget(m_tree, 1);

    auto* buttons = new QHBoxLayout;
    m_addButton = MakeEditorButton(QString(), this);
    m_groupButton = MakeEditorButton(QString(), this);
    m_maskButton = MakeEditorButton(QString(), this);
    m_lockButton = MakeEditorButton(QString(), this);
    m_lockButton->setCheckable(true);
    m_removeButton = MakeEditorButton(QString(), this);
    for (QAbstractButton* button :
         {m_addButton, m_groupButton, static_cast<QAbstractButton*>(m_maskButton), m_lockButton, m_removeButton})
        buttons->addWidget(button);
    layout->addLayout(buttons);

    auto* maskMenu = new QMenu(m_maskButton);
    m_whiteMaskAction = maskMenu->addAction(QString());
    m_blackMaskAction = maskMenu->addAction(QString());
    m_maskButton->setMenu(maskMenu);

    auto* opacityRow = new QHBoxLayout;
    m_opacityLabel = new QLabel(this);
    auto* slider = new ui::widgets::OpacitySlider(this);
    slider->setRange(0, kOpacitySteps);
    // Set before ConnectControls() runs, so this first value does not reach
    // ApplyOpacityFromSlider().
    slider->setValue(kOpacitySteps);
    m_opacitySlider = slider;
    opacityRow->addWidget(m_opacityLabel);
    opacityRow->addWidget(m_opacitySlider, 1);
    layout->addLayout(opacityRow);

    m_blendList = new QComboBox(this);
    layout->addWidget(m_blendList);
}

void LayerPanel::ConnectControls()
{
    m_tree->dropCallback = [this](const QList<QString>& before) { HandleDropCommitted(before); };
    connect(m_tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { OnCurrentItemChanged(current); });
    // The tree emits this for other changes of a row too, such as its text or background, so the
    // check mark is compared with the layer and nothing is done when they agree. The id is copied
    // first because ShowKeptValues() looks the layer up anew after the edit.
    connect(m_tree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
        Layer* layer = LayerOf(item);
        const bool visible = item->checkState(0) == Qt::Checked;
        if (layer && layer->IsVisible() != visible) {
            const QUuid id = layer->Id();
            m_canvas->SetLayerVisibleUndoable(layer, visible);
            ShowKeptValues(id);
        }
    });
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { Rename(item); });
    connect(m_tree, &QWidget::customContextMenuRequested, this, &LayerPanel::ShowTreeContextMenu);

    connect(m_addButton, &QAbstractButton::clicked, this, [this] {
        if (m_canvas)
            m_canvas->AddPaintLayerUndoable(tr("Layer"), nullptr, -1);
    });
    connect(m_groupButton, &QAbstractButton::clicked, this, [this] {
        if (m_canvas)
            m_canvas->AddGroupLayerUndoable(tr("Group"), nullptr, -1);
    });
    connect(m_removeButton, &QAbstractButton::clicked, this, &LayerPanel::RemoveCurrentLayer);
    connect(m_whiteMaskAction, &QAction::triggered, this, [this] { AddMaskForActive(true); });
    connect(m_blackMaskAction, &QAction::triggered, this, [this] { AddMaskForActive(false); });
    connect(m_lockButton, &QAbstractButton::toggled, this, &LayerPanel::ToggleLockForCurrentItem);
    // The slider moves to the pressed place before it counts as down, so the gesture begins with the press itself.
    m_opacitySlider->installEventFilter(this);
    // The gesture number goes back to 0 before the canvas is told, so later changes, by keyboard
    // for instance, do not count towards the finished drag.
    connect(m_opacitySlider, &QSlider::sliderReleased, this, [this] {
        m_opacityGesture = 0;
        if (m_canvas)
            m_canvas->EndLayerGesture();
    });
    connect(m_opacitySlider, &QSlider::valueChanged, this, &LayerPanel::ApplyOpacityFromSlider);
    connect(m_blendList, &QComboBox::currentIndexChanged, this, &LayerPanel::ApplyBlendFromCombo);
}

// Swaps the document on show; null empties the panel. The old connections are cut first, so a
// document that is still alive but no longer shown cannot trigger rebuilds here.
void LayerPanel::AttachDocument(PaintCanvas* canvas)
{
    for (const QMetaObject::Connection& connection : std::as_const(m_documentConnections))
        disconnect(connection);
    m_documentConnections.clear();
    // A rebuild that the former document asked for is dropped; the direct call below takes its
    // place.
    m_rebuildTimer.stop();
    m_canvas = canvas;
    if (!canvas) {
        // Nothing stays on show that could no longer be acted on.
        RebuildLayerList();
        return;
    }
    // The first two signals go through the timer, but a new active layer is shown at once, as it
    // needs no new rows.
    m_documentConnections << connect(canvas, &PaintCanvas::structureChanged, this, &LayerPanel::ScheduleRebuild)
                          << connect(canvas, &PaintCanvas::changed, this, &LayerPanel::ScheduleRebuild)
                          << connect(canvas, &PaintCanvas::activeLayerChanged, this, &LayerPanel::ShowActiveLayer);
    RebuildLayerList();
}

void LayerPanel::Translate()
{
    m_addButton->setText(tr("Add"));
    m_groupButton->setText(tr("Group"));
    m_maskButton->setText(tr("Mask"));
    m_lockButton->setText(tr("Lock"));
    m_lockButton->setToolTip(tr("Lock layer"));
    m_removeButton->setText(tr("Remove"));
    m_opacityLabel->setText(tr("Opacity"));
    m_whiteMaskAction->setText(tr("Add White Mask"));
    m_blackMaskAction->setText(tr("Add Black Mask"));
    // The rows hold translated text as well, namely the tool tips of locked layers, so they have
    // to be made again.
    if (m_canvas)
        RebuildLayerList();
}

void LayerPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    QWidget::changeEvent(event);
}

// Only notes the start of a drag with the left button; the event itself goes on to the slider.
// Value changes up to the release then carry the same gesture number.
bool LayerPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_opacitySlider && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        m_opacityGesture = NextGesture();
    return QWidget::eventFilter(watched, event);
}

// From the document to the controls

void LayerPanel::ScheduleRebuild()
{
    if (!m_rebuildTimer.isActive())
        m_rebuildTimer.start();
}

// Throws all rows away and makes them again from the document, so item pointers from before the
// call are dangling afterwards. The current row is restored by id, and the buttons, slider and
// blend list are brought into line with it at the end.
void LayerPanel::RebuildLayerList()
{
    if (!m_tree)
        return;
    // Read before the tree is cleared. It matters when the document has no active layer, as with a
    // mask or group row that was current: that row can then be found again by its id.
    const QString remembered = IdOf(m_tree->currentItem());
    // Comes before ShowLayerValues(), which picks the layer's mode from the entries made here.
    FillBlendList();

    PaintLayer* active = m_canvas ? m_canvas->ActiveLayer() : nullptr;
    QTreeWidgetItem* activeItem = nullptr;
    {
        // Clearing and filling would otherwise emit itemChanged and currentItemChanged, and the
        // handler of the latter would change the document's active layer in the middle of the
        // rebuild.
        const QSignalBlocker blocker(m_tree);
        m_tree->clear();
        if (m_canvas) {
            const std::function<void(QTreeWidgetItem*, const QList<Layer*>&)> fill = [&](QTreeWidgetItem* parentItem,
                                                                                         const QList<Layer*>& layers) {
                // The document lists siblings from the bottom up and the tree shows the topmost
                // first, so the list is walked backwards: A, B, C in the document appear as C, B,
                // A.
                for (qsizetype i = layers.size() - 1; i >= 0; --i) {
                    Layer* layer = layers[i];
                    const bool mask = layer->Role() == LayerRole::Mask;
                    // Masks at the top level get no row. SyncLayerOrder() relies on the document's
                    // full list to account for them.
                    if (mask && !parentItem)
                        continue;
                    auto* item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(m_tree);
                    item->setText(0, mask ? QStringLiteral("[M] %1").arg(layer->Name()) : layer->Name());
                    item->setData(0, Qt::UserRole, layer->Id().toString());
                    // Masks cannot be dragged, and among the rows only groups take drops.
                    // HandleDropCommitted() still checks the result.
                    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
                    if (!mask)
                        flags |= Qt::ItemIsDragEnabled;
                    if (!mask && qobject_cast<GroupLayer*>(layer))
                        flags |= Qt::ItemIsDropEnabled;
                    item->setFlags(flags);
                    item->setCheckState(0, layer->IsVisible() ? Qt::Checked : Qt::Unchecked);
                    item->setToolTip(0, hx::ui::PlainToolTip(layer->Name()));
                    if (mask) {
                        QFont font = item->font(0);
                        font.setItalic(true);
                        item->setFont(0, font);
                    }
                    if (mask || !layer->IsVisible())
                        item->setForeground(0, QColor(Qt::gray));
                    if (layer->HasAnyLock()) {
                        item->setIcon(0, QIcon(kLockIcon));
                        item->setToolTip(0, hx::ui::PlainToolTip(tr("%1 (locked)").arg(layer->Name())));
                    }
                    if (layer == active) {
                        item->setBackground(0, kActiveRowColor);
                        activeItem = item;
                    }
                    fill(item, layer->Children());
                }
            };
            fill(nullptr, m_canvas->RootLayers());
            m_tree->expandAll();
        }
    }

    // Signals are live again here, so making a row current runs OnCurrentItemChanged(), which
    // passes the layer to the document and tells the editor.
    if (activeItem)
        m_tree->setCurrentItem(activeItem);
    else if (QTreeWidgetItem* item = remembered.isEmpty() ? nullptr : FindItemById(remembered))
        m_tree->setCurrentItem(item);

    SyncMaskButton();
    SyncLockButton();
    const QSignalBlocker sliderBlocker(m_opacitySlider);
    if (m_canvas && m_canvas->ActiveLayer())
        ShowLayerValues(*m_canvas->ActiveLayer());
    else
        m_opacitySlider->setValue(kOpacitySteps);
}

// Each entry keeps its mode as an integer, by which ShowLayerValues() finds it and from which
// ApplyBlendFromCombo() restores it. Signals are blocked because the first entry added to an empty
// box becomes current and would be applied to the layer.
void LayerPanel::FillBlendList()
{
    const QSignalBlocker blocker(m_blendList);
    m_blendList->clear();
    if (!m_canvas)
        return;
    for (PaintBlendMode mode : m_canvas->Config().AllowedBlendModes())
        m_blendList->addItem(BlendName(mode), int(mode));
}

// Moves the slider and the blend list without writing to the document. This also protects finer
// opacities: 0.4567 is shown as 457, but is not stored as 0.457 just because it was looked at.
void LayerPanel::ShowLayerValues(const Layer& layer)
{
    const QSignalBlocker sliderBlocker(m_opacitySlider);
    const QSignalBlocker blendBlocker(m_blendList);
    m_opacitySlider->setValue(ToSlider(layer.Opacity()));
    // findData() gives -1 for a mode that the list does not offer, and the box then stays on its
    // entry.
    const int index = m_blendList->findData(int(layer.BlendMode()));
    if (index >= 0)
        m_blendList->setCurrentIndex(index);
}

// Marks the active layer in the rows that are already there. A layer that has no row yet is not
// found, and the pending rebuild marks it instead.
void LayerPanel::ShowActiveLayer()
{
    PaintLayer* active = m_canvas ? m_canvas->ActiveLayer() : nullptr;
    const QString activeId = active ? active->Id().toString() : QString();
    QTreeWidgetItem* activeItem = nullptr;
    {
        // Changing a background counts as a change of the item and would emit itemChanged for the
        // rows.
        const QSignalBlocker blocker(m_tree);
        for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
            const bool isActive = !activeId.isEmpty() && IdOf(*it) == activeId;
            (*it)->setBackground(0, isActive ? QBrush(kActiveRowColor) : QBrush());
            if (isActive)
                activeItem = *it;
        }
    }
    // The comparison ends the round trip in which a new current row sets the active layer and the
    // document reports it back here. Without an active layer the current row stays, so a mask or
    // group row that was clicked does not lose its place.
    if (activeItem && m_tree->currentItem() != activeItem)
        m_tree->setCurrentItem(activeItem);
    SyncMaskButton();
    SyncLockButton();
    if (active)
        ShowLayerValues(*active);
}

void LayerPanel::SyncMaskButton()
{
    if (m_canvas)
        m_maskButton->setEnabled(CanMaskActiveLayer());
}

void LayerPanel::SyncLockButton()
{
    if (!m_lockButton || !m_tree)
        return;
    // The current row comes first, because it can be a mask or a group, for which the document's
    // active layer is null.
    Layer* layer = CurrentLayer();
    if (!layer && m_canvas)
        layer = m_canvas->ActiveLayer();
    // Checking the button emits toggled, which would write locks to the document merely for
    // showing them.
    const QSignalBlocker blocker(m_lockButton);
    m_lockButton->setChecked(layer && layer->HasAnyLock());
    m_lockButton->setEnabled(layer != nullptr);
}

// From the controls to the document

QTreeWidgetItem* LayerPanel::FindItemById(const QString& id) const
{
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        if (IdOf(*it) == id)
            return *it;
    }
    return nullptr;
}

// Resolves the id on every call, so a row whose layer has been removed gives null instead of a
// stale pointer. A null item or no document gives null as well.
Layer* LayerPanel::LayerOf(const QTreeWidgetItem* item) const
{
    if (!m_canvas || !item)
        return nullptr;
    return m_canvas->LayerById(QUuid::fromString(IdOf(item)));
}

Layer* LayerPanel::CurrentLayer() const
{
    return LayerOf(m_tree->currentItem());
}

// A row whose layer is a PaintLayer makes it active; other rows set the active layer to null,
// although the lock, opacity and blend controls still act on them through CurrentLayer(). A null
// item, as when the tree loses its current row, leaves the document alone.
void LayerPanel::OnCurrentItemChanged(QTreeWidgetItem* item)
{
    if (!m_canvas || !item)
        return;
    if (auto* paintLayer = qobject_cast<PaintLayer*>(LayerOf(item))) {
        m_canvas->SetActiveLayer(paintLayer);
        ShowLayerValues(*paintLayer);
    } else {
        m_canvas->SetActiveLayer(nullptr);
    }
    SyncLockButton();
    emit activeLayerChanged();
}

void LayerPanel::Rename(const QTreeWidgetItem* item)
{
    const Layer* layer = LayerOf(item);
    if (!layer)
        return;
    // The id is copied because neither the layer nor the row may be used once the dialog has run.
    const QUuid id = layer->Id();
    bool ok = false;
    const QString name =
        QInputDialog::getText(this, tr("Rename layer"), tr("Name:"), QLineEdit::Normal, layer->Name(), &ok);
    // The dialog's event loop may have seen the layer or the document go, so look the layer up again.
    Layer* renamed = m_canvas ? m_canvas->LayerById(id) : nullptr;
    // A name made of spaces alone is refused, and outer spaces are cut off: "  Sky " becomes
    // "Sky".
    if (ok && !name.trimmed().isEmpty() && renamed)
        m_canvas->SetLayerNameUndoable(renamed, name.trimmed());
}

// A layer takes one mask at most, and a mask takes none. A true result also implies that m_canvas
// and its active layer are set, which AddMaskForActive() depends on.
bool LayerPanel::CanMaskActiveLayer() const
{
    const PaintLayer* active = m_canvas ? m_canvas->ActiveLayer() : nullptr;
    return active && active->Role() != LayerRole::Mask && !active->FindMask();
}

void LayerPanel::AddMaskForActive(bool white)
{
    if (CanMaskActiveLayer())
        m_canvas->AttachMaskUndoable(m_canvas->ActiveLayer(), tr("Mask"), white ? Qt::white : Qt::black);
}

// Sets both locks or clears both. As the button shows as checked when any lock is set, a click on
// a layer with a single lock clears it.
void LayerPanel::ToggleLockForCurrentItem(bool locked)
{
    if (Layer* layer = CurrentLayer()) {
        const QUuid id = layer->Id();
        m_canvas->SetLayerLocksUndoable(layer, locked ? LayerLocks(LayerLock::LockPrimary | LayerLock::LockSecondary)
                                                      : LayerLocks());
        ShowKeptValues(id);
    }
}

void LayerPanel::ApplyOpacityFromSlider(int value)
{
    if (Layer* layer = CurrentLayer()) {
        const QUuid id = layer->Id();
        // Step 250 becomes 0.25. The gesture number ties together the many values of one drag; it
        // is 0 for changes made without a press on the slider.
        m_canvas->SetLayerOpacityUndoable(layer, value / double(kOpacitySteps), m_opacityGesture);
        ShowKeptValues(id);
    }
}

// Puts the controls back to what the document holds after an edit, so a value that it refused or
// altered does not stay on show. It takes an id because the edit may have ended the layer's life.
void LayerPanel::ShowKeptValues(const QUuid& layerId)
{
    const Layer* layer = m_canvas ? m_canvas->LayerById(layerId) : nullptr;
    if (!layer)
        return;
    // A check mark can be clicked on a row that is not current; the slider and blend list then
    // belong to another layer and stay as they are.
    if (layer == CurrentLayer())
        ShowLayerValues(*layer);
    SyncLockButton();
    if (QTreeWidgetItem* item = FindItemById(layerId.toString())) {
        const QSignalBlocker blocker(m_tree);
        item->setCheckState(0, layer->IsVisible() ? Qt::Checked : Qt::Unchecked);
    }
}

// Unlocked layers pass without a question. For locked ones just an explicit Yes counts, and No is
// the default button.
bool LayerPanel::ConfirmRemoval(QWidget* parent, const Layer& layer)
{
    if (!layer.HasAnyLock())
        return true;
    return ui::widgets::MessageBoxDialog::Question(
               parent, tr("Remove Layer"), tr("The layer \"%1\" is locked. Remove it all the same?").arg(layer.Name()),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

void LayerPanel::RemoveCurrentLayer()
{
    const Layer* current = CurrentLayer();
    if (!current)
        return;
    const QUuid id = current->Id();
    if (!ConfirmRemoval(this, *current))
        return;
    // The question's event loop may have seen the layer or the document go.
    Layer* layer = m_canvas ? m_canvas->LayerById(id) : nullptr;
    if (!layer)
        return;
    m_canvas->RemoveLayerUndoable(layer);
    // The document has moved its active layer to a neighbour in the tree, or to none; the editor follows it.
    emit activeLayerChanged();
}

void LayerPanel::ApplyBlendFromCombo(int index)
{
    Layer* layer = CurrentLayer();
    // The index is -1 when the box has no current entry, and then there is no mode to apply.
    if (index < 0 || !layer)
        return;
    const QUuid id = layer->Id();
    m_canvas->SetLayerBlendUndoable(layer, PaintBlendMode(m_blendList->itemData(index).toInt()));
    ShowKeptValues(id);
}

// Opens for rows with a PaintLayer that is not a mask; empty space gives a null item and ends in
// the same early return. The layer becomes active before the menu shows, so the panel's own
// controls refer to the same layer.
void LayerPanel::ShowTreeContextMenu(const QPoint& position)
{
    QTreeWidgetItem* item = m_tree->itemAt(position);
    auto* layer = qobject_cast<PaintLayer*>(LayerOf(item));
    if (!layer || layer->Role() == LayerRole::Mask)
        return;
    m_canvas->SetActiveLayer(layer);

    QMenu menu(m_tree);
    QAction* white = menu.addAction(tr("Add White Mask"));
    QAction* black = menu.addAction(tr("Add Black Mask"));
    white->setEnabled(!layer->FindMask());
    black->setEnabled(!layer->FindMask());
    auto* text = qobject_cast<TextLayer*>(layer);
    // These stay null unless the layer is text that has not been rasterized. The comparisons after
    // the menu remain sound, as a null choice has returned by then.
    QAction* edit = nullptr;
    QAction* rasterize = nullptr;
    if (text && !text->IsRasterized()) {
        menu.addSeparator();
        edit = menu.addAction(tr("Edit Text..."));
        rasterize = menu.addAction(tr("Rasterize Text"));
    }
    // The menu runs its own event loop, in which the layer can be deleted. The guard covers `text`
    // too, since both point to the same object.
    const QPointer<PaintLayer> guard(layer);
    QAction* chosen = menu.exec(m_tree->viewport()->mapToGlobal(position));
    if (!chosen || !guard || !m_canvas)
        return;
    if (chosen == white || chosen == black)
        m_canvas->AttachMaskUndoable(layer, tr("Mask"), chosen == white ? Qt::white : Qt::black);
    else if (chosen == edit)
        emit editTextRequested(text);
    else if (chosen == rasterize)
        emit rasterizeTextRequested(text);
}

// Drag and drop

QList<QString> LayerPanel::CurrentOrder() const
{
    return m_tree->Preorder();
}

// Carries a finished drop over to the document, or rebuilds the tree when the drop cannot stand.
// Accepted drops reorder layers among the siblings they already have.
void LayerPanel::HandleDropCommitted(const QList<QString>& before)
{
    const QList<QString> after = CurrentOrder();
    // Equal lists can still hide a changed level: x as the last child of G and x right below G
    // both read G, x. The rebuild brings the document's levels back.
    if (!m_canvas || before == after) {
        RebuildLayerList();
        return;
    }
    QString moved;
    // Finds the first row that is not where it was. Dragging C to the top of A, B, C gives C, A, B
    // and finds C; dragging A to the bottom gives B, C, A and finds B, the neighbour that moved
    // up. Within one level either will do, because what follows uses its parent and the order of
    // all its siblings.
    for (qsizetype i = 0; i < after.size(); ++i) {
        if (before.indexOf(after[i]) != i) {
            moved = after[i];
            break;
        }
    }
    Layer* layer = moved.isEmpty() ? nullptr : m_canvas->LayerById(QUuid::fromString(moved));
    QTreeWidgetItem* item = layer ? FindItemById(moved) : nullptr;
    if (!item || layer->Role() == LayerRole::Mask) {
        RebuildLayerList();
        return;
    }
    QTreeWidgetItem* parentItem = item->parent();
    Layer* treeParent = parentItem ? LayerOf(parentItem) : nullptr;
    const bool parentIsGroup = !parentItem || (treeParent && treeParent->Role() == LayerRole::Group);
    // Moving into or out of a group is refused: the tree goes back to what the document holds, and the user hears why.
    if (!parentIsGroup || treeParent != layer->Parent()) {
        RebuildLayerList();
        ui::widgets::ToastManager::Instance()->Show(
            window(), {.id = QStringLiteral("layer_move_refused"),
                       .title = tr("Layer not moved"),
                       .message = tr("A layer keeps its group: it can be moved among its neighbours only.")});
        return;
    }
    QTreeWidgetItem* level = parentItem ? parentItem : m_tree->invisibleRootItem();
    QList<QString> siblings;
    for (int i = 0; i < level->childCount(); ++i) {
        Layer* sibling = LayerOf(level->child(i));
        // Leaves out masks and rows that the document keeps under another parent, such as a layer
        // just dropped in from elsewhere, so the list names true siblings only.
        if (sibling && sibling->Parent() == treeParent && sibling->Role() != LayerRole::Mask)
            siblings << IdOf(level->child(i));
    }
    // A layer dragged out of or into a group can leave its old siblings in their order, so that nothing moves and
    // the document reports no change: the tree must still go back to what the document holds.
    if (!SyncLayerOrder(siblings))
        RebuildLayerList();
}

// Brings the document's sibling order into line with the tree and returns whether anything moved.
// The ids must belong to layers with one common parent, as the parent of the first one found
// decides which list is reordered.
bool LayerPanel::SyncLayerOrder(const QList<QString>& topFirst)
{
    QList<Layer*> shown; // from the bottom up
    for (auto id = topFirst.crbegin(); id != topFirst.crend(); ++id) {
        if (Layer* layer = m_canvas->LayerById(QUuid::fromString(*id)))
            shown << layer;
    }
    if (shown.isEmpty())
        return false;
    // The document counts the siblings that the tree does not show, as masks at the top level: they keep their
    // places, and the shown layers take the others in the order of the tree.
    const Layer* parent = shown.first()->Parent();
    QList<Layer*> wanted = parent ? parent->Children() : m_canvas->RootLayers();
    qsizetype next = 0;
    // With M a top-level mask, the document holds M, A, B, C from the bottom up. If the tree now
    // reads B, A, C from the top, the shown list is C, A, B; M keeps slot 0 and the result is M,
    // C, A, B.
    for (Layer*& slot : wanted) {
        if (shown.contains(slot))
            slot = shown[next++];
    }
    bool moved = false;
    // From the bottom up, each move leaves the layers below it in their places. The drag is one step: its moves pass
    // through orders that the user never made.
    for (qsizetype i = 0; i < wanted.size(); ++i) {
        // The index is asked for again each time, since earlier moves shift the layers above. In
        // the example C moves from 3 to 1, after which A and B already stand at 2 and 3.
        if (m_canvas->LayerIndexRaw(wanted[i]) != i) {
            // The macro opens with the first real move, so a drop that changes no order leaves no
            // empty step on the undo stack.
            if (!std::exchange(moved, true))
                m_canvas->GetUndoStack()->beginMacro({});
            m_canvas->MoveLayerUndoable(wanted[i], int(i));
        }
    }
    if (moved)
        m_canvas->GetUndoStack()->endMacro();
    return moved;
}

} // namespace hx::paint
