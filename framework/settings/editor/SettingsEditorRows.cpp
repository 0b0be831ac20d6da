// The rows of the settings window: a name, a description and the editor that suits the setting.

#include "framework/settings/EditorTypes.h"
#include "framework/settings/SettingItem.h"
#include "framework/settings/UserPreferences.h"
#include "framework/settings/editor/FolderPicker.h"
#include "framework/settings/editor/PathListEditor.h"
#include "framework/settings/editor/SettingContainerWidget.h"
#include "framework/settings/editor/SettingsEditor.h"
#include "framework/settings/editor/SettingsEditorSelf.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/components/containers/SimpleWidget.h"
#include "framework/ui/components/inputs/DoubleSpinBox.h"
#include "framework/ui/components/inputs/EnumDropdown.h"
#include "framework/ui/components/inputs/SpinBox.h"
#include "framework/ui/components/inputs/Toggle.h"
#include "framework/ui/icons/Icons.h"
#include "framework/ui/theme/AppCursors.h"
#include "framework/ui/theme/ThemeManager.h"
#include "framework/ui/widgets/color/ColorButton.h"
#include "framework/ui/widgets/color/ColorPicker.h"

#include <QAction>
#include <QBoxLayout>
#include <QColor>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QSignalBlocker>

namespace hx::ui::widgets {
namespace {

constexpr int kRowMarginPx = 4;
constexpr int kRowSpacingPx = 10;
constexpr int kTextIndentPx = 15;
constexpr int kTextFieldMinWidthPx = 275;
constexpr int kTextFieldBorderPx = 1;
constexpr int kColorPopupMarginPx = 40;
constexpr qreal kRowCornerRadiusPx = 4.0;

/// The row of `dropdown` for an enumerator given by key name, enumerator or value; -1 when there is none.
int EnumRowFor(const components::EnumDropdown& dropdown, const QMetaEnum& metaEnum, const QVariant& value)
{
    // Text may be a key name or a number, and names are tried first. With Slow = 1 and Fast = 4,
    // "Fast" gives row 1, "4" matches no name but is found as data in row 1, and "7" gives -1.
    // This relies on the dropdown keeping the enumerator values as item data.
    if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray) {
        const QByteArray key = value.toString().toLatin1();
        for (int row = 0; row < metaEnum.keyCount(); ++row) {
            if (key == metaEnum.key(row))
                return row;
        }
        bool isNumber = false;
        const int number = value.toInt(&isNumber);
        return isNumber ? dropdown.findData(number) : -1;
    }
    // A value that cannot be converted becomes 0 and selects the row for 0, if there is one.
    return dropdown.findData(value.toInt());
}

} // namespace

SettingContainerWidget::SettingContainerWidget(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(true);
}

void SettingContainerWidget::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    // Set before update(), whose later repaint reads it. Qt sends no leave event when the pointer
    // moves onto a child, so the highlight stays while it is over the label or the editor.
    m_hovered = true;
    update();
}

void SettingContainerWidget::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    m_hovered = false;
    update();
}

void SettingContainerWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // With neither pen nor brush the rectangle below paints nothing, so a row without the pointer
    // over it stays plain.
    painter.setBrush(m_hovered ? ThemeManager::Get()->Color(BACKGROUND_LIGHT, Qt::black) : QBrush(Qt::NoBrush));
    painter.drawRoundedRect(rect(), kRowCornerRadiusPx, kRowCornerRadiusPx, Qt::AbsoluteSize);
    // Ended here so that this painter is no longer active on the widget when the base class
    // handles the event.
    painter.end();
    QWidget::paintEvent(event);
}

QWidget* SettingsEditor::CreateSettingWidget(SettingItem* item)
{
    // Visibility is read while the row is built. A setting that becomes visible later gets its row
    // with the next Rebuild.
    if (!item->IsVisible())
        return nullptr;

    auto* container = new SettingContainerWidget(m_self->contentWidget);
    container->setObjectName(QStringLiteral("setting_container"));
    container->setCursor(GetAppCursors()->arrow);
    auto* layout = new QHBoxLayout(container);
    layout->setContentsMargins(kRowMarginPx, kRowMarginPx, kRowMarginPx, kRowMarginPx);
    layout->setSpacing(kRowSpacingPx);

    auto* texts = new QWidget(container);
    texts->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* textLayout = new QVBoxLayout(texts);
    textLayout->setContentsMargins(0, 0, 0, 0);
    textLayout->setAlignment(Qt::AlignTop);
    // Comes on top of the margin that AddSetting gives the row. Level 2 puts the name at 30 px and
    // the description one step further in, at 45 px.
    const int indent = item->GetIndentLevel() * kTextIndentPx;

    auto* name = new QLabel(item->Name(), texts);
    // UpdateLabels finds the label by this name when the language changes; the pattern has to
    // match there.
    name->setObjectName(QStringLiteral("label_%1").arg(item->Key()));
    name->setFont(m_self->nameFont);
    name->setStyleSheet(QStringLiteral("margin-left: %1px;").arg(indent));
    textLayout->addWidget(name);

    const QString description = item->Description();
    // A description that only repeats the name, in whatever case, gets no label.
    if (!description.isEmpty() && description.compare(item->Name(), Qt::CaseInsensitive) != 0) {
        auto* label = new QLabel(description, texts);
        label->setObjectName(QStringLiteral("description_%1").arg(item->Key()));
        label->setFont(m_self->descriptionFont);
        label->setOpenExternalLinks(true);
        label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        // Wrapped, or a long text beside a wide editor would push the row past the window's edge.
        label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        label->setWordWrap(true);
        const QColor muted = ThemeManager::Get()->Color(TEXT_MUTED, Qt::black);
        label->setStyleSheet(QStringLiteral("color: rgb(%1, %2, %3); margin-left: %4px")
                                 .arg(muted.red())
                                 .arg(muted.green())
                                 .arg(muted.blue())
                                 .arg(indent + kTextIndentPx));
        textLayout->addWidget(label);
    }
    // Without an alignment, so that the texts take the width the editor leaves and wrap to it.
    layout->addWidget(texts, 1);

    QWidget* editor = CreateEditor(item, container);

    // The action keeps these strings and not the item, so the setting is looked up through the
    // preferences when the user chooses Reset.
    const QString categoryKey = item->GetParentCategoryKey();
    const QString key = item->Key();
    container->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* reset =
        new QAction(hx::ui::IconFromFile(QStringLiteral(":/resources/icons/reset.svg")), tr("Reset"), container);
    connect(reset, &QAction::triggered, this, [this, categoryKey, key] {
        if (m_self->preferences)
            m_self->preferences->ResetSettingValue(categoryKey, key);
    });
    // UpdateLabels calls each action of a row "Reset" and counts on this being the one action
    // here.
    container->addAction(reset);

    // With no editor the row still shows its texts and can be reset. The top alignment keeps the
    // editor beside the name when the description wraps over several lines.
    if (editor)
        layout->addWidget(editor, 0, Qt::AlignRight | Qt::AlignTop);
    return container;
}

QWidget* SettingsEditor::CreateEditor(SettingItem* item, QWidget* container)
{
    namespace types = settings::editortypes;
    // The three editor types tested first win over the data type. Among the rest the order matters
    // for QString: the folder picker is asked about before the plain text field, which would
    // otherwise take its settings too.
    const QString editorType = item->EditorType();
    const QString dataType = item->DataType();
    const QString categoryKey = item->GetParentCategoryKey();
    const QString key = item->Key();
    // Used directly as a slot below: the bool, double, int or QString of a signal converts to the
    // QVariant parameter. The strings are copied, so it does not depend on the item pointer.
    const auto write = [this, categoryKey, key](const QVariant& value) {
        if (m_self->preferences)
            m_self->preferences->SetSettingValue(categoryKey, key, value);
    };
    // Each editor gets its value before its signal is connected, so building a row writes nothing.
    const auto onReset = [item, container](auto* editor, auto apply) {
        const QPointer guarded(editor);
        // The container is the context object, so the connection ends with the row. The guard
        // covers an editor that is deleted before its container.
        QObject::connect(item, &SettingItem::onReset, container, [guarded, apply](const QVariant& value) {
            if (guarded)
                apply(guarded.data(), value);
        });
    };

    if (editorType == types::ENUM) {
        const QMetaEnum metaEnum = item->GetMetaEnum();
        auto* dropdown = new components::EnumDropdown(metaEnum, container);
        dropdown->setObjectName(QStringLiteral("EnumDropdown_%1").arg(key));
        dropdown->SetIgnoreWheelScroll(true);
        // No match gives -1, which leaves the dropdown without a selection.
        dropdown->setCurrentIndex(EnumRowFor(*dropdown, metaEnum, item->Value()));
        // Writes the enumerator's value and not the row: with Slow = 1 and Fast = 4, choosing row
        // 1 writes 4. The check also keeps the cleared state, -1, from being written.
        connect(dropdown, &QComboBox::currentIndexChanged, this, [write, metaEnum](int row) {
            if (row >= 0 && row < metaEnum.keyCount())
                write(metaEnum.value(row));
        });
        onReset(dropdown, [metaEnum](components::EnumDropdown* editor, const QVariant& value) {
            // Without the blocker, setting the row would emit currentIndexChanged and send the
            // reset value back through `write` as if it were an edit.
            const QSignalBlocker blocker(editor);
            editor->setCurrentIndex(EnumRowFor(*editor, metaEnum, value));
        });
        for (int row = 0; row < metaEnum.keyCount(); ++row)
            dropdown->SetDisplayName(row, item->GetMetaEnumDisplayName(row));
        return dropdown;
    }
    if (editorType == types::SHORTCUT_EDIT)
        return CreateKeySequenceEditor(item, container);
    if (editorType == types::MOUSE_BUTTON_EDIT)
        return CreatePointerEditor(item, container);

    if (dataType == QStringLiteral("bool")) {
        auto* toggle = new components::Toggle(container);
        toggle->setChecked(item->Value().toBool());
        connect(toggle, &QCheckBox::toggled, this, write);
        onReset(toggle, [](components::Toggle* editor, const QVariant& value) { editor->setChecked(value.toBool()); });
        // The toggle is the one editor that follows changes made elsewhere; the tree is already up to date then.
        const QPointer<components::Toggle> guarded(toggle);
        // The callback is handed to the item and not tied to the row's lifetime, so it has to
        // check that the toggle still exists.
        item->AddSetCallback([guarded](const QVariant& value) {
            if (!guarded)
                return;
            // Keeps toggled from firing, which would call `write` again from inside the
            // notification of a value being set.
            const QSignalBlocker blocker(guarded.data());
            guarded->setChecked(value.toBool());
        });
        return toggle;
    }
    if (dataType == QStringLiteral("float")) {
        auto* spin = new components::DoubleSpinBox(container);
        spin->SetIgnoreWheelScroll(true);
        // A number typed digit by digit is written once it is finished, not as each of the numbers on the way.
        spin->setKeyboardTracking(false);
        // The range has to come before the value, since the spin box clamps to it. QDoubleSpinBox
        // starts with 0 to 99.99, so a stored 150 set first would turn into 99.99.
        spin->setRange(item->GetUIMinValue().toDouble(), item->GetUIMaxValue().toDouble());
        spin->setValue(item->Value().toDouble());
        connect(spin, &QDoubleSpinBox::valueChanged, this, write);
        onReset(spin, [](QDoubleSpinBox* editor, const QVariant& value) { editor->setValue(value.toDouble()); });
        return spin;
    }
    if (dataType == QStringLiteral("int")) {
        auto* spin = new components::SpinBox(container);
        spin->SetIgnoreWheelScroll(true);
        spin->setKeyboardTracking(false);
        // Set before the value here as well. A stored value outside the range shows as the nearest
        // limit, but nothing is written, because the signal is not connected yet.
        spin->setRange(item->GetUIMinValue().toInt(), item->GetUIMaxValue().toInt());
        spin->setValue(item->Value().toInt());
        connect(spin, &QSpinBox::valueChanged, this, write);
        onReset(spin, [](QSpinBox* editor, const QVariant& value) { editor->setValue(value.toInt()); });
        return spin;
    }
    // A string list with another editor type matches no branch further down and ends without an
    // editor.
    if (dataType == QStringLiteral("QStringList") && editorType == types::PATH_LIST) {
        auto* paths = new PathListEditor(container);
        paths->SetPaths(item->Value().toStringList());
        connect(paths, &PathListEditor::pathsChanged, this,
                [write](const QList<QString>& list) { write(QStringList(list)); });
        onReset(paths, [](PathListEditor* editor, const QVariant& value) { editor->SetPaths(value.toStringList()); });
        return paths;
    }
    if (dataType == QStringLiteral("QString") && editorType == types::FOLDER_PICKER) {
        auto* picker = new FolderPicker(container);
        picker->SetFolder(QDir(item->Value().toString()));
        // Stored as an absolute path, so that its meaning does not depend on the working directory
        // of the process.
        connect(picker, &FolderPicker::folderSelected, this,
                [write](const QDir& folder) { write(folder.absolutePath()); });
        onReset(picker, [](FolderPicker* editor, const QVariant& value) { editor->SetFolder(QDir(value.toString())); });
        return picker;
    }
    if (dataType == QStringLiteral("QString")) {
        auto* field = new QLineEdit(item->Value().toString(), container);
        field->setMinimumWidth(kTextFieldMinWidthPx);
        field->setStyleSheet(GetFocusBorderStyleSheet(QStringLiteral("QLineEdit"), kTextFieldBorderPx));
        field->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        // Writes on every change of the text, unlike the number fields, which wait until the entry
        // is finished.
        connect(field, &QLineEdit::textChanged, this, write);
        onReset(field, [](QLineEdit* editor, const QVariant& value) { editor->setText(value.toString()); });
        return field;
    }
    if (dataType == QStringLiteral("QColor")) {
        auto* button = new ColorButton(container);
        button->SetColor(item->Value().value<QColor>());
        const QPointer<ColorButton> guarded(button);
        connect(button, &QAbstractButton::clicked, this, [this, guarded, write] {
            if (!guarded)
                return;
            ColorPicker::SpawnAsPopupAtSafePosition(
                this, QCursor::pos(), kColorPopupMarginPx,
                [guarded, write](const QColor& color) {
                    // The popup belongs to the window and can outlast the row. The colour is
                    // therefore written first, by key, and the button is updated only if it still
                    // exists.
                    write(color);
                    if (guarded)
                        guarded->SetColor(color);
                },
                guarded->GetColor(), true, QStringLiteral("default_color_picker"), true);
        });
        onReset(button, [](ColorButton* editor, const QVariant& value) { editor->SetColor(value.value<QColor>()); });
        return button;
    }
    // Reached when no branch fits the setting; the caller then builds the row without an editor.
    return nullptr;
}

} // namespace hx::ui::widgets
