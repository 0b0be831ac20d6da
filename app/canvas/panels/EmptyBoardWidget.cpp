/*
 * Stacks a picture, a title and a subtitle in a column and keeps the whole centred over the
 * parent. The layout gives the widget the size of its contents, so two things call for centring
 * anew: the parent's resize, seen through an event filter, and the widget's own, as when a
 * translation changes the texts.
 */
#include "app/canvas/panels/EmptyBoardWidget.h"

#include "framework/ui/components/Picture.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr QSize kPictogramSize(128, 128);
constexpr int kGapAboveTitlePx = 8;
constexpr int kGapAboveSubtitlePx = 4;

} // namespace

EmptyBoardWidget::EmptyBoardWidget(QWidget* parent)
    : QWidget(parent)
    , m_title(new QLabel(this))
    , m_subtitle(new QLabel(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* pictogram = new hx::ui::components::Picture(QStringLiteral(":/resources/icons/images.svg"), this);
    pictogram->setFixedSize(kPictogramSize);

    const hx::ui::ThemeManager* theme = hx::ui::ThemeManager::Get();
    m_title->setFont(theme->fontTitle(hx::ui::TYPOGRAPHY_LARGE));
    // Only a label with a buddy shows "&&" as one ampersand.
    m_title->setBuddy(this);
    m_subtitle->setFont(theme->fontSecondary());
    m_subtitle->setStyleSheet(QStringLiteral("color: #666666"));

    auto* column = new QVBoxLayout(this);
    // Ties the widget to the layout's size hint, so a longer text resizes it and resizeEvent
    // centres it again.
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(pictogram, 0, Qt::AlignHCenter);
    column->addSpacing(kGapAboveTitlePx);
    column->addWidget(m_title, 0, Qt::AlignHCenter);
    column->addSpacing(kGapAboveSubtitlePx);
    column->addWidget(m_subtitle, 0, Qt::AlignHCenter);

    Translate();
    // The parent must not be null, here and in MoveToParentCenter.
    parent->installEventFilter(this);
}

bool EmptyBoardWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        MoveToParentCenter();
    // The event is only observed; the parent still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void EmptyBoardWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    MoveToParentCenter();
}

void EmptyBoardWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    QWidget::changeEvent(event);
}

void EmptyBoardWidget::Translate()
{
    m_title->setText(tr("Drag && Drop"));
    m_subtitle->setText(tr("images, videos or urls"));
}

void EmptyBoardWidget::MoveToParentCenter()
{
    // In a parent of 800 by 600, a widget of 200 by 190 goes to (300, 205).
    move((parentWidget()->width() - width()) / 2, (parentWidget()->height() - height()) / 2);
}
