#pragma once

#include "framework/ui/components/containers/PanelWithHeader.h"

#include <QPointer>
#include <QSize>

class AiImageRequestSubsystem;
class ImageCaptioningSubsystem;
class ImageTaggingSubsystem;
class QLabel;
namespace hx::ui::components {
class Button;
}

/// A small floating panel that shows one AI request queue of the current project, idle or working, with the
/// number of requests left, and pauses, resumes and cancels it. The two views below differ only in their texts.
class ImageQueueView : public hx::ui::components::PanelWithHeader
{
    Q_OBJECT

public:
    /// Source texts of the view's translation context, and its header icon.
    struct Texts {
        const char* context;
        const char* icon;
        const char* title;
        const char* working;
        /// A plural text with %n, disambiguated by its English plural.
        struct {
            const char* source;
            const char* disambiguation;
        } remaining;
    };

    /// The size a view opens with.
    static constexpr QSize kSize{280, 190};

    void Refresh();
    /// Shows the panel. The first time it goes to `offset` from the top-left corner of `board`, so that it opens
    /// over the board it serves; later shows keep the place where the user left it.
    void ShowOver(const QWidget* board, const QPoint& offset);
    void OnPauseResumeClicked();
    void OnCancelAllClicked();

protected:
    ImageQueueView(const Texts& texts, QWidget* parent);

    /// Shows `queue`, or "No active project" for null; the `connectResults` call ties its results to Refresh().
    template <typename Queue, typename Connect>
    void ShowQueue(Queue* queue, Connect connectResults)
    {
        if (m_subsystem == queue)
            return;
        Detach();
        m_subsystem = queue;
        if (queue)
            connectResults(queue);
        Refresh();
    }

    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Detach();
    void Translate();

    const Texts m_texts;
    QPointer<AiImageRequestSubsystem> m_subsystem;
    QLabel* m_statusLabel = nullptr;
    QLabel* m_remainingLabel = nullptr;
    QLabel* m_pausedLabel = nullptr;
    hx::ui::components::Button* m_pauseResumeButton = nullptr;
    hx::ui::components::Button* m_cancelAllButton = nullptr;
    bool m_placed = false;
};

/// The queue of image captioning.
class ImageCaptioningView : public ImageQueueView
{
    Q_OBJECT

public:
    explicit ImageCaptioningView(QWidget* parent = nullptr);
    void SetSubsystem(ImageCaptioningSubsystem* subsystem);
};

/// The queue of image tagging.
class ImageTaggingView : public ImageQueueView
{
    Q_OBJECT

public:
    explicit ImageTaggingView(QWidget* parent = nullptr);
    void SetSubsystem(ImageTaggingSubsystem* subsystem);
};
