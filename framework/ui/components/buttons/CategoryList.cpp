#include "framework/ui/components/buttons/CategoryList.h"

#include "framework/ui/theme/AppCursors.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace hx::ui::components {

CategoryList::CategoryList(QWidget* parent)
    : QWidget(parent)
    , m_component(new UIComponent(BUTTON_GROUP, this))
    , m_scrollArea(new QScrollArea(this))
    , m_container(new QWidget)
    , m_buttonLayout(new QVBoxLayout(m_container))
{
    setObjectName(QStringLiteral("CategoryList"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    m_buttonLayout->setContentsMargins({});
    m_buttonLayout->setSpacing(2);
    m_buttonLayout->addStretch();

    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setWidget(m_container);
    connect(m_scrollArea->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { updateGeometry(); });
    // Whatever lies behind the list shows between the buttons.
    m_scrollArea->viewport()->setAutoFillBackground(false);
    QPalette transparent = m_scrollArea->viewport()->palette();
    transparent.setColor(QPalette::Window, Qt::transparent);
    m_scrollArea->viewport()->setPalette(transparent);
    m_container->setAutoFillBackground(false);
    m_container->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_scrollArea);

    UpdateCursors();
    connect(ThemeManager::Get(), &ThemeManager::themeModified, this, &CategoryList::OnThemeModified);
}

CategoryButton* CategoryList::AddButton(const QString& text)
{
    auto* button = new CategoryButton(text, m_container);
    connect(button, &CategoryButton::clicked, this, [this, button] { OnButtonClicked(button); });
    m_buttonLayout->insertWidget(m_buttonLayout->count() - 1, button);
    m_buttons.append(button);
    button->show();
    updateGeometry();
    return button;
}

void CategoryList::AddSeparator()
{
    m_buttonLayout->insertSpacing(m_buttonLayout->count() - 1,
                                  2 * style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing));
    updateGeometry();
}

void CategoryList::SetDefaultIndex(int index)
{
    m_defaultIndex = index < m_buttons.size() ? index : 0;
}

void CategoryList::ResetToDefault()
{
    if (CategoryButton* button = m_buttons.value(m_defaultIndex))
        button->setChecked(true);
}

void CategoryList::SetCurrentIndex(int index)
{
    if (CategoryButton* button = m_buttons.value(index))
        button->setChecked(true);
}

int CategoryList::CurrentIndex() const
{
    const auto checked = std::ranges::find_if(m_buttons, &CategoryButton::isChecked);
    return checked == m_buttons.end() ? -1 : static_cast<int>(checked - m_buttons.begin());
}

void CategoryList::UpdateCursors()
{
    const QCursor& arrow = GetAppCursors()->arrow;
    setCursor(arrow);
    m_scrollArea->setCursor(arrow);
    for (CategoryButton* button : std::as_const(m_buttons))
        button->setCursor(arrow);
}

QSize CategoryList::sizeHint() const
{
    const int frame = 2 * m_scrollArea->frameWidth();
    QSize size = m_container->sizeHint() + QSize(frame, frame);
    // A list shorter than its buttons scrolls, and the scroll bar's room would come out of the buttons' width.
    if (const QScrollBar* bar = m_scrollArea->verticalScrollBar(); bar->maximum() > bar->minimum())
        size.rwidth() += bar->sizeHint().width();
    return size;
}

bool CategoryList::eventFilter(QObject* watched, QEvent* event)
{
    // The buttons' size hints change with their texts and fonts (another language, another interface scale), and the
    // scroll area keeps that from the layouts above: without this the list kept the width of the first names it had.
    if (watched == m_container && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QWidget::eventFilter(watched, event);
}

void CategoryList::OnButtonClicked(CategoryButton* button)
{
    emit buttonClicked(button);
    emit indexClicked(static_cast<int>(m_buttons.indexOf(button)));
}

void CategoryList::OnThemeModified()
{
    UpdateCursors();
    for (CategoryButton* button : std::as_const(m_buttons))
        button->update();
    update();
}

} // namespace hx::ui::components
