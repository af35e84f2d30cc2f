// The street props' looks: the dumpster the garbage trucks lift, standing on its base facing +z (the side a
// truck's forks come from), with its lids and its marking as pivots for its animator.
#include "tools/lookgen/Looks.h"
#include "tools/lookgen/Parts.h"

namespace lookgen {
namespace {

using engine::Vector3;

// A two-metre bin. The lids ("LeftLid", "RightLid") hang on the back edge of the top and open by turning
// about x; the fork pockets on its ends take a truck's tines. The marking ("Glow") is a bright panel just
// inside the front face, hidden by the bin until the animator moves it out through the face.
LookNode Dumpster() {
    LookNode bin = Pivot("Dumpster");
    bin.Add(Block("Body", {0, 0.62f, 0}, {2.0f, 1.1f, 1.2f}, "Green"));
    for (float end : {-1.0f, 1.0f})
        bin.Add(
            Block(end < 0 ? "Pocket L" : "Pocket R", {end * 1.03f, 0.8f, 0}, {0.06f, 0.16f, 1.0f}, "Grey"));
    for (float side : {-1.0f, 1.0f}) {
        LookNode lid = Pivot(side < 0 ? "LeftLid" : "RightLid", {side * 0.5f, 1.22f, -0.625f});
        lid.Add(Block("Lid", {0, 0, 0.625f}, {0.98f, 0.08f, 1.25f}, "Black"));
        bin.Add(std::move(lid));
    }
    LookNode glow = Pivot("Glow");
    glow.Add(Block("Panel", {0, 0.62f, 0.57f}, {1.9f, 0.95f, 0.03f}, "Highlight"));
    bin.Add(std::move(glow));
    return bin;
}

}  // namespace

std::vector<NamedLook> PropLooks() {
    return {{"Props/Dumpster", Dumpster()}};
}

}  // namespace lookgen
