#pragma once

#include "app/items/BaseRectItem.h"
#include "app/items/interfaces/ILocalPanZoom.h"

#include <QPixmap>
#include <QSet>
#include <QUrl>

class LinkPreviewFetcher;
class QMimeData;
struct LinkPreviewResult;

namespace weblink {

/// Whether a dropped or pasted link that could also be downloaded becomes a card without asking.
bool PreferLinkCardForUrl();

} // namespace weblink

/// A web address, the item's source URL, shown as a card with a picture, a title, a description and a footer. A card
/// that enters a scene with nothing to show fetches its preview once; the board file keeps it from then on.
class WebLinkItem : public BaseRectItem, public ILocalPanZoom
{
    Q_OBJECT
    Q_PROPERTY(QString linkTitle READ GetLinkTitle WRITE SetLinkTitle)
    Q_PROPERTY(QString linkDescription READ GetLinkDescription WRITE SetLinkDescription)
    Q_PROPERTY(QString siteName READ GetSiteName WRITE SetSiteName)
    Q_PROPERTY(QString canonicalUrl READ GetCanonicalUrl WRITE SetCanonicalUrl)
    Q_PROPERTY(QString previewImagePath READ GetPreviewImagePath WRITE SetPreviewImagePath)
    Q_PROPERTY(QString faviconPath READ GetFaviconPath WRITE SetFaviconPath)
    Q_PROPERTY(bool customImage READ IsCustomImage WRITE SetCustomImage)
    Q_PROPERTY(bool showFooter READ GetShowFooter WRITE SetShowFooter)
    Q_PROPERTY(QTransform localZoomPan READ GetLocalZoomPanTr WRITE SetLocalZoomPanTr RESET ResetLocalZoomPanTr)

public:
    enum { Type = itemtype::kWebLink };

    explicit WebLinkItem(const QUuid& uid = {}, QGraphicsItem* parent = nullptr);

    int type() const override { return Type; }
    static bool IsWebUrl(const QUrl& url);
    static QJsonObject CreateJsonData(const QUuid& uid, const QUrl& url, const QPointF& scenePos);

    // ---- What the card shows (WebLinkItem.cpp) ----

    QString GetLinkTitle() const { return m_title; }
    void SetLinkTitle(const QString& title);
    QString GetLinkDescription() const { return m_description; }
    void SetLinkDescription(const QString& description);
    QString GetSiteName() const { return m_siteName; }
    void SetSiteName(const QString& name);
    QString GetCanonicalUrl() const { return m_canonicalUrl; }
    void SetCanonicalUrl(const QString& url);
    QString GetFaviconPath() const { return m_faviconPath; }
    void SetFaviconPath(const QString& path);
    bool GetShowFooter() const { return m_showFooter; }
    void SetShowFooter(bool show);

    // ---- The picture (WebLinkItem.cpp) ----

    QString GetPreviewImagePath() const { return m_previewImagePath; }
    void SetPreviewImagePath(const QString& path);
    /// Whether the user chose the picture; a fetch never replaces such a one.
    bool IsCustomImage() const { return m_customImage; }
    void SetCustomImage(bool custom);
    /// Sets a picture of the user's choice.
    void SetPreviewImage(const QString& path);
    /// Likewise, from the first readable image file or else the pixels that were dropped. False changes nothing. A file
    /// copied into the project takes no name among `namesInUse`.
    bool SetPreviewImageFromMimeData(const QMimeData* mime, const QSet<QString>& namesInUse);
    QTransform GetLocalZoomPanTr() const override { return GetLocalTransform(); }
    void SetLocalZoomPanTr(const QTransform& transform) override;
    void ResetLocalZoomPanTr() override { SetLocalZoomPanTr({}); }

    // ---- The link (WebLinkItem.cpp) ----

    void OpenUrl() const { OpenSourceUrlWithDefaultBrowser(); }
    /// Fetches again; what the page no longer says is kept.
    void RefreshPreview();
    bool IsFetching() const;
    void OnAboutToBeRemoved() override;
    void OnClearBoard() override;

    // ---- Painting (WebLinkItemPainting.cpp) ----

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    bool DrawsCompositionOverlays() const override { return true; }
    /// The host without "www."; the site name for an address without one.
    QString DisplayDomain() const;
    /// What a card without title and description shows instead.
    QString StatusText() const;

protected:
    void OnAddedToScene() override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    struct CardLayout;

    template <typename T>
    void Change(T& field, const T& value);
    void OnBoardWritable() override;
    void EnsurePreviewFetched();
    void StartFetch();
    void AbortFetch();
    void ApplyFetchedMetadata(const LinkPreviewResult& result);

    bool HasText() const { return !m_title.isEmpty() || !m_description.isEmpty(); }
    QString SiteLabel() const { return m_siteName.isEmpty() ? DisplayDomain() : m_siteName; }
    QString PlaceholderInitial() const;
    int GetPreviewLOD() const;
    CardLayout LayOut(const QTransform& worldTransform) const;
    void DrawPreviewImage(QPainter* painter, const CardLayout& layout);
    void DrawPlaceholderTile(QPainter* painter) const;
    void DrawTexts(QPainter* painter, const QRectF& area) const;
    void DrawStatus(QPainter* painter, const CardLayout& layout) const;
    void DrawFooter(QPainter* painter, const QRectF& footer) const;

    QString m_title;
    QString m_description;
    QString m_siteName;
    QString m_canonicalUrl;
    QString m_previewImagePath;
    QString m_faviconPath;
    bool m_customImage = false;
    bool m_showFooter = true;

    /// Read when the paths are set, so that painting touches no file.
    qint64 m_previewMtimeSecs = 0;
    QPixmap m_favicon;

    LinkPreviewFetcher* m_fetcher = nullptr;
    /// As they were when the running fetch started.
    QString m_titleBeforeFetch;
    QString m_descriptionBeforeFetch;
    bool m_fetchAttempted = false;
    bool m_fetchFailed = false;
};
