#pragma once

#include <QObject>

/// Enumerations shared by the preferences, the canvas and the items. Preferences and board files store an enumerator
/// by its name, so names must not change, misspelt or not.
namespace boardtypes {
Q_NAMESPACE

/// The names are the language codes in the file names of the translation catalogues.
enum class ELanguage : quint8 { en, ru, sv, zh_CN, zh_TW, zh_HK, es, hi, pt, bn, ja };
Q_ENUM_NS(ELanguage)

enum class ECanvasBackgroundPattern : quint8 { None, Checker };
Q_ENUM_NS(ECanvasBackgroundPattern)

enum class EArrangementType : quint8 {
    BFDW, ///< Best fit decreasing width.
    BFDH, ///< Best fit decreasing height.
    MER,  ///< Maximal empty rectangles.
    AddedDate,
    FileCreationDate,
    FileModificationDate,
    FileName,
};
Q_ENUM_NS(EArrangementType)

enum class EDoubleClickAction : quint8 { None, FocusOnItem, RightMouseButton };
Q_ENUM_NS(EDoubleClickAction)

enum class EImageSamplingType : quint8 { Billinear, NearestNeighbor };
Q_ENUM_NS(EImageSamplingType)

enum class EUnsavedDocumentBehavior : quint8 { Ask, Discard, Save };
Q_ENUM_NS(EUnsavedDocumentBehavior)

/// What a web address dropped or pasted onto a board becomes.
enum class EWebUrlAction : quint8 { YtdlpDownload, LinkCard };
Q_ENUM_NS(EWebUrlAction)

enum class ESelectionType : quint8 {
    None,
    OnlyImages,
    OnlyGifs,
    OnlyVideos,
    OnlyText,
    OnlyGroups,
    OnlyShapes,
    OnlyLines,
    OnlyPdf,
    OnlyColorSwatches,
    OnlyAudio,
    OnlyWebLinks,
    Mixed, ///< Several kinds, or a kind without a value of its own.
};
Q_ENUM_NS(ESelectionType)

} // namespace boardtypes
