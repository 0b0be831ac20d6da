#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QListWidget;
class QPushButton;

namespace hx::ui::widgets {

/// The list of folders in which scripts are searched, with buttons to add and remove one.
class PathListEditor : public QWidget
{
    Q_OBJECT

public:
    explicit PathListEditor(QWidget* parent = nullptr);

    /// Skips blank entries and emits nothing.
    void SetPaths(const QList<QString>& paths);
    /// With "/" as the separator.
    QList<QString> Paths() const;
    /// Sets the buttons' texts in the present language.
    void Translate();

public slots:
    void AddPath();
    void RemoveSelected();

signals:
    void pathsChanged(const QList<QString>& paths);

protected:
    void changeEvent(QEvent* event) override;

private:
    QListWidget* m_list;
    QPushButton* m_addButton;
    QPushButton* m_removeButton;
};

} // namespace hx::ui::widgets
