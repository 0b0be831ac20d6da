#pragma once

#include <QWidget>

class QLineEdit;

/// A search field with an icon and a clear button. Escape empties it and gives up the focus.
class SearchLineEdit : public QWidget
{
    Q_OBJECT

public:
    explicit SearchLineEdit(QWidget* parent = nullptr);

    /// Owners use the line edit's own text and signals.
    QLineEdit* GetLineEdit() const { return m_lineEdit; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Translate();

    QLineEdit* m_lineEdit;
    QString m_defaultPlaceholder;
};
