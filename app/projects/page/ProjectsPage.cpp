/*
 * Builds the projects page and turns its input into requests. A splitter holds the categories
 * beside a column with the header, the grid and the continue button; the grid shows the model
 * through a filter that the search field drives. Selection changes refresh the button and the
 * actions, while an event filter catches keys and presses before the view does. Each show reads
 * the projects again, and hiding the page stops the filling. All of it shares the fields in
 * m_self, so the setup steps must run before anything that writes to their widgets.
 */
#include "app/projects/page/ProjectsPage.h"
#include "framework/ui/icons/Icons.h"

#include "app/projects/package/BoardPackManifest.h"
#include "app/projects/page/ProjectItemDelegate.h"
#include "app/projects/page/ProjectsPageSelf.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/components/buttons/Button.h"
#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/components/inputs/SearchLineEdit.h"
#include "framework/ui/theme/ThemeManager.h"
#include "framework/ui/theme/UIComponent.h"
#include "framework/ui/windows/ModernMainWindow.h"
#include "framework/ui/windows/WindowTitleBar.h"

#include <QAction>
#include <QBoxLayout>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QMouseEvent>
#include <QSplitter>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace {

constexpr int kPageSpacingPx = 8;
constexpr double kInitialSidebarShare = 90.0 / (90 + 580);
constexpr int kSearchMinWidthPx = 240;
constexpr QSize kGridPitchPx(140, 140);
constexpr QSize kGridIconSizePx(256, 256);

// Adds a padded column and returns its layout for the caller to fill. The splitter takes over the
// widget, and the order of calls decides the order of the columns.
QVBoxLayout* AddSplitterColumn(QSplitter* splitter)
{
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(kPageSpacingPx, kPageSpacingPx, kPageSpacingPx, kPageSpacingPx);
    layout->setSpacing(kPageSpacingPx);
    splitter->addWidget(column);
    return layout;
}

QListView* CreateGridView()
{
    auto* view = new QListView;
    view->setObjectName(QStringLiteral("projectsView"));
    view->setFrameShape(QFrame::NoFrame);
    view->setFlow(QListView::LeftToRight);
    view->setWrapping(true);
    view->setResizeMode(QListView::Adjust);
    view->setSpacing(kPageSpacingPx);
    view->setGridSize(kGridPitchPx);
    view->setIconSize(kGridIconSizePx);
    // Holds because the model gives all cells the same size hint; it spares the view from
    // measuring each one.
    view->setUniformItemSizes(true);
    // The view does not take ownership of a delegate, so the parent is what deletes it.
    view->setItemDelegate(new ProjectItemDelegate(view));
    // Lets the view follow the pointer with no button pressed, which the add box needs for its
    // hover colour.
    view->setMouseTracking(true);
    view->viewport()->setAttribute(Qt::WA_Hover);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The menu is made of the actions added to the view itself.
    view->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Drops over the grid go to the page.
    view->setDragDropMode(QAbstractItemView::DragOnly);
    return view;
}

} // namespace

ProjectsPage::ProjectsPage(QWidget* parent)
    : QWidget(parent)
    , m_self(std::make_unique<Self>())
{
    setAcceptDrops(true);
    m_self->model = new ProjectsItemModel(this);
    m_self->filter = new ProjectsSortFilterProxyModel(this);
    m_self->filter->setSourceModel(m_self->model);
    // A zero interval fires on each pass of the event loop, so the grid fills in steps between
    // other events.
    m_self->populationTimer.setInterval(0);
    connect(&m_self->populationTimer, &QTimer::timeout, this, &ProjectsPage::PopulateNextProject);

    m_self->splitter = new QSplitter(Qt::Horizontal);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(m_self->splitter);

    // The sidebar goes in first, because the code that sets the splitter's sizes takes index 0 to
    // be the sidebar.
    SetupCategoriesUI(AddSplitterColumn(m_self->splitter));
    QVBoxLayout* projectsColumn = AddSplitterColumn(m_self->splitter);
    SetupHeader(projectsColumn);
    SetupProjectsUI(projectsColumn);
    SetupContinueButton(projectsColumn);

    // Both write to widgets that the setup steps above create, so they come after them.
    Translate();
    ApplyTheme();
    connect(hx::ui::ThemeManager::Get(), &hx::ui::ThemeManager::themeModified, this, &ProjectsPage::ApplyTheme);
}

// The child widgets are deleted by the QWidget base, after m_self has gone, and eventFilter()
// reads m_self to tell which widget an event is for.
ProjectsPage::~ProjectsPage()
{
    // While the fields still exist, which the widgets' last events and signals would reach for.
    m_self->view->selectionModel()->disconnect(this);
    m_self->view->removeEventFilter(this);
    m_self->view->viewport()->removeEventFilter(this);
}

void ProjectsPage::SetupHeader(QVBoxLayout* layout)
{
    using hx::ui::components::IconButton;
    m_self->sidebarToggle = new IconButton(QStringLiteral(":/resources/icons/toolbarleft.svg"));
    connect(m_self->sidebarToggle, &QAbstractButton::clicked, this, &ProjectsPage::OnToggleSidebarClicked);
    m_self->title = new QLabel;
    m_self->title->setFont(hx::ui::ThemeManager::Get()->fontTitle(hx::ui::TYPOGRAPHY_LARGE));
    m_self->search = new SearchLineEdit;
    m_self->search->setMinimumWidth(kSearchMinWidthPx);
    // Typing goes straight to the filter; the projects are not read again for it.
    connect(m_self->search->GetLineEdit(), &QLineEdit::textChanged, m_self->filter,
            &ProjectsSortFilterProxyModel::SetSearchPattern);
    m_self->reloadButton = new IconButton(QStringLiteral(":/resources/icons/reload.svg"));
    connect(m_self->reloadButton, &QAbstractButton::clicked, this, &ProjectsPage::UpdateProjectsList);

    auto* header = new QHBoxLayout;
    header->addWidget(m_self->sidebarToggle);
    header->addWidget(m_self->title);
    header->addStretch(1);
    header->addWidget(m_self->search);
    header->addStretch(1);
    header->addWidget(m_self->reloadButton);
    layout->addLayout(header);
}

void ProjectsPage::SetupProjectsUI(QVBoxLayout* layout)
{
    QListView* view = m_self->view = CreateGridView();
    layout->addWidget(view, 1);
    // Gives the view a new selection model, so the connection to selectionModel() below has to
    // come later.
    view->setModel(m_self->filter);
    // Keys arrive at the view but mouse presses at its viewport, so both are watched.
    view->installEventFilter(this);
    view->viewport()->installEventFilter(this);
    connect(view, &QAbstractItemView::doubleClicked, this, &ProjectsPage::OnProjectDoubleClicked);
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ProjectsPage::OnProjectsViewSelectionChanged);
    CreateActions();
}

void ProjectsPage::SetupContinueButton(QVBoxLayout* layout)
{
    auto* button = new hx::ui::components::Button(tr("Continue"));
    button->setObjectName(QStringLiteral("projectsContinueButton"));
    button->setIcon(hx::ui::IconFromFile(QStringLiteral(":/resources/icons/arrow-right.svg")));
    button->setLayoutDirection(Qt::RightToLeft); // Puts the arrow after the text.
    button->GetUIComponent()->SetRole(hx::ui::PRIMARY);
    connect(button, &QAbstractButton::clicked, this, &ProjectsPage::OnContinueButtonClicked);
    layout->addSpacing(kPageSpacingPx);
    // Absolute, or the button's own direction would turn it into right.
    layout->addWidget(button, 0, Qt::AlignLeft | Qt::AlignAbsolute);
    m_self->continueButton = button;
}

void ProjectsPage::Translate()
{
    m_self->title->setText(tr("Boards"));
    m_self->sidebarToggle->setToolTip(tr("Toggle sidebar"));
    m_self->search->GetLineEdit()->setPlaceholderText(tr("Search Boards..."));
    m_self->reloadButton->setToolTip(tr("Reload boards"));
    m_self->categoriesTitle->setText(tr("Categories"));
    m_self->addCategoryButton->setToolTip(tr("Add category"));
    for (const Self::MenuEntry& entry : std::as_const(m_self->menuEntries)) {
        // An entry without a text of its own keeps what its action shows.
        if (entry.text)
            entry.action->setText(tr(entry.text));
    }
    // The add cell may be absent, as in an empty grid; the invalid index then gives a null item.
    if (QStandardItem* addCell =
            m_self->model->itemFromIndex(m_self->model->FindProject(ProjectsItemModel::ADD_PROJECT_TAG)))
        addCell->setText(AddProjectCellText());
    // This text depends on the selection, so it is worked out anew rather than just translated.
    UpdateContinueButtonText();
}

void ProjectsPage::ApplyTheme()
{
    hx::ui::SetPaletteColor(m_self->view, QPalette::Base, hx::ui::BACKGROUND_DARK);
}

void ProjectsPage::UpdateContinueButtonText()
{
    const QList<QString> folders = SelectedProjectDirs();
    QString text = folders.isEmpty() ? tr("Open existing board") : tr("Open selected boards");
    // Qt takes a single ampersand in a button's text for a shortcut mark, so a folder named "R&D"
    // is passed as "R&&D" to show as it is.
    if (folders.size() == 1)
        text = tr("Open %1").arg(QFileInfo(folders.first()).fileName().replace('&', "&&"));
    m_self->continueButton->setText(text);
}

void ProjectsPage::OnContinueButtonClicked()
{
    // Holds only the folders that are still projects. When something is selected but none of it is
    // left, no request goes out; the one for an existing board needs an empty selection.
    const QList<QString> folders = SelectedProjectDirs();
    if (folders.size() > 1)
        emit openProjectsRequested(folders);
    else if (folders.size() == 1)
        emit openProjectRequested(QDir(folders.first()));
    else if (!IsAnyProjectSelected())
        emit openExistingBoardRequested();
}

void ProjectsPage::OnProjectsViewSelectionChanged()
{
    UpdateContinueButtonText();
    UpdateActionsVisibility();
}

void ProjectsPage::OnToggleSidebarClicked()
{
    const QList<int> sizes = m_self->splitter->sizes();
    // A width of 0 is how the splitter reports a collapsed sidebar. The width is remembered just
    // before closing: sizes of 180 and 820 become 0 and 1000, and the next click brings 180 and
    // 820 back.
    const bool isOpen = sizes[0] > 0;
    if (isOpen)
        m_self->sidebarWidthPx = sizes[0];
    const int sidebarPx = isOpen ? 0 : m_self->sidebarWidthPx;
    // The lower bound of 0 covers a page that has become narrower than the remembered sidebar.
    m_self->splitter->setSizes({sidebarPx, std::max(0, sizes[0] + sizes[1] - sidebarPx)});
}

void ProjectsPage::OnWindowTitleBarOffsetChanged()
{
    // Its full height even while it is hidden, or the header would slide away from the pointer that comes for it.
    const auto* host = qobject_cast<ModernMainWindow*>(window());
    // A window of another type, or one without a title bar, adds nothing, and only the inset
    // remains. A bar of 40 with an inset of 10 gives a top margin of 50.
    const int titleBar = host && host->TitleBar() ? host->TitleBar()->height() : 0;
    layout()->setContentsMargins(0, titleBar + m_self->topInsetPx, 0, 0);
    update();
}

void ProjectsPage::SetTopInset(int px)
{
    if (std::exchange(m_self->topInsetPx, std::max(0, px)) != m_self->topInsetPx)
        OnWindowTitleBarOffsetChanged();
}

// Returning true keeps an event from the view; whatever is not handled here goes on to it.
bool ProjectsPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched == m_self->view) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_F2) {
            OnRenameFirstSelectedProject();
            return true;
        }
        // With nothing selected the request returns false, and the key is left to the view.
        if (key == Qt::Key_Return && RequestForFirstSelected(&ProjectsPage::openProjectRequested))
            return true;
    } else if (event->type() == QEvent::MouseButtonPress && watched == m_self->view->viewport()) {
        const auto* press = static_cast<QMouseEvent*>(event);
        const QModelIndex cell = m_self->view->indexAt(press->position().toPoint());
        // The add cell cannot be selected, so it acts on the press itself. The view never sees
        // that press and the selection stays as it was.
        if (press->button() == Qt::LeftButton && ProjectsItemModel::IsAddCell(cell)) {
            OnNewProjectRequested();
            return true;
        }
        // A press between or below the cells clears the selection and then still reaches the view.
        if (press->button() == Qt::LeftButton && !cell.isValid())
            m_self->view->clearSelection();
    }
    return QWidget::eventFilter(watched, event);
}

QString ProjectsPage::FirstBoardPackageInMime(const QMimeData* mime)
{
    const QString suffix = '.' + BoardPackManifest::FileExtension();
    // Null data gives an empty list. The first match wins and later packages are ignored.
    for (const QUrl& url : mime ? mime->urls() : QList<QUrl>()) {
        // Empty for an address that is not a local file, which the suffix test then turns away.
        QString path = url.toLocalFile();
        if (path.endsWith(suffix, Qt::CaseInsensitive) && QFileInfo(path).isFile())
            return path;
    }
    return {};
}

void ProjectsPage::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt sends moves only after the enter event is accepted, so both apply the same test.
    dragMoveEvent(event);
}

void ProjectsPage::dragMoveEvent(QDragMoveEvent* event)
{
    // Projects dragged from the grid carry paths in their own format and no URLs, so the page does
    // not take them.
    if (!FirstBoardPackageInMime(event->mimeData()).isEmpty())
        hx::ui::AcceptAsCopy(event);
}

void ProjectsPage::dropEvent(QDropEvent* event)
{
    const QString package = FirstBoardPackageInMime(event->mimeData());
    // Checked again at the drop, and nothing is imported unless the event could also be accepted
    // as a copy.
    if (package.isEmpty() || !hx::ui::AcceptAsCopy(event))
        return;
    emit importBoardPackageAtPathRequested(package);
}

void ProjectsPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only now is the page's width known.
    if (!std::exchange(m_self->splitterPlaced, true)) {
        // Done at the first show only, so a width the user has set survives later ones. A page
        // 1340 wide gives the sidebar 1340 * 90 / 670 = 180 and the rest 1160.
        const int sidebarPx = qRound(width() * kInitialSidebarShare);
        m_self->splitter->setSizes({sidebarPx, width() - sidebarPx});
    }
    UpdateProjectsList();
    TellOfUnreadableCategories();
    // Called directly because the signal connected below tells only of later changes.
    OnWindowTitleBarOffsetChanged();
    if (const auto* host = qobject_cast<ModernMainWindow*>(window())) {
        // The host window is looked up here, since the page may be placed in it after
        // construction. Shows repeat, and without the unique connection each would add another
        // call per change.
        connect(host, &ModernMainWindow::TitleBarOffsetChanged, this, &ProjectsPage::OnWindowTitleBarOffsetChanged,
                Qt::UniqueConnection);
    }
}

void ProjectsPage::hideEvent(QHideEvent* event)
{
    // Nothing has to resume later, because the next show starts the list from the beginning.
    AbandonPopulation();
    QWidget::hideEvent(event);
}

void ProjectsPage::changeEvent(QEvent* event)
{
    // Afterwards, because the search field, which hears of it next, resets its placeholder.
    if (event->type() == QEvent::LanguageChange)
        QTimer::singleShot(0, this, &ProjectsPage::Translate);
    QWidget::changeEvent(event);
}
