#include "app/items/media/PdfItem.h"

#include "app/identifiers/Actions.h"
#include "app/identifiers/Settings.h"
#include "app/items/ItemHost.h"
#include "app/items/undo/BatchSetCurrentFrameCommand.h"
#include "framework/input/InputManager.h"
#include "framework/math/Math.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/widgets/media/MediaWheelJump.h"
#include "framework/ui/widgets/media/PdfPageSelectorDialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int kDefaultPdfLongJumpPages = 3;
/// A stored position is a float, and may fall just short of the page it was taken on.
constexpr double kPdfPageTolerance = 0.01;

/// The last reference may be a render's, on a worker thread. On the GUI thread the document goes at once: a queued
/// deletion would never run when the event loop has already stopped, as it has while the program closes.
void DeletePdfDocumentOnGuiThread(hx::pdf::Document* document)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (application && QThread::currentThread() != application->thread())
        QMetaObject::invokeMethod(
            application, [document] { delete document; }, Qt::QueuedConnection);
    else
        delete document;
}

struct PageView {
    int page = 0;
    float width = 0;
    float height = 0;
    QTransform sceneTransform;
    QTransform panZoom;
    QPointF cropOffset;
    ItemCropInfo crop;
};

} // namespace

PdfItem::~PdfItem()
{
    delete m_lodSwitchTimer;
    CloseDocument();
}

QJsonObject PdfItem::CreateJsonFromLocalFile(const QUuid& uid, const QString& path, const QPointF& scenePos)
{
    PdfItem item(uid);
    item.PlaceNewItem(path, scenePos);
    item.SetFilePath(path);
    return item.Serialize(false);
}

void PdfItem::OnAddedToScene()
{
    ImageItem::OnAddedToScene();
    SetUpLodSwitching();
    CreatePdfItem();
}

// Another file, or another version of it, gets a document of its own: a render that is still queued would otherwise put
// the new page into the cache under the old one's key.
void PdfItem::SetFilePath(const QString& path)
{
    CloseDocument();
    ImageItem::SetFilePath(path);
    CreatePdfItem();
    update();
}

void PdfItem::ReloadFile()
{
    CloseDocument();
    ImageItem::ReloadFile();
    CreatePdfItem();
}

QStringList PdfItem::SupportedExtensions() const
{
    return {QStringLiteral("pdf")};
}

void PdfItem::CreatePdfItem()
{
    if (m_document || !scene() || !QFileInfo::exists(GetFilePath()))
        return;
    m_documentMutex = QSharedPointer<QMutex>::create();
    m_document.reset(new hx::pdf::Document, DeletePdfDocumentOnGuiThread);
    connect(m_document.data(), &hx::pdf::Document::statusChanged, this, &PdfItem::OnPdfStatusChanged);
    m_document->load(GetFilePath());
}

void PdfItem::CloseDocument()
{
    if (!m_document)
        return;
    m_pendingSeek = GetNormalizedSeekPosition();
    // The file reopened, changed or another, stays on its page: the same share of a longer document is another page.
    if (IsDocumentReady())
        m_pageToReopen = m_currentPage;
    for (const int page : std::as_const(m_residentPages))
        ReleasePage(page);
    m_residentPages.clear();
    m_pageSizes.clear();
    m_heldPageImage.reset();
    m_document->disconnect(this);
    m_document.reset();
    m_documentMutex.reset();
}

bool PdfItem::IsDocumentReady() const
{
    return m_document && m_document->status() == hx::pdf::Status::Ready;
}

void PdfItem::OnPdfStatusChanged(hx::pdf::Status status)
{
    if (status != hx::pdf::Status::Ready)
        return;
    if (const std::optional<int> page = std::exchange(m_pageToReopen, std::nullopt))
        RestorePage(*page);
    else
        RestoreStoredPage(m_pendingSeek);
}

void PdfItem::RestoreStoredPage(double position)
{
    RestorePage(int(position * GetNumFrames() + kPdfPageTolerance));
}

void PdfItem::RestorePage(int page)
{
    m_currentPage = std::max(0, std::min(page, GetNumFrames() - 1));
    if (!IsCropped())
        FitItemSizeToPdfSize();
    ShowCurrentPage();
}

QSizeF PdfItem::GetPagePointSize(int page) const
{
    if (!IsDocumentReady() || page < 0 || page >= GetNumFrames())
        return {};
    if (!m_pageSizes.contains(page))
        m_pageSizes.insert(page, m_document->pagePointSize(page));
    return m_pageSizes.value(page);
}

void PdfItem::FitItemSizeToPdfSize()
{
    const QSize size = GetPagePointSize(m_currentPage).toSize();
    if (size.isEmpty())
        return;
    const QSize previousSize = rect().size().toSize();
    SetWidth(float(size.width()));
    SetHeight(float(size.height()));
    if (ItemHost* canvas = GetOwningCanvas(); canvas && size != previousSize)
        canvas->UpdateGizmoRect();
}

void PdfItem::RequestFrame(int page)
{
    if (!m_document)
        return;
    if (!IsDocumentReady()) {
        m_currentPage = std::max(0, page);
        return;
    }
    page = std::clamp(page, 0, std::max(0, GetNumFrames() - 1));
    if (page == m_currentPage && !GetFrame().isNull())
        return;
    if (std::exchange(m_currentPage, page) != page)
        ResetCrop();
    ShowCurrentPage();
}

void PdfItem::ShowCurrentPage()
{
    m_heldPageImage.reset();
    RememberResidentPage(m_currentPage);
    MarkPreviewDirty();
    Redraw();
    emit NormalizedPositionChanged(GetNormalizedSeekPosition());
}

int PdfItem::GetNumFrames() const
{
    return m_document ? m_document->pageCount() : 0;
}

float PdfItem::GetNormalizedSeekPosition() const
{
    // A board that is saved while the file is away must not lose the page.
    if (!IsDocumentReady() || GetNumFrames() == 0)
        return float(m_pendingSeek);
    return hx::math::MapRangeClamped(float(m_currentPage), 0, float(GetNumFrames()), 0, 1);
}

void PdfItem::Seek(double position)
{
    position = std::isnan(position) ? 0 : std::clamp(position, 0.0, 1.0);
    if (!IsDocumentReady()) {
        m_pendingSeek = position;
        m_pageToReopen.reset();
    } else if (IsDeserializing())
        RestoreStoredPage(position);
    else
        JumpToFrame(PageAtSeekPosition(position));
}

int PdfItem::PageAtSeekPosition(double position) const
{
    position = std::isnan(position) ? 0 : std::clamp(position, 0.0, 1.0);
    return int(hx::math::MapRangeClamped(float(position), 0, 1, 0, float(std::max(0, GetNumFrames() - 1))));
}

QVariant PdfItem::SaveFrameView() const
{
    return QVariant::fromValue(PageView{
        .page = m_currentPage,
        .width = GetWidth(),
        .height = GetHeight(),
        .sceneTransform = sceneTransform(),
        .panZoom = GetLocalZoomPanTr(),
        .cropOffset = GetCropOffset(),
        .crop = GetLastCropInfo(),
    });
}

void PdfItem::RestoreFrameView(const QVariant& view)
{
    if (!view.canConvert<PageView>())
        return;
    const PageView saved = view.value<PageView>();
    // The page first, without the refit and the loss of the crop that turning to it brings.
    if (IsDocumentReady())
        m_currentPage = std::clamp(saved.page, 0, std::max(0, GetNumFrames() - 1));
    else
        RequestFrame(saved.page);
    SetLastCropInfo(saved.crop);
    SetCropOffset(saved.cropOffset);
    SetWidth(saved.width);
    SetHeight(saved.height);
    SetSceneTransform(saved.sceneTransform);
    SetLocalZoomPanTr(saved.panZoom);
    NotifyCanvasOfNewBounds();
    SetFrameDirty();
    if (IsDocumentReady())
        ShowCurrentPage();
}

void PdfItem::JumpToFrame(int page)
{
    SetFrameDirty();
    RequestFrame(page);
}

int PdfItem::LongJumpNumFrames() const
{
    const int pages = hx::ui::PreferenceOr(Settings::Categories::ITEMS, Settings::Items::PDF_LONG_JUMP_PAGES, 0);
    return pages >= 1 ? pages : kDefaultPdfLongJumpPages;
}

int PdfItem::WheelJumpNumFrames() const
{
    return hx::ui::MediaWheelJump::PdfPages();
}

void PdfItem::SpawnPageSelector(const std::function<void(int)>& onPageChosen)
{
    if (!m_document)
        return;
    using hx::ui::widgets::PdfPageSelectorDialog;
    const ItemHost* canvas = GetOwningCanvas();
    auto* dialog = new PdfPageSelectorDialog(m_document, canvas ? canvas->GetView()->parentWidget() : nullptr);
    connect(dialog, &PdfPageSelectorDialog::pageChanged, this, [this, onPageChosen](int page) {
        // A step of the board's history like any other change of page, which takes the crop away.
        if (ItemHost* host = GetOwningCanvas(); host && IsDocumentReady())
            BatchSetCurrentFrameCommand::Push(host, {{GetUID(), std::clamp(page, 0, std::max(0, GetNumFrames() - 1))}});
        else
            RequestFrame(page);
        if (onPageChosen)
            onPageChosen(page);
    });
    // It stays open, and holds the keyboard, while each page chosen is a step of the board's history: undo and redo
    // work in it too, as in the undo history, where the other keys of the board do not.
    for (const QString& id : {actions::ACTION_UNDO, actions::ACTION_REDO}) {
        if (QAction* action = hx::input::InputManager::Get()->GetAction(id))
            dialog->addAction(action);
    }
    // It marks the page the item shows, after an undo too, and speaks of this item alone: it goes once the item has
    // left the board or the selection.
    dialog->SetCurrentPage(m_currentPage);
    connect(this, &PdfItem::NormalizedPositionChanged, dialog,
            [this, dialog] { dialog->SetCurrentPage(m_currentPage); });
    connect(this, &QObject::destroyed, dialog, &QWidget::close);
    if (const QGraphicsScene* board = scene()) {
        connect(board, &QGraphicsScene::selectionChanged, dialog, [item = QPointer(this), dialog] {
            if (!item || !item->scene() || !item->isSelected())
                dialog->close();
        });
    }
    connect(dialog, &QObject::destroyed, this, [] { qDebug() << "Mark pdf selector closed"; });
    // A tool window with no place of its own opens in the screen's corner: it goes over the board instead.
    const QWidget* view = canvas ? canvas->GetView() : nullptr;
    if (const QScreen* screen = view ? view->screen() : nullptr) {
        const QRect board(view->mapToGlobal(QPoint()), view->size());
        dialog->setGeometry(hx::ui::CenteredWindowRect(board, dialog->size(), screen->availableGeometry()));
    }
    dialog->show();
}
