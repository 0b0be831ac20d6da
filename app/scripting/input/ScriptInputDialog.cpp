#include "app/scripting/input/ScriptInputDialog.h"

#include "framework/ui/UiHelpers.h"
#include "framework/ui/components/buttons/Button.h"
#include "framework/ui/components/inputs/DoubleSpinBox.h"
#include "framework/ui/components/inputs/Dropdown.h"
#include "framework/ui/components/inputs/SpinBox.h"
#include "framework/ui/components/inputs/Toggle.h"

#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tessary::scripting {
namespace {

constexpr int kIntRange = 1'000'000;
constexpr double kFloatRange = 1e9;
constexpr int kFloatDecimals = 6;
constexpr double kFloatStep = 0.1;
constexpr int kLabelMinWidthPx = 110;
constexpr int kLineEditMinWidthPx = 220;
// The most of the screen's height that a form's text takes; the fields and the buttons need the rest.
constexpr double kTextScreenShare = 0.5;
// The most of a script's title that is shown, in characters: a title wraps, and a longer one would be taller than
// the screen. The text below it is where a script says more.
constexpr qsizetype kMaxTitleChars = 200;

/// A form's text at its own height up to a share of the screen, scrolled beyond it: a script may make it as long as
/// it likes, and the fields and buttons below must stay on the screen.
class FormTextArea : public QScrollArea
{
public:
    FormTextArea(QLabel* text, QWidget* parent)
        : QScrollArea(parent)
    {
        setObjectName(QStringLiteral("scriptInputTextArea"));
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        setWidget(text);
        // On the dialog's own background, as the text was before it could scroll.
        viewport()->setAutoFillBackground(false);
        text->setAutoFillBackground(false);
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return std::min(widget()->heightForWidth(width), Highest()); }
    QSize sizeHint() const override
    {
        const QSize text = widget()->sizeHint();
        return {text.width(), std::min(heightForWidth(text.width()), Highest())};
    }
    QSize minimumSizeHint() const override { return {0, std::min(widget()->minimumSizeHint().height(), Highest())}; }

private:
    int Highest() const { return int(screen()->availableGeometry().height() * kTextScreenShare); }
};

/// A script's bound of an int field, truncated toward zero and kept to what an int holds; one that is not a number
/// counts as not given.
int IntBound(bool given, double bound, int otherwise)
{
    if (!given || std::isnan(bound))
        return otherwise;
    return int(std::clamp(std::trunc(bound), double(std::numeric_limits<int>::min()),
                          double(std::numeric_limits<int>::max())));
}

/// A script's bound of a float field; one that is not a number counts as not given, as for an int field.
double FloatBound(bool given, double bound, double otherwise)
{
    return given && !std::isnan(bound) ? bound : otherwise;
}

QWidget* MakeEditor(const ScriptInputField& field, QWidget* parent)
{
    if (field.type == QLatin1String("int")) {
        auto* spin = new hx::ui::components::SpinBox(parent);
        const int lower = IntBound(field.hasMin, field.min, -kIntRange);
        const int upper = IntBound(field.hasMax, field.max, kIntRange);
        spin->setRange(std::min(lower, upper), std::max(lower, upper));
        spin->setValue(field.defaultValue.toInt());
        return spin;
    }
    if (field.type == QLatin1String("float")) {
        auto* spin = new hx::ui::components::DoubleSpinBox(parent);
        const double lower = FloatBound(field.hasMin, field.min, -kFloatRange);
        const double upper = FloatBound(field.hasMax, field.max, kFloatRange);
        spin->setDecimals(kFloatDecimals);
        spin->setSingleStep(kFloatStep);
        spin->setRange(std::min(lower, upper), std::max(lower, upper));
        // A default that is not a number counts as not given, as a bound does.
        const double value = field.defaultValue.toDouble();
        spin->setValue(std::isnan(value) ? 0 : value);
        return spin;
    }
    if (field.type == QLatin1String("bool")) {
        auto* toggle = new hx::ui::components::Toggle(parent);
        toggle->setChecked(field.defaultValue.toBool());
        return toggle;
    }
    if (field.type == QLatin1String("choice")) {
        auto* dropdown = new hx::ui::components::Dropdown(parent);
        // As wide as the row, not as the longest choice: a script's choice may be longer than the screen is wide.
        dropdown->setSizePolicy(QSizePolicy::Ignored, dropdown->sizePolicy().verticalPolicy());
        dropdown->setMinimumWidth(kLineEditMinWidthPx);
        dropdown->addItems(field.values);
        dropdown->setCurrentIndex(std::max(0, int(field.values.indexOf(field.defaultValue.toString()))));
        return dropdown;
    }
    if (field.type == QLatin1String("string")) {
        auto* edit = new QLineEdit(parent);
        edit->setText(field.defaultValue.toString());
        edit->setPlaceholderText(field.placeholder);
        edit->setMinimumWidth(kLineEditMinWidthPx);
        edit->setStyleSheet(hx::ui::GetFocusBorderStyleSheet(QStringLiteral("QLineEdit"), 1));
        return edit;
    }
    return nullptr;
}

QString ShownTitle(const QString& title)
{
    return title.size() > kMaxTitleChars ? title.left(kMaxTitleChars - 1) + QChar(0x2026) : title;
}

} // namespace

ScriptInputDialog::ScriptInputDialog(QWidget* parent)
    : MessageBoxDialog(parent)
{
    SetTitleIcon(QStringLiteral(":/resources/icons/edit.svg"));
    SetStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    SetDefaultButton(QMessageBox::Ok);
    // Every button of a message box accepts it; only OK means the values are wanted.
    if (QAbstractButton* ok = GetButton(QMessageBox::Ok))
        connect(ok, &QAbstractButton::clicked, this, [this] { m_accepted = true; });
}

QString ScriptInputDialog::AskedByText(ScriptCaller caller)
{
    switch (caller) {
    case ScriptCaller::McpClient:
        return tr("Asked by an MCP client:");
    case ScriptCaller::AutomationClient:
        return tr("Asked by an automation client:");
    case ScriptCaller::Tessary:
        break;
    }
    return {};
}

void ScriptInputDialog::SetForm(const ScriptInputForm& form, ScriptCaller askedBy)
{
    m_form = form;
    m_askedBy = askedBy;
    m_editors.clear();
    m_accepted = false;
    SetTitle(m_form.title.isEmpty() ? tr("Input") : ShownTitle(m_form.title));
    RebuildWithExternalDelegate([this](QWidget* content, QVBoxLayout* layout) { BuildContent(content, layout); });
    if (!m_form.fields.isEmpty())
        SetFocusWidget(m_editors.value(m_form.fields.constFirst().key));
}

void ScriptInputDialog::BuildContent(QWidget* content, QVBoxLayout* layout)
{
    m_askedByLabel = nullptr;
    if (const QString askedBy = AskedByText(m_askedBy); !askedBy.isEmpty()) {
        auto* label = new QLabel(askedBy, content);
        m_askedByLabel = label;
        label->setObjectName(QStringLiteral("scriptInputAskedBy"));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        layout->addWidget(label);
    }
    if (!m_form.text.isEmpty()) {
        auto* text = new QLabel(m_form.text);
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        layout->addWidget(new FormTextArea(text, content));
    }
    for (const ScriptInputField& field : std::as_const(m_form.fields)) {
        QWidget* editor = MakeEditor(field, content);
        if (!editor)
            continue;
        m_editors.insert(field.key, editor);

        auto* row = new QHBoxLayout;
        auto* label = new QLabel(field.label.isEmpty() ? field.key : field.label, content);
        // The script's words as they stand: markup in a label could dress it up as the program's own.
        label->setTextFormat(Qt::PlainText);
        label->setMinimumWidth(kLabelMinWidthPx);
        label->setWordWrap(true);
        row->addWidget(label, 0, Qt::AlignTop);
        // A switch keeps its own width at the left; every other editor fills the row.
        if (qobject_cast<hx::ui::components::Toggle*>(editor)) {
            row->addWidget(editor, 0);
            row->addStretch(1);
        } else {
            row->addWidget(editor, 1);
        }
        layout->addLayout(row);
    }
    if (m_form.fields.isEmpty()) {
        auto* empty = new QLabel(tr("This form has no fields."), content);
        empty->setWordWrap(true);
        layout->addWidget(empty);
    }
}

QVariantMap ScriptInputDialog::Values() const
{
    QVariantMap values;
    for (const ScriptInputField& field : std::as_const(m_form.fields)) {
        QWidget* editor = m_editors.value(field.key);
        if (!editor)
            continue;
        if (field.type == QLatin1String("int"))
            values.insert(field.key, static_cast<QSpinBox*>(editor)->value());
        else if (field.type == QLatin1String("float"))
            values.insert(field.key, static_cast<QDoubleSpinBox*>(editor)->value());
        else if (field.type == QLatin1String("bool"))
            values.insert(field.key, static_cast<QCheckBox*>(editor)->isChecked());
        else if (field.type == QLatin1String("choice"))
            values.insert(field.key, static_cast<QComboBox*>(editor)->currentText());
        else
            values.insert(field.key, static_cast<QLineEdit*>(editor)->text());
    }
    return values;
}

void ScriptInputDialog::SetFieldValue(const QString& key, const QVariant& value)
{
    QWidget* editor = m_editors.value(key);
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        edit->setText(value.toString());
    } else if (auto* spin = qobject_cast<QSpinBox*>(editor)) {
        spin->setValue(value.toInt());
    } else if (auto* doubleSpin = qobject_cast<QDoubleSpinBox*>(editor)) {
        doubleSpin->setValue(value.toDouble());
    } else if (auto* toggle = qobject_cast<QCheckBox*>(editor)) {
        toggle->setChecked(value.toBool());
    } else if (auto* dropdown = qobject_cast<QComboBox*>(editor)) {
        const int exact = dropdown->findText(value.toString(), Qt::MatchExactly | Qt::MatchCaseSensitive);
        bool isNumber = false;
        const int position = value.toInt(&isNumber);
        if (exact >= 0)
            dropdown->setCurrentIndex(exact);
        else if (isNumber && dropdown->count() > 0)
            dropdown->setCurrentIndex(std::clamp(position - 1, 0, dropdown->count() - 1));
    }
}

void ScriptInputDialog::Translate()
{
    if (m_form.title.isEmpty())
        SetTitle(tr("Input"));
    if (m_askedByLabel)
        m_askedByLabel->setText(AskedByText(m_askedBy));
}

void ScriptInputDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    MessageBoxDialog::changeEvent(event);
}

} // namespace tessary::scripting
