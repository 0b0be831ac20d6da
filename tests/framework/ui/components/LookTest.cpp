/*
 * Renders the components off their widgets with grab() and judges them by pixels, so what is
 * tested is the painting and not the stored properties. Builder functions fill a gallery with many
 * widgets in several states, and small helpers read one pixel or count those that match a
 * predicate. Theme colors live in one shared ThemeManager, and several tests change a role there
 * and grab again to see whether the widgets follow. Some colors are set to strong tones first, so
 * that simple thresholds can tell the wanted pixels from the rest.
 */
#include "framework/ui/components/Badge.h"
#include "framework/ui/components/buttons/ButtonGroup.h"
#include "framework/ui/components/buttons/CategoryList.h"
#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/components/containers/CollapsibleGroup.h"
#include "framework/ui/components/containers/OverlayWidget.h"
#include "framework/ui/components/containers/PanelWithHeader.h"
#include "framework/ui/components/containers/Popup.h"
#include "framework/ui/components/containers/Separator.h"
#include "framework/ui/components/containers/Toolbar.h"
#include "framework/ui/components/inputs/DoubleSpinBox.h"
#include "framework/ui/components/inputs/EnumDropdown.h"
#include "framework/ui/components/inputs/FontDropdown.h"
#include "framework/ui/components/inputs/SearchLineEdit.h"
#include "framework/ui/components/inputs/Slider.h"
#include "framework/ui/components/inputs/SpinBox.h"
#include "framework/ui/components/inputs/TextEdit.h"
#include "framework/ui/components/inputs/Toggle.h"
#include "framework/ui/style/CustomStyle.h"
#include "framework/ui/theme/ThemeManager.h"
#include "framework/ui/widgets/color/ColorButton.h"
#include "framework/ui/windows/ModernMainWindow.h"
#include "framework/ui/windows/WindowTitleBar.h"
#include "tests/support/Testing.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QRadioButton>
#include <QStyleOptionSlider>
#include <QToolButton>

namespace hx::ui::components {
namespace {

// Takes a fresh grab on each call, so it shows the widget's present state. name() gives #rrggbb
// without alpha, which means that two colors differing only in transparency compare as equal.
QString ColorAt(QWidget& widget, int x, int y)
{
    return widget.grab().toImage().pixelColor(x, y).name();
}

// The predicate runs once for each pixel, and its bool is added as 0 or 1. An empty image gives 0.
int CountPixels(const QImage& image, const std::function<bool(const QColor&)>& matches)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += matches(image.pixelColor(x, y));
    }
    return count;
}

// The trailing stretch keeps the widgets packed at the left. They get their parent through the
// layouts, so the column has to belong to a widget's layout for them to be shown and owned.
void AddRow(QBoxLayout* column, std::initializer_list<QWidget*> widgets)
{
    auto* row = new QHBoxLayout;
    for (QWidget* widget : widgets)
        row->addWidget(widget);
    row->addStretch();
    column->addLayout(row);
}

template <typename Kind>
void AddButtonStates(QBoxLayout* column)
{
    // The state is read from the caption: "Checked" sets the check mark and "isabled" matches both
    // spellings of disabled, so "Checked, disabled" gets both. A caption changed here changes the
    // state too.
    const QStringList names = {"Normal", "Checked", "Disabled", "Checked, disabled"};
    QList<QWidget*> buttons;
    for (const QString& name : names) {
        auto* button = new Kind(name);
        button->setCheckable(true);
        button->setChecked(name.contains("Checked"));
        button->setDisabled(name.contains("isabled"));
        button->setProperty("corner_shortcut", name == "Normal" ? "N" : "");
        buttons << button;
    }
    // The row helper takes an initializer list, which a QList cannot be turned into, so the four
    // buttons are named one by one.
    AddRow(column, {buttons[0], buttons[1], buttons[2], buttons[3]});
}

void AddButtons(QBoxLayout* column)
{
    AddButtonStates<Button>(column);
    AddButtonStates<Toggle>(column);
    AddButtonStates<QCheckBox>(column);

    auto* icon = new IconButton(":/resources/icons/search.svg");
    icon->SetCornerText("3");
    auto* underlined = new widgets::ColorButton(QColor(Qt::yellow));
    underlined->SetDrawMode(widgets::ColorButton::CustomIcon);
    underlined->SetIcon(":/resources/icons/backspace.svg");
    auto* badge = new Badge;
    badge->SetBadgeText("Badge");
    auto* segments = new ButtonGroup;
    for (const char* label : {"Small", "Medium", "Large"})
        segments->AddButton(label);
    segments->ResetToDefault();
    // The color buttons cover an opaque color, one with an alpha of 90 out of 255, and an invalid
    // QColor, which stands for no color at all.
    AddRow(column, {icon, new widgets::ColorButton(QColor(Qt::red)), new widgets::ColorButton(QColor(0, 160, 255, 90)),
                    new widgets::ColorButton(QColor()), underlined, badge, segments});
}

void AddFields(QBoxLayout* column)
{
    auto* search = new SearchLineEdit;
    search->GetLineEdit()->setText("Search");
    AddRow(column, {search, new QLineEdit("Plain line edit")});
    AddRow(column,
           {new SpinBox, new DoubleSpinBox, new EnumDropdown(QMetaEnum::fromType<EUIElementSize>()), new FontDropdown});

    auto* captioned = new Slider;
    captioned->SetStaticText("Opacity");
    captioned->setValue(50);
    column->addWidget(captioned);
    auto* seek = new Slider;
    seek->setValue(30);
    seek->SetBackgroundRenderingPolicy(BG_USE_CUSTOM_DELEGATE);
    // The delegate captures nothing and works on the slider it is handed, so it holds no pointer
    // that could outlive the widget.
    seek->SetBackgroundRenderDelegate([](Slider* slider, QPainter* painter, QStyleOptionSlider* option, const QRect&) {
        Slider::DrawFilledTrack(painter, option, slider, 8, true, 0.5f, 0.8f);
    });
    column->addWidget(seek);

    auto* progress = new QProgressBar;
    progress->setValue(35);
    column->addWidget(progress);

    auto* frame = new QGroupBox("Group box");
    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->addWidget(new QRadioButton("Alone"));
    auto* tool = new QToolButton;
    tool->setIcon(QIcon(":/resources/icons/search.svg"));
    tool->setCheckable(true);
    tool->setChecked(true);
    frameLayout->addWidget(tool);
    auto* plainCombo = new QComboBox;
    plainCombo->addItem("Plain combo");
    frameLayout->addWidget(plainCombo);
    auto* disabledSpin = new SpinBox;
    disabledSpin->setEnabled(false);
    frameLayout->addWidget(disabledSpin);
    auto* busy = new QProgressBar;
    // A range of 0 to 0 puts a QProgressBar into its busy state, which has no percentage.
    busy->setRange(0, 0);
    frameLayout->addWidget(busy);
    column->addWidget(frame);
    auto* text = new widgets::TextEdit;
    text->setPlainText(QString("A line of text\n").repeated(20));
    // The stretch factor of 1 gives the text field the height that the other rows leave over.
    column->addWidget(text, 1);
}

// Returns a panel without a parent. Callers put it into a layout that belongs to a widget, and
// that widget then owns the panel with all that was added to it.
QWidget* MakePanel()
{
    auto* panel = new PanelWithHeader;
    panel->setMinimumWidth(260);
    panel->SetHeaderTitle("Panel");
    panel->SetHeaderIcon(":/resources/icons/search.svg");
    panel->SetDrawTitle(true);
    panel->SetDrawIcon(true);

    auto* group = new widgets::CollapsibleGroup;
    group->SetTitle("Group");
    group->GetContentLayout()->addWidget(new Toggle("Inside"));
    auto* categories = new CategoryList;
    for (const char* name : {"Appearance", "Files", "Input"})
        categories->AddButton(name);
    categories->ResetToDefault();

    panel->layout()->addWidget(group);
    panel->layout()->addWidget(CreateHorizontalSeparator());
    panel->layout()->addWidget(categories);
    return panel;
}

} // namespace

TEST(Look, EveryComponentTakesAChangedColorAtItsNextPaint)
{
    QWidget gallery;
    auto* columns = new QHBoxLayout(&gallery);
    auto* column = new QVBoxLayout;
    // The column joins the outer layout before it is filled, so each widget added later gets the
    // gallery as its parent straight away.
    columns->addLayout(column);
    columns->addWidget(MakePanel());
    AddButtons(column);
    AddFields(column);
    gallery.show();
    test::SaveScreenshot(&gallery, "components");

    // The old color is captured by value before the change; asking the theme inside the lambda
    // would give the new color after SetColor. Only exact matches count, so pixels blended at
    // smooth edges are left out.
    const auto isOldPrimary = [old = ThemeColor(PRIMARY).rgb()](const QColor& color) { return color.rgb() == old; };
    // Some pixels must carry the old color first, or finding none afterwards would prove nothing.
    EXPECT_GT(CountPixels(gallery.grab().toImage(), isOldPrimary), 0);
    ThemeManager::Get()->SetColor(PRIMARY, Qt::green);
    // A component that keeps its own copy of the color, in a cached pixmap or a stored brush for
    // example, would leave old pixels here.
    EXPECT_EQ(CountPixels(gallery.grab().toImage(), isOldPrimary), 0);
}

TEST(Look, ButtonFaceFollowsRoleAndState)
{
    Button button;
    button.resize(60, 30);
    button.GetUIComponent()->SetRole(DANGER);
    // The button has no caption, so the center of its 60 by 30 pixels shows the bare face.
    EXPECT_EQ(ColorAt(button, 30, 15), ThemeColor(DANGER).name());
    button.setDown(true);
    // darker(115) divides the brightness by 1.15, so a pressed face is a little darker than its
    // role's color.
    EXPECT_EQ(ColorAt(button, 30, 15), ThemeColor(DANGER).darker(115).name());
}

TEST(Look, SliderFillsUpToItsValue)
{
    Slider slider;
    slider.resize(100, 24);
    const struct {
        int value;
        ERole left, right;
    } cases[] = {{0, BACKGROUND_LIGHT, BACKGROUND_LIGHT}, {50, PRIMARY, BACKGROUND_LIGHT}, {99, PRIMARY, PRIMARY}};
    for (const auto& [value, left, right] : cases) {
        slider.setValue(value);
        // The probes lie at half the height of 24, in the first and the last of the 100 columns.
        EXPECT_EQ(ColorAt(slider, 0, 12), ThemeColor(left).name()) << value;
        EXPECT_EQ(ColorAt(slider, 99, 12), ThemeColor(right).name()) << value;
    }
}

TEST(Look, AKnobAtEitherEndStaysWhole)
{
    Slider slider;
    slider.resize(100, 24);
    slider.SetBackgroundRenderingPolicy(BG_USE_CUSTOM_DELEGATE);
    slider.SetBackgroundRenderDelegate([](Slider* self, QPainter* painter, QStyleOptionSlider* option, const QRect&) {
        Slider::DrawFilledTrack(painter, option, self, 8, true);
    });
    // The threshold picks out near-white pixels, which is how the knob's ring is told from the
    // track.
    const auto isRing = [](const QColor& color) { return color.lightness() > 240; };
    // Each pair joins a value with the pixel column at the end where the knob then stands. The two
    // numbers are equal because the slider is 100 pixels wide.
    for (const auto& [value, edge] : {std::pair{0, 0}, std::pair{99, 99}}) {
        slider.setValue(value);
        const QImage image = slider.grab().toImage();
        EXPECT_GT(CountPixels(image, isRing), 0) << value;
        // The ring has to be in the picture but must not touch the outermost column. A knob pushed
        // over the edge would be cut there and leave light pixels in it.
        EXPECT_EQ(CountPixels(image.copy(edge, 0, 1, image.height()), isRing), 0) << value;
    }
}

TEST(Look, MenusAreRoundedAndMarkEnabledDestructiveItems)
{
    // Pure red meets the thresholds in redPixels below with room to spare.
    ThemeManager::Get()->SetColor(DANGER, Qt::red);
    QMenu menu;
    QAction* find = menu.addAction(QIcon(":/resources/icons/search.svg"), "&Find in all boards");
    find->setShortcut(QKeySequence("Ctrl+Shift+F"));
    menu.addSection("Arrange");
    menu.addMenu("Align")->addAction("Left");
    menu.addSeparator();
    QAction* remove = menu.addAction("Delete");
    remove->setProperty("action_destructive", true);
    menu.popup({});
    // The highlight is put on the first entry, so the destructive one is drawn in its ordinary
    // state.
    menu.setActiveAction(find);
    test::SaveScreenshot(&menu, "menu");

    // The menu is grabbed anew at each call, which lets the same lambda see the entry before and
    // after it is disabled.
    const auto redPixels = [&] {
        return CountPixels(menu.grab().toImage(), [](const QColor& c) { return c.red() > 200 && c.green() < 40; });
    };
    // A fully transparent corner pixel shows that the menu's shape is rounded and not a filled
    // rectangle.
    EXPECT_EQ(menu.grab().toImage().pixelColor(0, 0).alpha(), 0);
    EXPECT_GT(redPixels(), 0);
    // The entry keeps its destructive mark, but being disabled takes precedence, so no red may
    // remain.
    remove->setEnabled(false);
    EXPECT_EQ(redPixels(), 0);
}

/// How far into its row an entry's first drawn pixel lies, or -1 when the row is blank.
int TextIndent(QMenu& menu, QAction* action)
{
    const QImage image = menu.grab().toImage();
    const QRect row = menu.actionGeometry(action);
    // The background is sampled one pixel inside the row's corner. This needs a row with a flat
    // background and an empty corner; otherwise the first differing pixel would not be the entry's
    // content.
    const QColor background = image.pixelColor(row.left() + 1, row.top() + 1);
    // Columns form the outer loop, so the first hit is the leftmost drawn pixel. With rows
    // outside, it would be the topmost one.
    for (int x = row.left(); x <= row.right(); ++x) {
        for (int y = row.top(); y <= row.bottom(); ++y) {
            if (image.pixelColor(x, y) != background)
                return x - row.left();
        }
    }
    return -1;
}

TEST(Look, MenuTextsStartAtOneEdgeWithAndWithoutIcons)
{
    // An icon that paints nothing, so that the first drawn column of each row is its text.
    QPixmap blank(16, 16);
    // A new QPixmap has undefined content, so it has to be cleared before it can count as empty.
    blank.fill(Qt::transparent);
    QMenu menu;
    QAction* plain = menu.addAction("Next Tab");
    QAction* withIcon = menu.addAction(QIcon(blank), "Next Tab");
    menu.popup({});
    // This rules out -1: two blank rows would otherwise pass the comparison that follows.
    EXPECT_GT(TextIndent(menu, plain), 0);
    EXPECT_EQ(TextIndent(menu, plain), TextIndent(menu, withIcon));

    // A menu without any icon keeps no empty column for them.
    QMenu bare;
    QAction* only = bare.addAction("Next Tab");
    bare.popup({});
    EXPECT_GT(TextIndent(bare, only), 0);
    EXPECT_LT(TextIndent(bare, only), TextIndent(menu, plain));
}

// No menu showed whether a toggle was on: "Always On Top" looked the same checked and unchecked. Then an entry that
// was off looked like one that cannot be switched at all.
TEST(Look, ACheckableMenuEntryShowsItsStateInTheTextColour)
{
    // A yellow text color can be told from the other parts of the menu: 250, 250, 60 passes the
    // test for red and green above 200 and blue below 110.
    ThemeManager::Get()->SetColor(TEXT, QColor(250, 250, 60));
    const auto isText = [](const QColor& c) { return c.red() > 200 && c.green() > 200 && c.blue() < 110; };
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    QMenu menu;
    QAction* plain = menu.addAction("Close");
    QAction* bare = menu.addAction("Always On Top");
    QAction* withIcon = menu.addAction(QIcon(blank), "Read-only mode");
    for (QAction* toggle : {bare, withIcon})
        toggle->setCheckable(true);
    menu.popup({});

    // Cuts out the strip of the row in front of the text, as wide as the style's own indent, so
    // that the caption's pixels never enter the counts.
    const auto beforeText = [&](QAction* action) {
        const QRect row = menu.actionGeometry(action);
        return menu.grab().toImage().copy(row.left(), row.top(), CustomStyle::MenuTextIndent(), row.height());
    };
    const auto drawnPixels = [&](QAction* action) {
        const QImage image = beforeText(action);
        // Coordinates are relative to the strip here, so 1, 1 lies just inside the row's corner.
        const QColor background = image.pixelColor(1, 1);
        return CountPixels(image, [&](const QColor& c) { return c != background; });
    };
    // An entry that cannot be switched keeps this strip empty, even in a menu where others use it.
    EXPECT_EQ(drawnPixels(plain), 0);
    // Each entry goes from off to on and back while the menu stays open. Off, the strip holds a
    // mark but none of it in the text color; on, the text color appears. The last step shows that
    // nothing of the checked state lingers.
    for (QAction* toggle : {bare, withIcon}) {
        EXPECT_EQ(CountPixels(beforeText(toggle), isText), 0) << toggle->text().toStdString();
        EXPECT_GT(drawnPixels(toggle), 6) << "an entry that is off still shows that it can be switched";
        toggle->setChecked(true);
        EXPECT_GT(CountPixels(beforeText(toggle), isText), 6) << toggle->text().toStdString();
        toggle->setChecked(false);
        EXPECT_EQ(CountPixels(beforeText(toggle), isText), 0) << toggle->text().toStdString();
    }
}

// The box that marks a checkable entry took the place of a drop-down's pictures, so a list of border styles, which
// are pictures alone, showed nothing but empty boxes.
TEST(Look, ADropDownListShowsThePicturesOfItsEntries)
{
    QPixmap red(16, 16);
    red.fill(Qt::red);
    QComboBox combo;
    combo.addItem(QIcon(red), "Red");
    // An entry without text has only its picture to show.
    combo.addItem(QIcon(red), {});
    combo.addItem("No picture");
    combo.show();
    combo.showPopup();
    QAbstractItemView& list = *combo.view();
    // The rows are measured only after the list is on the screen, when they have their final
    // places.
    ASSERT_TRUE(test::WaitUntil([&] { return list.isVisible(); }));

    // visualRect gives positions within the viewport, so the viewport is grabbed and not the whole
    // list with its frame.
    const QImage shown = list.viewport()->grab().toImage();
    const auto redPixels = [&](int row) {
        return CountPixels(shown.copy(list.visualRect(list.model()->index(row, 0))),
                           [](const QColor& c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; });
    };
    // The picture has 16 * 16 = 256 pixels, so a limit of 100 leaves room for scaling but not for
    // a missing picture.
    EXPECT_GT(redPixels(0), 100);
    EXPECT_GT(redPixels(1), 100);
    // The entry without a picture shows that the red comes from the icons and not from the list
    // itself.
    EXPECT_EQ(redPixels(2), 0);
}

TEST(Look, TheWindowChromeAndItsContainersTakeAChangedBackground)
{
    ModernMainWindow window(nullptr, nullptr, ModernMainWindow::Custom, true);
    window.setWindowTitle("Gallery");
    window.setWindowIcon(QIcon(":/resources/icons/search.svg"));
    window.AddHeaderAction(QIcon(":/resources/icons/down.svg"), "Down");

    auto* content = new QWidget;
    auto* columns = new QHBoxLayout(content);
    auto* column = new QVBoxLayout;
    columns->addLayout(column, 1);
    columns->addWidget(CreateVerticalSeparator());
    columns->addWidget(MakePanel());

    auto* toolbar = new Toolbar;
    toolbar->addAction(QIcon(":/resources/icons/right.svg"), "Right");
    toolbar->addAction(CreateSeparatorAction(toolbar));
    toolbar->addAction(QIcon(":/resources/icons/pin.svg"), "Pin");
    column->addWidget(toolbar);
    QList<QWidget*> badges;
    // A light, a dark and a theme color let the screenshot show the badge text on different
    // backgrounds.
    for (const QColor& color : {QColor(Qt::white), QColor(0, 0, 120), ThemeColor(SUCCESS)}) {
        auto* badge = new Badge;
        badge->SetColor(color);
        badge->SetBadgeText(color.name());
        badges << badge;
    }
    AddRow(column, {badges[0], badges[1], badges[2]});

    auto* bordered = new SimpleWidget;
    bordered->SetDrawBorder(true);
    bordered->SetCornerRadius(6);
    bordered->setMinimumSize(300, 80);
    (new QVBoxLayout(bordered))->addWidget(new QLabel("Bordered, half dimmed"));
    column->addWidget(bordered);
    column->addStretch();
    window.setCentralWidget(content);
    // The content reaches under the title bar, so the top margin of the bar's height keeps the two
    // apart.
    columns->setContentsMargins(8, window.TitleBar()->height(), 8, 8);
    window.resize(900, 460);
    window.show();
    auto* overlay = new widgets::OverlayWidget(bordered);
    overlay->resize(150, 80);
    // A child created after its parent is visible stays hidden until it is shown itself. At 150 of
    // at least 300 pixels, it leaves part of the bordered widget undimmed.
    overlay->show();

    widgets::Popup popup(&window);
    (new QVBoxLayout(&popup))->addWidget(new QLabel("A popup over the window"));
    popup.move(window.mapToGlobal(QPoint(60, 300)));
    popup.show();
    test::FlushEvents();

    // The popup is a window of its own and is missing from a grab of the main window, so it is
    // painted in at its offset. The temporary painter ends with its statement, before the image is
    // returned.
    const auto screen = [&] {
        QImage image = window.grab().toImage();
        QPainter(&image).drawImage(popup.pos() - window.pos(), popup.grab().toImage());
        return image;
    };
    test::SaveScreenshot(screen(), "window-chrome");

    // An empty stretch of the title bar, and of the window below its content.
    const QPoint bar(window.TitleBar()->geometry().center() - QPoint(120, 0));
    // Four pixels above the lower edge lies within the content's bottom margin of 8, where only
    // the window itself paints.
    const QPoint frame(window.width() / 2, window.height() - 4);
    const QColor background = ThemeColor(BACKGROUND);
    // The present color is checked first, which proves that both points show plain background
    // before the changed color is looked for.
    for (const QColor& color : {background, QColor(Qt::darkGreen)}) {
        ThemeManager::Get()->SetColor(BACKGROUND, color);
        EXPECT_EQ(screen().pixelColor(bar).name(), color.name());
        EXPECT_EQ(screen().pixelColor(frame).name(), color.name());
    }
    // The theme is shared by the whole process, so the old background is put back for whatever
    // runs next.
    ThemeManager::Get()->SetColor(BACKGROUND, background);
}

} // namespace hx::ui::components
