#include "app/shell/Localization.h"

#include "app/identifiers/Settings.h"
#include "framework/settings/SettingItem.h"
#include "framework/settings/SettingsCategory.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/dialogs/LoadingPage.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/Testing.h"

#include <QLibraryInfo>

namespace {

using boardtypes::ELanguage;

/// Compiles the catalogues in data/ and returns their folder.
QDir CompileCatalogues()
{
    for (const QString name : {"Tessary_en", "Tessary_sv"}) {
        test::RunProcess(QLibraryInfo::path(QLibraryInfo::BinariesPath) + "/lrelease",
                         {test::SourcePath("tests/app/shell/data/" + name + ".ts"), "-qm",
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
    const hx::ui::widgets::LoadingPage page(nullptr);
    const auto visibleTexts = [&] {
        preferences->Translate();
        test::FlushEvents();
        return QStringList{page.TitleText(), preferences->GetCategory(Settings::Categories::APPEARANCE)->Name(),
                           language->Name(), language->GetMetaEnumDisplayName(int(ELanguage::sv)),
                           QCoreApplication::translate("Sample", "%n file(s)", nullptr, 1)};
    };

    localization::SwitchLanguage(ELanguage::sv, catalogues);
    EXPECT_EQ(visibleTexts(), (QStringList{"Laddar", "Utseende", "Språk", "Svenska", "1 file"}));

    localization::SwitchLanguage(ELanguage::en, catalogues);
    EXPECT_EQ(visibleTexts(), (QStringList{"Loading", "Appearance", "Language", "Swedish", "1 file"}));
}

TEST(Localization, ReportsAFailureAndFallsBackToEnglish)
{
    const QDir catalogues = CompileCatalogues();
    const std::pair<ELanguage, QString> cases[] = {
        {ELanguage::zh_HK, "Failed to load translation file: " + catalogues.absoluteFilePath("Tessary_zh_HK.qm")},
        {ELanguage(42), "Invalid language code: 42"},
    };
    for (const auto& [language, error] : cases) {
        test::ScriptedMessageBoxes boxes;
        localization::SwitchLanguage(ELanguage::sv, catalogues);
        localization::SwitchLanguage(language, catalogues);
        EXPECT_EQ(boxes.Titles(), QStringList{"Failed to switch language"});
        EXPECT_EQ(boxes.Last().text, error);
        EXPECT_EQ(QCoreApplication::translate("TessaryApplication", "Language"), "Language");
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
    for (const auto& [program, catalogues] : cases) {
        test::WriteFile(program + "/tessary", "");
        test::WriteFile(catalogues + "/Tessary_en.qm", "");
        EXPECT_EQ(localization::CatalogueFolder(test::ScratchPath(program)).path(), test::ScratchPath(catalogues));
    }
    EXPECT_TRUE(localization::CatalogueFolder().exists("Tessary_en.qm")) << "the build puts it beside the program";

    localization::SwitchLanguage(ELanguage::en);
    EXPECT_EQ(QCoreApplication::translate(
                  "BoardWindow", "%n file(s) were skipped because they changed while the dialog was open.", nullptr, 1),
              "1 file was skipped because it changed while the dialog was open.");
}
