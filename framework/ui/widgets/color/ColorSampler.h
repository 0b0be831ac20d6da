#pragma once

#include <QColor>
#include <QDialog>
#include <QImage>
#include <QTimer>

/// The eyedropper: a magnifier that follows the pointer over the application's own windows and takes all input while
/// it shows. A click or Return commits, Escape cancels, the arrow keys nudge the pointer.
///
/// Create it with `new`, connect and show it; it deletes itself when it closes.
class ColorSampler : public QDialog
{
    Q_OBJECT

public:
    ColorSampler();
    ~ColorSampler() override;

    /// For a key that is already held when the sampler appears. Any other key but the sampler's own then makes a
    /// chord with it: the sampler closes without a colour and lets that key go on to its shortcut or widget.
    void SetCommitOnKeyRelease(bool enabled, Qt::Key key);
    void SetCommitOnMouseButtonRelease();

    /// Keeps the magnifier above the window of `widget`, if that window exists yet.
    void StayAbove(const QWidget* widget);

    /// Invalid until the pointer has been over a window of the application.
    QColor GetLastColor() const { return m_lastColor; }
    void SampleColorUnderMouse();
    /// Samples and emits colorChanged(), unless there is no colour yet.
    void EmitColorChanged();

    void CommitAndExit();
    void CancelAndExit();

signals:
    void colorChanged(const QColor& color);
    /// These follow colorChanged() and tell how the user committed.
    void activatedByMouse();
    void activatedByKeyboard();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void UpdatePosition();
    void GrabInput();
    void ReleaseInput();
    void HandleKeyboard(const QKeyEvent* event);
    bool IsCommitKeyRelease(const QKeyEvent* event) const;
    bool IsChordWithHeldKey(const QKeyEvent* event) const;
    void CommitWith(void (ColorSampler::*activated)());

    void PaintGrid(QPainter& painter) const;
    void PaintRings(QPainter& painter) const;
    void PaintLabel(QPainter& painter) const;

    QTimer m_positionTimer;
    QImage m_grab; ///< the latest capture around the pointer, in device pixels
    bool m_grabValid = true;
    QColor m_lastColor;
    bool m_sampling = false;
    bool m_commitOnKeyRelease = false;
    Qt::Key m_commitKey = Qt::Key_unknown;
    bool m_commitOnMouseButtonRelease = false;
};
