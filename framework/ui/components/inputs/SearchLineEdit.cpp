/*
 * Wraps a line edit and watches its key presses through an event filter, so that Escape can be
 * handled without subclassing QLineEdit. A language change renews the placeholder, unless an owner
 * has set one of its own.
 */
#include "framework/ui/components/inputs/SearchLineEdit.h"
#include "framework/ui/icons/Icons.h"

#include "framework/ui/UiHelpers.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

constexpr int kSearchFieldHeightPx = 28;

} // namespace

SearchLineEdit::SearchLineEdit(QWidget* parent)
    : QWidget(parent)
    , m_lineEdit(new QLineEdit(this))
{
    m_lineEdit->setFrame(false);
    m_lineEdit->setClearButtonEnabled(true);
    m_lineEdit->setFixedHeight(kSearchFieldHeightPx);
    m_lineEdit->setAlignment(Qt::AlignCenter);
    m_lineEdit->addAction(hx::ui::IconFromFile(QStringLiteral(":/resources/icons/search.svg")),
                          QLineEdit::LeadingPosition);
    m_lineEdit->setStyleSheet(hx::ui::GetFocusBorderStyleSheet(QStringLiteral("QLineEdit"), 1));
    // Tab passes the field by; only a click or code gives it the focus.
    m_lineEdit->setFocusPolicy(Qt::ClickFocus);
    m_lineEdit->installEventFilter(this);
    hx::ui::KeepLineEditWideEnoughForText(m_lineEdit);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_lineEdit);
    Translate();
}

bool SearchLineEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_lineEdit || event->type() != QEvent::KeyPress ||
        static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
        return QWidget::eventFilter(watched, event);

    m_lineEdit->clear();
    m_lineEdit->clearFocus();
    // Consumes the key, so it does not travel on to, say, a dialog that closes on Escape.
    return true;
}

void SearchLineEdit::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    QWidget::changeEvent(event);
}

void SearchLineEdit::Translate()
{
    // Owners that name what is searched set a placeholder of their own and translate it before their children hear of
    // the change; only the default follows the language here.
    const QString shown = m_lineEdit->placeholderText();
    // The first call finds no placeholder and sets the default. Later, a text that differs from
    // the last default is an owner's and stays.
    if (!shown.isEmpty() && shown != m_defaultPlaceholder)
        return;
    m_defaultPlaceholder = tr("Search");
    m_lineEdit->setPlaceholderText(m_defaultPlaceholder);
}
