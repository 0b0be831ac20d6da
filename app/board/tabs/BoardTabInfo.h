#pragma once

#include <QPixmap>
#include <QString>

/// What the tab strip and the tab switcher show of one open document.
struct BoardTabInfo {
    QString title{};
    QString toolTip{};
    bool modified = false;
    /// Only the switcher shows it.
    QPixmap thumbnail{};

    QString MarkedTitle() const { return modified ? title + QLatin1String(" *") : title; }
};
