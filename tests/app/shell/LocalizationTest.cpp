/*
 * Checks language switching from end to end: catalogues are compiled with lrelease into the
 * scratch folder, SwitchLanguage installs them, and the results are read back from widgets,
 * settings, QLocale and QCoreApplication::translate. Other tests cover where catalogues are looked
 * for, what happens when one fails to load, and which fonts draw each script. Language, locale and
 * translators belong to the whole process, so a test that depends on a language switches to it
 * first. Most end in English for the same reason.
 */
#include "app/shell/Localization.h"

#include "app/identifiers/Settings.h"
#include "framework/settings/SettingItem.h"
#include "framework/settings/SettingsCategory.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/dialogs/LoadingPage.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/Testing.h"

#include <QApplication>
#include <QDate>
#include <QDoubleSpinBox>
#include <QGlyphRun>
#include <QLibraryInfo>
#include <QLocale>
#include <QRawFont>
#include <QTextLayout>

namespace {

using boardtypes::ELanguage;

/// Compiles the catalogues in data/ and returns their folder.
QDir CompileCatalogues()
{
    // Our own Swedish serves as Japanese and Hong Kong's too: what their cases look at is Qt's catalogue.
    const std::pair<QString, QString> catalogues[] = {
        {"Tessary_en", "Tessary_en"},
        {"Tessary_sv", "Tessary_sv"},
        {"Tessary_sv", "Tessary_ja"},
        {"Tessary_sv", "Tessary_zh_HK"},
    };
    // Each pair is the source in data/ and the name to compile it under; the name's suffix is what
    // ties a catalogue to a language, so one source can serve several.
    for (const auto& [source, name] : catalogues) {
        test::RunProcess(QLibraryInfo::path(QLibraryInfo::BinariesPath) + "/lrelease",
                         {test::SourcePath("tests/app/shell/data/" + source + ".ts"), "-qm",
                          test::ScratchPath("translations/" + name + ".qm")});
    }
    return test::ScratchPath("translations");
}

} // namespace

TEST(Localization, SwitchesOpenWidgetsAndThePreferencesAtOnce)
{
    const QDir catalogues = CompileCatalogues();
    const auto preferences = hx::ui::UserPreferences::Get();
    const auto* language = preferences->GetSetting(Settings::Categories::SYSTEM, Settings::System::LANGUAGE);
    // Made before the first switch, so its title can only turn Swedish if an open widget
    // translates itself again.
    const hx::ui::widgets::LoadingPage page(nullptr);
    // Reads every text afresh at each call. The preferences are told to translate themselves,
    // whereas the page hears of the change through an event that Qt posts to top-level widgets, so
    // the event queue has to run before its title is read.
    const auto visibleTexts = [&] {
        preferences->Translate();
        test::FlushEvents();
        return QStringList{page.TitleText(),
                           preferences->GetCategory(Settings::Categories::APPEARANCE)->Name(),
                           language->Name(),
                           language->GetMetaEnumDisplayName(int(ELanguage::sv)),
                           QCoreApplication::translate("Sample", "%n file(s)", nullptr, 1),
                           QLocale().toString(QDate(2026, 3, 1), "d MMMM"),
                           QLocale().toString(0.5)};
    };

    localization::SwitchLanguage(ELanguage::sv, catalogues);
    // "Svenska" stays the same in both lists, as a language is shown under its own name. Without
    // any catalogue "%n file(s)" would become "1 file(s)", so "1 file" shows that a plural form is
    // found under Swedish too.
    EXPECT_EQ(visibleTexts(), (QStringList{"Laddar", "Utseende", "Språk", "Svenska", "1 file", "1 mars", "0,5"}));

    localization::SwitchLanguage(ELanguage::en, catalogues);
    EXPECT_EQ(visibleTexts(),
              (QStringList{"Loading", "Appearance", "Language", "Svenska", "1 file", "1 March", "0.5"}));
}

// An open field kept the number format of the language it was made in: under Swedish it showed "5.00" and took a
// typed "2,5" for 25.
TEST(Localization, OpenNumberFieldsShowAndReadNumbersInTheNewLanguage)
{
    const QDir catalogues = CompileCatalogues();
    QWidget window;
    auto* field = new QDoubleSpinBox(&window);
    // The upper limit lets a misread show: 25, which "2,5" gives when the comma is ignored, lies
    // within 0 to 30 and would be accepted.
    field->setRange(0, 30);
    field->setValue(5);
    window.show();

    localization::SwitchLanguage(ELanguage::sv, catalogues);
    EXPECT_EQ(field->text(), "5,00");
    // Selecting the old text makes the typed "2,5" replace "5,00" instead of being inserted into
    // it, and Return commits the entry.
    field->selectAll();
    QTest::keyClicks(field, "2,5");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(field->value(), 2.5);

    localization::SwitchLanguage(ELanguage::en, catalogues);
    // The value 2.5 is kept over the switch; only its text changes, from the comma to the point,
    // with the field's two decimals.
    EXPECT_EQ(field->text(), "2.50");
}

TEST(Localization, ReportsAFailureAndFallsBackToEnglish)
{
    const QDir catalogues = CompileCatalogues();
    // Two ways to fail: Bengali is a known language whose catalogue was not compiled into this
    // folder, and 42 is no value that the switch accepts.
    const std::pair<ELanguage, QString> cases[] = {
        {ELanguage::bn, "Failed to load translation file: " + catalogues.absoluteFilePath("Tessary_bn.qm")},
        {ELanguage(42), "Invalid language code: 42"},
    };
    for (const auto& [language, error] : cases) {
        test::ScriptedMessageBoxes boxes;
        // Every case starts from Swedish, so the English texts below come from the fallback and
        // not from a switch that did nothing. The boxes are made anew for each case, so the single
        // title belongs to this one.
        localization::SwitchLanguage(ELanguage::sv, catalogues);
        localization::SwitchLanguage(language, catalogues);
        EXPECT_EQ(boxes.Titles(), QStringList{"Failed to switch language"});
        EXPECT_EQ(boxes.Last().text, error);
        EXPECT_EQ(QCoreApplication::translate("TessaryApplication", "Language"), "Language");
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel") << "nor Qt's texts change";
    }
}

TEST(Localization, SwitchesQtsOwnTextsWithTheLanguage)
{
    // Qt's catalogues come with Qt (scripts/setup installs them on Linux); Hong Kong reads Taiwan's, as Qt has none.
    const QDir catalogues = CompileCatalogues();
    // The order matters: Swedish follows Hong Kong and expects the source text, so a Chinese
    // catalogue of Qt's left installed would show up as 取消.
    const std::pair<ELanguage, QString> cases[] = {{ELanguage::ja, "キャンセル"},
                                                   {ELanguage::zh_HK, "取消"},
                                                   {ELanguage::sv, "Cancel"},
                                                   {ELanguage::en, "Cancel"}};
    for (const auto& [language, cancel] : cases) {
        localization::SwitchLanguage(language, catalogues);
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel) << int(language);
    }
}

TEST(Localization, FindsCataloguesBesideTheProgramInTheBundleOrInTheInstalledPrefix)
{
    const std::pair<QString, QString> cases[] = {
        {"linux/bin", "linux/bin/translations"},
        {"A.app/Contents/MacOS", "A.app/Contents/Resources/translations"},
        {"A.app/Contents/MacOS/Debug", "A.app/Contents/Resources/translations"},
        {"usr/bin", "usr/share/tessary/translations"},
    };
    // Builds each layout in the scratch folder with an empty program and an empty catalogue; only
    // their places count, as nothing is loaded from them. The Debug case has the program one
    // folder deeper in the bundle, yet finds the same Resources folder.
    for (const auto& [program, catalogues] : cases) {
        test::WriteFile(program + "/tessary", "");
        test::WriteFile(catalogues + "/Tessary_en.qm", "");
        EXPECT_EQ(localization::CatalogueFolder(test::ScratchPath(program)).path(), test::ScratchPath(catalogues));
    }
    EXPECT_TRUE(localization::CatalogueFolder().exists("Tessary_en.qm")) << "the build puts it beside the program";

    // Called without a folder, so the catalogue comes from the default place. The singular changes
    // "were" and "they" as well as the noun, which only a catalogue entry can do.
    localization::SwitchLanguage(ELanguage::en);
    EXPECT_EQ(QCoreApplication::translate(
                  "BoardWindow", "%n file(s) were skipped because they changed while the dialog was open.", nullptr, 1),
              "1 file was skipped because it changed while the dialog was open.");
}

/// The fonts that draw `text` in the interface font at a size of its own, which no text has been drawn in before, as
/// at start-up.
QStringList FamiliesDrawing(const QString& text, int pointSize)
{
    QFont font = QApplication::font();
    font.setPointSize(pointSize);
    // Fonts are chosen for the characters when the line is laid out; nothing has to be painted.
    // Each glyph run has one font, so text split between two fonts gives more than one name.
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns())
        families << run.rawFont().familyName();
    return families;
}

// Japanese was drawn with a Chinese font, whose Han characters take other shapes, and Chinese partly with a Japanese
// one.
TEST(Localization, JapaneseAndChineseHanAreDrawnInFontsOfTheirOwn)
{
    const QDir catalogues = CompileCatalogues();
    localization::SwitchLanguage(ELanguage::ja, catalogues);
    // A list of exactly one family means that no character was taken from another font. The sizes
    // 37 and 41 differ from each other so that neither call meets fonts already chosen for the
    // other.
    EXPECT_EQ(FamiliesDrawing(QString::fromUtf8("ボードを開く設定"), 37), QStringList{"IPAPGothic"});
    localization::SwitchLanguage(ELanguage::zh_HK, catalogues);
    EXPECT_EQ(FamiliesDrawing(QString::fromUtf8("搜尋設定"), 41), QStringList{"WenQuanYi Micro Hei"});
    localization::SwitchLanguage(ELanguage::en, catalogues);
}

TEST(Localization, TheInterfaceFontFallsBackOnFontsForEveryScriptOfTheLanguages)
{
    // Fonts for these scripts come with the system (scripts/setup installs them on Linux).
    const std::pair<const char*, QString> samples[] = {
        {"ru", "Настройки"},        {"zh_CN", "搜索设置"}, {"zh_TW", "搜尋設定"}, {"zh_HK", "畫板資料夾"},
        {"ja", "ボードを開く設定"}, {"hi", "सेटिंग्स खोजें"},   {"bn", "সেটিংস খুঁজুন"},
    };
    // The language code only labels a failure: no language is switched here, so the font must
    // cover all these scripts whatever language is set.
    for (const auto& [language, text] : samples) {
        QTextLayout layout(text, QApplication::font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QStringList families;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            families << run.rawFont().familyName();
            // Glyph 0 is the box a font draws for a character it lacks.
            EXPECT_FALSE(run.glyphIndexes().contains(0))
                << language << " in " << run.rawFont().familyName().toStdString();
        }
        // Without any glyph run the loop above would check nothing and pass.
        EXPECT_FALSE(families.isEmpty()) << language;
    }
}
