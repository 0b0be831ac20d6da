#pragma once

#include <QWidget>

class QLabel;

/// The invitation to drop something, which keeps to the middle of its parent and lets every click through.
class EmptyBoardWidget : public QWidget
{
    Q_OBJECT

public:
    explicit EmptyBoardWidget(QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Translate();
    void MoveToParentCenter();

    QLabel* m_title;
    QLabel* m_subtitle;
};
