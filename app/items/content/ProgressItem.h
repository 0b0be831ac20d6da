#pragma once

#include "app/items/BaseRectItem.h"

#include <memory>

/// A progress bar that stands where the result of a long operation will appear. It keeps its size on screen, is never
/// saved, and can be neither selected nor deleted by the user.
class ProgressItem : public BaseRectItem
{
    Q_OBJECT

public:
    explicit ProgressItem(const QUuid& uid = {}, QGraphicsItem* parent = nullptr);
    ~ProgressItem() override;

    /// Clamped to 0 to 100.
    void SetProgress(int percent);
    void SetText(const QString& text);
    /// What the bar says: the text and the percentage, or the text alone while it pulses.
    QString GetCaption() const;
    /// A pulsing fill in place of the bar, for work of unknown length.
    void SetIndeterminatePulse(bool pulse);
    bool IsIndeterminatePulse() const;
    /// On by default: at 100 the item leaves its canvas once control returns to the event loop.
    void SetDestroyAfterComplete(bool destroy);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    void progressCompleted();

private:
    struct Self;
    std::unique_ptr<Self> m_self;
};
