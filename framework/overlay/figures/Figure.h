#pragma once

#include <span>

class QPainter;
class QRectF;

namespace hx::overlay {

/// One built-in overlay. To add one, write its drawing function and a row in its category's file.
struct Figure {
    enum Clip { Unclipped, Clipped };

    const char* id;   ///< stored in board files
    const char* name; ///< source text in the translation context "CompositionOverlays"
    /// Gets a rectangle that is not empty and a painter with the pen, opacity and mirroring already set.
    /// It need not restore the painter.
    void (*draw)(QPainter& painter, const QRectF& rect);
    Clip clip = Unclipped;
};

using FigureList = std::span<const Figure>;

// One list, and one source file, for each category.
FigureList BasicDrawingGrids();
FigureList ArtistGuides();
FigureList CompositionGuides();
FigureList Armatures();
FigureList DynamicSymmetry();
FigureList PerspectiveGuides();
FigureList SpecialtyGrids();
FigureList SacredGeometry();
FigureList TypographyGrids();
FigureList DesignTemplates();
FigureList ArchitectureGrids();

} // namespace hx::overlay
