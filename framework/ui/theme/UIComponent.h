#pragma once

#include "framework/ui/theme/UiEnums.h"

#include <QObject>

namespace hx::ui {

/// The theme state of one widget, which is its parent: its kind, colour role, hover role and cursor.
class UIComponent : public QObject
{
    Q_OBJECT
    Q_PROPERTY(hx::ui::ERole role READ role WRITE SetRole NOTIFY roleChanged)

public:
    explicit UIComponent(EComponent type, QObject* parent = nullptr);

    EComponent componentType() const { return m_type; }

    ERole role() const { return m_role; }
    void SetRole(ERole role);

    /// MAX_ROLE when the hover colour is derived from the role.
    ERole hoverRoleOverride() const { return m_hoverRole; }
    void SetHoverRoleOverride(ERole role) { m_hoverRole = role; }

    /// Takes effect with the next UpdateParentCursor(). Shapes that AppCursors lacks give the arrow.
    void SetPreferredCursor(Qt::CursorShape shape) { m_preferredCursor = shape; }
    void UpdateParentCursor();

signals:
    void roleChanged(hx::ui::ERole role);

private:
    void OnThemeModified();

    ERole m_role = SECONDARY;
    ERole m_hoverRole = MAX_ROLE;
    Qt::CursorShape m_preferredCursor = Qt::ArrowCursor;
    EComponent m_type;
};

} // namespace hx::ui
