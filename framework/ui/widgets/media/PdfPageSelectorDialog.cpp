/*
 * Builds a frameless window around a list view of page thumbnails and a slider for their size. The
 * slider is the one source of the size: Ctrl with the wheel moves the slider, whose change then
 * sets the size in the model and the view. Where there are no pages to show, the constructor puts
 * up a notice and returns early, which leaves the view, model and slider null; code reachable in
 * that state checks m_view first.
 */
#include "framework/ui/widgets/media/PdfPageSelectorDialog.h"

#include "framework/pdf/PdfDocument.h"
#include "framework/ui/components/containers/Toolbar.h"
#include "framework/ui/theme/AppCursors.h"
#include "framework/ui/widgets/media/PdfPageModel.h"
#include "framework/ui/widgets/media/SeekSlider.h"
#include "framework/ui/windows/ResizeMoveEventFilter.h"
#include "framework/ui/windows/WindowButtons.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QListView>
#include <QTimer>
#include <QWheelEvent>

namespace hx::ui::widgets {
namespace {

constexpr QSize kPageSelectorSize(820, 600);
constexpr int kThumbnailWheelStepPx = 16;

} // namespace

PdfPageSelectorDialog::PdfPageSelectorDialog(const QSharedPointer<pdf::Document>& document, QWidget* parent)
    : PanelWithHeader(parent)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // close() destroys the dialog, so it has to be created with new, and an opener must not use
    // its pointer afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    SetResizingEnabled(true);
    GetResizeMoveFilter()->SetMaximizeOnDoubleClickEnabled(false);
    SetHeaderTitle(tr("Select Page"));
    SetHeaderIcon(":/resources/icons/book.svg");
    SetDrawTitle(true);
    SetDrawIcon(true);
    GetWindowButtons()->SetMinimizeButtonVisible(false);
    GetWindowButtons()->SetMaximizeButtonVisible(false);

    const auto showNotice = [this](const QString& text) {
        auto* notice = new QLabel(text, this);
        notice->setAlignment(Qt::AlignCenter);
        notice->setWordWrap(true);
        layout()->addWidget(notice);
        resize(kPageSelectorSize);
    };
    if (document && !document->isSupported()) {
        showNotice(tr("The pages cannot be shown: this installation lacks its PDF support."));
        return;
    }
    // A damaged file, or one locked with a password, opens without pages; an empty grid would say nothing.
    if (!document || (document->status() != pdf::Status::Loading && document->pageCount() == 0)) {
        showNotice(tr("This document has no pages to show. It may be damaged or protected with a password."));
        return;
    }

    m_view = new QListView(this);
    m_model = new PdfPageModel(document, this);
    m_view->setCursor(GetAppCursors()->arrow);
    m_view->setViewMode(QListView::IconMode);
    m_view->setResizeMode(QListView::Adjust);
    m_view->setModel(m_model);
    m_view->setIconSize(m_model->thumbnailSize());
    // Wheel events over the list reach its viewport, not the list itself, so the filter has to sit
    // there.
    m_view->viewport()->installEventFilter(this);
    connect(m_view, &QListView::doubleClicked, this, &PdfPageSelectorDialog::OnIndexDoubleClicked);

    auto* toolbar = new components::Toolbar(this);
    m_sizeSlider = new SeekSlider(toolbar);
    // The range is set before the value, as a slider bounds a value by the range it has at that
    // moment.
    m_sizeSlider->setRange(PdfPageModel::kMinThumbnailSidePx, PdfPageModel::kMaxThumbnailSidePx);
    m_sizeSlider->setValue(m_model->thumbnailSize().width());
    toolbar->addWidget(m_sizeSlider);
    // Connected after the starting value is set, so that opening the dialog does not count as a
    // change of size. The icon size is read back from the model, which may have bounded it.
    connect(m_sizeSlider, &QSlider::valueChanged, this, [this](int side) {
        m_model->setThumbnailSize({side, side});
        m_view->setIconSize(m_model->thumbnailSize());
    });

    layout()->addWidget(toolbar);
    layout()->addWidget(m_view);
    resize(kPageSelectorSize);
    // Loading begins once control is back in the event loop, so an opener can first finish setting
    // up the dialog. With the model as context, the call is dropped if the model is gone by then.
    QTimer::singleShot(0, m_model, &PdfPageModel::startLoading);
}

bool PdfPageSelectorDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel && m_view && watched == m_view->viewport()) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers().testFlag(Qt::ControlModifier)) {
            changeThumbnailSize(wheel->angleDelta().y() > 0 ? kThumbnailWheelStepPx : -kThumbnailWheelStepPx);
            event->accept();
            // Consumed, or the list would scroll while the thumbnails change size.
            return true;
        }
    }
    return PanelWithHeader::eventFilter(watched, event);
}

// For page 150 of 200 the rows grow from 64 to 128 to 192 before the index exists. A page that is
// negative or past the end has no valid index and only clears the selection. pageChanged is not
// emitted, so an opener can call this in answer to that signal without a loop.
void PdfPageSelectorDialog::SetCurrentPage(int page)
{
    if (!m_view)
        return;
    // The rows come in batches as the view scrolls.
    while (page >= m_model->rowCount() && m_model->canFetchMore({}))
        m_model->fetchMore({});
    if (const QModelIndex index = m_model->index(page); index.isValid()) {
        m_view->setCurrentIndex(index);
        m_view->scrollTo(index);
    } else {
        m_view->clearSelection();
    }
}

void PdfPageSelectorDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    PanelWithHeader::keyPressEvent(event);
}

void PdfPageSelectorDialog::OnIndexDoubleClicked(const QModelIndex& index)
{
    // The model lists the pages in order from 0, so the row is the page.
    emit pageChanged(index.row());
}

void PdfPageSelectorDialog::changeThumbnailSize(int delta)
{
    // The slider's range stops the size at its ends: 496 + 16 gives 500.
    m_sizeSlider->setValue(m_sizeSlider->value() + delta);
}

} // namespace hx::ui::widgets
