#pragma once

#include "framework/ui/dialogs/MessageBoxDialog.h"

class QAbstractItemView;
class QLabel;

/// The base of the large confirmations in which the user picks the files to remove.
class FileChoiceDialog : public hx::ui::widgets::MessageBoxDialog
{
protected:
    FileChoiceDialog(QWidget* parent, const QString& okText, const QSize& size);

    QLabel* CreateExplanation(const QString& text, hx::ui::ETypographyRole typography);
    /// A row of two buttons that call ChooseAll(). Without an icon size they keep the usual one.
    QLayout* CreateChooseAllRow(const QString& noneTip, const QString& allTip, std::optional<int> iconSizePx = {});
    static void ApplyViewColors(QAbstractItemView* view);

    virtual void ChooseAll(bool chosen) = 0;
};
