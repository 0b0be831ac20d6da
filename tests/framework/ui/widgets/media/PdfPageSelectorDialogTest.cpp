/*
 * Opens a page chooser on a generated 150-page PDF and watches its model fill while pages are
 * rendered in the background. Pages arrive in batches as the view is scrolled, so nearly every
 * check first waits for a page's rendered flag. The fixture shares ownership of the document with
 * the dialog, which lets one test drop both in the middle of rendering. The last test does without
 * the fixture, since it needs a document that has no pages.
 */
#include "framework/ui/widgets/media/PdfPageSelectorDialog.h"

#include "framework/pdf/PdfDocument.h"
#include "framework/ui/widgets/media/PdfPageModel.h"
#include "tests/support/Files.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/Testing.h"
#include "tests/support/WidgetInput.h"

#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QScrollBar>
#include <QThreadPool>
#include <QTranslator>

using namespace hx::ui::widgets;

class PdfPageSelectorDialogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        document->load(test::MakePdf("long.pdf", 150));
        dialog = new PdfPageSelectorDialog(document);
        view = dialog->findChild<QListView*>();
        model = dialog->findChild<PdfPageModel*>();
        dialog->show();
    }
    // The dialog may already have deleted itself; the QPointer is then null and the delete does
    // nothing.
    void TearDown() override { delete dialog; }

    bool WaitForPage(int page)
    {
        // Rendering finishes asynchronously, so the role is polled until it turns true or the wait
        // gives up.
        return test::WaitUntil([&] { return model->index(page).data(PdfPageModel::RenderedRole).toBool(); });
    }
    QImage Thumbnail(int page) { return model->index(page).data(Qt::DecorationRole).value<QPixmap>().toImage(); }

    // deleteLater puts off the deletion to the event loop, so the document outlives the moment its
    // last reference goes.
    QSharedPointer<hx::pdf::Document> document{new hx::pdf::Document, &QObject::deleteLater};
    QPointer<PdfPageSelectorDialog> dialog;
    QListView* view = nullptr;
    PdfPageModel* model = nullptr;
};

TEST_F(PdfPageSelectorDialogTest, RendersPagesAsTheViewScrollsAndFreesThePoolBetween)
{
    // Page 63 is the last of the first 64 rows, and no more rows may exist before the view is
    // scrolled.
    ASSERT_TRUE(WaitForPage(63));
    EXPECT_EQ(model->rowCount(), 64);
    // Between batches no worker may stay occupied, or other users of the global pool would have to
    // wait for it.
    EXPECT_TRUE(test::WaitUntil([] { return QThreadPool::globalInstance()->activeThreadCount() == 0; }));
    test::SaveScreenshot(dialog, "pdf-page-selector");

    QSignalSpy chosen(dialog.data(), &PdfPageSelectorDialog::pageChanged);
    const QPoint third = view->visualRect(model->index(2)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, third);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, third);
    // A click and a double click on the same page add up to one report, with the page counted from
    // 0.
    EXPECT_EQ(chosen, QList<QVariantList>{{2}});

    // Each batch makes the scroll range longer, so the bar is pushed to its new maximum on every
    // poll until nothing is left to load.
    ASSERT_TRUE(test::WaitUntil([&] {
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
        return !model->isLoading();
    }));
    EXPECT_EQ(model->rowCount(), 150);
    EXPECT_EQ(Thumbnail(149).pixelColor(128, 160), test::PdfPageColor(149));
}

TEST_F(PdfPageSelectorDialogTest, NoThumbnailKeepsTheOldSize)
{
    ASSERT_TRUE(WaitForPage(0));
    // Ctrl and the wheel change the thumbnail size when page 0 is already rendered, so that page
    // has to be rendered again along with the rest.
    test::TurnWheel(view->viewport(), {5, 5}, 120, Qt::ControlModifier);
    ASSERT_TRUE(WaitForPage(63));
    for (int page = 0; page < 64; ++page)
        ASSERT_EQ(Thumbnail(page).size(), QSize(272, 272)) << page;
}

TEST_F(PdfPageSelectorDialogTest, DialogAndDocumentCanGoWhilePagesRender)
{
    const QPointer<hx::pdf::Document> watched = document.data();
    // The dialog is the context object, so the connection ends with it and the lambda cannot run
    // on a null pointer later.
    QObject::connect(model, &PdfPageModel::pageLoaded, dialog, [&] {
        dialog->close();
        document.reset();
    });
    // The document can only go once the dialog and any rendering still under way have let go of it
    // too.
    EXPECT_TRUE(test::WaitUntil([&] { return !dialog && !watched; }));
}

// "Page" and the number were glued in English order.
TEST_F(PdfPageSelectorDialogTest, NamesEachPageInOneTranslatedText)
{
    class PageTranslator : public QTranslator
    {
    public:
        QString translate(const char*, const char* source, const char*, int) const override
        {
            // A null string tells Qt to go on to the next translator and finally to the source
            // text.
            return QString::fromUtf8(source) == QStringLiteral("Page %1") ? QStringLiteral("%1. oldal") : QString();
        }
        // Without a loaded file the base class calls itself empty, and Qt then announces no
        // language change on installing it.
        bool isEmpty() const override { return false; }
    };
    ASSERT_TRUE(WaitForPage(2));
    PageTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // Read while the translator is installed; index 2 is named as page 3 because names count from
    // 1.
    const QString name = model->index(2).data().toString();
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(name, "3. oldal");
}

// A damaged or password-locked file opened as an empty grid, without a word.
TEST(PdfPageSelectorDialogNotice, SaysWhyADocumentShowsNoPages)
{
    QByteArray start = test::ReadFile(test::MakePdf("whole.pdf", 3));
    // A PDF keeps its cross-reference table at the end, so the first third has lost it.
    start.truncate(start.size() / 3);
    const QString damaged = test::WriteFile("damaged.pdf", start);

    const QSharedPointer<hx::pdf::Document> document(new hx::pdf::Document, &QObject::deleteLater);
    document->load(damaged);
    ASSERT_EQ(document->pageCount(), 0);
    PdfPageSelectorDialog dialog(document);
    dialog.show();

    EXPECT_EQ(dialog.findChild<QListView*>(), nullptr);
    const auto* notice = dialog.findChild<QLabel*>();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(notice->text().contains("password")) << notice->text().toStdString();
}
