/*
 * Lets the user pick an overlay and its drawing parameters beside a live preview. The config in
 * Self holds the result: the gallery writes its id, the controls write its parameters, and both
 * then redraw the preview. In the other direction, SetInitialConfig() stores a config and shows it
 * in the gallery and the controls. Choosing a category rebuilds the thumbnails and takes the first
 * one. The widgets must exist before ConnectControls() and Translate() run, and Translate() also
 * fills the gallery. Cancelling does not undo edits, so Config() has to be read together with the
 * two flags.
 */
#include "framework/overlay/CompositionOverlayPickerDialog.h"

#include "framework/overlay/CompositionOverlayRegistry.h"
#include "framework/ui/components/buttons/Button.h"
#include "framework/ui/components/inputs/DoubleSpinBox.h"
#include "framework/ui/components/inputs/Dropdown.h"
#include "framework/ui/components/inputs/Slider.h"
#include "framework/ui/components/inputs/Toggle.h"
#include "framework/ui/widgets/color/ColorButton.h"
#include "framework/ui/widgets/color/ColorPicker.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QStyle>

#include <algorithm>

namespace hx::overlay {
namespace {

constexpr QColor kThumbBackground(46, 46, 48);
constexpr QSize kThumbSizePx(104, 64);
constexpr int kThumbMarginPx = 4;
constexpr int kGridCellWidthPx = 120;
constexpr int kGridMinColumns = 2;
constexpr int kNameLines = 3; // a name of a language with long words wraps, rather than losing its end
constexpr int kNamePaddingPx = 10;
constexpr int kGridSpacingPx = 4;

constexpr QColor kPreviewBackground(30, 30, 32);
constexpr QSizeF kDefaultTargetSize(160, 100);
// The target's proportions are fitted into this box, which enlarges small targets as well as
// shrinking large ones.
constexpr QSizeF kMaxPreviewContentPx(340, 170);
constexpr int kPreviewMarginPx = 14;
constexpr int kPreviewMinHeightPx = 120;

constexpr int kControlsIndentPx = 8;
constexpr int kCaptionMinWidthPx = 64;
constexpr int kColorPopupMarginPx = 8;
constexpr int kOpacitySteps = 100;

/// `config` over `target`, both inside a margin of the background colour.
QPixmap RenderPreviewPixmap(const CompositionOverlayConfig& config, const QSize& size, const QPixmap& target,
                            const QColor& background, int margin)
{
    QPixmap pixmap(size);
    pixmap.fill(background);
    // The target and the overlay share this frame, so they line up. A thumbnail of 104 by 64 with
    // a margin of 4 leaves 96 by 56 for the figure.
    const QRect frame = pixmap.rect().adjusted(margin, margin, -margin, -margin);

    QPainter painter(&pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The target is stretched to the frame, so its proportions are right only if the requested
    // size was derived from them. Thumbnails pass a null pixmap and show the overlay on the plain
    // background.
    if (!target.isNull())
        painter.drawPixmap(frame, target);
    RenderCompositionOverlay(painter, frame, config);
    painter.end();
    return pixmap;
}

/// A thumbnail, always with the default parameters.
QPixmap RenderOverlayPixmap(const QString& id)
{
    return RenderPreviewPixmap({id, {}}, kThumbSizePx, {}, kThumbBackground, kThumbMarginPx);
}

/// Returns the caption, still without its text.
QLabel* AddRow(QBoxLayout* column, QWidget* editor, bool editorStretches = false)
{
    auto* caption = new QLabel(editor->parentWidget());
    auto* row = new QHBoxLayout;
    row->addWidget(caption);
    // An editor that does not stretch keeps its natural width next to the caption, and the empty
    // stretch after it takes up the rest of the row.
    row->addWidget(editor, editorStretches ? 1 : 0);
    if (!editorStretches)
        row->addStretch();
    column->addLayout(row);
    return caption;
}

} // namespace

struct CompositionOverlayPickerDialog::Self {
    // Only the proportions reach the preview, as PreviewContentSize() scales this to fit.
    QSizeF targetSize = kDefaultTargetSize;
    QPixmap targetPreview;
    // Changed as the user edits, not on OK. It may hold values the controls cannot show exactly.
    CompositionOverlayConfig config;
    // Both flags are set by button clicks and cleared by SetInitialConfig(), so a dialog used
    // again does not report the previous answer.
    bool accepted = false;
    bool removeRequested = false;

    ui::components::Dropdown* categories = nullptr;
    QListView* grid = nullptr;
    QStandardItemModel* model = nullptr;
    QLabel* preview = nullptr;

    ui::components::DoubleSpinBox* thickness = nullptr;
    ui::widgets::ColorButton* lineColor = nullptr;
    ui::components::Toggle* fill = nullptr;
    ui::widgets::ColorButton* fillColor = nullptr;
    ui::components::Slider* opacity = nullptr;
    ui::components::Toggle* flipX = nullptr;
    ui::components::Toggle* flipY = nullptr;
    QList<QLabel*> captions; ///< of the seven controls above, in their order
};

CompositionOverlayPickerDialog::CompositionOverlayPickerDialog(QWidget* parent)
    : MessageBoxDialog(parent)
    , m_self(std::make_unique<Self>())
{
    // Discard serves as the Remove button: Translate() gives it that text, and
    // SetShowRemoveButton() decides whether it is seen.
    SetStandardButtons(QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Discard);
    SetDefaultButton(QMessageBox::Ok);
    MakeResizable(true);
    // This has to have run before ConnectControls(), which dereferences the widgets created here.
    RebuildWithExternalDelegate([this](QWidget* content, QVBoxLayout* layout) {
        auto* columns = new QHBoxLayout;
        columns->addLayout(BuildGallery(content), 2);
        columns->addWidget(BuildControls(content), 1);
        layout->addLayout(columns);
    });
    ConnectControls();
    connect(GetButton(QMessageBox::Ok), &QAbstractButton::clicked, this, [this] { m_self->accepted = true; });
    connect(GetButton(QMessageBox::Discard), &QAbstractButton::clicked, this,
            [this] { m_self->removeRequested = true; });

    // Needs the finished controls, because it sets their captions and fills the category list and
    // the gallery.
    Translate();
    SetShowRemoveButton(false);
    RefreshControls();
    RefreshPreview();
}

// Defined here because Self is complete only in this file, and the unique_ptr needs the complete
// type to delete it.
CompositionOverlayPickerDialog::~CompositionOverlayPickerDialog() = default;

QBoxLayout* CompositionOverlayPickerDialog::BuildGallery(QWidget* parent)
{
    Self& self = *m_self;
    self.categories = new ui::components::Dropdown(parent);
    self.model = new QStandardItemModel(this);
    self.grid = new QListView(parent);
    self.grid->setModel(self.model);
    self.grid->setViewMode(QListView::IconMode);
    self.grid->setResizeMode(QListView::Adjust);
    self.grid->setMovement(QListView::Static);
    self.grid->setSelectionMode(QAbstractItemView::SingleSelection);
    self.grid->setIconSize(kThumbSizePx);
    self.grid->setSpacing(kGridSpacingPx);
    self.grid->setWordWrap(true);
    // Room for the wrapped name under the thumbnail: with a line spacing of 16 this is 3 * 16 + 10
    // = 58, which makes a cell 64 + 58 = 122 high.
    const int nameHeight = kNameLines * self.grid->fontMetrics().lineSpacing() + kNamePaddingPx;
    self.grid->setGridSize({kGridCellWidthPx, kThumbSizePx.height() + nameHeight});
    // Beside a tall picture, or controls with long captions, the gallery would otherwise shrink to one column.
    const int scrollBarWidth = self.grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, self.grid);
    self.grid->setMinimumWidth(kGridMinColumns * (kGridCellWidthPx + kGridSpacingPx) + scrollBarWidth +
                               2 * self.grid->frameWidth());

    connect(self.categories, &QComboBox::currentIndexChanged, this, &CompositionOverlayPickerDialog::OnCategoryChosen);
    // Connected after setModel(), since that call gives the view a new selection model and a
    // connection to the earlier one would be lost. Setting the current index from code comes
    // through here too, which is how OnCategoryChosen() and SelectOverlay() get the id into the
    // config.
    connect(self.grid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& index) {
        // With no current thumbnail there is no id to read, so the config keeps the one it has.
        if (!index.isValid())
            return;
        m_self->config.overlay_id = index.data(Qt::UserRole).toString();
        RefreshPreview();
    });

    auto* column = new QVBoxLayout;
    column->addWidget(self.categories);
    column->addWidget(self.grid, 1);
    return column;
}

QWidget* CompositionOverlayPickerDialog::BuildControls(QWidget* parent)
{
    Self& self = *m_self;
    auto* panel = new QWidget(parent);
    self.preview = new QLabel(panel);
    self.preview->setAlignment(Qt::AlignCenter);
    self.preview->setMinimumHeight(kPreviewMinHeightPx);

    self.thickness = new ui::components::DoubleSpinBox(panel);
    self.thickness->setDecimals(1);
    self.thickness->setRange(CompositionOverlayParams::kMinLineThickness, CompositionOverlayParams::kMaxLineThickness);
    self.thickness->setSingleStep(0.5);
    self.lineColor = new ui::widgets::ColorButton(self.config.params.line_color, panel);
    self.fill = new ui::components::Toggle(panel);
    self.fillColor = new ui::widgets::ColorButton(self.config.params.fill_color, panel);
    self.opacity = new ui::components::Slider(panel);
    self.opacity->setRange(0, kOpacitySteps);
    self.flipX = new ui::components::Toggle(panel);
    self.flipY = new ui::components::Toggle(panel);

    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(kControlsIndentPx, 0, 0, 0);
    column->addWidget(self.preview);
    // Translate() matches these captions to its texts by index, so a new or moved row must be
    // changed in both places.
    self.captions = {
        AddRow(column, self.thickness, true), AddRow(column, self.lineColor),     AddRow(column, self.fill),
        AddRow(column, self.fillColor),       AddRow(column, self.opacity, true), AddRow(column, self.flipX),
        AddRow(column, self.flipY),
    };
    column->addStretch();
    return panel;
}

void CompositionOverlayPickerDialog::ConnectControls()
{
    Self& self = *m_self;
    // Writes one parameter, named by a member pointer, and redraws. The connections below hold
    // copies of this lambda, because they outlive this function.
    const auto edit = [this](auto CompositionOverlayParams::*field, auto value) {
        m_self->config.params.*field = value;
        RefreshPreview();
    };
    const auto connectToggle = [this, edit](QAbstractButton* toggle, bool CompositionOverlayParams::*field) {
        connect(toggle, &QAbstractButton::toggled, this, [edit, field](bool on) { edit(field, on); });
    };

    connect(self.thickness, &QDoubleSpinBox::valueChanged, this,
            [edit](double value) { edit(&CompositionOverlayParams::line_thickness, static_cast<float>(value)); });
    // The slider counts whole steps, so 37 becomes an opacity of 0.37.
    connect(self.opacity, &QSlider::valueChanged, this,
            [edit](int value) { edit(&CompositionOverlayParams::opacity, static_cast<float>(value) / kOpacitySteps); });
    connectToggle(self.fill, &CompositionOverlayParams::draw_fill);
    connectToggle(self.flipX, &CompositionOverlayParams::flip_x);
    connectToggle(self.flipY, &CompositionOverlayParams::flip_y);
    // The fill colour can be changed only while the fill is on. RefreshControls() blocks this
    // signal and has to set the same state itself.
    connect(self.fill, &QAbstractButton::toggled, self.fillColor, &QWidget::setEnabled);
    connect(self.lineColor, &QAbstractButton::clicked, this, [this] { OpenColorPicker(true); });
    connect(self.fillColor, &QAbstractButton::clicked, this, [this] { OpenColorPicker(false); });
}

void CompositionOverlayPickerDialog::SetTargetRect(const QRectF& rect)
{
    // The position is ignored. A side below 1 gives no usable proportions, so the default of 160
    // by 100 stands in for the whole size.
    m_self->targetSize = rect.width() >= 1 && rect.height() >= 1 ? rect.size() : kDefaultTargetSize;
    RefreshPreview();
}

void CompositionOverlayPickerDialog::SetTargetPreview(const QPixmap& preview)
{
    m_self->targetPreview = preview;
    RefreshPreview();
}

void CompositionOverlayPickerDialog::SetShowRemoveButton(bool show)
{
    GetButton(QMessageBox::Discard)->setVisible(show);
}

void CompositionOverlayPickerDialog::SetInitialConfig(const CompositionOverlayConfig& config)
{
    const QList<QString> offered = CompositionOverlayRegistry::Get().VisibleIds();
    // An id that is not on offer is replaced by the first that is, or by an empty id when there
    // are none. The parameters are kept in either case.
    const QString id = offered.contains(config.overlay_id) ? config.overlay_id : offered.value(0);
    m_self->accepted = false;
    m_self->removeRequested = false;
    // Set before the widgets are refreshed, since RefreshControls() and RefreshPreview() read from
    // it.
    m_self->config = {id, config.params};
    SelectOverlay(id);
    RefreshControls();
    // SelectOverlay() may return early or find the thumbnail already current, and then nothing
    // else would redraw the preview with the new parameters.
    RefreshPreview();
}

QSize CompositionOverlayPickerDialog::PreviewContentSize() const
{
    // The default 160 by 100 becomes 272 by 170, limited by the height. A strip of 1000 by 1 would
    // come to 340 by 0 after rounding; the last step keeps it one pixel high, so that the pixmap
    // is not empty.
    return m_self->targetSize.scaled(kMaxPreviewContentPx, Qt::KeepAspectRatio).toSize().expandedTo({1, 1});
}

QSize CompositionOverlayPickerDialog::PreviewSize() const
{
    return PreviewContentSize() + 2 * QSize(kPreviewMarginPx, kPreviewMarginPx);
}

QSize CompositionOverlayPickerDialog::SuggestedSize() const
{
    constexpr QSize kBesidePreviewPx(256, 24); // two columns of thumbnails, and gaps
    constexpr QSize kMinBodyPx(288, 368);
    constexpr QSize kAroundBodyPx(100, 150);
    // No less than the controls need, which a language of long words or a tall picture can make more. The layouts of
    // a hidden dialog take in new texts only when asked, from the inside out.
    for (QWidget* widget = m_self->preview->parentWidget(); widget && widget != parentWidget();
         widget = widget->parentWidget()) {
        // The walk goes from the controls' panel up to and including the dialog itself, and stops
        // before the dialog's parent.
        if (widget->layout())
            widget->layout()->activate();
    }
    // For the default target the preview is 300 by 198. Adding the space beside it gives 556 by
    // 222, the minimum body raises that to 556 by 368, and the surroundings make it 656 by 518,
    // unless the layouts ask for more.
    return ((PreviewSize() + kBesidePreviewPx).expandedTo(kMinBodyPx) + kAroundBodyPx).expandedTo(minimumSizeHint());
}

CompositionOverlayConfig CompositionOverlayPickerDialog::Config() const
{
    // Holds the current edits even after Cancel; WasAccepted() tells whether they were confirmed.
    return m_self->config;
}

bool CompositionOverlayPickerDialog::WasAccepted() const
{
    return m_self->accepted;
}

bool CompositionOverlayPickerDialog::WasRemoveRequested() const
{
    return m_self->removeRequested;
}

void CompositionOverlayPickerDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    MessageBoxDialog::changeEvent(event);
}

void CompositionOverlayPickerDialog::Translate()
{
    Self& self = *m_self;
    SetTitle(tr("Composition Overlay"));
    SetButtonText(QMessageBox::Discard, tr("Remove"));
    self.categories->setToolTip(tr("Overlay category"));
    self.fill->setText(tr("Background"));
    self.flipX->setText(tr("Flip X"));
    self.flipY->setText(tr("Flip Y"));
    const QStringList captions = {tr("Thickness"), tr("Line"),   tr("Fill"),  tr("Fill color"),
                                  tr("Opacity"),   tr("Flip X"), tr("Flip Y")};
    // The captions share one width, so that the controls line up, and none is cut off in a language of long words.
    int captionWidth = kCaptionMinWidthPx;
    for (qsizetype row = 0; row < captions.size(); ++row) {
        self.captions[row]->setText(captions[row]);
        captionWidth = std::max(captionWidth, self.captions[row]->sizeHint().width());
    }
    for (QLabel* caption : std::as_const(self.captions))
        caption->setMinimumWidth(captionWidth);

    // A copy, because a change of the current thumbnail during the rebuild would overwrite
    // overlay_id.
    const QString selectedId = self.config.overlay_id;
    // Has to precede PopulateGrid(): built-in categories are registered under their translated
    // names, and the list and the lookups below use those names as keys.
    CompositionOverlayRegistry::Get().RetranslateBuiltIns();
    PopulateGrid();
    SelectOverlay(selectedId);
}

void CompositionOverlayPickerDialog::PopulateGrid()
{
    QComboBox* categories = m_self->categories;
    // Clearing and filling the list changes its current entry. Unblocked, that would run
    // OnCategoryChosen(), which drops the chosen id and takes the first thumbnail instead.
    const QSignalBlocker blocker(categories);
    categories->clear();
    for (const QString& category : CompositionOverlayRegistry::Get().VisibleCategories())
        categories->addItem(category, category);
    // The first entry added has become the current one. With no categories the data is empty, and
    // the gallery then lists all visible ids.
    RefreshGridForCategory(categories->currentData().toString());
}

void CompositionOverlayPickerDialog::RefreshGridForCategory(const QString& category)
{
    const auto& registry = CompositionOverlayRegistry::Get();
    m_self->model->clear();
    for (const QString& id : category.isEmpty() ? registry.VisibleIds() : registry.IdsInCategory(category)) {
        auto* item = new QStandardItem(RenderOverlayPixmap(id), registry.DisplayName(id));
        item->setToolTip(item->text());
        // The id travels with the item, since the displayed name depends on the language. The
        // selection handler and SelectOverlay() both read it from this role.
        item->setData(id, Qt::UserRole);
        item->setEditable(false);
        m_self->model->appendRow(item);
    }
}

void CompositionOverlayPickerDialog::OnCategoryChosen()
{
    RefreshGridForCategory(m_self->categories->currentData().toString());
    // Cleared before the first thumbnail is made current, whose handler then sets the new id. In
    // an empty category no index is valid and the handler sets nothing, so the id stays empty
    // rather than naming an overlay from the previous category.
    m_self->config.overlay_id.clear();
    m_self->grid->setCurrentIndex(m_self->model->index(0, 0));
    RefreshPreview();
}

/// Shows the category of `id` and makes its thumbnail current.
void CompositionOverlayPickerDialog::SelectOverlay(const QString& id)
{
    Self& self = *m_self;
    const QString category = CompositionOverlayRegistry::Get().CategoryFor(id);
    // A category missing from the list has no entry to show, so the gallery and the config are
    // left as they are.
    const int entry = self.categories->findData(category);
    if (entry < 0)
        return;
    // Without this, changing the entry would run OnCategoryChosen() and replace the wanted overlay
    // by the first of its category. The gallery is therefore refreshed by hand below.
    const QSignalBlocker blocker(self.categories);
    self.categories->setCurrentIndex(entry);
    RefreshGridForCategory(category);
    // The grid's own signals are not blocked, so this also writes the id to the config and
    // redraws. When no item matches, value(0) gives an invalid index and nothing becomes current.
    self.grid->setCurrentIndex(
        self.model->match(self.model->index(0, 0), Qt::UserRole, id, 1, Qt::MatchExactly).value(0));
}

void CompositionOverlayPickerDialog::RefreshControls()
{
    Self& self = *m_self;
    const CompositionOverlayParams& params = self.config.params;
    // A stored value beyond a control's range is shown clamped, but must stay until the user moves that control.
    const QSignalBlocker blockers[] = {QSignalBlocker(self.thickness), QSignalBlocker(self.opacity),
                                       QSignalBlocker(self.fill),      QSignalBlocker(self.fillColor),
                                       QSignalBlocker(self.flipX),     QSignalBlocker(self.flipY)};
    self.thickness->setValue(params.line_thickness);
    // An opacity of 0.333 shows as step 33, while the config keeps 0.333 because the slider's
    // signal is blocked.
    self.opacity->setValue(qRound(std::clamp(params.opacity, 0.0f, 1.0f) * kOpacitySteps));
    self.lineColor->SetColor(params.line_color);
    self.fill->setChecked(params.draw_fill);
    self.fillColor->SetColor(params.fill_color);
    // Set explicitly, as the blocked toggle cannot pass its state on.
    self.fillColor->setEnabled(params.draw_fill);
    self.flipX->setChecked(params.flip_x);
    self.flipY->setChecked(params.flip_y);
}

void CompositionOverlayPickerDialog::RefreshPreview()
{
    m_self->preview->setPixmap(RenderPreviewPixmap(m_self->config, PreviewSize(), m_self->targetPreview,
                                                   kPreviewBackground, kPreviewMarginPx));
}

void CompositionOverlayPickerDialog::OpenColorPicker(bool line)
{
    ui::widgets::ColorButton* button = line ? m_self->lineColor : m_self->fillColor;
    // Picks the member once, so that the starting colour and the later changes concern the same
    // parameter.
    const auto field = line ? &CompositionOverlayParams::line_color : &CompositionOverlayParams::fill_color;
    // Captures the button and the member pointer by value, so that it stays usable after this
    // function has returned. Setting the button's colour here keeps it in step with the config.
    const auto apply = [this, button, field](const QColor& color) {
        m_self->config.params.*field = color;
        button->SetColor(color);
        RefreshPreview();
    };
    ui::widgets::ColorPicker::SpawnAsPopupAtSafePosition(this, button->mapToGlobal(button->rect().bottomLeft()),
                                                         kColorPopupMarginPx, apply, m_self->config.params.*field, true,
                                                         QStringLiteral("composition_overlay_color"), true);
}

} // namespace hx::overlay
