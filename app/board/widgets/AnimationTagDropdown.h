#pragma once

#include "framework/paint/AnimationTag.h"
#include "framework/ui/components/inputs/Dropdown.h"

#include <QList>
#include <QUuid>

/// Picks the animation tag whose range a media item plays. The first entry, with a null id, stands for none.
class AnimationTagDropdown : public hx::ui::components::Dropdown
{
    Q_OBJECT

public:
    explicit AnimationTagDropdown(QWidget* parent = nullptr);

    /// Emits nothing.
    void SetTags(const QList<hx::paint::AnimationTag>& tags, const QUuid& selectedId);
    QUuid SelectedTagId() const;

    static QIcon TagColorIcon(const QColor& color);

signals:
    void tagSelected(const QUuid& id);

protected:
    void changeEvent(QEvent* event) override;

private:
    void Translate();
};
