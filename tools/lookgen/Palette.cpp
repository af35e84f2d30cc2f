/*
 * Keeps one fixed table of named colours and supplies what is needed to turn an entry into an
 * asset: its path and its JSON text. Looks refer to a colour by name only, so the name in the
 * table, the name given to a block and the end of the asset path have to agree letter for letter.
 */
#include "tools/lookgen/Palette.h"

#include "tools/lookgen/Numbers.h"

namespace lookgen {

// The table is built on the first call and the same vector is returned by reference from then on,
// so references to it stay valid.
const std::vector<Paint>& Palette() {
    static const std::vector<Paint> paints = {
        // Bodies and clothes.
        {"White", {0.92f, 0.92f, 0.9f, 1}},
        {"Black", {0.08f, 0.08f, 0.09f, 1}},
        {"Grey", {0.55f, 0.56f, 0.58f, 1}},
        {"Silver", {0.75f, 0.77f, 0.8f, 1}},
        {"Red", {0.78f, 0.1f, 0.1f, 1}},
        {"Blue", {0.12f, 0.25f, 0.75f, 1}},
        {"NavyBlue", {0.07f, 0.1f, 0.3f, 1}},
        {"PoliceBlue", {0.45f, 0.6f, 0.85f, 1}},
        {"Green", {0.15f, 0.55f, 0.2f, 1}},
        {"Yellow", {0.95f, 0.78f, 0.1f, 1}},
        {"Orange", {0.95f, 0.45f, 0.08f, 1}},
        {"Brown", {0.4f, 0.25f, 0.13f, 1}},
        {"Olive", {0.35f, 0.4f, 0.2f, 1}},
        // Skin, hair, denim.
        {"Skin", {0.87f, 0.67f, 0.52f, 1}},
        {"SkinDark", {0.45f, 0.3f, 0.2f, 1}},
        {"Hair", {0.16f, 0.1f, 0.06f, 1}},
        {"Denim", {0.2f, 0.27f, 0.45f, 1}},
        // Vehicle parts.
        {"Glass", {0.2f, 0.27f, 0.33f, 1}},
        {"Tyre", {0.06f, 0.06f, 0.06f, 1}},
        {"Rim", {0.6f, 0.62f, 0.65f, 1}},
        {"Headlight", {1.0f, 0.97f, 0.8f, 1}},
        {"Taillight", {0.7f, 0.04f, 0.04f, 1}},
        {"SirenBlue", {0.1f, 0.35f, 1.0f, 1}},
        {"SirenRed", {1.0f, 0.1f, 0.1f, 1}},
        // Wrecks: charred shell and soot.
        {"Charred", {0.12f, 0.1f, 0.09f, 1}},
        {"Soot", {0.05f, 0.05f, 0.05f, 1}},
        // Pick-ups and markers: bright, readable from afar.
        {"HealthRed", {0.95f, 0.15f, 0.15f, 1}},
        {"ArmorBlue", {0.2f, 0.5f, 1.0f, 1}},
        {"MoneyGreen", {0.2f, 0.8f, 0.3f, 1}},
        {"AmmoYellow", {1.0f, 0.85f, 0.2f, 1}},
        {"Marker", {1.0f, 0.9f, 0.2f, 0.6f}},
        {"MarkerBlue", {0.3f, 0.6f, 1.0f, 0.6f}},
        // A marked dumpster's flash.
        {"Highlight", {1.0f, 0.93f, 0.35f, 1}},
    };
    return paints;
}

// The name is joined on as it is, without a lookup in Palette: "Tyre" gives
// "Materials/Looks/Tyre".
std::string PaintAsset(const std::string& paint) {
    return "Materials/Looks/" + paint;
}

// The array's order is red, green, blue, alpha; for "Marker" the last value is 0.6, which makes it
// see-through.
std::string MaterialText(const engine::Color& c) {
    return "{\"type\": \"engine::Material\", \"fields\": {\"color\": [" + Number(c.r) + ", " + Number(c.g) +
           ", " + Number(c.b) + ", " + Number(c.a) + "]}}\n";
}

engine::Color BurnedColor() {
    return {0.1f, 0.08f, 0.07f, 1};
}

}  // namespace lookgen
