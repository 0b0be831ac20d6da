#include "framework/ui/components/containers/CollapsibleGroup.h"

#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <utility>

namespace hx::ui::widgets {

CollapsibleGroup::CollapsibleGroup(QWidget* parent)
    : SimpleWidget(parent)
    , m_header(new QWidget(this))
    , m_toggle(new components::IconButton(m_header))
    , m_titleLabel(new QLabel(m_header))
    , m_content(new QWidget(this))
    , m_contentLayout(new QVBoxLayout(m_content))
{
    SetBackgroundRole(BACKGROUND_LIGHT);
    BuildHeader();

    m_content->setObjectName(QStringLiteral("collapsibleGroupContent"));
    m_contentLayout->setContentsMargins(28, 2, 8, 8);
    m_contentLayout->setSpacing(8);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(m_header);
    layout->addWidget(m_content);

    connect(m_toggle, &QAbstractButton::clicked, this, [this] { SetExpanded(!m_expanded); });
    ApplyExpandedState();
}

void CollapsibleGroup::SetTitle(const QString& title)
{
    m_titleLabel->setText(title);
    m_toggle->setAccessibleName(title);
}

void CollapsibleGroup::SetExpanded(bool expanded)
{
    const bool changed = std::exchange(m_expanded, expanded) != expanded;
    ApplyExpandedState();
    if (changed)
        emit ExpandedChanged(expanded);
}

void CollapsibleGroup::mousePressEvent(QMouseEvent* event)
{
    m_headerPressed = IsLeftButtonOnHeader(event);
    SimpleWidget::mousePressEvent(event);
}

void CollapsibleGroup::mouseReleaseEvent(QMouseEvent* event)
{
    if (std::exchange(m_headerPressed, false) && IsLeftButtonOnHeader(event)) {
        SetExpanded(!m_expanded);
        event->accept();
    } else {
        SimpleWidget::mouseReleaseEvent(event);
    }
}

void CollapsibleGroup::BuildHeader()
{
    m_header->setObjectName(QStringLiteral("collapsibleGroupHeader"));
    m_header->setCursor(Qt::PointingHandCursor);

    m_toggle->setObjectName(QStringLiteral("collapsibleGroupToggle"));
    m_toggle->SetSize(18);
    m_toggle->SetIcon(QStringLiteral(":/resources/icons/right.svg"));
    m_toggle->SetCheckedIcon(QStringLiteral(":/resources/icons/down.svg"));
    m_toggle->setCheckable(true);
    m_toggle->setFocusPolicy(Qt::StrongFocus);

    m_titleLabel->setObjectName(QStringLiteral("collapsibleGroupTitle"));
    m_titleLabel->setWordWrap(true);
    m_titleLabel->setCursor(Qt::PointingHandCursor);
    m_titleLabel->setFont(ThemeManager::Get()->fontTitle(TYPOGRAPHY_MEDIUM));

    auto* row = new QHBoxLayout(m_header);
    row->setContentsMargins(6, 4, 6, 4);
    row->setSpacing(6);
    row->addWidget(m_toggle);
    row->addWidget(m_titleLabel, 1);
}

void CollapsibleGroup::ApplyExpandedState()
{
    m_content->setVisible(m_expanded);
    const QSignalBlocker blocker(m_toggle);
    m_toggle->setChecked(m_expanded);
    m_toggle->UpdateIcon();
}

bool CollapsibleGroup::IsLeftButtonOnHeader(const QMouseEvent* event) const
{
    return event->button() == Qt::LeftButton && m_header->geometry().contains(event->position().toPoint());
}

} // namespace hx::ui::widgets
