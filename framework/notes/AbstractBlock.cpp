/*
 * Builds the frame shared by note blocks: a header column with two icon buttons beside a column
 * that takes the concrete block's editor widgets. The header is built once in the constructor, and
 * later calls only change its opacity, mouse handling and tool tips. Focus given to the block is
 * passed on to the editor widget set last. For saving, the concrete block's own serialized data is
 * laid over the stored keys that it did not recognise, so reading and writing a note loses none of
 * them.
 */
#include "framework/notes/AbstractBlock.h"

#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

#include <utility>

namespace hx::ui::widgets {

namespace {

constexpr int kHeaderIconPx = 24;
constexpr int kActiveBarWidthPx = 3;
// The 3-pixel bar of an active block is painted inside this 8-pixel margin, so the header and
// content beside it do not cover it.
constexpr int kRowLeftMarginPx = 8;

} // namespace

AbstractBlock::AbstractBlock(QWidget* parent, Qt::Alignment headerAlignment)
    : QWidget(parent)
    , m_headerAlignment(headerAlignment)
{
    // The buttons must exist before ShowToolTips() runs, because it uses both pointers without a
    // null check.
    SetupBlockHeader();
    ShowToolTips();
}

void AbstractBlock::SetReadOnly(bool readOnly)
{
    // The exchange stores the new value first, so an override of OnReadOnlyChanged() already reads
    // it through IsReadOnly(). Setting the same value again calls nothing.
    if (std::exchange(m_readOnly, readOnly) != readOnly)
        OnReadOnlyChanged();
}

void AbstractBlock::SetupBlockHeader()
{
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kRowLeftMarginPx, 0, 0, 0);
    row->setSpacing(0);

    auto* header = new QWidget(this);
    header->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->setSpacing(2);

    auto* add = new components::IconButton(":/resources/icons/plus.svg", header);
    add->SetSize(kHeaderIconPx);
    m_addOpacity = new QGraphicsOpacityEffect(add);
    // Opacity is used instead of hide(), so the button keeps its place in the layout and the
    // content does not shift as the pointer comes and goes. An invisible button would still take
    // clicks, hence the mouse attribute below.
    m_addOpacity->setOpacity(0.0);
    add->setGraphicsEffect(m_addOpacity);
    add->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(add, &QAbstractButton::clicked, this, &AbstractBlock::addBlockRequested);
    headerLayout->addWidget(add);
    m_addButton = add;

    auto* drag = new components::IconButton(":/resources/icons/drag2.svg", header);
    drag->setCursor(Qt::OpenHandCursor);
    drag->SetSize(kHeaderIconPx);
    m_dragOpacity = new QGraphicsOpacityEffect(drag);
    m_dragOpacity->setOpacity(0.0);
    drag->setGraphicsEffect(m_dragOpacity);
    drag->setAttribute(Qt::WA_TransparentForMouseEvents);
    headerLayout->addWidget(drag);
    m_dragHandle = drag;

    headerLayout->addStretch();
    row->addWidget(header, 0, m_headerAlignment);

    auto* content = new QWidget(this);
    m_editorLayout = new QVBoxLayout(content);
    row->addWidget(content, 1);
}

QWidget* AbstractBlock::CreateToolbar(QWidget* /*parent*/)
{
    return nullptr;
}

bool AbstractBlock::TakeOverToolbar(QWidget* /*toolbar*/)
{
    return false;
}

void AbstractBlock::ReleaseToolbar(QWidget* toolbar)
{
    // Cuts the connections from the toolbar object itself to this block. Signals of the toolbar's
    // child widgets are not covered, so an override that connected to those has to cut them too.
    toolbar->disconnect(this);
}

void AbstractBlock::PopulateContextMenu(QMenu* menu)
{
    // Deleting works through its own signal. The two moves only carry a data string, which the
    // caller of the menu reads from the chosen action once the menu has closed.
    connect(menu->addAction(tr("Delete block")), &QAction::triggered, this, &AbstractBlock::deleteBlockRequested);
    menu->addAction(tr("Move up"))->setData(QStringLiteral("move_up"));
    menu->addAction(tr("Move down"))->setData(QStringLiteral("move_down"));
}

void AbstractBlock::OnActivated()
{
    m_active = true;
    update();
}

void AbstractBlock::OnDeactivated()
{
    m_active = false;
    update();
}

void AbstractBlock::SetFilePath(const QString& /*path*/) {}

void AbstractBlock::SetEditorWidget(QWidget* widget, int stretch, Qt::Alignment alignment)
{
    if (!widget)
        return;
    m_editorWidget = widget;
    // A press on the widget focuses the block through eventFilter(), and focusInEvent() then hands
    // the focus to the widget. The filter does not consume the press, so the widget still handles
    // it.
    widget->installEventFilter(this);
    m_editorLayout->addWidget(widget, stretch, alignment);
}

void AbstractBlock::SetHeaderShown(bool shown)
{
    m_addOpacity->setOpacity(shown ? 1.0 : 0.0);
    m_dragOpacity->setOpacity(shown ? 1.0 : 0.0);
    m_addButton->setAttribute(Qt::WA_TransparentForMouseEvents, !shown);
    m_dragHandle->setAttribute(Qt::WA_TransparentForMouseEvents, !shown);
}

void AbstractBlock::ShowToolTips()
{
    m_addButton->setToolTip(tr("Add block"));
    m_dragHandle->setToolTip(tr("Drag to reorder"));
}

bool AbstractBlock::event(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ShowToolTips();
    if (event->type() == QEvent::Enter) {
        SetHeaderShown(true);
        OnEnter();
    } else if (event->type() == QEvent::Leave) {
        SetHeaderShown(false);
        OnLeave();
    }
    return QWidget::event(event);
}

bool AbstractBlock::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        setFocus();
    return QWidget::eventFilter(watched, event);
}

void AbstractBlock::focusInEvent(QFocusEvent* event)
{
    // Without an editor widget, or with one that takes no focus, the block keeps the focus itself.
    if (m_editorWidget && m_editorWidget->focusPolicy() != Qt::NoFocus) {
        m_editorWidget->setFocus();
        return;
    }
    QWidget::focusInEvent(event);
}

void AbstractBlock::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!m_active)
        return;
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, kActiveBarWidthPx, height()), ThemeManager::Get()->Color(PRIMARY, Qt::black));
}

void AbstractBlock::KeepUnknownData(const QString& typeName, const QJsonObject& stored)
{
    m_unknownTypeName = typeName;
    m_unknownData = stored;
    // The keys that Serialize() writes count as understood and are dropped. If `stored` holds "a"
    // and "b" and the block writes only "a", then "b" is kept.
    for (const QString& key : Serialize().keys())
        m_unknownData.remove(key);
}

QJsonObject AbstractBlock::SerializeForFile() const
{
    // Starting from the kept keys and inserting the block's own afterwards lets the current state
    // win wherever both have a key.
    QJsonObject data = m_unknownData;
    const QJsonObject own = Serialize();
    for (auto it = own.begin(); it != own.end(); ++it)
        data.insert(it.key(), it.value());
    return data;
}

} // namespace hx::ui::widgets
