/*
 * Checks how a pointer binding, a text of keys and mouse or pen buttons joined by "+", is parsed,
 * written back, shown and matched against a press. The first tests feed PointerBinding and the
 * static matchers with tables of cases; the later ones drive a live PointerInputButton with
 * synthetic events. Two texts are kept apart throughout: ToString gives the stored one, which does
 * not depend on the language, while the displayed one goes through the installed translator.
 */
#include "framework/input/PointerBinding.h"

#include "framework/input/PointerInputButton.h"
#include "tests/support/Testing.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QPointingDevice>
#include <QTabletEvent>
#include <QToolButton>
#include <QTranslator>

namespace {

using hx::input::PointerBinding;
using hx::ui::widgets::PointerInputButton;

// Parsing and writing are tested as one round trip, so the table shows which texts come back
// unchanged and which are normalised.
TEST(PointerBinding, ReadsAndWritesItsText)
{
    // A binding holds at most one mouse button and one pen button, and the later one wins: "Left
    // MB+Right MB" leaves "Right MB". Keys are written first, then the mouse button, then the pen,
    // so "PenTip+Left MB+Ctrl" becomes "Ctrl+Left MB+PenTip"; keys among themselves keep the order
    // they were given in. F35 is still a key, but F0 and F36 are dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"+", ""},
        {"Shift+Ctrl+Left MB", "Shift+Ctrl+Left MB"},
        {"Left MB+Right MB", "Right MB"},
        {"PenTip+PenBarrel2", "PenBarrel2"},
        {"PenTip+Left MB+Ctrl", "Ctrl+Left MB+PenTip"},
        {"a+F5+F35+Plus+Tab+Back", "A+F5+F35+Plus+Tab+Back"},
        {"F36+F0+left mb+Button0+Button64", "Button64"},
    };
    for (const auto& [text, written] : cases)
        EXPECT_EQ(PointerBinding::FromString(text).ToString(), written) << text;
}

/// Answers every text of one context with the source in capitals.
class ShoutingTranslator : public QTranslator
{
public:
    explicit ShoutingTranslator(const char* context)
        : m_context(context)
    {
        // Runs after m_context is set, because translate can be called as soon as the translator
        // is installed.
        QCoreApplication::installTranslator(this);
    }
    // Removed while m_context is still alive; the base class destructor would run only after that
    // member is gone.
    ~ShoutingTranslator() override { QCoreApplication::removeTranslator(this); }

    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null string tells Qt that this translator has no answer, so texts of other contexts
        // keep their source wording.
        return m_context == context ? QString::fromUtf8(source).toUpper() : QString();
    }
    // Without a loaded file the base class reports itself empty, and installTranslator then sends
    // no LanguageChange event.
    bool isEmpty() const override { return false; }

private:
    QByteArray m_context;
};

// Only button names are translated: in "Space+Back" the key stays "Space" while the button becomes
// "BACK". Pen buttons also have a display name that differs from the stored one, so "PenBarrel2"
// is shown as "PEN BARREL 2".
TEST(PointerBinding, ShowsItsButtonsInTheCurrentLanguageButStoresThemAsTheyAre)
{
    const struct {
        const char* binding;
        const char* shown;
    } cases[] = {
        {"Ctrl+Shift+Left MB", "Ctrl+Shift+LEFT MB"},
        {"Alt+Middle MB", "Alt+MIDDLE MB"},
        {"Right MB+PenTip", "RIGHT MB+PEN TIP"},
        {"Meta+PenBarrel2", "Meta+PEN BARREL 2"},
        {"Space+Back", "Space+BACK"},
        {"Button64", "BUTTON 64"},
    };
    // Stays installed to the end of the test, so the widget below is translated as well.
    const ShoutingTranslator translator("hx::input::PointerBinding");
    for (const auto& [binding, shown] : cases) {
        EXPECT_EQ(PointerBinding::FromString(binding).ToDisplayString(), shown) << binding;
        EXPECT_EQ(PointerBinding::FromString(binding).ToString(), binding);
    }

    PointerInputButton button;
    button.FromString("Alt+Left MB");
    EXPECT_EQ(button.text(), "Alt+LEFT MB");
    EXPECT_EQ(button.toolTip(), "Alt+LEFT MB");
    EXPECT_EQ(button.ToString(), "Alt+Left MB");
}

// Each row is tried as a left press of the mouse and of the pen. The held modifiers must equal
// those of the binding, except that the keypad flag is ignored. A binding that also needs an
// ordinary key, such as Space, does not match here, as the call is given modifiers only.
TEST(PointerBinding, MatchesTheButtonWithExactlyItsModifiers)
{
    const struct {
        const char* binding;
        Qt::KeyboardModifiers held;
        bool mouse;
        bool tablet;
    } leftPresses[] = {
        {"Alt+Left MB", Qt::AltModifier, true, false},
        {"Alt+Left MB", Qt::AltModifier | Qt::KeypadModifier, true, false},
        {"Alt+Left MB", Qt::AltModifier | Qt::ShiftModifier, false, false},
        {"Alt+Left MB", {}, false, false},
        {"Right MB", {}, false, false},
        {"Space+Left MB", {}, false, false},
        {"Ctrl+PenTip", Qt::ControlModifier, false, true},
        {"Ctrl+Left MB+PenTip", Qt::ControlModifier, true, true},
    };
    for (const auto& [binding, held, mouse, tablet] : leftPresses) {
        EXPECT_EQ(PointerInputButton::MatchesMousePressStatic(Qt::LeftButton, held, binding), mouse) << binding;
        EXPECT_EQ(PointerInputButton::MatchesTabletPressStatic(Qt::LeftButton, held, binding), tablet) << binding;
    }
    // Move events carry no button, and must not match a binding that has none.
    EXPECT_FALSE(PointerInputButton::MatchesMousePressStatic(Qt::NoButton, Qt::ControlModifier, "Ctrl"));
}

// Covers the overload that takes a binding parsed beforehand. It compares the modifier flags as
// they are, so a press with the keypad flag fails here although the overload that takes the text
// accepts it.
TEST(PointerBinding, AParsedBindingComparesEveryModifierFlag)
{
    QList<Qt::MouseButton> buttons;
    Qt::MouseButtons stylus;
    Qt::KeyboardModifiers required;
    // Fills the three lists and flags from the text. Space is not a modifier flag and leaves no
    // trace in them: required is Alt alone.
    PointerInputButton::FromString("Alt+Space+Left MB", buttons, stylus, required);
    EXPECT_EQ(buttons, QList{Qt::LeftButton});
    EXPECT_EQ(required, Qt::AltModifier);

    const Qt::KeyboardModifiers withKeypad = Qt::AltModifier | Qt::KeypadModifier;
    EXPECT_TRUE(
        PointerInputButton::MatchesMousePressStatic(Qt::LeftButton, Qt::AltModifier, buttons, stylus, required));
    EXPECT_FALSE(PointerInputButton::MatchesMousePressStatic(Qt::LeftButton, withKeypad, buttons, stylus, required));
    // The text names no pen button, so the same press coming from a tablet is refused.
    EXPECT_FALSE(
        PointerInputButton::MatchesTabletPressStatic(Qt::LeftButton, Qt::AltModifier, buttons, stylus, required));
    EXPECT_TRUE(PointerInputButton::MatchesMousePressStatic(Qt::LeftButton, withKeypad, "Alt+Left MB"));
}

// Keys without a button survive storage, but the widget treats them as no binding: it shows the
// placeholder and matches no press.
TEST(PointerBinding, KeysAloneWriteBackButShowAsUnbound)
{
    PointerInputButton button;
    button.FromString("Ctrl");
    EXPECT_EQ(button.ToString(), "Ctrl");
    EXPECT_EQ(button.GetDisplayText(), "Click to capture...");
    EXPECT_FALSE(button.MatchesMousePress(Qt::LeftButton, Qt::ControlModifier));
    // The plus key is spelled out, since "+" separates the parts of a binding.
    EXPECT_EQ(hx::input::KeyToString(Qt::Key_Plus), "Plus");
    EXPECT_EQ(hx::input::KeyToString(Qt::Key_Back), "Back");
}

// One button goes through all ways a capture can end, each step building on the text the previous
// one left behind.
TEST(PointerInputButton, CapturesCancelsAndClears)
{
    PointerInputButton button;
    QSignalSpy finished(&button, &PointerInputButton::captureFinished);
    QSignalSpy cancelled(&button, &PointerInputButton::captureCancelled);
    EXPECT_EQ(button.placeholderText(), "Click to capture...");

    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::keyPress(&button, Qt::Key_Shift);
    QTest::keyPress(&button, Qt::Key_Control);
    // The last argument marks the release as an auto-repeat. It must not count as letting go of
    // Shift, or the text below would lose it.
    QKeyEvent repeatedRelease(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier, {}, true);
    QCoreApplication::sendEvent(&button, &repeatedRelease);
    // Shift went down first, yet Ctrl is listed first: the captured modifiers have a fixed order.
    EXPECT_EQ(button.text(), "Ctrl+Shift+...");
    QTest::mouseClick(&button, Qt::RightButton);
    EXPECT_EQ(button.text(), "Ctrl+Shift+Right MB");
    EXPECT_EQ(finished.size(), 1);

    QTest::mouseClick(&button, Qt::LeftButton);
    // Escape restores the binding from before the capture, and typing afterwards must not edit the
    // field.
    QTest::keyClick(&button, Qt::Key_Escape);
    QTest::keyClicks(&button, "typed");
    EXPECT_EQ(button.text(), "Ctrl+Shift+Right MB");
    EXPECT_EQ(cancelled.size(), 1);

    button.SetCapturing(true);
    // A pen reports its barrel button as the right button, which must be captured as a pen button
    // and not as "Right MB".
    QTabletEvent pen(QEvent::TabletPress, QPointingDevice::primaryPointingDevice(), {}, {}, 1, 0, 0, 0, 0, 0,
                     Qt::AltModifier, Qt::RightButton, Qt::RightButton);
    QCoreApplication::sendEvent(&button, &pen);
    EXPECT_EQ(button.text(), "Alt+Pen barrel 1");

    button.clear();
    EXPECT_EQ(button.ToString(), "");
    // Three in all: the mouse capture, the pen capture and clear(), which also reports an end. The
    // cancelled capture adds none.
    EXPECT_EQ(finished.size(), 3);
}

TEST(PointerInputButton, ShowsALongBindingWhole)
{
    QWidget row;
    auto* line = new QHBoxLayout(&row);
    line->addStretch();
    auto* button = new PointerInputButton(&row);
    button->setMinimumWidth(150);
    // A widget with an alignment gets the size it asks for rather than the whole cell, so the
    // button has to ask for enough room for its text.
    line->addWidget(button, 0, Qt::AlignRight);
    row.resize(600, 40);
    row.show();

    for (const char* binding : {"Left MB", "Ctrl+Alt+Shift+Middle MB", "Ctrl+Alt+Shift+Meta+PenBarrel2"}) {
        button->FromString(binding);
        // Applies the new size at once instead of at the next layout event, so the geometry read
        // below is current.
        line->activate();
        const auto* clearButton = button->findChild<QToolButton*>();
        ASSERT_NE(clearButton, nullptr);
        // The end of a text that does not fit would sit under the clear button.
        button->end(false);
        // With the cursor moved to the end, the centre of its rectangle marks where the text
        // stops.
        const int endOfText = button->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        EXPECT_LT(endOfText, clearButton->geometry().left()) << binding;
    }
}

} // namespace
