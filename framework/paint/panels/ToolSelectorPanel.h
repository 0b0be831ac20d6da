#pragma once

#include <QHash>
#include <QIcon>
#include <QList>
#include <QSet>
#include <QStringList>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;

namespace hx::paint {

/// A column with one checkable button for each registered tool, which the host may fold into several columns where
/// its height is short. It announces clicks and activates nothing itself.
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
    /// Folds the buttons, in their order, into columns of at most `rows` buttons; 0 keeps one column.
    void SetMaximumRows(int rows);
    int ColumnCount() const;

signals:
    /// Also for a click on the button that is already checked.
    void toolSelected(const QString& toolId);

protected:
    void changeEvent(QEvent* event) override;

private:
    QAbstractButton* CreateToolButton(const QString& toolId);
    void PlaceButtons();

    QButtonGroup* m_group;
    QHash<QString, QAbstractButton*> m_buttons;
    QList<QAbstractButton*> m_order;
    int m_maximumRows = 0;
};

} // namespace hx::paint
