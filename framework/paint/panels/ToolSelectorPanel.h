#pragma once

#include <QHash>
#include <QIcon>
#include <QSet>
#include <QStringList>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;

namespace hx::paint {

/// A column with one checkable button for each registered tool. It announces clicks and activates nothing itself.
class ToolSelectorPanel : public QWidget
{
    Q_OBJECT

public:
    explicit ToolSelectorPanel(const QSet<QString>& hiddenToolIds = {}, QWidget* parent = nullptr);

    /// Emits nothing. An id without a button is ignored.
    void SetSelectedTool(const QString& toolId);
    /// Empty until a button is checked.
    QString CurrentToolId() const;
    /// In no particular order.
    QStringList ToolIds() const { return m_buttons.keys(); }
    /// A plus sign for a tool that is not built in.
    QIcon MakeToolIcon(const QString& toolId) const;
    void Translate();

signals:
    /// Also for a click on the button that is already checked.
    void toolSelected(const QString& toolId);

protected:
    void changeEvent(QEvent* event) override;

private:
    QAbstractButton* CreateToolButton(const QString& toolId);

    QButtonGroup* m_group;
    QHash<QString, QAbstractButton*> m_buttons;
};

} // namespace hx::paint
