#pragma once

#include <QLayout>
#include <QList>

namespace hx::paint {

/// Lays its items out left to right, and starts a new row where the next item would run past the right edge, so
/// that a strip of controls stays whole in a narrow window instead of forcing the window wider. Items keep their
/// size hints; a row's items share its height and are centred in it.
class FlowLayout : public QLayout
{
public:
    explicit FlowLayout(int spacing);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    /// Places the items in `rect` when `apply`, and returns the height they take.
    int Arrange(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> m_items;
};

} // namespace hx::paint
