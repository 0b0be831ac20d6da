/*
 * Wraps Qt's undo list in a tool window with a header and ties it to the undo group of a canvas.
 * SetCanvas makes the tie, and the first show after it places the window beside the board; later
 * shows leave it where it is.
 */
#include "app/canvas/panels/UndoView.h"

#include "app/canvas/Canvas.h"
#include "framework/ui/windows/ResizeMoveEventFilter.h"
#include "framework/ui/windows/WindowButtons.h"

#include <QEvent>
#include <QLayout>
#include <QUndoView>

#include <utility>

namespace {

constexpr QSize kUndoViewSize(260, 220);
constexpr QPoint kUndoViewOffset(-210, 240); // From the top right corner of the board.

} // namespace

UndoView::UndoView(QWidget* parent)
    : PanelWithHeader(parent)
    , m_list(new QUndoView(this))
{
    setWindowFlag(Qt::Tool);
    SetHeaderVisible(true);
    SetHeaderIcon(QStringLiteral(":/resources/icons/history.svg"));
    SetDrawIcon(true);
    SetDrawTitle(true);
    Translate();

    SetHideOnClose(true);
    GetWindowButtons()->SetMinimizeButtonVisible(false);
    GetWindowButtons()->SetMaximizeButtonVisible(false);
    GetResizeMoveFilter()->SetMaximizeOnDoubleClickEnabled(false);
    SetResizingEnabled(true);
    SetEdgeConstrainEnabled(true);

    m_list->setContentsMargins({});
    layout()->addWidget(m_list);
    resize(kUndoViewSize);
}

void UndoView::SetCanvas(Canvas* canvas)
{
    // A null canvas, or one that comes while the list has a group, changes nothing, so the group
    // and the canvas used for placing stay a pair.
    if (!canvas || m_list->group())
        return;
    m_canvas = canvas;
    m_list->setGroup(canvas->GetUndoGroup());
}

void UndoView::SetStepsEnabled(bool enabled)
{
    m_list->setEnabled(enabled);
}

void UndoView::showEvent(QShowEvent* event)
{
    // The canvas is tested first, so a show without one does not use up the single placement. With
    // the board's top right corner at (1500, 100) on the screen, the window opens at (1290, 340).
    if (m_canvas && !std::exchange(m_placed, true)) {
        const QWidget* board = m_canvas->viewport();
        move(board->mapToGlobal(board->rect().topRight()) + kUndoViewOffset);
    }
    UpdateEdgeAttachments();
    PanelWithHeader::showEvent(event);
}

void UndoView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    PanelWithHeader::changeEvent(event);
}

void UndoView::Translate()
{
    SetHeaderTitle(tr("Undo History"));
    // The list names the board's unchanged start once, when it is made, and only in the languages Qt has.
    m_list->setEmptyLabel(tr("<empty>"));
}
