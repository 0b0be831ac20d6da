/*
 * Reports the hits a user highlights or double-clicks, each read whole through
 * SearchModel::ResultRole. A new selection emits resultSelected whether it came from the mouse,
 * the keyboard or StepCurrentRow(), so a listener must expect it while the user is merely
 * browsing.
 */
#include "app/canvas/search/SearchView.h"

#include "app/canvas/search/SearchDelegate.h"
#include "app/canvas/search/SearchModel.h"

#include <QKeyEvent>

SearchView::SearchView(QWidget* parent)
    : QListView(parent)
{
    setItemDelegate(new SearchDelegate(this));
    setVerticalScrollMode(ScrollPerPixel);
    setSelectionMode(SingleSelection);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // Without a frame or a fill of its own, the list shows the panel that holds it.
    setFrameShape(NoFrame);
    viewport()->setAutoFillBackground(false);
    connect(this, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { emit resultDoubleClicked(index.data(SearchModel::ResultRole)); });
}

void SearchView::StepCurrentRow(bool down)
{
    const int count = model()->rowCount();
    if (count == 0)
        return;
    const int row = currentIndex().row();
    // With three rows, down from row 2 gives 0 and up from row 0 gives 2. Without a current row,
    // row is -1: down gives the first, up the last.
    setCurrentIndex(model()->index(down ? (row + 1) % count : (row > 0 ? row : count) - 1, 0));
    scrollTo(currentIndex());
}

void SearchView::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid()) {
        emit resultSelected(currentIndex().data(SearchModel::ResultRole));
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

void SearchView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QListView::selectionChanged(selected, deselected);
    // A selection that is merely cleared emits nothing.
    if (!selected.isEmpty())
        emit resultSelected(selected.first().topLeft().data(SearchModel::ResultRole));
}
