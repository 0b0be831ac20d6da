#include "tests/fuzz/ReaderSupport.h"

#include "app/items/link/LinkMetadataParser.h"
#include "app/notes/NoteStorage.h"
#include "framework/notes/NoteEditorWidget.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUndoGroup>

#include <memory>
#include <utility>

namespace readers {
namespace {

using hx::ui::widgets::BlockType;
using hx::ui::widgets::NoteDocument;
using hx::ui::widgets::NoteEditorWidget;

const QUuid kNoteId("{6a0e5e8c-1d2f-4a7b-9c3e-5f4a2b1c0d9e}");

/// The notes folder of a board, and the editor window's widget that shows one of them.
struct NoteHost {
    NoteStorage storage{Scratch().filePath("content/notes")};
    QUndoGroup undoGroup;
    NoteEditorWidget editor{&undoGroup};
};

// Never destroyed at exit, when the application object that it needs may be gone; only ReleaseNote() destroys it.
NoteHost*& HeldNoteHost()
{
    static NoteHost* host = nullptr;
    return host;
}

NoteHost& Notes()
{
    NoteHost*& host = HeldNoteHost();
    if (!host)
        host = new NoteHost;
    return *host;
}

bool IsWebAddressOrNothing(const QUrl& url)
{
    return !url.isValid() || (!url.isRelative() && (url.scheme() == u"http" || url.scheme() == u"https"));
}

} // namespace

// Notes

void ReadNote(const QByteArray& input)
{
    NoteHost& host = Notes();
    // The store makes its folder only with the first note it saves.
    QDir().mkpath(host.storage.GetNotesDir());
    WriteScratchFile("content/notes/" + QFileInfo(host.storage.NoteFilePath(kNoteId)).fileName(), input);

    (void)host.storage.IsNoteUnreadable(kNoteId);
    (void)host.storage.ListNoteIds();
    const NoteDocument document = host.storage.LoadNote(kNoteId);
    Require(host.storage.GetNoteTitle(kNoteId) == document.GetTitle(), "a note has one title");

    // As the note editor opens the note, and saves it again.
    host.editor.LoadFromDocument(document);
    const NoteDocument shown = host.editor.SaveToDocument();
    Require(shown.GetBlocks().size() == std::max<qsizetype>(1, document.GetBlocks().size()),
            "the editor drops no block of a note");
    QString error;
    Require(host.storage.SaveNote(kNoteId, shown, &error), "a note that was read can be saved");
    Require(host.storage.LoadNote(kNoteId).GetBlocks().size() == shown.GetBlocks().size(),
            "a saved note reads back whole");
    // The blocks go with the input that made them, so that the next opens its note into an empty editor, and so that
    // an input frees what it took: the fuzzer looks for leaks in every input that does not.
    host.editor.ClearBlocks();
    Settle();
}

void WriteNoteSeeds(const QDir& folder)
{
    const QString media = Scratch().filePath("content/picture.png");
    QImage(4, 3, QImage::Format_RGB32).save(media);

    QJsonObject child{{"html", "<p>inner <b>step</b></p>"}, {"checked", true}, {"expanded", true}};
    QJsonObject checklist{
        {"items",
         QJsonArray{QJsonObject{
             {"html", "<p>outer</p>"}, {"checked", false}, {"expanded", true}, {"children", QJsonArray{child}}}}}};
    NoteDocument document;
    document.SetTitle("Reference notes");
    document.SetBlocks({
        {BlockType::Markdown,
         {{"html", "<h1>Light</h1><p>Warm <i>key</i>, cool fill &amp; rim.</p><ul><li>a</li></ul>"}}},
        {BlockType::Checklist, checklist},
        {BlockType::Image, {{"file", media}}},
        {BlockType::Gif, {{"file", "missing.gif"}}},
        {BlockType::Audio, {{"file", "memo.wav"}}},
    });
    NoteStorage storage(folder.absolutePath());
    QString error;
    if (!storage.SaveNote(kNoteId, document, &error))
        qFatal("Cannot write the note seed: %s", qPrintable(error));
}

void ReleaseNote()
{
    delete std::exchange(HeldNoteHost(), nullptr);
}

// Link previews

void ReadLinkHtml(const QByteArray& input)
{
    const QUrl page("https://www.example.com/articles/page.html?id=3");
    const LinkMetadata metadata = LinkMetadataParser::Parse(input, page, page);
    Require(IsWebAddressOrNothing(metadata.imageUrl), "a preview image is a web address");
    Require(IsWebAddressOrNothing(metadata.faviconUrl), "an icon is a web address");
    Require(metadata.url == page, "the link stays the one requested");
    (void)LinkMetadataParser::Parse(input, QUrl(), page);
}

void WriteLinkHtmlSeeds(const QDir& folder)
{
    WriteSeed(folder, "open-graph.html", R"html(<!DOCTYPE html>
<html><head>
<meta charset="utf-8"><title>Studio &amp; Light &#8211; Notes</title>
<base href="/media/">
<meta property="og:title" content="Rim light &quot;study&quot;">
<meta property="og:description" content="Three &lt;lamps&gt;&nbsp;and a bounce card&hellip;">
<meta property="og:image" content="covers/rim.jpg">
<meta property="og:site_name" content="Example Studio">
<meta name="twitter:image:src" content="//cdn.example.com/t.png">
<link rel="canonical" href="https://example.com/articles/page.html">
<link rel="apple-touch-icon" href="/touch.png"><link rel="shortcut icon" href="favicon.ico">
</head><body><p>Text</p></body></html>
)html");
    WriteSeed(folder, "plain.html", R"html(<html><head><TITLE>  A  <b>page</b>
 without metadata </TITLE><meta name=description content='Single quoted, &#x263A; unquoted'>
<link rel=image_src href=data:image/png;base64,AAAA></head><body>
<img src="spacer.gif" width="1" height="1"><img data-src="/photos/large.webp" srcset="a.jpg 1x, b.jpg 2x">
<div itemprop="image" content="https://img.example.com/i.jpg"></div><!-- <title>not this</title> -->
</body></html>
)html");
}

} // namespace readers
