#include "framework/ui/components/inputs/FontDropdown.h"

#include "framework/ui/components/inputs/FontItemDelegate.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPointer>
#include <QStandardItemModel>

namespace hx::ui::components {
namespace {

/// The installed families, listed once for every box: each formatting bar filling a list of its own, a few hundred
/// entries, was most of the cost of making the bar. Fonts added while the program runs go into a new list for the
/// boxes made after; a box keeps the list it was made with, as it did when it held its own.
QStandardItemModel* InstalledFamilies()
{
    static QPointer<QStandardItemModel> families;
    if (!families) {
        families = new QStandardItemModel(qApp);
        for (const QString& family : QFontDatabase::families())
            families->appendRow(new QStandardItem(family));
        QObject::connect(
            qApp, &QGuiApplication::fontDatabaseChanged, families, [] { families = nullptr; },
            Qt::SingleShotConnection);
    }
    return families;
}

} // namespace

FontDropdown::FontDropdown(QWidget* parent)
    : Dropdown(parent)
{
    InitFontList();
    setItemDelegate(new FontItemDelegate(this));
}

void FontDropdown::SetCurrentFontFamily(const QString& family)
{
    // A whole name goes first, since it may also be part of a family that sorts before it.
    int index = findText(family, Qt::MatchFixedString);
    if (index < 0)
        index = findText(family, Qt::MatchContains);
    if (index >= 0)
        setCurrentIndex(index);
}

void FontDropdown::InitFontList()
{
    setModel(InstalledFamilies());
}

} // namespace hx::ui::components
