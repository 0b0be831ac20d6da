#include "app/scripting/completion/ScriptCompletions.h"
#include "app/scripting/completion/ScriptEditorCompletion.h"
#include "app/scripting/highlighting/HighlightSymbols.h"
#include "bench/Benchmark.h"
#include "framework/codeeditor/CodeEditor.h"
#include "framework/codeeditor/LineNumberGutter.h"
#include "tests/app/scripting/completion/ApiStubs.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>
#include <vector>

namespace {

constexpr int kScriptLines = 5'000;
constexpr int kKeystrokeRounds = 15;
constexpr QSize kEditorWindowSize(900, 700);

/// A script of the given length in the mix of a real one, with a call and an empty line halfway down.
QString Script()
{
    QStringList lines;
    for (int line = 0; line < kScriptLines; ++line) {
        const int n = line / 8;
        switch (line % 8) {
        case 0:
            lines << QStringLiteral("local item%1 = tessary.items.get(\"uid-%1\") -- fetch the item").arg(n);
            break;
        case 1:
            lines << QStringLiteral("if item%1 and item%1.width > %1 then").arg(n);
            break;
        case 2:
            lines << QStringLiteral("    item%1:moveBy(10, 20)").arg(n);
            break;
        case 3:
            lines << QStringLiteral("    print(string.format('%d', item%1.x))").arg(n);
            break;
        case 4:
            lines << "end";
            break;
        case 5:
            lines << QStringLiteral("local function helper%1(a: number, b: string): boolean").arg(n);
            break;
        case 6:
            lines << "    for key, value in pairs({a = 1, b = 2}) do print(key, value) end";
            break;
        default:
            lines << "    return a > 0 end";
            break;
        }
    }
    lines[kScriptLines / 2] = "tessary.items.arrange(tessary.selection.items())";
    lines[kScriptLines / 2 + 2] = "";
    return lines.join(u'\n');
}

/// Where the keys are typed, and what.
struct Typing {
    int line;
    /// Typed before the line's last character.
    bool beforeLastCharacter;
    const char* keys;
};

/// Inside a call, which the signature help and then, for a name no parameter begins with, completion follow; then
/// on a line of its own, which completion follows through the API's tables.
const Typing kTypings[] = {
    {kScriptLines / 2, true, ", item1"},
    {kScriptLines / 2 + 2, false, "tessary.items.ar"},
};

/// An editor window and the time each key takes until it is on the screen.
class Editing
{
public:
    Editing(QWidget* editor, QWidget* window, std::function<void(const Typing&)> placeCaret)
        : m_editor(editor)
        , m_window(window)
        , m_placeCaret(std::move(placeCaret))
    {
        m_window->resize(kEditorWindowSize);
        m_window->show();
        bench::Require(QTest::qWaitForWindowExposed(m_window), "the editor is shown");
        m_editor->setFocus();
    }

    /// Types every key of `typing`, each timed with its painting, then takes them back untimed.
    void Type(const Typing& typing, std::vector<double>& keystrokesMs)
    {
        m_placeCaret(typing);
        QCoreApplication::processEvents();
        for (const char* key = typing.keys; *key; ++key) {
            keystrokesMs.push_back(bench::ElapsedMs([&] {
                QTest::keyClick(m_editor, *key);
                QCoreApplication::processEvents();
            }));
        }
        for (const char* key = typing.keys; *key; ++key)
            QTest::keyClick(m_editor, Qt::Key_Backspace);
        QTest::keyClick(m_editor, Qt::Key_Escape);
        QCoreApplication::processEvents();
    }

private:
    QWidget* m_editor;
    QWidget* m_window;
    std::function<void(const Typing&)> m_placeCaret;
};

template <typename Edit>
std::function<void(const Typing&)> CaretPlacer(Edit* edit)
{
    return [edit](const Typing& typing) {
        QTextCursor cursor(edit->document()->findBlockByNumber(typing.line));
        cursor.movePosition(QTextCursor::EndOfBlock);
        if (typing.beforeLastCharacter)
            cursor.movePosition(QTextCursor::Left);
        edit->setTextCursor(cursor);
        edit->ensureCursorVisible();
    };
}

const bench::Registration kEditorKeystroke("editor-keystroke-5000", 3, [] {
    const QString script = Script();
    const QList<hx::ui::widgets::CodeCompletion> catalogue = tessary::scripting::BuildScriptCompletions(ApiStubs());

    // Ours: the console's editor with its gutter, highlighter and completion.
    QWidget row;
    auto* layout = new QHBoxLayout(&row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* editor = new hx::ui::widgets::CodeEditor(&row);
    layout->addWidget(editor->CreateLineNumberGutter(&row), 0);
    layout->addWidget(editor, 1);
    editor->setPlainText(script);
    auto* highlighter = new tessary::scripting::LuauHighlighter(editor->document());
    highlighter->SetSymbols(tessary::scripting::HighlightSymbols());
    tessary::scripting::InstallScriptCompletion(editor, &catalogue);
    Editing ours(editor, &row, CaretPlacer(editor));

    // The floor: a plain text edit with the same text and font.
    QPlainTextEdit plain;
    plain.setFont(editor->font());
    plain.setPlainText(script);
    Editing floor(&plain, &plain, CaretPlacer(&plain));

    std::vector<double> oursMs, floorMs;
    const auto round = [&](std::vector<double>& oursInto, std::vector<double>& floorInto) {
        for (const Typing& typing : kTypings) {
            ours.Type(typing, oursInto);
            floor.Type(typing, floorInto);
        }
    };
    std::vector<double> warmUp;
    round(warmUp, warmUp);
    for (int repeat = 0; repeat < kKeystrokeRounds; ++repeat)
        round(oursMs, floorMs);
    bench::Require(editor->toPlainText() == plain.toPlainText(), "both took the keys back");
    return bench::Comparison{bench::Median(oursMs), bench::Median(floorMs)};
});

} // namespace
