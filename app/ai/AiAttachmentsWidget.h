#pragma once

#include <QHash>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QImage;

namespace hx::ui::components {
class Button;
}

/// The strip of image and video tiles that fills one media input of an AI model: files come from a dialog, from
/// drops and from the other strips of the same panel, and leave as paths or as Base64 data URIs.
///
/// Its paths are its whole state; every change rebuilds all tiles. A file that is missing, unreadable or over the
/// size limit stays as a tile but is not usable: `UsableCount` leaves it out, so that a caller can refuse to send an
/// input without it. GUI thread only.
class AiAttachmentsWidget : public QWidget
{
    Q_OBJECT

public:
    /// The MIME type of a tile dragged between strips.
    static inline const QString kInternalAttachMime = QStringLiteral("application/x-tessary-ai-attach");
    static constexpr qint64 kMaxFileBytes = 50LL * 1024 * 1024;

    /// `knownThumbnails` gives frames of videos by path, so that they need not be decoded.
    AiAttachmentsWidget(const QHash<QString, QPixmap>& knownThumbnails, QWidget* parent = nullptr);

    /// A `maxItems` of 0 or less means no limit; the minimum never exceeds the maximum. Cuts the paths to the maximum.
    void SetLimits(int minItems, int maxItems);
    /// Takes the list as it is, cut to the maximum.
    void SetPaths(const QList<QString>& paths);
    /// Adds the candidates that are new and not over the size limit; with a maximum of 1 each replaces the last.
    /// Returns how many were added.
    int AddPaths(const QList<QString>& paths);
    void RemovePaths(const QList<QString>& paths);
    void RemoveAttachment(int index);

    QList<QString> Paths() const { return m_paths; }
    /// One for each usable path, in order.
    QList<QString> DataUris() const;
    /// The paths that exist, can be read and are within the size limit.
    int UsableCount() const;
    bool IsEmpty() const { return m_paths.isEmpty(); }
    /// INT_MAX without a maximum.
    int CapacityRemaining() const;
    int MinItems() const { return m_minItems; }

    void AddFilesFromDialog();
    void Rebuild();

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    /// After every change of the paths or the limits.
    void imagesChanged();
    /// Once for each file refused for its size.
    void mediaRejected(const QString& message);

protected:
    /// On a language change the tiles are built again, in the new language.
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void RequestVideoThumbnail(const QString& path, quint64 generation);
    void SetVideoThumbnail(const QString& path, quint64 generation, const QImage& image);
    void StartTileDrag(int index);
    bool IsTileOrThumb(QWidget* widget) const;
    bool CanTakeDrop() const;

    QHBoxLayout* m_tilesLayout = nullptr;
    hx::ui::components::Button* m_addButton = nullptr;
    QLabel* m_counterLabel = nullptr;
    QList<QString> m_paths;
    int m_minItems = 0;
    int m_maxItems = -1; ///< -1: no limit.
    QHash<QWidget*, QWidget*> m_removeButtons;
    QHash<QWidget*, int> m_indexMap;
    QHash<QString, QPointer<QLabel>> m_thumbnailLabels;
    QHash<QString, QPixmap> m_knownThumbnails;
    quint64 m_rebuildGeneration = 0;
    int m_pressedIndex = -1;
    QPoint m_pressPosition;

    /// The strip whose tile is being dragged; null between drags.
    static inline QPointer<AiAttachmentsWidget> drag_source_;
};
