#include "app/canvas/search/SearchBar.h"

#include "app/canvas/Canvas.h"
#include "app/canvas/search/SearchModel.h"
#include "app/canvas/search/SearchView.h"
#include "framework/ui/components/Picture.h"
#include "framework/ui/components/buttons/IconButton.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kQueryPauseMs = 120;
constexpr int kQueryMinWidthPx = 450;
constexpr int kResultsGapPx = 5;
constexpr int kResultsMarginPx = 4;
constexpr int kResultsExtraHeightPx = 16;
constexpr int kResultsMaxHeightPx = 500;

/// White space alone asks for nothing; the search would take it for a word that every text begins with.
bool IsBlank(const QString& query)
{
    return query.trimmed().isEmpty();
}

} // namespace

struct SearchBar::Self {
    Canvas* canvas = nullptr;
    QLineEdit* queryEdit = nullptr;
    QTimer queryTimer;

    SearchModel* model = nullptr;
    SearchView* view = nullptr;
    /// A child of the canvas, which may delete it before the bar.
    QPointer<hx::ui::components::Panel> resultsPanel;
    QVariant selectedResult;

    bool AreResultsShown() const { return resultsPanel && resultsPanel->isVisible(); }
};

SearchBar::SearchBar(QWidget* parent)
    : CanvasFloatingToolbar(parent, Qt::Horizontal, /*shadow=*/true)
    , m_self(std::make_unique<Self>())
{
    m_self->canvas = qobject_cast<Canvas*>(parent);
    // A child, where a wait for the program to come to rest finds the search that is due.
    m_self->queryTimer.setParent(this);
    m_self->queryTimer.setSingleShot(true);
    m_self->queryTimer.setInterval(kQueryPauseMs);
    connect(&m_self->queryTimer, &QTimer::timeout, this, &SearchBar::RunSearch);

    CreateResultsPanel();
    CreateQueryField();
    Translate();
}

SearchBar::~SearchBar()
{
    delete m_self->resultsPanel;
}

void SearchBar::CreateQueryField()
{
    auto* searchIcon = new hx::ui::components::Picture(QStringLiteral(":/resources/icons/search.svg"), this);

    auto* queryEdit = m_self->queryEdit = new QLineEdit(this);
    queryEdit->setStyleSheet(QStringLiteral("background: transparent"));
    queryEdit->setFrame(false);
    queryEdit->setMinimumWidth(kQueryMinWidthPx);
    queryEdit->installEventFilter(this);
    connect(queryEdit, &QLineEdit::textChanged, this, &SearchBar::OnTextQueryChanged);

    auto* clearButton = new hx::ui::components::IconButton(QStringLiteral(":/resources/icons/backspace.svg"), this);
    connect(clearButton, &QAbstractButton::clicked, queryEdit, [queryEdit] {
        queryEdit->clear();
        queryEdit->setFocus();
    });

    layout()->addWidget(searchIcon);
    layout()->addWidget(queryEdit);
    layout()->addWidget(clearButton);
}

void SearchBar::CreateResultsPanel()
{
    // A window that never takes the keyboard, so that typing goes on while the list is open.
    auto* panel = new hx::ui::components::Panel(parentWidget());
    panel->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    panel->setAttribute(Qt::WA_ShowWithoutActivating);
    panel->SetResizingEnabled(false);
    panel->SetTranslationEnabled(false);
    panel->SetEdgeConstrainEnabled(false);
    m_self->resultsPanel = panel;

    m_self->model = new SearchModel(this);
    m_self->view = new SearchView(panel);
    m_self->view->setFocusPolicy(Qt::ClickFocus);
    m_self->view->setMaximumHeight(kResultsMaxHeightPx);
    m_self->view->setModel(m_self->model);
    connect(m_self->view, &SearchView::resultSelected, this, &SearchBar::OnResultSelected);
    connect(m_self->view, &SearchView::resultDoubleClicked, this, &SearchBar::OnResultDoubleClicked);
    // A hit of an earlier query must not be the one that Return acts on.
    connect(m_self->model, &SearchModel::modelReset, this, [this] { m_self->selectedResult.clear(); });

    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(kResultsMarginPx, kResultsMarginPx, kResultsMarginPx, kResultsMarginPx);
    column->setSpacing(0);
    column->addWidget(m_self->view);
}

void SearchBar::Translate()
{
    m_self->queryEdit->setPlaceholderText(tr("Start searching..."));
}

void SearchBar::Reset()
{
    m_self->model->clear();
    m_self->queryEdit->clear();
}

QVariant SearchBar::GetResult() const
{
    return m_self->selectedResult;
}

bool SearchBar::IsActive() const
{
    return isVisible() && m_self->queryEdit->hasFocus();
}

// Searching

void SearchBar::OnTextQueryChanged(const QString& text)
{
    if (IsBlank(text))
        RunSearch();
    else
        m_self->queryTimer.start();
}

void SearchBar::RunSearch()
{
    m_self->queryTimer.stop();
    const QString query = m_self->queryEdit->text();
    if (IsBlank(query) || !m_self->canvas)
        m_self->model->clear();
    else
        m_self->model->setResults(m_self->canvas->SearchAcrossBoards(query));

    if (m_self->model->rowCount() == 0)
        HideResults();
    else
        ShowResults();
}

bool SearchBar::HandleQueryKey(int key)
{
    // Return goes on to the search state, which must find the hits of what has been typed.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_self->queryTimer.isActive())
        RunSearch();
    if ((key != Qt::Key_Down && key != Qt::Key_Up) || !m_self->AreResultsShown())
        return false;
    m_self->view->StepCurrentRow(key == Qt::Key_Down);
    return true;
}

void SearchBar::OnResultSelected(const QVariant& result)
{
    m_self->selectedResult = result;
}

void SearchBar::OnResultDoubleClicked(const QVariant& result)
{
    m_self->selectedResult = result;
    m_self->canvas->CommitAndExitCurrentState();
}

// The list of hits

void SearchBar::ShowResults()
{
    // The pause after typing may run out when the bar has closed already.
    if (m_self->model->rowCount() == 0 || !isVisible())
        return;
    UpdateResultsWidgetHeight();
    UpdateResultsWidgetPosition();
    m_self->resultsPanel->show();
    m_self->view->setCurrentIndex(m_self->model->index(0));
    raise();
    m_self->view->raise();
}

void SearchBar::HideResults()
{
    if (m_self->resultsPanel)
        m_self->resultsPanel->hide();
}

void SearchBar::UpdateResultsWidgetPosition()
{
    UpdatePosition();
    m_self->resultsPanel->move(mapToGlobal(rect().bottomLeft() + QPoint(0, kResultsGapPx)));
}

void SearchBar::UpdateResultsWidgetHeight()
{
    const int rowsHeight = m_self->view->sizeHintForRow(0) * m_self->model->rowCount();
    m_self->resultsPanel->setFixedSize(width(), std::min(rowsHeight + kResultsExtraHeightPx, kResultsMaxHeightPx));
}

// Events

bool SearchBar::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress && watched == m_self->queryEdit)
        return HandleQueryKey(static_cast<QKeyEvent*>(event)->key());
    if ((type == QEvent::Move || type == QEvent::Resize) && watched == window() && m_self->AreResultsShown())
        QTimer::singleShot(0, this, &SearchBar::UpdateResultsWidgetPosition);
    return CanvasFloatingToolbar::eventFilter(watched, event);
}

void SearchBar::showEvent(QShowEvent* event)
{
    CanvasFloatingToolbar::showEvent(event);
    // Only now, since a canvas may be built before it is put into its window.
    window()->installEventFilter(this);
    m_self->queryEdit->setFocus();
    m_self->queryEdit->selectAll();
    emit searchbarActivated();
    // The hits of the last opening may name items changed or removed since, or a board closed since.
    RunSearch();
    raise();
}

void SearchBar::hideEvent(QHideEvent* event)
{
    CanvasFloatingToolbar::hideEvent(event);
    HideResults();
    emit searchbarDeactivated();
}

void SearchBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    CanvasFloatingToolbar::changeEvent(event);
}
