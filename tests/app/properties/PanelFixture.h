/*
 * Lets a test work the properties panel as a user does: it adds items to a media board, selects
 * them and presses the buttons that the panel then shows. Items come first, then SelectAndFill,
 * then Click, which accepts visible buttons only. SelectAndFill and Click both deliver the waiting
 * events before they return, so a test can check the outcome straight away.
 */
#pragma once

#include "app/identifiers/CanvasStateIds.h"
#include "app/items/content/SvgItem.h"
#include "app/items/content/TextItem.h"
#include "app/items/media/audio/AudioItem.h"
#include "app/properties/PropertiesWidget.h"
#include "framework/drawing/StrokeFiles.h"
#include "framework/ui/widgets/color/ColorPicker.h"
#include "tests/app/canvas/ProbeState.h"
#include "tests/support/MediaBoardFixture.h"
#include "tests/support/Waiting.h"
#include "tests/support/WidgetInput.h"

#include <QApplication>
#include <QDir>
#include <QTest>

namespace test {

/// The panel of a canvas whose board has a content folder, for drawings, and the media services, for audio.
class PanelFixture : public MediaBoardFixture
{
protected:
    PanelFixture()
    {
        // The hash belongs to the class and not to one panel, so it would outlast the canvas of an
        // earlier test.
        PropertiesWidget::ClearLastItemsHash();
        canvas.SetContentFolder(QDir(test::ScratchPath("content")));
    }

    PropertiesWidget& Panel() const { return *canvas.GetPropertiesWidget(); }

    void SelectAndFill(const QList<BaseRectItem*>& items)
    {
        Select(items);
        // The selection and the state are set before the panel is filled, since the filling goes
        // by both.
        ProbeState::Enter(canvas, stateids::SELECT);
        canvas.TryFillPropertiesOnSelection();
        test::FlushEvents();
    }
    /// Clicks the panel's button with this tooltip or text; it has to be showing.
    void Click(const QString& name)
    {
        // A tooltip match wins; the texts are searched only without one, and the first visible
        // match is kept. A failed ASSERT leaves Click but not the calling test.
        QAbstractButton* button = test::ByToolTip(Panel(), name);
        for (auto* candidate : Panel().findChildren<QAbstractButton*>()) {
            if (!button && candidate->text() == name && candidate->isVisible())
                button = candidate;
        }
        ASSERT_TRUE(button && button->isVisible()) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        test::FlushEvents();
    }

    SvgItem* AddDrawing(const QPointF& from, const QPointF& to)
    {
        hx::drawing::DrawStroke stroke{QPainterPath(from)};
        stroke.path.lineTo(to);
        const QSharedPointer<SvgItem> item = SvgItem::CreateDrawing(&canvas, QUuid::createUuid(), {stroke});
        canvas.AddItem(item);
        return item.data();
    }
    AudioItem* AddAudio()
    {
        return AddFromRecord<AudioItem>(
            AudioItem::CreateJsonFromUrl({}, test::MakeAudio("tone.wav"), "Tone", {400, 400}));
    }
    TextItem* AddText(const QRectF& rect, const QString& html)
    {
        auto* text = Add<TextItem>(rect);
        text->SetHTML(html);
        return text;
    }
    static hx::ui::widgets::ColorPicker* ColorPopup()
    {
        // Other pickers may be open, so the object name decides. Without a match the result is
        // null, which callers have to check.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* picker = qobject_cast<hx::ui::widgets::ColorPicker*>(widget);
                picker && picker->objectName() == "color_picker_default_color_picker")
                return picker;
        }
        return nullptr;
    }
};

} // namespace test
