#pragma once

#include "app/items/content/SvgItem.h"
#include "framework/drawing/StrokeFiles.h"
#include "tests/support/CanvasFixture.h"

#include <QDir>

/// A canvas whose board has a content folder.
class DrawingFixture : public test::CanvasFixture
{
protected:
    DrawingFixture() { canvas.SetContentFolder(QDir(content)); }

    /// One white stroke, 6 wide.
    SvgItem* AddDrawing(const QPointF& from, const QPointF& to)
    {
        hx::drawing::DrawStroke stroke{QPainterPath(from)};
        stroke.path.lineTo(to);
        const QSharedPointer<SvgItem> item = SvgItem::CreateDrawing(&canvas, QUuid::createUuid(), {stroke});
        canvas.AddItem(item);
        return item.data();
    }
    QList<SvgItem*> Drawings() const { return canvas.GetCanvasItems<SvgItem>(false); }
    QImage Pixels() { return canvas.RenderToImage({0, 0, 800, 600}, 1); }
    /// Nothing can be written below a file, whoever runs the test.
    void BlockContentFolder() { canvas.SetContentFolder(QDir(test::WriteFile("blocked", "x") + "/content")); }

    const QString content = test::ScratchPath("content");
};
