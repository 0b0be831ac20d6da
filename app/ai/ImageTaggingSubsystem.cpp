/*
 * A model's free-form answer about an image is turned into a short, clean list of search tags. The
 * base queue is given the prompt, the response format and the timeout text, and hands each answer
 * to OnResponseContent(). There ParseTags() tries strict JSON, then a JSON object buried in text,
 * then plain words, and passes what it finds through NormalizeTags(). A list with tags is emitted
 * and the request completed, while an empty one fails the request.
 */
#include "app/ai/ImageTaggingSubsystem.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace {

/// The strings of a JSON object's "tags" array, unchanged and in order; empty for anything else.
QList<QString> ExtractTagsArrayFromJson(const QString& text, bool* isObject)
{
    // The whole trimmed text must be one JSON document, so an object inside a code fence or a
    // sentence fails here and is left to the later steps of ParseTags().
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.trimmed().toUtf8(), &error);
    *isObject = error.error == QJsonParseError::NoError && document.isObject();
    QList<QString> tags;
    if (!*isObject)
        return tags;
    // A missing "tags" key, or one that is not an array, reads as an empty array. Values that are
    // not strings are skipped: ["cat", 5, "dog"] gives cat and dog.
    for (const auto& value : document.object().value("tags").toArray()) {
        if (value.isString())
            tags << value.toString();
    }
    return tags;
}

/// The contents of the JSON-style strings in `text`, left to right, trimmed, without the empty ones.
QList<QString> ExtractQuotedStrings(const QString& text)
{
    // A backslash is consumed together with the character after it, so an escaped quote does not
    // end the string.
    static const QRegularExpression quoted(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    QList<QString> strings;
    for (QRegularExpressionMatchIterator it = quoted.globalMatch(text); it.hasNext();) {
        QString value = it.next().captured(1);
        value.replace(QStringLiteral("\\\""), QStringLiteral("\""));
        value.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
        value = value.trimmed();
        if (!value.isEmpty())
            strings << value;
    }
    return strings;
}

// Keeps the first spelling of a repeated tag and the order of the input: " Cat ", "cat", "dog"
// become "Cat", "dog". Blank, overlong and repeated tags are skipped before the count is checked,
// so they do not use up places in the list.
QList<QString> NormalizeTags(const QList<QString>& tags)
{
    QList<QString> result;
    for (const QString& tag : tags) {
        const QString trimmed = tag.trimmed();
        if (trimmed.isEmpty() || trimmed.size() > ImageTaggingSubsystem::kMaxTagLength ||
            result.contains(trimmed, Qt::CaseInsensitive))
            continue;
        result << trimmed;
        if (result.size() >= ImageTaggingSubsystem::kMaxTags)
            break;
    }
    return result;
}

} // namespace

namespace imagetags {

// Goes from the strictest reading to the loosest and stops at the first that finds strings. The
// choice is made before normalizing, so a JSON list whose tags are all dropped gives an empty
// result and not a try at the next reading.
QList<QString> ParseTags(const QString& content, const QString& reasoningContent)
{
    bool contentIsObject = false;
    if (const QList<QString> tags = ExtractTagsArrayFromJson(content, &contentIsObject); !tags.isEmpty())
        return NormalizeTags(tags);

    // An answer that is a JSON object without tags has none to give: splitting its text would make tags of the JSON
    // itself. The reasoning may still hold some.
    const QString text = contentIsObject ? reasoningContent : QStringLiteral("%1\n%2").arg(content, reasoningContent);
    // Matches only an object with "tags" as its single key, and captures the text between the
    // brackets. The list ends at the first closing bracket, so a tag that contains one prevents
    // the match.
    static const QRegularExpression embedded(QStringLiteral(R"re(\{\s*"tags"\s*:\s*\[([^\]]*)\]\s*\})re"));
    if (const QRegularExpressionMatch match = embedded.match(text); match.hasMatch()) {
        if (const QList<QString> tags = ExtractQuotedStrings(match.captured(1)); !tags.isEmpty())
            return NormalizeTags(tags);
    }

    // Splits at commas and semicolons and then at blanks, so a phrase falls apart into words: "red
    // car; sunset" gives red, car and sunset.
    static const QRegularExpression separators(QStringLiteral("[,;]"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QList<QString> words;
    for (const QString& part : text.split(separators, Qt::SkipEmptyParts))
        words << part.split(blanks, Qt::SkipEmptyParts);
    return NormalizeTags(words);
}

} // namespace imagetags

ImageTaggingSubsystem::ImageTaggingSubsystem(AuthManager* auth, const QString& apiBaseUrl, QObject* parent)
    : AiImageRequestSubsystem(auth, apiBaseUrl, parent)
{
    // Start and failure are passed on as they are. Success has no such connection because its
    // signal carries the tags, which exist only after parsing.
    connect(this, &AiImageRequestSubsystem::requestStarted, this, &ImageTaggingSubsystem::taggingStarted);
    connect(this, &AiImageRequestSubsystem::requestFailed, this, &ImageTaggingSubsystem::taggingFailed);
}

QUuid ImageTaggingSubsystem::EnqueueTagRequest(const QPixmap& pixmap)
{
    return EnqueueImageRequest(pixmap);
}

QString ImageTaggingSubsystem::Prompt() const
{
    return QStringLiteral(
        "You tag images for search. Look at the attached image and return a JSON object with a single key \"tags\" "
        "holding a list of 3-10 short search tags describing the image content (subjects, objects, colors, style, "
        "scene, action). Output JSON only.");
}

QJsonObject ImageTaggingSubsystem::ResponseFormat() const
{
    // The schema uses the same upper limit as NormalizeTags(), so a change of `kMaxTags` reaches
    // both.
    const QJsonObject tags{
        {"type", "array"}, {"items", QJsonObject{{"type", "string"}}}, {"minItems", 1}, {"maxItems", kMaxTags}};
    return JsonObjectFormat("image_tags", "tags", tags);
}

QString ImageTaggingSubsystem::TimeoutMessage() const
{
    return tr("Tagging timed out.");
}

void ImageTaggingSubsystem::OnResponseContent(const QUuid& id, const QString& content, const QString& reasoningContent)
{
    const QList<QString> tags = imagetags::ParseTags(content, reasoningContent);
    qDebug() << "[ImageTagging] parsed tags:" << tags;
    // The item would gain nothing, and the summary would count it as tagged.
    if (tags.isEmpty()) {
        FinishFailure(id, tr("Could not find tags for the image."));
        return;
    }
    // The tags go out before the request is completed, so directly connected receivers have them
    // before the completion summary is made.
    emit taggingFinished(id, tags);
    FinishCompleted(id, QStringLiteral("image_tagging_complete"), tr("AI tagging complete"),
                    [](int completed) { return tr("%n image(s) tagged", nullptr, completed); });
}
