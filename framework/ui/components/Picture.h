#pragma once

#include <QIcon>
#include <QWidget>

namespace hx::ui::components {

/// A drawing from an SVG file, in its own colours, scaled to fit the widget and centred. It is drawn afresh for the
/// screen's pixel ratio, so it stays sharp on any display. Without a size of its own from the layout it asks for the
/// size that the file gives.
class Picture : public QWidget
{
    Q_OBJECT

public:
    explicit Picture(QWidget* parent = nullptr);
    explicit Picture(const QString& path, QWidget* parent = nullptr);

    void SetFile(const QString& path);
    QString GetFile() const { return m_path; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_path;
    QIcon m_icon;
    mutable QSize m_fileSize;
};

} // namespace hx::ui::components
