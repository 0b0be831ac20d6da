/*
 * Builds one button for each registered tool that is not hidden and lays the buttons out in a
 * grid, column by column. The exclusive button group holds the selection, so no separate record of
 * the current tool is kept. A click leaves the panel as toolSelected, while the host sets the
 * selection through SetSelectedTool. One container finds buttons by tool id, and another keeps the
 * registry's order for the layout. Icons come from resource files, with pictures drawn in code
 * behind them.
 */
#include "framework/paint/panels/ToolSelectorPanel.h"

#include "framework/paint/registry/PaintRegistries.h"
#include "framework/paint/tools/PaintTool.h"
#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/icons/Icons.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <utility>

#include <functional>

namespace hx::paint {

namespace {

constexpr int kButtonIconPx = 32;
constexpr int kToolIconPx = 22;
constexpr int kButtonSpacingPx = 4;
constexpr int kDrawnIconPx = 22;
constexpr qreal kDrawnPenWidthPx = 1.4;
const QColor kDrawnInk(60, 60, 60);

// Resource icons by tool id, built at the first call and shared afterwards.
const QHash<QString, QString>& IconPaths()
{
    static const QHash<QString, QString> paths = {
        {QStringLiteral("brush"), QStringLiteral(":/resources/icons/pen.svg")},
        {QStringLiteral("eraser"), QStringLiteral(":/resources/icons/eraser.svg")},
        {QStringLiteral("ruler"), QStringLiteral(":/resources/icons/line-simple.svg")},
        {QStringLiteral("arrow"), QStringLiteral(":/resources/icons/arrow-right.svg")},
        {QStringLiteral("text"), QStringLiteral(":/resources/icons/text.svg")},
        {QStringLiteral("rect"), QStringLiteral(":/resources/icons/rectangle.svg")},
        {QStringLiteral("ellipse"), QStringLiteral(":/resources/icons/circle.svg")},
        {QStringLiteral("fill"), QStringLiteral(":/resources/icons/fill.svg")},
        {QStringLiteral("move"), QStringLiteral(":/resources/icons/move-tool.svg")},
        {QStringLiteral("rectselect"), QStringLiteral(":/resources/icons/rect-select.svg")},
        {QStringLiteral("ellipseselect"), QStringLiteral(":/resources/icons/ellipse-select.svg")},
        {QStringLiteral("lasso"), QStringLiteral(":/resources/icons/lasso.svg")},
        {QStringLiteral("polygonselect"), QStringLiteral(":/resources/icons/lasso-polygon.svg")},
        {QStringLiteral("magicwand"), QStringLiteral(":/resources/icons/wand.svg")},
        {QStringLiteral("colorrange"), QStringLiteral(":/resources/icons/colorswatches.svg")},
    };
    return paths;
}

void DrawLines(QPainter& painter, std::initializer_list<QLineF> lines)
{
    for (const QLineF& line : lines)
        painter.drawLine(line);
}

void DrawPlus(QPainter& painter)
{
    // Each line is given as x1, y1, x2, y2: the first runs down the middle from (11, 2) to (11,
    // 20).
    DrawLines(painter, {{11, 2, 11, 20}, {2, 11, 20, 11}});
}

// Leaves the dashed pen set on the painter, which does no harm while the dashed shape is the last
// thing drawn.
void DrawDashed(QPainter& painter, const std::function<void()>& draw)
{
    QPen pen = painter.pen();
    pen.setStyle(Qt::DashLine);
    painter.setPen(pen);
    draw();
}

// Icons drawn in code, for the tools whose picture is not among the resources. Coordinates are those of the pixmap.
const QHash<QString, std::function<void(QPainter&)>>& Drawings()
{
    using Draw = std::function<void(QPainter&)>;
    // Each drawing starts from the pen and the empty brush set by DrawnToolIcon, and may change
    // them freely, since every icon has its own painter.
    static const QHash<QString, Draw> drawings = {
        {QStringLiteral("brush"),
         [](QPainter& p) {
             // A filled disc without an outline, so the ink pen is switched off.
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(90, 160, 90));
             p.drawEllipse(QPointF(11, 11), 6.5, 6.5);
         }},
        {QStringLiteral("eraser"),
         [](QPainter& p) {
             p.drawRect(QRectF(4, 6, 12, 10));
             p.drawLine(QLineF(15, 6, 19, 15));
         }},
        {QStringLiteral("ruler"), [](QPainter& p) { p.drawLine(QLineF(3, 19, 19, 3)); }},
        {QStringLiteral("rect"), [](QPainter& p) { p.drawRect(QRectF(3, 5, 16, 12)); }},
        {QStringLiteral("ellipse"), [](QPainter& p) { p.drawEllipse(QRectF(3, 5, 16, 12)); }},
        {QStringLiteral("fill"),
         [](QPainter& p) {
             // A diamond, closed back to its top corner, with a line from that corner out to the
             // left.
             QPainterPath path({11, 3});
             path.lineTo(17, 10);
             path.lineTo(11, 19);
             path.lineTo(5, 10);
             path.closeSubpath();
             p.drawPath(path);
             p.drawLine(QLineF(11, 3, 1.5, 9));
         }},
        {QStringLiteral("rectselect"), [](QPainter& p) { DrawDashed(p, [&p] { p.drawRect(QRectF(3, 5, 16, 12)); }); }},
        {QStringLiteral("ellipseselect"),
         [](QPainter& p) { DrawDashed(p, [&p] { p.drawEllipse(QRectF(3, 5, 16, 12)); }); }},
        {QStringLiteral("lasso"),
         [](QPainter& p) {
             // Two joined curves: the first swings below from (2, 9) to (13, 9), the second goes
             // on to (19, 6). The path stays open.
             QPainterPath path({2, 9});
             path.cubicTo({8, 20}, {19, 18}, {13, 9});
             path.cubicTo({8, 2}, {15, 3}, {19, 6});
             p.drawPath(path);
         }},
        {QStringLiteral("magicwand"),
         [](QPainter& p) {
             DrawLines(p, {{12, 3, 4, 18}, {8, 11, 15, 8}, {16, 4, 13, 1}, {20, 7, 18, 5}, {17, 15, 14, 12}});
         }},
        {QStringLiteral("colorrange"),
         [](QPainter& p) {
             p.drawEllipse(QPointF(11, 11), 8, 8);
             p.drawEllipse(QPointF(11, 11), 4.5, 4.5);
             // Set only after the two rings, so that they stay hollow and just the centre dot is
             // filled.
             p.setBrush(kDrawnInk);
             p.drawEllipse(QPointF(11, 11), 1.4, 1.4);
         }},
        {QStringLiteral("move"),
         [](QPainter& p) {
             // A cross of two lines, followed by two short strokes at each of its four ends for
             // the arrowheads.
             DrawLines(p, {{11, 3, 11, 19},
                           {3, 11, 19, 11},
                           {11, 3, 8, 6},
                           {11, 3, 14, 6},
                           {11, 19, 8, 16},
                           {11, 19, 14, 16},
                           {3, 11, 6, 8},
                           {3, 11, 6, 14},
                           {19, 11, 16, 8},
                           {19, 11, 16, 14}});
         }},
    };
    return drawings;
}

QIcon DrawnToolIcon(const QString& toolId)
{
    // The drawings use fixed coordinates within 22 by 22 pixels, so another pixmap size would crop
    // them or leave a margin.
    QPixmap pixmap(kDrawnIconPx, kDrawnIconPx);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kDrawnInk, kDrawnPenWidthPx, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    const auto& drawings = Drawings();
    if (const auto it = drawings.find(toolId); it != drawings.end())
        (*it)(painter);
    else
        DrawPlus(painter);
    // The painter must let go of the pixmap before the icon takes it.
    painter.end();
    return QIcon(pixmap);
}

} // namespace

ToolSelectorPanel::ToolSelectorPanel(const QSet<QString>& hiddenToolIds, QWidget* parent)
    : QWidget(parent)
{
    // The registry has to be filled before its ids are read below, as the buttons are created just
    // once.
    RegisterBuiltInPaintExtensions();

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(kButtonSpacingPx);
    layout->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    // Created before the loop, because CreateToolButton adds each button to it.
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);

    for (const QString& id : PaintRegistries::Get().Tools().Ids()) {
        if (!hiddenToolIds.contains(id))
            m_order << CreateToolButton(id);
    }
    PlaceButtons();
    // The buttons have no tooltips until this call, which needs them all in m_buttons.
    Translate();
}

void ToolSelectorPanel::SetMaximumRows(int rows)
{
    // A negative limit counts as 0, which means a single column.
    rows = std::max(0, rows);
    // exchange() stores the new limit and returns the old one, so an unchanged limit causes no new
    // layout.
    if (std::exchange(m_maximumRows, rows) != rows)
        PlaceButtons();
}

int ToolSelectorPanel::ColumnCount() const
{
    const int count = int(m_order.size());
    if (m_maximumRows <= 0 || count == 0)
        return 1;
    // Division rounded up: 15 buttons in columns of 4 give (15 + 3) / 4 = 4 columns, the last one
    // holding 3. Must agree with the placing in PlaceButtons.
    return (count + m_maximumRows - 1) / m_maximumRows;
}

void ToolSelectorPanel::PlaceButtons()
{
    // The cast relies on the constructor having installed a QGridLayout.
    auto* grid = static_cast<QGridLayout*>(layout());
    // Buttons leave their old cells before they get new ones; at the first call there is nothing
    // to remove yet.
    for (QAbstractButton* button : std::as_const(m_order))
        grid->removeWidget(button);
    // This can be 0 only when there are no buttons, and then the loop with its division does not
    // run.
    const int rows = m_maximumRows > 0 ? m_maximumRows : int(m_order.size());
    // Fills downwards first: with 4 rows, button 5 lands in row 1 of column 1, counted from 0.
    for (int i = 0; i < m_order.size(); ++i)
        grid->addWidget(m_order[i], i % rows, i / rows);
    // Another number of columns changes the size the panel asks for, so the parent layout is told.
    updateGeometry();
}

// Creates the button and enters it in the group and the id map; the caller adds it to m_order, and
// PlaceButtons gives it a cell.
QAbstractButton* ToolSelectorPanel::CreateToolButton(const QString& toolId)
{
    auto* button = new ui::components::IconButton(this);
    button->setCheckable(true);
    button->SetIcon(MakeToolIcon(toolId));
    // Only tools with a resource icon carry its path as a property.
    if (const QString file = IconPaths().value(toolId); !file.isEmpty())
        button->setProperty(ui::kIconFileProperty, file);
    button->SetSize(kButtonIconPx);
    button->setIconSize({kToolIconPx, kToolIconPx});
    button->setAutoRaise(true);
    m_group->addButton(button);
    m_buttons.insert(toolId, button);
    // Bound to clicked and not to toggled, because setChecked() emits no clicked: a selection made
    // by the host is not announced back to it.
    connect(button, &QAbstractButton::clicked, this, [this, toolId] { emit toolSelected(toolId); });
    return button;
}

void ToolSelectorPanel::SetSelectedTool(const QString& toolId)
{
    if (QAbstractButton* button = m_buttons.value(toolId))
        button->setChecked(true);
}

QString ToolSelectorPanel::CurrentToolId() const
{
    // At most one button is checked, so the unordered walk through the hash still has a definite
    // result.
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it) {
        if (it.value()->isChecked())
            return it.key();
    }
    return {};
}

// The resource icon has priority; a drawing is used where the id has no path or the icon is null.
QIcon ToolSelectorPanel::MakeToolIcon(const QString& toolId) const
{
    const QString path = IconPaths().value(toolId);
    if (!path.isEmpty()) {
        QIcon icon(path);
        if (!icon.isNull())
            return icon;
    }
    return DrawnToolIcon(toolId);
}

void ToolSelectorPanel::Translate()
{
    const auto& tools = PaintRegistries::Get().Tools();
    // The registry is asked again at each call, so the tooltips follow a change of language.
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it)
        it.value()->setToolTip(tools.TranslatedDisplayName(it.key()));
}

void ToolSelectorPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    QWidget::changeEvent(event);
}

} // namespace hx::paint
