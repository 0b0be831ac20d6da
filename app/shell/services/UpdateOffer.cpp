/*
 * Shows an UpdateInfo in a modal dialog and turns the button pressed into an EAnswer. Ask() builds
 * the dialog and passes AddDescription() to it as the content callback, which fills the layout
 * from top to bottom with the headline, the text of DetailsLine() and the list of ChangeLogHtml().
 * Nothing is kept between calls, and acting on the answer is left to the caller.
 */
#include "app/shell/services/UpdateOffer.h"

#include "app/shell/services/UpdateInfo.h"
#include "app/shell/services/UpdateManager.h"
#include "framework/stringutils/StringUtils.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "framework/ui/widgets/text/TextResources.h"

#include <QJsonArray>
#include <QLabel>
#include <QPointer>
#include <QTextEdit>
#include <QVBoxLayout>

#include <utility>

namespace updateoffer {
namespace {

constexpr QSize kDialogSizePx(600, 500);
constexpr int kHeaderDragHeightPx = 100;
constexpr int kHeadlinePointSize = 14;
constexpr int kChangeLogGapPx = 10;
constexpr int kChangeLogMaxHeightPx = 200;

QString DetailsLine(const UpdateInfo& info)
{
    // Rich text for the critical mark; what the service sent is shown as it is.
    QString line = QStringLiteral("%1: %2").arg(UpdateManager::tr("Release date"), info.releaseDate.toHtmlEscaped());
    // A size of zero or less counts as unknown and is left out, so a plain update without a size
    // shows the release date alone.
    if (info.installerSize > 0)
        line += QStringLiteral(" | %1: %2")
                    .arg(UpdateManager::tr("Size"), hx::stringutils::FormatDataSize(info.installerSize));
    if (info.critical)
        line += QStringLiteral(" | <b style='color:#ef4444;'>%1</b>").arg(UpdateManager::tr("Critical Update"));
    return line;
}

QString ChangeLogHtml(const QJsonObject& changelog)
{
    // This order, not that of the JSON, is the order on screen. The array is not static, so the
    // titles follow the language in use at each call.
    const std::pair<const char*, QString> sections[] = {
        {"newFeatures", UpdateManager::tr("New Features")},
        {"improvements", UpdateManager::tr("Improvements")},
        {"bugFixes", UpdateManager::tr("Bug Fixes")},
    };

    QString html;
    for (const auto& [key, title] : sections) {
        // A missing key or a value that is no array gives an empty array. With two bugFixes and
        // nothing else, the result is one heading with two bullets; with no entries at all it is
        // an empty string.
        const QJsonArray entries = changelog[key].toArray();
        if (entries.isEmpty())
            continue;
        html += "<h4><b>" + title + "</b></h4><ul>";
        for (const QJsonValue entry : entries)
            html += "<li>" + entry.toString() + "</li>";
        html += "</ul>";
    }
    return html;
}

void AddDescription(const UpdateInfo& info, QWidget* content, QVBoxLayout* layout)
{
    auto* headline = new QLabel(UpdateManager::tr("New Version %1 is Available!").arg(info.latestVersion), content);
    QFont font = headline->font();
    font.setPointSize(kHeadlinePointSize);
    font.setBold(true);
    headline->setFont(font);
    // Without this the label would guess the format and could read markup in the version text.
    headline->setTextFormat(Qt::PlainText);
    headline->setAlignment(Qt::AlignCenter);
    layout->addWidget(headline);

    auto* details = new QLabel(DetailsLine(info), content);
    details->setTextFormat(Qt::RichText);
    details->setAlignment(Qt::AlignCenter);
    layout->addWidget(details);

    layout->addSpacing(kChangeLogGapPx);
    auto* caption = new QLabel(QStringLiteral("<b>%1:</b>").arg(UpdateManager::tr("What's New")), content);
    caption->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout->addWidget(caption);

    auto* changeLog = new QTextEdit(content);
    // The document has to be in place before setHtml(), which writes into the current one. Its
    // parent is the editor, so both go together.
    changeLog->setDocument(new hx::ui::widgets::BoundedTextDocument(changeLog));
    changeLog->setReadOnly(true);
    changeLog->setMaximumHeight(kChangeLogMaxHeightPx);
    changeLog->setHtml(ChangeLogHtml(info.changelog));
    layout->addWidget(changeLog);
}

} // namespace

EAnswer Ask(const UpdateInfo& info)
{
    using hx::ui::widgets::MessageBoxDialog;

    QMessageBox::StandardButtons buttons = QMessageBox::Ok | QMessageBox::Ignore;
    // A critical update offers only Ok and Ignore; any other adds Cancel as a third button.
    buttons.setFlag(QMessageBox::Cancel, !info.critical);

    const QPointer<MessageBoxDialog> dialog =
        MessageBoxDialog::Builder()
            .withTitle(UpdateManager::tr("Update Available"))
            .withTitleIcon(":/resources/icons/download.svg")
            .withButtons(buttons)
            .withDefaultButton(QMessageBox::Ok)
            .withButtonText(QMessageBox::Ok, UpdateManager::tr("Update Now"))
            .withButtonText(QMessageBox::Ignore, UpdateManager::tr("Skip This Version"))
            .withButtonText(QMessageBox::Cancel, UpdateManager::tr("Remind Me Later"))
            .withHeaderDragHeight(kHeaderDragHeightPx)
            .withCustomContent([info](QWidget* content, QVBoxLayout* layout) { AddDescription(info, content, layout); })
            .build();
    dialog->resize(kDialogSizePx);
    if (info.critical)
        dialog->setWindowFlag(Qt::WindowStaysOnTopHint);

    dialog->exec();
    // exec() runs an event loop in which the dialog can be deleted, for instance along with a
    // parent; the QPointer is then null.
    if (!dialog)
        return EAnswer::Later;
    // Deletion waits for the event loop, so the result can still be read below.
    dialog->deleteLater();

    switch (dialog->GetResult()) {
    case QMessageBox::Ok:
        return EAnswer::UpdateNow;
    case QMessageBox::Ignore:
        return EAnswer::SkipVersion;
    default:
        return EAnswer::Later;
    }
}

} // namespace updateoffer
