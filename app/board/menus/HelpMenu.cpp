/*
 * Builds the Help menu and shows the About dialog. Entries that lead to a web page get a pair of
 * closures, one that tells whether the address is set and one that opens it. Both look the address
 * up when they run, so the menu need not be rebuilt when it changes. The update entry passes the
 * request to the update manager and does nothing if there is none. The About dialog is put
 * together anew from the app's configuration and the theme whenever it is asked for.
 */
#include "app/board/window/BoardWindow.h"

#include "app/board/window/ActionRow.h"
#include "app/board/window/BoardWindowSelf.h"
#include "app/identifiers/Actions.h"
#include "app/shell/ServiceAddresses.h"
#include "app/shell/TessaryAppConfig.h"
#include "app/shell/services/UpdateManager.h"
#include "framework/platform/Desktop.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QLabel>
#include <QMenu>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr int kAboutSpacingPx = 10;
constexpr int kAboutHeaderDragHeightPx = 100;

} // namespace

void BoardWindow::CreateHelpMenu()
{
    using namespace actions;
    using menus::Enabling;
    QMenu* menu = m_self->helpMenu;
    // An address that this build or its user has not configured leaves its entry disabled.
    const auto opens = [](QString ServiceAddresses::*address) {
        // The closures hold a pointer to the member, not the string behind it. With an empty
        // documentation address, for example, the first returns false and the second opens
        // nothing.
        return std::pair{[address] { return !(ServiceAddresses::Current().*address).isEmpty(); },
                         [address] {
                             // One local copy serves both the test and the opening. The test is
                             // repeated here because the address may have become empty since the
                             // entry was last enabled.
                             const QString url = ServiceAddresses::Current().*address;
                             if (!url.isEmpty())
                                 hx::platform::OpenWebUrl(QUrl(url));
                         }};
    };
    // Both halves of a pair must go into the same row, the first as its availability and the
    // second as its handler, or the entry would be enabled by one address and open another.
    const auto [hasDocumentation, openDocumentation] = opens(&ServiceAddresses::documentation);
    const auto [hasChat, openChat] = opens(&ServiceAddresses::communityChat);
    AddActions(menu,
               {
                   {ACTION_ABOUT,
                    QT_TR_NOOP("About"),
                    QT_TR_NOOP("Show application information"),
                    "question-mark-circle.svg",
                    {},
                    [this] { OnOpenAboutDialog(); },
                    {.enabling = Enabling::Always, .readOnly = true}},
                   {ACTION_OPEN_DOCUMENTATION,
                    QT_TR_NOOP("Open Documentation"),
                    QT_TR_NOOP("Open the online documentation in your browser"),
                    "book.svg",
                    {},
                    openDocumentation,
                    {.available = hasDocumentation, .followsSelection = false}},
                   menus::Separator(),
                   {ACTION_JOIN_DISCORD,
                    QT_TR_NOOP("Join Discord"),
                    QT_TR_NOOP("Join our discord for support and feature suggestions!"),
                    "discord.svg",
                    {},
                    openChat,
                    {.enabling = Enabling::Always, .readOnly = true, .available = hasChat, .followsSelection = false}},
                   {ACTION_CHECK_UPDATES,
                    QT_TR_NOOP("Check for Updates"),
                    QT_TR_NOOP("Check for new version"),
                    "download.svg",
                    {},
                    [this] {
                        // Not silent: the user hears also that there is nothing new, or that the check failed.
                        if (m_self->updateManager)
                            m_self->updateManager->CheckForUpdates(false);
                    },
                    {.enabling = Enabling::Always, .readOnly = true}},
               });
}

void BoardWindow::OnOpenAboutDialog()
{
    // The content callback below captures this object and the theme pointer by reference, so it
    // may run only while this function does.
    const TessaryAppConfig config;
    const auto* theme = hx::ui::ThemeManager::Get();
    // Translations of the title must keep the %1, which the application name replaces.
    hx::ui::widgets::MessageBoxDialog::Builder(this)
        .withTitle(tr("About %1").arg(config.GetAppName()))
        .withTitleIcon(QStringLiteral(":/resources/icons/tessary.svg"))
        .withCustomContent([&](QWidget* content, QVBoxLayout* layout) {
            // A version of "1.2.3" shows as "v1.2.3". The content widget is the parent of both
            // labels and deletes them with itself.
            auto* version = new QLabel(QStringLiteral("v%1").arg(config.GetAppVersion()), content);
            version->setFont(theme->font(hx::ui::TYPOGRAPHY_LARGE));
            version->setAlignment(Qt::AlignCenter);
            layout->addWidget(version);
            layout->addSpacing(kAboutSpacingPx);
            auto* blurb = new QLabel(tr("A reference board application for creative work"), content);
            blurb->setFont(theme->font(hx::ui::TYPOGRAPHY_MEDIUM));
            blurb->setAlignment(Qt::AlignCenter);
            // The dialog cannot be resized by the user, so a long translation has to wrap to stay
            // readable.
            blurb->setWordWrap(true);
            layout->addWidget(blurb);
        })
        .withButtons(QMessageBox::Ok)
        .resizable(false)
        .withHeaderDragHeight(kAboutHeaderDragHeightPx)
        .exec();
}
