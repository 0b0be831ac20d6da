/*
 * Drives an AiEditorPanel the way a user would and checks what it hands out: models come in as
 * JSON, fields are filled through the child widgets, Run is clicked, and the JSON object carried
 * by runRequested is compared whole. The fixture finds widgets by their visible words, so the
 * lookups depend on the panel's English texts and on the titles in each model's schema. A refused
 * run is seen by the missing signal, then by the danger colour of a title, the popup or a toast.
 * Each test opens its own panel, and the later ones check layout, language change and the size
 * limit of a request.
 */
#include "app/ai/AiEditorPanel.h"

#include "app/ai/AiAttachmentsWidget.h"
#include "app/ai/AiModelInfo.h"
#include "framework/ui/components/buttons/Button.h"
#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/components/containers/Popup.h"
#include "framework/ui/components/inputs/SpinBox.h"
#include "framework/ui/notifications/ToastManager.h"
#include "framework/ui/notifications/ToastWidget.h"
#include "framework/ui/theme/ThemeManager.h"
#include "tests/support/FewWords.h"
#include "tests/support/Files.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/Waiting.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// Malformed JSON gives an empty object here and no failure, so a slip in a literal shows only
// later, as a model without its fields.
AiModelInfo Model(const char* json)
{
    return AiModelInfo::FromJson(QJsonDocument::fromJson(json).object());
}

/// A model with a required prompt, a required single image, an optional list of references of at least two, and an
/// optional number of steps.
const char* kEditModel = R"({
    "id": "edit", "name": "Edit", "display_price_usd": "$0.04", "description": "Changes a photo",
    "media_carriers": ["references", "input_image"],
    "input_schema": {"required": ["Prompt", "input_image", "size"], "properties": {
        "Prompt": {"type": "string", "description": "What to change"},
        "input_image": {"type": "string", "title": "Photo"},
        "references": {"type": "array", "minItems": 2, "title": "References"},
        "size": {"type": "string", "enum": ["small", "large"]},
        "steps": {"type": "integer", "minimum": 1, "maximum": 50, "default": 30},
        "caption": {"type": "string"}
    }}})";

} // namespace

class AiPanel : public testing::Test
{
protected:
    // May be called again within a test: the new panel is built first and then replaces the old
    // one, which is deleted, so widget pointers taken before the call are dangling after it. The
    // panel must be shown, since isVisible() of the popup, the page's widgets and the panel itself
    // is checked later.
    void Open(const QList<AiModelInfo>& models, const QList<QString>& paths = {}, const QString& preset = {})
    {
        panel = std::make_unique<AiEditorPanel>(models, paths, QHash<QString, QPixmap>(), preset);
        panel->show();
    }

    // A strip is recognised by the first label found under its parent, which has to be the field's
    // title. A carrier whose schema gives no title is found by its property name, as "mask" is
    // below.
    AiAttachmentsWidget* Media(const QString& title) const
    {
        for (auto* media : panel->findChildren<AiAttachmentsWidget*>()) {
            const auto* label = media->parentWidget()->findChild<QLabel*>();
            if (label && label->text() == title)
                return media;
        }
        return nullptr;
    }
    QLabel* Title(const QString& text) const
    {
        for (auto* label : panel->findChildren<QLabel*>()) {
            if (label->text() == text)
                return label;
        }
        for (auto* label : Popup()->findChildren<QLabel*>()) {
            if (label->text() == text)
                return label;
        }
        return nullptr;
    }
    hx::ui::widgets::Popup* Popup() const { return panel->findChild<hx::ui::widgets::Popup*>(); }
    // Matches the English placeholder, so it returns null while a translator is installed that
    // translates it.
    QTextEdit* PromptEditor() const
    {
        for (auto* edit : panel->findChildren<QTextEdit*>()) {
            if (edit->placeholderText() == "type your prompt here...")
                return edit;
        }
        return nullptr;
    }
    // Compares with the theme's own colour, so the check holds whatever shade the current theme
    // gives to danger.
    static bool IsDanger(const QLabel* label)
    {
        return label->palette().color(QPalette::WindowText) ==
               hx::ui::ThemeManager::Get()->Color(hx::ui::DANGER, Qt::black);
    }
    /// Clicks Run; the input object when the panel asked for a run.
    std::optional<QJsonObject> Run()
    {
        // The spy has to exist before the click, and it is read right after it without running the
        // event loop: only a signal emitted during the click itself counts as a run.
        QSignalSpy requested(panel.get(), &AiEditorPanel::runRequested);
        for (auto* button : panel->findChildren<hx::ui::components::Button*>()) {
            if (button->text() == "Run")
                button->click();
        }
        if (requested.isEmpty())
            return std::nullopt;
        // EXPECT and not ASSERT, because gtest's fatal macros return without a value and do not
        // compile in a function that returns one.
        EXPECT_FALSE(panel->isVisible()) << "a successful run closes the panel";
        return requested[0][1].toJsonObject();
    }

    std::unique_ptr<AiEditorPanel> panel;
};

TEST_F(AiPanel, RefusesARunUntilTheRequiredInputsAreFilled)
{
    const QString photo = test::MakeImage("photo.png");
    // "references" stands first among the model's carriers, yet the selected photo is expected in
    // "input_image".
    Open({Model(kEditModel)}, {photo});
    ASSERT_NE(Media("Photo"), nullptr);
    EXPECT_EQ(Media("Photo")->Paths(), QList<QString>({photo})) << "the image carrier gets the selection";
    EXPECT_TRUE(Media("References")->IsEmpty());
    EXPECT_EQ(panel->findChild<QLabel*>("model_pricing_label")->text(), "$0.04");

    // White space alone must count as an empty prompt.
    PromptEditor()->setPlainText("  \n ");
    EXPECT_FALSE(Run());
    EXPECT_TRUE(IsDanger(Title("Prompt")));
    EXPECT_FALSE(Popup()->isVisible()) << "only required inputs are missing";

    // One reference of the two it needs: the optional input is missing, and the popup shows it. The prompt keeps its
    // non-breaking space, which reading it as plain text made a plain one.
    PromptEditor()->setPlainText("make it\u00a0night");
    Media("References")->SetPaths({photo});
    EXPECT_FALSE(Run());
    EXPECT_TRUE(IsDanger(Title("References")));
    EXPECT_TRUE(Popup()->isVisible());

    // An empty optional list is fine again, while one item out of at least two was not: the
    // minimum applies only once something is attached.
    Media("References")->SetPaths({});
    const std::optional<QJsonObject> input = Run();
    ASSERT_TRUE(input);
    const QString uri = "data:image/png;base64," + test::ReadFile(photo).toBase64();
    // The schema's "Prompt" goes out under the lower-case key "prompt". Untouched fields are sent
    // too: "size" with its first choice, "steps" with its default of 30, "caption" without a
    // default as an empty string. The empty "references" has no key at all.
    EXPECT_EQ(*input, QJsonObject({{"input_image", uri},
                                   {"prompt", "make it\u00a0night"},
                                   {"size", "small"},
                                   {"steps", 30},
                                   {"caption", ""}}));
}

TEST_F(AiPanel, AnAttachedFileThatCannotBeSentCountsAsMissing)
{
    const QString photo = test::MakeImage("vanishing.png");
    Open({Model(kEditModel)}, {photo});
    PromptEditor()->setPlainText("sky");
    // Removed only after the panel has taken the path, so the strip still lists one file while it
    // has none to send. The check has to count usable files, not paths.
    QFile::remove(photo);
    EXPECT_FALSE(Run()) << "the request would go out without the photo the user sees";
    EXPECT_TRUE(IsDanger(Title("Photo")));
}

TEST_F(AiPanel, SendsMediaAsTheirSchemaTypeAndThePromptOnlyWhenTheModelHasOne)
{
    const QString photo = test::MakeImage("single.png");
    Open({Model(R"({"id": "up", "name": "Upscale", "media_carriers": ["mask", "input_image"],
                    "input_schema": {"properties": {"input_image": {"type": "array"}, "mask": {"type": "string"}}}})"),
          Model(R"({"id": "mix", "name": "Mix", "media_carriers": ["mask", "clip"],
                    "input_schema": {"properties": {"prompt": {"type": "string"}}}})")},
         {photo});
    // The editor exists even for a model without a prompt property; its parent is what gets
    // hidden.
    EXPECT_TRUE(PromptEditor()->parentWidget()->isHidden());
    EXPECT_TRUE(Media("mask")->IsEmpty());
    const std::optional<QJsonObject> upscale = Run();
    ASSERT_TRUE(upscale);
    const QString uri = "data:image/png;base64," + test::ReadFile(photo).toBase64();
    EXPECT_EQ(*upscale, QJsonObject({{"input_image", QJsonArray{uri}}})) << "an array even for one item";

    // The preset id selects the second model, whose carriers are "mask" and "clip". The photo
    // lands in "mask", and the empty "clip" is left out of the input.
    Open({Model(R"({"id": "up", "name": "Upscale"})"),
          Model(R"({"id": "mix", "name": "Mix", "media_carriers": ["mask", "clip"],
                    "input_schema": {"properties": {"prompt": {"type": "string"}}}})")},
         {photo}, "mix");
    EXPECT_EQ(panel->SelectedModelId(), "mix");
    EXPECT_EQ(Media("mask")->Paths(), QList<QString>({photo})) << "without an image carrier, the first one";
    const std::optional<QJsonObject> mix = Run();
    ASSERT_TRUE(mix);
    EXPECT_EQ(*mix, QJsonObject({{"mask", QJsonArray{uri}}, {"prompt", ""}}))
        << "an optional prompt goes out empty, and a carrier without a schema takes a list";

    // A preset that matches no model falls back to the first one.
    Open({Model(R"({"id": "a", "name": "A"})"), Model(R"({"id": "b", "name": "B"})")}, {}, "gone");
    EXPECT_EQ(panel->SelectedModelId(), "a");
}

TEST_F(AiPanel, ResetAllRestoresTheOptionalFieldsOnly)
{
    const QString photo = test::MakeImage("kept.png");
    Open({Model(kEditModel)}, {photo});
    auto* steps = Popup()->findChild<hx::ui::components::SpinBox*>();
    ASSERT_NE(steps, nullptr);
    // Any value but the default of 30 will do; otherwise the check after the reset would pass
    // without a reset.
    steps->setValue(5);
    // The same path twice is kept as two items by SetPaths, unlike AddPaths, which skips a
    // repeated file. The reset must leave both, though the field is optional.
    Media("References")->SetPaths({photo, photo});
    PromptEditor()->setPlainText("kept");

    for (auto* button : Popup()->findChildren<hx::ui::components::Button*>()) {
        if (button->text() == "Reset all")
            button->click();
    }
    EXPECT_EQ(steps->value(), 30);
    EXPECT_EQ(Media("References")->Paths().size(), 2);
    EXPECT_EQ(PromptEditor()->toPlainText(), "kept");
}

TEST_F(AiPanel, ThePageFitsThePanelAndThePopupShowsItsOwnBackground)
{
    Open({Model(kEditModel)}, {test::MakeImage("look.png")});
    for (auto* button : panel->findChildren<hx::ui::components::IconButton*>()) {
        if (button->toolTip() == "Additional parameters")
            button->click();
    }
    ASSERT_TRUE(Popup()->isVisible());
    // Geometry is measured below, so the pending layout work has to be done first.
    test::FlushEvents();

    // Nothing of the page may run under the panel's right edge, the price least of all.
    const auto* scroll = panel->findChild<QScrollArea*>();
    const QWidget* viewport = scroll->viewport();
    for (const QWidget* widget : scroll->widget()->findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        // Maps the right edge of each visible widget into the viewport: one at x 20 and 300 wide
        // ends at 320 and would fail in a viewport of 310.
        EXPECT_LE(widget->mapTo(viewport, QPoint(widget->width(), 0)).x(), viewport->width())
            << widget->metaObject()->className() << " " << widget->objectName().toStdString();
    }
    const auto* price = panel->findChild<QLabel*>("model_pricing_label");
    EXPECT_GE(price->contentsRect().width(), price->fontMetrics().horizontalAdvance(price->text()));

    // Between the fields at the foot of its page, the popup's colour shows, as in its margin beside them.
    const QImage popup = Popup()->grab().toImage();
    // The grabbed image is in device pixels while widget positions are logical: at a ratio of 2,
    // the point (100, 50) is the pixel (200, 100).
    const qreal scale = popup.devicePixelRatio();
    const auto* page = Popup()->findChild<QScrollArea*>();
    const QPoint foot = page->mapTo(Popup(), QPoint(page->width() / 2, page->height() - 4));
    EXPECT_EQ(popup.pixelColor((QPointF(foot) * scale).toPoint()),
              popup.pixelColor((QPointF(page->x() / 2, foot.y()) * scale).toPoint()));

    test::SaveScreenshot(panel.get(), "ai_editor_panel");
    test::SaveScreenshot(popup, "ai_editor_parameters");
}

// The panel is made once and shown again for every edit: its own words must follow a language chosen meanwhile.
TEST_F(AiPanel, ItsOwnWordsFollowALanguageChange)
{
    Open({Model(kEditModel)}, {test::MakeImage("photo.png")});
    // Reads the texts afresh on each call, so that the waits below see the change as soon as it
    // arrives.
    const auto buttonTexts = [this] {
        QStringList texts;
        for (const auto* button : panel->findChildren<QPushButton*>())
            texts << button->text();
        return texts;
    };
    ASSERT_TRUE(buttonTexts().contains("Run"));
    ASSERT_NE(Title("Model"), nullptr);

    test::FewWords spanish({"AiEditorPanel", "AiAttachmentsWidget"},
                           {
                               {"Run", "Ejecutar"},
                               {"Model", "Modelo"},
                               {"type your prompt here...", "escribe tu instrucción..."},
                               {"Reset all", "Restablecer todo"},
                               {"Add media...", "Añadir multimedia..."},
                           });
    QCoreApplication::installTranslator(&spanish);
    // Widgets learn of a new translator through events, so the words change only once the event
    // loop has run.
    EXPECT_TRUE(test::WaitUntil([&] { return buttonTexts().contains("Ejecutar"); }));
    EXPECT_NE(Title("Modelo"), nullptr);
    EXPECT_EQ(Title("Model"), nullptr);
    EXPECT_TRUE(buttonTexts().contains("Restablecer todo"));
    // Two, one for each strip: the photo and the references.
    EXPECT_TRUE(test::WaitUntil([&] { return buttonTexts().count("Añadir multimedia...") == 2; }))
        << buttonTexts().join(", ").toStdString();
    EXPECT_EQ(panel->findChild<QTextEdit*>()->placeholderText(), "escribe tu instrucción...");
    EXPECT_EQ(Media("Photo")->Paths().size(), 1) << "the attachments stay";
    // The translator is global to the application: left in place, it would hide the "Run" button
    // from the tests that follow.
    QCoreApplication::removeTranslator(&spanish);
}

// Media are read whole and grow by a third as Base64: more of them than a request may carry are not read at all.
TEST_F(AiPanel, MediaTooLargeForOneRequestAreRefusedBeforeTheyAreRead)
{
    const AiModelInfo model = Model(R"({"id": "clips", "name": "Clips", "media_carriers": ["clips"],
        "input_schema": {"required": ["clips"], "properties": {"clips": {"type": "array"}}}})");
    QStringList clips;
    for (const char* name : {"first.mp4", "second.mp4"}) {
        QFile file(test::ScratchPath(name));
        // 45 MiB each, made without writing them: 120 MiB as Base64.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(qint64{45} << 20));
        clips << file.fileName();
    }
    Open({model}, clips);
    // Each clip is below the 50 MB allowed for a single file, so only the sum can refuse the run:
    // 2 x 45 MiB is 90, and four thirds of that is 120, against 80.
    ASSERT_EQ(panel->findChild<AiAttachmentsWidget*>()->Paths().size(), 2);

    EXPECT_FALSE(Run());
    EXPECT_TRUE(panel->isVisible());
    QStringList toasts;
    EXPECT_TRUE(test::WaitUntil([&] {
        // Cleared on every poll, so that a toast seen twice is not listed twice and the comparison
        // below can demand exactly one.
        toasts.clear();
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (const auto* toast = qobject_cast<hx::ui::widgets::ToastWidget*>(widget); toast && toast->isVisible())
                toasts << toast->GetData().title + ": " + toast->GetData().message;
        }
        return !toasts.isEmpty();
    }));
    EXPECT_EQ(toasts, QStringList{"Media limit: Request payload is 120.0 MB — max allowed is 80 MB."});
    // The manager is shared by the whole process, so the toast would otherwise outlast this test.
    hx::ui::widgets::ToastManager::Instance()->DismissAll();
}
