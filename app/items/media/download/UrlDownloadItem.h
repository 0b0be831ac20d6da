#pragma once

#include "app/items/BaseRectItem.h"

#include <QHash>
#include <QSet>
#include <QUrl>

#include <functional>
#include <memory>

/// The progress bar that stands on the board while links are being downloaded into files. It is never saved, and
/// removes itself once every link has succeeded or failed.
class UrlDownloadItem : public BaseRectItem
{
    Q_OBJECT

public:
    explicit UrlDownloadItem(const QUuid& uid = {}, QGraphicsItem* parent = nullptr);
    ~UrlDownloadItem() override;

    /// Links of video sites go to yt-dlp, the others straight to their target paths. A file that arrives empty, or as
    /// nothing an item can show, is removed and counts as a failure; one whose path does not tell its kind gets the
    /// suffix of what it holds. `onFailed` may be empty; it runs once for each link that fails.
    void StartDownloading(const QHash<QUrl, QString>& urlsToTargets, std::function<void()> onFailed = {});
    void StartDownloadingWithYTDlp(const QHash<QUrl, QString>& urlsToTargets, std::function<void()> onFailed = {});
    void CancelDownload();
    void SetDestroyAfterComplete(bool destroy);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void OnAboutToBeRemoved() override;

public slots:
    void OnAllDownloadsCompleted();
    void OnProgressChanged(const QUrl& url, int progress);

signals:
    /// Only when at least one file exists; the links that failed are in the map too. yt-dlp names its files itself.
    /// `written` holds the files written by these downloads; the others were there from an earlier one, and may be
    /// named by items.
    void filesDownloaded(const QHash<QUrl, QString>& urlsToLocalFileMap, const QSet<QString>& written);

protected:
    void OnAddedToScene() override;

private:
    struct Self;

    void KeepScreenSize();

    const std::unique_ptr<Self> m_self;
};
