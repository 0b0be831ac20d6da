/*
 * Finds a readable name for any colour by searching a fixed table for its nearest entry.
 * GetColorName() turns an invalid colour away, then scans the whole table with Distance(), which
 * weighs hue, saturation and lightness into one number, and HueDistance() supplies the part that
 * has to wrap around the colour circle. The table keeps untranslated text, and translation happens
 * once, on the winning name. Nothing is cached or changed between calls.
 */
#include "framework/ui/widgets/color/ColorUtils.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace hx::ui::colorutils {
namespace {

// A reference point of the table. Saturation and lightness run from 0 to 1 and are compared with
// different models: the saturation with that of HSV, the lightness with that of HSL. A new entry
// has to be given in the same mix, or it will attract the wrong colours. Pure red, for instance,
// has a saturation of 1 and a lightness of 0.5, exactly the entry "Red".
struct NamedColor {
    // The English source text, which is also the key for the translation. It points to a string
    // literal, so the pointer stays valid for the whole run.
    const char* name;
    // At least 0 and below 360; HueDistance() relies on it. Neutral entries use 0.
    float hue; ///< degrees
    float saturation;
    float lightness;
};

// Of two entries at the same distance, the earlier one names the colour.
constexpr NamedColor kColorNames[] = {
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Black"), 0, 0.00f, 0.00f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Eerie Black"), 0, 0.00f, 0.08f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Jet"), 0, 0.00f, 0.12f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Charcoal"), 0, 0.00f, 0.15f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Dark Gray"), 0, 0.00f, 0.25f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Dim Gray"), 0, 0.00f, 0.35f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Gray"), 0, 0.00f, 0.50f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Spanish Gray"), 0, 0.00f, 0.60f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Light Gray"), 0, 0.00f, 0.75f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Gainsboro"), 0, 0.00f, 0.82f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Silver"), 0, 0.00f, 0.85f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Platinum"), 0, 0.00f, 0.88f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "White Smoke"), 0, 0.00f, 0.92f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "White"), 0, 0.00f, 0.95f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Blood Red"), 0, 1.00f, 0.20f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Dark Red"), 0, 1.00f, 0.25f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Maroon"), 0, 1.00f, 0.30f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Red"), 0, 1.00f, 0.50f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Crimson"), 0, 1.00f, 0.60f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Scarlet"), 5, 1.00f, 0.55f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Vermilion"), 8, 1.00f, 0.52f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Coral"), 12, 0.90f, 0.65f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Salmon"), 15, 0.80f, 0.70f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Tomato"), 10, 0.90f, 0.60f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Rose"), 350, 0.80f, 0.65f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Raspberry"), 340, 0.90f, 0.45f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Pink"), 340, 0.80f, 0.75f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Hot Pink"), 330, 1.00f, 0.65f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Deep Pink"), 330, 1.00f, 0.55f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Blush"), 340, 0.50f, 0.80f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Rust"), 15, 0.90f, 0.35f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Burnt Orange"), 20, 1.00f, 0.40f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Orange"), 30, 1.00f, 0.50f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Tangerine"), 25, 1.00f, 0.55f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Amber"), 45, 1.00f, 0.50f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Peach"), 35, 0.70f, 0.75f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Apricot"), 30, 0.75f, 0.70f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Dark Brown"), 25, 0.90f, 0.15f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Brown"), 30, 1.00f, 0.25f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Sienna"), 25, 0.80f, 0.35f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Copper"), 25, 0.90f, 0.40f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Bronze"), 30, 0.70f, 0.35f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Tan"), 30, 0.50f, 0.60f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Sand"), 35, 0.40f, 0.70f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Beige"), 40, 0.30f, 0.80f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Cream"), 45, 0.25f, 0.88f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Goldenrod"), 45, 0.90f, 0.45f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Gold"), 50, 1.00f, 0.55f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Yellow"), 55, 1.00f, 0.50f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Lemon"), 58, 1.00f, 0.60f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Canary"), 60, 0.90f, 0.70f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Chartreuse"), 70, 1.00f, 0.50f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Lime"), 75, 1.00f, 0.50f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Lime Green"), 80, 0.90f, 0.55f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Olive"), 60, 0.80f, 0.35f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Mustard"), 55, 0.80f, 0.50f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Khaki"), 55, 0.40f, 0.65f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Cream Yellow"), 55, 0.20f, 0.85f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Ivory"), 55, 0.10f, 0.92f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Dark Green"), 120, 1.00f, 0.20f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Forest"), 120, 1.00f, 0.30f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Green"), 120, 1.00f, 0.40f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Emerald"), 140, 1.00f, 0.45f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Shamrock"), 145, 0.90f, 0.50f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Mint"), 140, 0.80f, 0.60f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Seafoam"), 150, 0.70f, 0.70f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Spring Green"), 150, 1.00f, 0.55f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Jade"), 155, 0.80f, 0.45f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Sage"), 100, 0.40f, 0.65f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Olive Green"), 90, 0.80f, 0.35f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Fern"), 100, 0.60f, 0.50f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Moss"), 85, 0.50f, 0.40f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Dark Teal"), 180, 1.00f, 0.20f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Teal"), 180, 1.00f, 0.35f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Cyan"), 180, 1.00f, 0.50f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Turquoise"), 175, 1.00f, 0.55f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Aqua"), 190, 0.80f, 0.65f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Mint Teal"), 170, 0.70f, 0.60f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Light Cyan"), 185, 0.60f, 0.80f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Midnight Blue"), 240, 1.00f, 0.15f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Navy"), 240, 1.00f, 0.25f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Dark Blue"), 240, 1.00f, 0.35f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Royal Blue"), 225, 1.00f, 0.45f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Blue"), 220, 1.00f, 0.50f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Dodger Blue"), 210, 1.00f, 0.55f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Sky Blue"), 200, 0.80f, 0.70f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Cornflower"), 220, 0.80f, 0.65f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Steel Blue"), 210, 0.60f, 0.50f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Cadet Blue"), 200, 0.40f, 0.55f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Powder Blue"), 200, 0.40f, 0.75f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Indigo"), 260, 1.00f, 0.40f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Periwinkle"), 250, 0.60f, 0.70f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Azure"), 210, 0.50f, 0.85f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Dark Slate"), 210, 0.50f, 0.20f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Slate Gray"), 210, 0.25f, 0.45f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Slate"), 210, 0.40f, 0.50f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Light Slate"), 210, 0.30f, 0.60f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Cool Gray"), 220, 0.15f, 0.55f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Blue Gray"), 215, 0.20f, 0.50f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Light Blue Gray"), 210, 0.15f, 0.70f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Cadet Gray"), 205, 0.12f, 0.65f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Ash Gray"), 200, 0.08f, 0.75f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Deep Purple"), 280, 1.00f, 0.25f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Purple"), 280, 1.00f, 0.45f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Amethyst"), 275, 0.80f, 0.55f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Lavender"), 270, 0.60f, 0.75f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Thistle"), 280, 0.30f, 0.80f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Plum"), 290, 0.80f, 0.45f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Orchid"), 310, 0.70f, 0.65f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Magenta"), 300, 1.00f, 0.50f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Fuchsia"), 300, 1.00f, 0.55f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Violet"), 270, 0.90f, 0.55f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Wisteria"), 275, 0.50f, 0.70f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Lilac"), 280, 0.40f, 0.75f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Mist"), 0, 0.10f, 0.85f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Dusty Rose"), 0, 0.35f, 0.70f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Dusty Blue"), 210, 0.30f, 0.65f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Dusty Green"), 120, 0.30f, 0.60f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Dusty Purple"), 280, 0.30f, 0.60f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Taupe"), 30, 0.20f, 0.55f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Mauve"), 280, 0.25f, 0.70f},
    {QT_TRANSLATE_NOOP("hx::ui::colorutils", "Pewter"), 210, 0.10f, 0.60f},
};

constexpr float kFullTurnDegrees = 360;

// The shorter way round the colour circle, from 0 to 180 degrees. Both hues must lie between 0 and
// 360, otherwise the second candidate below could turn negative.
float HueDistance(float a, float b)
{
    const float distance = std::abs(a - b);
    // Hues 350 and 10 differ by 340 directly but by 20 across the zero point, so the result is 20.
    // Without this, reds just below 360 would be far from the entries at 0.
    return std::min(distance, kFullTurnDegrees - distance);
}

// A squared distance, good for comparing entries with each other; the root is left out because it
// would not change their order. The alpha plays no part, so a translucent colour gets the same
// name as its opaque form.
float Distance(const QColor& color, const NamedColor& entry)
{
    // A grey reports the hue -1; the neutral entries have the hue 0.
    const float hue = HueDistance(std::max(0.0f, color.hueF()) * kFullTurnDegrees, entry.hue) / kFullTurnDegrees;
    // The sign does not matter, as the difference is squared below.
    const float saturation = color.hsvSaturationF() - entry.saturation;
    const float lightness = color.lightnessF() - entry.lightness;
    // Hue is a fraction of a full turn and so at most 0.5, which limits its share to 0.25, while
    // saturation and lightness can add up to 0.5 each. The sum therefore stays within 1.25. A hue
    // that is 36 degrees off costs 0.01, a saturation or lightness that is 0.1 off costs 0.005.
    // Changing a weight can rename colours all over the table.
    return hue * hue + 0.5f * saturation * saturation + 0.5f * lightness * lightness;
}

} // namespace

// For a red with hue 350, saturation 1 and lightness 0.5, "Red" is 10 degrees away and scores
// about 0.0008. "Rose" has the same hue but differs by 0.2 in saturation and 0.15 in lightness,
// scoring about 0.031. "Red" wins, since a small turn in hue costs less than a visible change of
// the other two.
QString GetColorName(const QColor& color)
{
    // Has to come first: an invalid QColor still returns numbers for its components, so the search
    // would give it the name of some real colour.
    if (!color.isValid())
        return QCoreApplication::translate("hx::ui::colorutils", "Invalid");

    // Marked for translation like the table's names, because it passes through the same
    // translate() call at the end. It remains the answer just as long as no entry has been
    // accepted.
    const char* nearest = QT_TRANSLATE_NOOP("hx::ui::colorutils", "Unknown");
    // Larger than any distance between components in their normal ranges, so the first entry is
    // accepted and later ones have to beat it.
    float nearestDistance = std::numeric_limits<float>::max();
    // A plain scan of the whole table, as an exact match is not required and the order of the
    // entries says nothing about their distance.
    for (const NamedColor& entry : kColorNames) {
        // The strict comparison is what keeps the earlier of two equal entries; with <= the later
        // one would win, and the order of the table would work the other way round.
        if (const float distance = Distance(color, entry); distance < nearestDistance) {
            nearestDistance = distance;
            nearest = entry.name;
        }
    }
    // The context must equal the one in the table's QT_TRANSLATE_NOOP marks, as the lookup uses
    // context and source text together. Those marks are needed because the extraction tool cannot
    // see text that arrives in a variable. Translating here, not in the table, makes the name
    // follow the language in use at the time of the call; without a translation the English text
    // comes back.
    return QCoreApplication::translate("hx::ui::colorutils", nearest);
}

} // namespace hx::ui::colorutils
