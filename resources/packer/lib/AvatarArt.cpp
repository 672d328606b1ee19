/*
 * Draws the pieces of an avatar as SVG strips, with one frame for each view or, for pieces that
 * walk, one for each step of each view. svgFor lays out the frames, and drawFrame picks the
 * painter and its colours. The painters share the same body coordinates, so separately drawn
 * pieces line up when laid over each other. AvatarLook::name builds a piece's name from the same
 * style and colour tables, whose order therefore fixes both the name and the picture.
 */
#include "AvatarArt.h"

#include <cmath>
#include <cstdio>
#include <string_view>

namespace glimora::packer {
namespace {

constexpr std::string_view kOutline = "#5b3a29";
// Sex 0 takes the first tone, any other value the second.
constexpr std::string_view kSkin[2] = {"#f5cfa8", "#e2b088"};
constexpr std::string_view kUnderwear = "#c9c3cf";
constexpr std::string_view kEye = "#3a2620";
constexpr std::string_view kMouth = "#c2455e";
constexpr std::string_view kBlush = "#f39aa8";

// The name goes into the name of the piece, the colour into its SVG.
struct Named {
    std::string_view name;
    std::string_view colour;
};
// Looks refer to a colour by its place here, so a new one belongs at the end; inserting or
// reordering would recolour existing looks.
constexpr Named kGarmentColours[] = {
    {"rose", "#e06b8b"},  {"teal", "#2aa198"},  {"plum", "#7b3f7a"}, {"navy", "#34495e"},  {"mustard", "#e0a526"},
    {"cream", "#efe1bf"}, {"coral", "#f47f5e"}, {"mint", "#8fd6b4"}, {"denim", "#4a6fa5"}, {"ink", "#3b3440"},
};
constexpr Named kHairColours[] = {
    {"black", "#2b1d1a"}, {"brown", "#6b3e26"}, {"blonde", "#d9a441"}, {"auburn", "#a0412d"}, {"plum", "#5a2a5e"},
};
// The places are the style numbers that drawHair tests: 0 and 1 hang down, 2 has a tail, 4 has a
// bun, and 3 is the crown alone.
constexpr std::string_view kHairStyles[] = {"long", "bob", "ponytail", "short", "bun"};
// Stops the build if the header's constant and this order drift apart.
static_assert(kHairStyles[AvatarArt::kShortHair] == "short");
// drawFace gives style 1 arched eyes and leaves the blush off style 2.
constexpr std::string_view kFaceStyles[] = {"smile", "happy", "calm"};
constexpr std::string_view kAccessoryStyles[] = {"hat", "bow", "glasses", "necklace", "bag", "none"};
constexpr int kNumberedAccessoryStyles = 4;  // the bag and the empty one are an icon's
// drawTop tests these by number: 0 has short sleeves, 3 has none, 1 has a neck opening and 2 a
// front panel.
constexpr std::string_view kTopStyles[] = {"tee", "blouse", "jacket", "tank"};
constexpr std::string_view kBottomStyles[] = {"trousers", "skirt", "shorts"};
constexpr std::string_view kDressStyles[] = {"flared", "long"};
constexpr std::string_view kShoeStyles[] = {"sneakers", "boots", "flats"};
constexpr std::string_view kCarriedStyles[] = {"clothes", "parcel", "bag"};

// The x is the centre line that body and garments are placed from; the y is the ground under the
// feet.
constexpr double kFootX = 30, kFootY = 97;

// How a view turns the person: half the shoulder width, where the nose points, whether the face shows.
struct View {
    double halfWidth;
    double facing;  // -1..1, towards the right
    bool face;
    bool side;  // the legs stride across the picture
};
// The views turn from the front (0) through the right profile (2) to the back (4). None looks
// left, and several painters test for view 2 by its number.
constexpr View kViewsLook[AvatarArt::kViews] = {
    {11, 0, true, false}, {9.5, 0.5, true, true}, {7, 1, true, true}, {9.5, 0.5, false, true}, {11, 0, false, false},
};
// The legs' swing of each step, in pixels.
constexpr double kStride[AvatarArt::kSteps] = {0, 4, 0, -4};

// Trims the two decimals to keep the SVG short: 30 gives "30" and 9.5 gives "9.5". The loop stops
// at the point at the latest, so 100 keeps its zeros.
std::string fmt(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string out = text;
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
    return out;
}

// The result starts with a space, so it can follow another attribute directly. Small marks such as
// eyes go without the outline.
std::string attrs(std::string_view fill, bool outline = true) {
    std::string out = " fill=\"" + std::string(fill) + "\"";
    if (outline) out += " stroke=\"" + std::string(kOutline) + "\" stroke-width=\"1.1\" stroke-linejoin=\"round\"";
    return out;
}

std::string rect(double x, double y, double w, double h, double r, std::string_view fill, bool outline = true) {
    return "<rect x=\"" + fmt(x) + "\" y=\"" + fmt(y) + "\" width=\"" + fmt(w) + "\" height=\"" + fmt(h) + "\" rx=\"" +
           fmt(r) + "\"" + attrs(fill, outline) + "/>";
}
std::string ellipse(double cx, double cy, double rx, double ry, std::string_view fill, bool outline = true) {
    return "<ellipse cx=\"" + fmt(cx) + "\" cy=\"" + fmt(cy) + "\" rx=\"" + fmt(rx) + "\" ry=\"" + fmt(ry) + "\"" +
           attrs(fill, outline) + "/>";
}
std::string path(const std::string& d, std::string_view fill, bool outline = true) {
    return "<path d=\"" + d + "\"" + attrs(fill, outline) + "/>";
}

// Where the two legs stand in a frame: x of the near and the far foot, and how far each is lifted.
struct Legs {
    // A lift is in pixels upwards, so it is subtracted from y.
    double nearX, farX, nearLift, farLift;
};
Legs legsOf(int view, int step) {
    const View& v = kViewsLook[view];
    if (v.side) {
        // A half-turned view shows a shorter stride. At step 1 the profile puts the feet at 35 and
        // 25, view 1 at 33.8 and 26.2; at step 3 the swing is negative and the feet change places.
        const double swing = kStride[step] * (view == 2 ? 1.0 : 0.7);
        return {kFootX + 1 + swing, kFootX - 1 - swing, step == 1 ? 1.5 : 0, step == 3 ? 1.5 : 0};
    }
    // Seen from the front or back the feet keep their x, so the lift alone shows the step and is
    // larger than from the side.
    return {kFootX + 4, kFootX - 4, step == 1 ? 2.5 : 0, step == 3 ? 2.5 : 0};
}

// The head's centre and radius.
constexpr double kHeadY = 26, kHeadR = 11;
// The head leans towards the side the person looks to: its centre is 30 from the front and 31.5 in
// profile.
double headX(int view) {
    return kFootX + kViewsLook[view].facing * 1.5;
}
// Heights grow downwards. Body and garments both use them, so moving one shifts the edges of both.
constexpr double kShoulderY = 40, kWaistY = 64, kHipY = 66, kKneeY = 80, kAnkleY = 93;

// A four-cornered leg from the waist to the foot. Only its lower end moves with footX and lift, so
// a stride slants the leg and a lift shortens it.
std::string legShape(double hipX, double footX, double lift, double width, double bottomY, std::string_view fill) {
    const double y = bottomY - lift;
    const double top = kWaistY;
    const double w = width / 2;
    return path("M" + fmt(hipX - w) + "," + fmt(top) + " L" + fmt(footX - w) + "," + fmt(y) + " L" + fmt(footX + w) +
                    "," + fmt(y) + " L" + fmt(hipX + w) + "," + fmt(top) + " Z",
                fill);
}

std::string drawLegs(int view, int step, std::string_view fill, double bottomY, double width) {
    const Legs legs = legsOf(view, step);
    // From the side the hips lie almost behind each other.
    const double spread = kViewsLook[view].side ? 1.5 : 4;
    // The far leg comes first, so that the near one covers it where they cross.
    std::string out = legShape(kFootX - spread, legs.farX, legs.farLift, width, bottomY, fill);
    out += legShape(kFootX + spread, legs.nearX, legs.nearLift, width, bottomY, fill);
    return out;
}

std::string drawFeet(int view, int step, std::string_view fill, double height) {
    const Legs legs = legsOf(view, step);
    // The foot's oval moves forward by up to 2.5 pixels in profile and stays centred from the
    // front and back.
    const double toe = kViewsLook[view].facing * 2.5;
    const double rx = kViewsLook[view].side ? 4.8 : 3.8;
    std::string out;
    for (const auto& [x, lift] : {std::pair{legs.farX, legs.farLift}, std::pair{legs.nearX, legs.nearLift}}) {
        const double y = kFootY - 2 - lift;
        // Only boots pass a height above 4. Their 9 gives a shaft from 86 to 95 on a standing
        // foot, drawn first so that the foot covers its lower end.
        if (height > 4) out += rect(x - 3.2, y - height, 6.4, height, 2, fill);
        out += ellipse(x + toe, y, rx, 2.8, fill);
    }
    return out;
}

// A closed outline with rounded shoulders that narrows by 2 pixels on each side. From the front
// with no widening it runs from 19 to 41 at the shoulders and from 21 to 39 at the bottom.
std::string torsoPath(int view, double top, double bottom, double widen) {
    const double w = kViewsLook[view].halfWidth + widen;
    const double waist = w - 2;
    return "M" + fmt(kFootX - w) + "," + fmt(top + 3) + " Q" + fmt(kFootX - w) + "," + fmt(top) + " " +
           fmt(kFootX - w + 4) + "," + fmt(top) + " L" + fmt(kFootX + w - 4) + "," + fmt(top) + " Q" + fmt(kFootX + w) +
           "," + fmt(top) + " " + fmt(kFootX + w) + "," + fmt(top + 3) + " L" + fmt(kFootX + waist) + "," +
           fmt(bottom) + " L" + fmt(kFootX - waist) + "," + fmt(bottom) + " Z";
}

// sleeveEnd is a y position, not a length; 0 lies above the shoulder and so means no sleeve.
std::string drawArms(int view, std::string_view sleeve, std::string_view skin, double sleeveEnd) {
    const View& v = kViewsLook[view];
    std::string out;
    const double w = v.halfWidth;
    const double xs[2] = {v.side ? kFootX + v.facing * 2 - 2 : kFootX - w - 2.5, v.side ? kFootX : kFootX + w + 2.5};
    // In profile a single arm is drawn, just right of the centre line.
    const int arms = v.side && view == 2 ? 1 : 2;
    for (int i = 0; i < arms; ++i) {
        const double x = arms == 1 ? kFootX + 1 : xs[i];
        out += rect(x - 2.6, kShoulderY + 1, 5.2, 24, 2.6, skin);
        // The sleeve lies over the skin and is slightly wider, so no skin shows at its sides.
        if (sleeveEnd > kShoulderY + 1) out += rect(x - 3, kShoulderY, 6, sleeveEnd - kShoulderY, 2.6, sleeve);
    }
    return out;
}

std::string drawHead(int view, std::string_view skin) {
    const double x = headX(view);
    std::string out = rect(kFootX - 2.5, kHeadY + 8, 5, 8, 1.5, skin);  // neck
    out += ellipse(x, kHeadY, kHeadR, kHeadR + 0.5, skin);
    // One ear at the left edge, the side turned away from the look. The profile and the views from
    // behind have none.
    if (kViewsLook[view].face && view != 2) {
        out += ellipse(x - kHeadR + 0.5, kHeadY + 2, 1.6, 2.6, skin);
    }
    return out;
}

std::string drawFace(int view, int style) {
    const View& v = kViewsLook[view];
    // The views from behind give an empty drawing, but their frames still take their place in the
    // strip.
    if (!v.face) return {};
    // The features move further than the head, which makes it look turned: in profile their middle
    // is at 36, while the head's is at 31.5.
    const double x = headX(view) + v.facing * 4.5;
    // The eyes move closer as the head turns: 4.2 pixels either side of the middle from the front,
    // 3.6 in view 1.
    const double gap = view == 2 ? 0 : 4.2 - v.facing * 1.2;
    std::string out;
    const int eyes = view == 2 ? 1 : 2;
    for (int i = 0; i < eyes; ++i) {
        const double ex = eyes == 1 ? x + 1.5 : x + (i == 0 ? -gap : gap);
        // Style 1 has eyes closed in an upward arch; the others have filled ovals.
        if (style == 1) {
            out += "<path d=\"M" + fmt(ex - 1.8) + "," + fmt(kHeadY + 1.5) + " Q" + fmt(ex) + "," + fmt(kHeadY - 1) +
                   " " + fmt(ex + 1.8) + "," + fmt(kHeadY + 1.5) + "\" fill=\"none\" stroke=\"" + std::string(kEye) +
                   "\" stroke-width=\"1.2\" stroke-linecap=\"round\"/>";
        } else {
            out += ellipse(ex, kHeadY + 1, 1.3, 1.8, kEye, false);
        }
        if (style != 2) out += ellipse(ex + (eyes == 1 ? -1 : 0), kHeadY + 5, 1.8, 1.1, kBlush, false);
    }
    const double mx = eyes == 1 ? x + 2.5 : x;
    // The curve's control point lies below its ends, so the mouth smiles in every style.
    out += "<path d=\"M" + fmt(mx - 2) + "," + fmt(kHeadY + 6) + " Q" + fmt(mx) + "," + fmt(kHeadY + 8.5) + " " +
           fmt(mx + 2) + "," + fmt(kHeadY + 6) + "\" fill=\"none\" stroke=\"" + std::string(kMouth) +
           "\" stroke-width=\"1.2\" stroke-linecap=\"round\"/>";
    return out;
}

// Paints from back to front: hanging locks or tail, then the crown, then the bun. The crown covers
// the upper ends of what hangs, so this order must stay.
std::string drawHair(int view, int style, std::string_view colour) {
    const View& v = kViewsLook[view];
    const double x = headX(view);
    const double top = kHeadY - kHeadR - 1.5;
    const bool back = !v.face;
    std::string out;
    // What hangs behind the head first. The hair lies over the head, so where the face shows only the locks beside
    // it are drawn: the one on the side the person looks to only while the face is turned less than halfway, and
    // thinner as it turns, so that it stays clear of the cheek.
    if (style == 0 || style == 1) {
        const double length = style == 0 ? 24 : 14;
        const double spread = style == 0 ? 0.5 : 1;
        if (back) {
            // From behind, one block covers the whole width of the head: 23 pixels for long hair
            // and 24 for a bob.
            out += rect(x - kHeadR - spread, kHeadY - 4, 2 * kHeadR + 2 * spread, length, style == 0 ? 5 : 4, colour);
        } else {
            constexpr double kLock = 4;
            out += rect(x - kHeadR - spread, kHeadY - 4, kLock, length, 2, colour);
            // The lock is 4 pixels wide from the front and 2.5 in view 1. In profile the test
            // below leaves it out.
            const double farLock = kLock - 3 * v.facing;
            if (v.facing < 0.75) out += rect(x + kHeadR + spread - farLock, kHeadY - 4, farLock, length, 2, colour);
        }
    }
    if (style == 2) {
        if (back) {
            out += ellipse(x, kHeadY + 10, 3.5, 9, colour);
        } else {
            // Tied at the back of the crown, the tail shows beside the head on the side the person looks away
            // from (the left, seen from the front): it leaves the crown's edge, swings out and hangs to the
            // shoulder, never across the face.
            const double edge = x - kHeadR;
            // With the head's left edge at 19 from the front, the tail reaches out to 14.5; in
            // profile the edge is at 20.5 and the tail reaches 14.
            const double swing = edge - 4.5 - 2 * v.facing;  // the tail's outer edge at its widest
            out += path("M" + fmt(edge + 2) + "," + fmt(kHeadY - 7) + " Q" + fmt(swing - 1) + "," + fmt(kHeadY - 7) +
                            " " + fmt(swing) + "," + fmt(kHeadY + 5) + " Q" + fmt(swing + 0.5) + "," +
                            fmt(kHeadY + 14) + " " + fmt(edge - 2 - v.facing) + "," + fmt(kHeadY + 17) + " Q" +
                            fmt(edge - 1) + "," + fmt(kHeadY + 10) + " " + fmt(edge - 1) + "," + fmt(kHeadY + 1) + " Z",
                        colour);
        }
    }
    // The crown: a cap over the top of the head, open at the face unless seen from behind.
    const double fringe = back ? kHeadY + 7 : kHeadY - 3;
    // The outline rises from the side of the head to the top at 13.5, one pixel above the skin,
    // and closes along the fringe: at 23 where the face shows, at 33 from behind.
    out += path("M" + fmt(x - kHeadR - 1) + "," + fmt(kHeadY + (back ? 6 : 1)) + " Q" + fmt(x - kHeadR - 1) + "," +
                    fmt(top) + " " + fmt(x) + "," + fmt(top) + " Q" + fmt(x + kHeadR + 1) + "," + fmt(top) + " " +
                    fmt(x + kHeadR + 1) + "," + fmt(kHeadY + (back ? 6 : 1)) + " L" + fmt(x + kHeadR - 2) + "," +
                    fmt(fringe) + " L" + fmt(x - kHeadR + 2) + "," + fmt(fringe) + " Z",
                colour);
    // The bun moves back as the head turns, and being drawn last it sits on top of the crown.
    if (style == 4) out += ellipse(x - v.facing * 2, top - 1.5, 5, 4, colour);
    return out;
}

std::string drawAccessory(int view, int style, std::string_view colour) {
    const View& v = kViewsLook[view];
    const double x = headX(view);
    switch (style) {
        case 0:  // hat
            // The brim is drawn first, so that the body of the hat stands on it.
            return ellipse(x, kHeadY - 8, kHeadR + 4, 2.5, colour) + rect(x - 7, kHeadY - 17, 14, 9, 3, colour);
        case 1:  // bow
            // Two triangles that meet at the knot, up and to the right of the head's centre. The
            // lower-case "l" steps are relative to the knot, so only its position has to be worked
            // out.
            return path("M" + fmt(x + 5) + "," + fmt(kHeadY - 9) + " l5,-4 l0,8 Z M" + fmt(x + 5) + "," +
                            fmt(kHeadY - 9) + " l-5,-4 l0,8 Z",
                        colour);
        case 2:  // glasses
            if (!v.face) return {};
            // A fill of "none" leaves the lenses clear, so the eyes of the face piece stay
            // visible. The colour isn't used for glasses.
            if (view == 2) return ellipse(x + 6, kHeadY + 1, 3, 2.6, "none");
            return ellipse(x - 4 + v.facing * 4, kHeadY + 1, 3.2, 2.8, "none") +
                   ellipse(x + 4 + v.facing * 4, kHeadY + 1, 3.2, 2.8, "none");
        case AvatarArt::kBagAccessory: {
            // A handbag on the arm at the hip, on the near side.
            const double bx = kFootX + (v.side ? v.facing * 3 : -kViewsLook[view].halfWidth - 3);
            const double by = kWaistY - 4;
            return "<path d=\"M" + fmt(bx - 3) + "," + fmt(by) + " Q" + fmt(bx) + "," + fmt(by - 6) + " " +
                   fmt(bx + 3) + "," + fmt(by) + "\" fill=\"none\" stroke=\"" + std::string(kOutline) +
                   "\" stroke-width=\"1.2\"/>" + rect(bx - 5.5, by, 11, 10, 1.5, colour);
        }
        case AvatarArt::kNoAccessory: return {};
        // The necklace is style 3, and any number not listed above ends up here too.
        default:  // necklace
            if (!v.face) return {};
            return "<path d=\"M" + fmt(kFootX - 5) + "," + fmt(kShoulderY) + " Q" + fmt(kFootX) + "," +
                   fmt(kShoulderY + 7) + " " + fmt(kFootX + 5) + "," + fmt(kShoulderY) + "\" fill=\"none\" stroke=\"" +
                   std::string(colour) + "\" stroke-width=\"1.6\"/>" +
                   ellipse(kFootX + v.facing * 2, kShoulderY + 5, 1.8, 1.8, colour);
    }
}

// Paints the arms, then the torso over their inner edges, then the details that show only from the
// front side.
std::string drawTop(int view, int style, std::string_view colour, std::string_view skin, double bottom) {
    std::string out;
    // Sleeves end at 48 for style 0 and at 63 for styles 1 and 2. The arm ends at 65, so a long
    // sleeve leaves 2 pixels of hand.
    const double sleeve = style == 3 ? 0 : style == 0 ? kShoulderY + 8 : kShoulderY + 23;
    out += drawArms(view, colour, skin, sleeve);
    // The jacket is one pixel wider on each side, so it stands out from the body.
    out += path(torsoPath(view, kShoulderY, bottom, style == 2 ? 1 : 0), colour);
    if (kViewsLook[view].face) {
        if (style == 1) out += ellipse(kFootX + kViewsLook[view].facing * 2, kShoulderY + 1.5, 4, 2.2, "#fafafa");
        if (style == 2)
            out += rect(kFootX - 2 + kViewsLook[view].facing * 3, kShoulderY + 1, 4, bottom - kShoulderY - 2, 1,
                        "#fafafa");
    }
    return out;
}

std::string drawBottom(int view, int step, int style, std::string_view colour) {
    switch (style) {
        // The legs are 7.5 wide against 6.5 for the bare ones, so skin doesn't show beside them.
        // The waistband comes last and hides the gap between the two legs.
        case 0: return drawLegs(view, step, colour, kAnkleY, 7.5) + rect(kFootX - 8, kWaistY - 2, 16, 6, 2, colour);
        // A skirt has no legs to move, so it looks the same in every step of a view. From the
        // front it widens from 21..39 at the waist to 16..44 at the knee.
        case 1: {
            const double w = kViewsLook[view].halfWidth;
            return path("M" + fmt(kFootX - w + 2) + "," + fmt(kWaistY - 2) + " L" + fmt(kFootX - w - 3) + "," +
                            fmt(kKneeY) + " L" + fmt(kFootX + w + 3) + "," + fmt(kKneeY) + " L" + fmt(kFootX + w - 2) +
                            "," + fmt(kWaistY - 2) + " Z",
                        colour);
        }
        // Shorts use the same leg shape but stop at 74. The foot's x applies at that height too,
        // so they swing with the stride.
        default: return drawLegs(view, step, colour, kHipY + 8, 7.5) + rect(kFootX - 8, kWaistY - 2, 16, 6, 2, colour);
    }
}

// The lower part of a dress, ending at 82 for style 0 and at 87 for the long one. It starts at 61
// while drawTop ends the upper part at 65, so the two overlap and no gap opens at the waist.
std::string drawSkirt(int view, int style, std::string_view colour) {
    const double w = kViewsLook[view].halfWidth;
    const double hem = style == 0 ? kKneeY + 2 : kAnkleY - 6;
    const double flare = style == 0 ? 5 : 3;
    return path("M" + fmt(kFootX - w + 2) + "," + fmt(kWaistY - 3) + " L" + fmt(kFootX - w - flare) + "," + fmt(hem) +
                    " Q" + fmt(kFootX) + "," + fmt(hem + 3) + " " + fmt(kFootX + w + flare) + "," + fmt(hem) + " L" +
                    fmt(kFootX + w - 2) + "," + fmt(kWaistY - 3) + " Z",
                colour);
}

std::string drawCarried(int view, int style, std::string_view colour) {
    const View& v = kViewsLook[view];
    // The load moves forward with the look: it is centred at 30 from the front and at 37 in
    // profile.
    const double x = kFootX + v.facing * 7;
    const double y = kShoulderY + 12;
    switch (style) {
        case 0:  // folded clothes
            return rect(x - 7, y, 14, 4, 1.5, colour) + rect(x - 7, y + 4, 14, 4, 1.5, "#fafafa") +
                   rect(x - 7, y + 8, 14, 4, 1.5, colour);
        case 1:  // a parcel
            // The parcel keeps its own colours whatever colour is asked for.
            return rect(x - 8, y - 2, 16, 14, 1.5, "#c8935a") + rect(x - 1, y - 2, 2, 14, 0, "#8a5a2b", false);
        default:  // a shopping bag
            return "<path d=\"M" + fmt(x - 3) + "," + fmt(y + 4) + " Q" + fmt(x) + "," + fmt(y - 3) + " " + fmt(x + 3) +
                   "," + fmt(y + 4) + "\" fill=\"none\" stroke=\"" + std::string(kOutline) +
                   "\" stroke-width=\"1.2\"/>" + rect(x - 6, y + 4, 12, 13, 1.5, colour);
    }
}

std::string colourOf(int index) {
    const int count = int(std::size(kGarmentColours));
    // Wraps any index into the table, negative ones included. With ten colours 12 gives place 2,
    // and -1 gives (-1 + 10) % 10 = 9, the last.
    return std::string(kGarmentColours[((index % count) + count) % count].colour);
}

// One frame of a piece.
std::string drawFrame(const AvatarLook& look, int view, int step) {
    const std::string_view skin = kSkin[look.sex == 0 ? 0 : 1];
    // A shade, when set, overrides the numbered colour. The string is kept in a local because the
    // painters take only views of it.
    const std::string garment = look.shade.empty() ? colourOf(look.colour) : look.shade;
    switch (look.piece) {
            // The bare head has plain eyes, so that a character without a face item still looks at someone.
        case AvatarPiece::BodyHead: return drawHead(view, skin) + drawFace(view, 2);
        case AvatarPiece::BodyTorso:
            return drawArms(view, skin, skin, 0) + path(torsoPath(view, kShoulderY, kWaistY + 2, 0), kUnderwear);
        case AvatarPiece::BodyLegs:
            return drawLegs(view, step, skin, kAnkleY, 6.5) + rect(kFootX - 8, kWaistY - 2, 16, 8, 2, kUnderwear);
        case AvatarPiece::BodyFeet: return drawFeet(view, step, skin, 0);
        case AvatarPiece::Hair:
            // Hair has its own colour table. Its index is a plain remainder, unlike in colourOf,
            // so the colour must not be negative here.
            return drawHair(view, look.style,
                            look.shade.empty() ? kHairColours[look.colour % int(std::size(kHairColours))].colour
                                               : std::string_view(look.shade));
        case AvatarPiece::Face: return drawFace(view, look.style);
        case AvatarPiece::Accessory: return drawAccessory(view, look.style, garment);
        case AvatarPiece::Top: return drawTop(view, look.style, garment, skin, kWaistY + 1);
        case AvatarPiece::Bottom: return drawBottom(view, step, look.style, garment);
        // A dress borrows its upper part from the tops: style 0 gives 3, without sleeves, and
        // style 1 gives 0, with short ones.
        case AvatarPiece::DressTop: return drawTop(view, 3 - look.style * 3, garment, skin, kWaistY + 1);
        case AvatarPiece::DressSkirt: return drawSkirt(view, look.style, garment);
        case AvatarPiece::Shoes:
            // Boots reach up the shin.
            return drawFeet(view, step, garment, look.style == 1 ? 9 : 0);
        case AvatarPiece::Carried: return drawCarried(view, look.style, garment);
        // The crowd pieces join several parts in one drawing with fixed colours, so only the sex
        // and the frame change them.
        case AvatarPiece::CrowdLegs:
            return drawLegs(view, step, look.sex == 0 ? "#4a6fa5" : "#3b3440", kAnkleY, 7.5) +
                   rect(kFootX - 8, kWaistY - 2, 16, 6, 2, look.sex == 0 ? "#4a6fa5" : "#3b3440") +
                   drawFeet(view, step, "#f4f1ec", 0);
        case AvatarPiece::CrowdTorso:
            return drawTop(view, look.sex == 0 ? 1 : 2, look.sex == 0 ? "#8fd6b4" : "#e0a526", skin, kWaistY + 1);
        case AvatarPiece::CrowdHead:
            // The hair must come last, as it lies over the head.
            return drawHead(view, skin) + drawFace(view, 0) +
                   drawHair(view, look.sex == 0 ? 0 : 3, look.sex == 0 ? "#6b3e26" : "#2b1d1a");
    }
    // Reached only by a value outside the enumeration. The switch has no default, so that a
    // compiler can warn when a new piece has no case.
    return {};
}

}  // namespace

// Every piece whose painter uses the step must be listed here, because svgFor passes step 0 to all
// others and gives them a single frame for each view.
bool AvatarArt::walks(AvatarPiece piece) {
    switch (piece) {
        case AvatarPiece::BodyLegs:
        case AvatarPiece::BodyFeet:
        case AvatarPiece::Bottom:
        case AvatarPiece::Shoes:
        case AvatarPiece::DressSkirt:
        case AvatarPiece::CrowdLegs: return true;
        default: return false;
    }
}

int AvatarArt::framesOf(AvatarPiece piece) {
    return walks(piece) ? kViews * kSteps : kViews;
}

int AvatarArt::stylesOf(AvatarPiece piece) {
    switch (piece) {
        case AvatarPiece::Hair: return int(std::size(kHairStyles));
        case AvatarPiece::Face: return int(std::size(kFaceStyles));
        // Leaves out the last two entries of the table, which callers must ask for by their
        // constants.
        case AvatarPiece::Accessory: return kNumberedAccessoryStyles;
        case AvatarPiece::Top: return int(std::size(kTopStyles));
        case AvatarPiece::Bottom: return int(std::size(kBottomStyles));
        case AvatarPiece::DressTop:
        case AvatarPiece::DressSkirt: return int(std::size(kDressStyles));
        case AvatarPiece::Shoes: return int(std::size(kShoeStyles));
        case AvatarPiece::Carried: return int(std::size(kCarriedStyles));
        // Pieces without styles count as having one, so a loop over the styles still visits them
        // once.
        default: return 1;
    }
}

int AvatarArt::colourCount() {
    return int(std::size(kGarmentColours));
}

std::string AvatarLook::name() const {
    // The table is taken by reference, so it stays an array and std::size can count it. An index
    // past the end wraps round.
    const auto pick = [](auto& table, int i) { return std::string(table[i % int(std::size(table))]); };
    // A shade such as "#aabbcc" is named without its first character, as "aabbcc".
    const std::string colourName =
        shade.empty() ? std::string(kGarmentColours[colour % AvatarArt::colourCount()].name) : shade.substr(1);
    const std::string sexName = sex == 0 ? "f" : "m";
    switch (piece) {
        case AvatarPiece::BodyHead: return "av_body_head_" + sexName;
        case AvatarPiece::BodyTorso: return "av_body_torso_" + sexName;
        case AvatarPiece::BodyLegs: return "av_body_legs_" + sexName;
        case AvatarPiece::BodyFeet: return "av_body_feet_" + sexName;
        // Hair can't use colourName, which comes from the garment colours; the same number means
        // another colour here.
        case AvatarPiece::Hair:
            return "av_hair_" + pick(kHairStyles, style) + "_" +
                   (shade.empty() ? std::string(kHairColours[colour % int(std::size(kHairColours))].name)
                                  : shade.substr(1));
        case AvatarPiece::Face: return "av_face_" + pick(kFaceStyles, style);
        case AvatarPiece::Accessory:
            // The empty accessory looks the same in every colour, so one name without a colour
            // serves them all.
            if (style == AvatarArt::kNoAccessory) return "av_acc_none";
            return "av_acc_" + pick(kAccessoryStyles, style) + "_" + colourName;
        case AvatarPiece::Top: return "av_top_" + pick(kTopStyles, style) + "_" + colourName;
        case AvatarPiece::Bottom: return "av_bottom_" + pick(kBottomStyles, style) + "_" + colourName;
        case AvatarPiece::DressTop: return "av_dress_top_" + pick(kDressStyles, style) + "_" + colourName;
        case AvatarPiece::DressSkirt: return "av_dress_skirt_" + pick(kDressStyles, style) + "_" + colourName;
        case AvatarPiece::Shoes: return "av_shoes_" + pick(kShoeStyles, style) + "_" + colourName;
        case AvatarPiece::Carried: return "av_carried_" + pick(kCarriedStyles, style) + "_" + colourName;
        case AvatarPiece::CrowdLegs: return "av_crowd_legs_" + sexName;
        case AvatarPiece::CrowdTorso: return "av_crowd_torso_" + sexName;
        case AvatarPiece::CrowdHead: return "av_crowd_head_" + sexName;
    }
    return "av_unknown";
}

std::string AvatarArt::svgFor(const AvatarLook& look) {
    const int frames = framesOf(look.piece);
    // The picture is one row, as wide as all its frames together, and its viewBox has the same
    // size, so one unit of a painter is one pixel.
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(frames * kFrameWidth) +
                      "\" height=\"" + std::to_string(kFrameHeight) + "\" viewBox=\"0 0 " +
                      std::to_string(frames * kFrameWidth) + " " + std::to_string(kFrameHeight) + "\">";
    for (int frame = 0; frame < frames; ++frame) {
        // The steps of a view lie side by side. With four steps to a view, frame 9 is view 2 at
        // step 1.
        const int view = walks(look.piece) ? frame / kSteps : frame;
        const int step = walks(look.piece) ? frame % kSteps : 0;
        // Moves the frame to its place in the row, so the painters can use the same coordinates
        // for every frame.
        svg += "<g transform=\"translate(" + std::to_string(frame * kFrameWidth) + ",0)\">";
        svg += drawFrame(look, view, step);
        svg += "</g>";
    }
    svg += "</svg>";
    return svg;
}

}  // namespace glimora::packer
