/*
 * Turns item lists, catalogue tables and motion ranges into packed binary tables for drawing
 * avatars, together with the list of images those tables refer to. A builder first collects items
 * and motions, then appends records for bodies, garments and skirts, and serialises them last.
 * Records refer to images and to each other by position, so both lists only grow at the end and
 * keep their order until written. The mapping from animation numbers to record ids is used
 * backwards here: for each id the builder looks for the first number that plays it and takes the
 * motion of that number's block. Malformed rows throw a PackError that names the source and line.
 */
#include "AvatarTables.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <set>

#include "Files.h"

namespace glimora::packer {
namespace {

// Blocks of numbers with one animation a view.
constexpr int kBlocksByView[] = {0, 1, 6, 7, 12, 27, 49};
// Numbers above this one have no record of their own and borrow the record of 459, see recordIdOf.
constexpr int kLastNumberWithOwnRecord = 460;
// Also the length of a block of numbers: number / kViews is the block and number % kViews the
// place in it, so 32 is place 2 of block 6.
constexpr int kViews = 5;

// Layer parts of a frame.
constexpr int kPartShoes = 6, kPartTop = 9, kPartBottom = 10, kPartHead = 14, kPartCarried = 15;
constexpr int kCrowdParts[2] = {40, 43};  // legs, then torso and head on the next two kinds
// Texture-info items of the body parts by sex, and of extra parts.
constexpr int kBodyItem[2] = {-1, -2};
// Both sexes use this item for the crowd, because their crowd parts already differ in kind.
constexpr int kExtraItem = 1;
// The same value as kPartBottom, so skirts and bottoms share one kind and are told apart by their
// item numbers alone.
constexpr int kOnePieceKind = 10;
// Items of a one-piece's skirt: out of the way of every bottom item.
constexpr int kSkirtItemBase = 100000;
// A one-piece's skirt record must not have an index below this; addGarments checks it.
constexpr int kFirstSubPartRecord = 30;
// The slots that items.txt may name. A slot added here also needs a case in pieceOfSlot, or it is
// drawn as an accessory.
constexpr int kClothSlots[] = {0, 1, 2, 6, 9, 10, 12, 15};
constexpr int kHairSlot = 0, kFaceSlot = 1, kAccessorySlot = 2, kHatSlot = 12;
// The slash makes the match cover the whole last part of the path, so a longer name that merely
// ends in the same word does not count.
constexpr std::string_view kEmptyAccessoryIcon = "/Icon_free";

// Centre of every part frame in the 100 x 125 box: the frames are 60 x 100 pixels with the feet at (30, 97).
constexpr float kCentreX = 50, kCentreY = 70;

// Appends the four bytes in the byte order of the machine that runs the packer. Callers cast to
// exactly int32 or float, since the overload chosen decides how the field is encoded.
void put(std::string& out, std::int32_t value) {
    char bytes[4];
    std::memcpy(bytes, &value, 4);
    out.append(bytes, 4);
}
void put(std::string& out, float value) {
    char bytes[4];
    std::memcpy(bytes, &value, 4);
    out.append(bytes, 4);
}

// Accepts a plain decimal number that fills the whole text. Empty text, a leading space or plus
// sign, trailing characters (a carriage return too) and a value too large for an int all throw.
int readInt(std::string_view text, const std::string& where) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw PackError(where + ": \"" + std::string(text) + "\" is not a number");
    }
    return value;
}

// One part drawn in one frame, moved by dx, dy from its usual place. The defaulted comparison
// covers all four fields, which lets writeAnimations use whole animations as map keys; a field
// left out of it would merge animations that differ.
struct Layer {
    int part;
    int frame;  // from 1
    float dx = 0, dy = 0;
    auto operator<=>(const Layer&) const = default;
};
using Frame = std::vector<Layer>;

// Walk, Run and Crowd change the step of the legs; the others keep step 0 and move the head or the
// whole figure instead.
enum class Motion { Walk, Run, Still, Nod, Hop, Shake, Seated, Sew, Crowd };

Motion parseMotion(std::string_view text, const std::string& where) {
    static const std::map<std::string_view, Motion> kMotions = {
        {"walk", Motion::Walk},     {"run", Motion::Run}, {"still", Motion::Still},
        {"nod", Motion::Nod},       {"hop", Motion::Hop}, {"shake", Motion::Shake},
        {"seated", Motion::Seated}, {"sew", Motion::Sew}, {"crowd", Motion::Crowd},
    };
    const auto found = kMotions.find(text);
    if (found == kMotions.end()) throw PackError(where + ": no motion \"" + std::string(text) + "\"");
    return found->second;
}

// What a motion row says about one block of five numbers. The defaults also serve blocks that no
// row lists: still, seen from view 1.
struct BlockMove {
    Motion motion = Motion::Still;
    int view = 1;  // -1: each number its own view
};

// The parts whose strips hold four steps a view. This has to match the strips that AvatarArt
// draws, because the frame number is computed differently for them.
bool walksPart(int part) {
    return part == kPartShoes || part == kPartBottom || part == kCrowdParts[0] || part == kCrowdParts[1];
}

// The frames of one animation.
std::vector<Frame> framesOf(Motion motion, int view, int sex) {
    // Each step is held for two of the eight frames; a run shows the same four steps in four
    // frames, one each.
    static constexpr int kWalk[] = {0, 0, 1, 1, 2, 2, 3, 3};
    static constexpr int kRun[] = {0, 1, 2, 3};
    static constexpr float kNod[] = {0, 1, 2, 2, 1, 0, 0, 0};
    // Negative values lift the figure, since y grows downwards: the feet are at 97 in a frame 100
    // high.
    static constexpr float kHop[] = {0, -2, -4, -4, -2, 0, 0, 0};
    static constexpr float kShake[] = {0, 1.5f, 0, -1.5f, 0, 1.5f, 0, -1.5f};
    static constexpr float kSew[] = {0, 1, 0, 1, 0, 1, 0, 1};
    constexpr float kSeatedDrop = 5;
    // Motions without steps also get eight frames, even Still, whose eight are all equal.
    const int count = motion == Motion::Run ? 4 : 8;
    std::vector<Frame> frames;
    for (int i = 0; i < count; ++i) {
        const int step = motion == Motion::Walk || motion == Motion::Crowd ? kWalk[i]
                         : motion == Motion::Run                           ? kRun[i]
                                                                           : 0;
        float allDy = 0, headDx = 0, headDy = 0;
        if (motion == Motion::Nod) headDy = kNod[i];
        if (motion == Motion::Hop) allDy = kHop[i];
        if (motion == Motion::Shake) headDx = kShake[i];
        // Sewing is sitting plus a moving head: the body is 5 lower and the head alternates
        // between 5 and 6 lower.
        if (motion == Motion::Seated || motion == Motion::Sew) allDy = kSeatedDrop;
        if (motion == Motion::Sew) headDy = kSew[i];
        const auto layer = [&](int part) {
            // Frames count from 1. A walking part in view 2 at step 3 takes frame 2 * 4 + 3 + 1 =
            // 12 of its strip, a part without steps takes frame 2 + 1 = 3.
            Layer l{part, walksPart(part) ? view * AvatarArt::kSteps + step + 1 : view + 1, 0, allDy};
            if (part == kPartHead || part == kCrowdParts[0] + 2 || part == kCrowdParts[1] + 2) {
                l.dx += headDx;
                l.dy += headDy;
            }
            return l;
        };
        Frame frame;
        if (motion == Motion::Crowd) {
            // The crowd is the one motion that depends on the sex: parts 40 to 42 for sex 0, 43 to
            // 45 for sex 1.
            const int base = kCrowdParts[sex];
            frame = {layer(base), layer(base + 1), layer(base + 2)};
        } else {
            // Seen from behind, what is carried is in front of the body, so it is drawn first.
            const bool behind = view >= 3;
            if (behind) frame.push_back(layer(kPartCarried));
            // The order of the layers is the drawing order, from the back to the front, so the top
            // covers the waist of the bottom and the head comes after the top.
            for (int part : {kPartBottom, kPartShoes, kPartTop, kPartHead}) frame.push_back(layer(part));
            if (!behind) frame.push_back(layer(kPartCarried));
        }
        frames.push_back(std::move(frame));
    }
    return frames;
}

// A row of the texture table. `texture` is an index into m_looks and `subPart` an index into
// m_records, or -1 for none, so neither list may be sorted or thinned out once records exist.
struct Record {
    int kind, item, texture;
    int subPart = -1;
};

// Holds the state of one build and is meant to be used once: a second build() would find its moves
// already listed and throw if there are any. It keeps a reference to the sources and pointers to
// their pictures, so they must outlive it.
class Builder {
public:
    explicit Builder(const AvatarSources& sources) : m_sources(sources) {}

    // The order matters. Garments need every item and icon look to be known, and the bodies go
    // first so that their 14 records take the lowest indices, ahead of the skirts that must start
    // at 30 or later.
    AvatarPack build() {
        readItems();
        readMoves();
        addBodies();
        addGarments();
        AvatarPack pack;
        writeTextures(pack);
        writeAnimations(pack);
        return pack;
    }

private:
    // Gives looks with the same name one shared texture, adding the look on its first use. The
    // index returned is also the line of textureName, counted from 0, and the place in the pack's
    // images.
    int textureOf(const AvatarLook& look) {
        const std::string name = look.name();
        const auto found = m_textureIndex.find(name);
        if (found != m_textureIndex.end()) return found->second;
        const int index = int(m_looks.size());
        m_looks.push_back(look);
        m_textureIndex.emplace(name, index);
        return index;
    }

    // An item listed several times is kept once. The one-piece mark sticks: a later listing of the
    // same top without it does not take it away.
    void addItem(int slot, int item, bool onePiece) {
        if (slot == kPartTop && onePiece) m_onePieces.insert(item);
        m_items[slot].insert(item);
    }

    void readItems() {
        int line = 0;
        std::string_view text = m_sources.items;
        while (!text.empty()) {
            // Counted before blank and comment lines are skipped, so that errors name the real
            // line of the file.
            ++line;
            const std::size_t end = std::min(text.find('\n'), text.size());
            std::string_view row = text.substr(0, end);
            // The last line may lack a newline; the limit keeps the cut within the text and ends
            // the loop.
            text.remove_prefix(std::min(end + 1, text.size()));
            if (row.empty() || row.front() == '#') continue;
            const std::string where = "avatars/items.txt:" + std::to_string(line);
            const std::size_t colon = row.find(':');
            if (colon == std::string_view::npos) throw PackError(where + ": a line reads \"slot: item item ...\"");
            const int slot = readInt(row.substr(0, colon), where);
            if (std::find(std::begin(kClothSlots), std::end(kClothSlots), slot) == std::end(kClothSlots)) {
                throw PackError(where + ": slot " + std::to_string(slot) + " is drawn by nothing");
            }
            std::string_view rest = row.substr(colon + 1);
            while (!rest.empty()) {
                while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
                const std::size_t space = std::min(rest.find(' '), rest.size());
                // Several spaces in a row, or spaces at the end, leave an empty word that is
                // passed over: "9: 3 12  7" adds items 3, 12 and 7 to slot 9.
                if (space > 0) addItem(slot, readInt(rest.substr(0, space), where), false);
                rest.remove_prefix(space);
            }
        }
        // Adds the items of one catalogue table, and for those whose icon is found, the look that
        // the icon shows. A missing table adds nothing, and an item without a picture later gets a
        // look from its number.
        const auto addCatalogued = [this](const Tsv* table, std::string_view iconColumn, auto iconName, bool licences) {
            if (!table) return;
            for (const auto& row : table->rows) {
                const std::string where = table->source + ":" + std::to_string(row.line);
                const int kind = readInt(table->cell(row, "Kind"), where);
                // The subtype is read for licences alone, so the other table needs no such column.
                const int slot = licences
                                     ? AvatarTables::slotOfLicence(kind, readInt(table->cell(row, "_SUBTYPE"), where))
                                     : AvatarTables::slotOfKind(kind);
                const int item = readInt(table->cell(row, "Type"), where);
                addItem(slot, item, kind == 3);
                // The column is optional; without it no item counts as men's.
                const int sexColumn = table->columnIndex("SEX");
                const bool mens = sexColumn >= 0 && table->cell(row, "SEX") == "1";
                if (const PictureRow* icon = pictureNamed(iconName(table->cell(row, iconColumn)))) {
                    if (auto look = lookOfIcon(*icon, slot, item, kind == 3, mens, where)) {
                        // A slot and item may appear in both tables or twice in one, provided the
                        // icons lead to the same look. Otherwise the build stops instead of
                        // letting the row order decide.
                        const auto [at, added] = m_iconLooks.emplace(std::pair{slot, item}, *look);
                        if (!added && at->second.name() != look->name())
                            throw PackError(where + ": item " + std::to_string(item) + " of slot " +
                                            std::to_string(slot) + " has two icons that differ");
                    }
                }
            }
        };
        addCatalogued(m_sources.characItems, "ItemName", &AvatarTables::characIconName, false);
        addCatalogued(m_sources.licences, "ImageName", &AvatarTables::licenceIconName, true);
        if (m_sources.boxList) {
            // The designer wears the five items of the box row that the shop's shortcut offers.
            static constexpr int kDesignerSlots[] = {0, 1, 6, 9, 10};
            const Tsv& table = *m_sources.boxList;
            for (const auto& row : table.rows) {
                if (table.cell(row, "ShortCut") != "1") continue;
                const std::string where = table.source + ":" + std::to_string(row.line);
                std::string_view npc = table.cell(row, "NPC?");
                // The cell lists item numbers separated by carets in the order of the slots above:
                // "12^3^7^40^41" gives hair 12, face 3, shoes 7, top 40 and bottom 41. A shorter
                // list leaves the remaining slots alone, numbers after the fifth are ignored, and
                // an empty place between two carets throws.
                for (int slot : kDesignerSlots) {
                    if (npc.empty()) break;
                    const std::size_t caret = std::min(npc.find('^'), npc.size());
                    addItem(slot, readInt(npc.substr(0, caret), where), false);
                    npc.remove_prefix(std::min(caret + 1, npc.size()));
                }
            }
        }
    }

    // Builds the index on first use and returns null when there are no pictures or none has the
    // name. Of pictures that share a name, the first is kept.
    const PictureRow* pictureNamed(const std::string& name) {
        if (!m_sources.pictures) return nullptr;
        if (m_pictureIndex.empty())
            for (const PictureRow& picture : *m_sources.pictures) m_pictureIndex.emplace(picture.name, &picture);
        const auto found = m_pictureIndex.find(name);
        return found == m_pictureIndex.end() ? nullptr : found->second;
    }

    // An icon gives a colour either directly, starting with "#", or as a name to look up in the
    // palette. Without a palette every name is unknown and throws.
    std::string colourOfSlot(const PictureRow& icon, std::string_view slot, const std::string& where) const {
        const auto found = icon.colours.find(slot);
        if (found == icon.colours.end())
            throw PackError(where + ": the icon " + icon.name + " gives no \"" + std::string(slot) + "\" colour");
        std::string colour = found->second;
        if (!colour.starts_with('#')) {
            static const std::map<std::string, std::string, std::less<>> kNoPalette;
            const auto& palette = m_sources.palette ? *m_sources.palette : kNoPalette;
            const auto named = palette.find(colour);
            if (named == palette.end())
                throw PackError(where + ": the icon " + icon.name + " has the unknown colour \"" + colour + "\"");
            colour = named->second;
        }
        // Upper and lower case spellings of one colour must become the same look, or they would
        // count as different icons and take separate textures.
        for (char& c : colour) c = char(std::tolower(static_cast<unsigned char>(c)));
        return colour;
    }

    // How an item is worn, from its icon: the icon's template names the kind of piece, and the colour of its main
    // slot the colour. Nothing for a face, whose icon shows a skin the face layer does not draw. `mens`: an item
    // that only men wear.
    std::optional<AvatarLook> lookOfIcon(const PictureRow& icon, int slot, int item, bool onePiece, bool mens,
                                         const std::string& where) {
        struct Kind {
            std::string_view templateName;
            int slot;
            AvatarPiece piece;
            int style;
            std::string_view colourSlot;
        };
        // Matched on template and slot together, so a hat is listed for both slots that can hold
        // one. Style -1 marks a style that is chosen below.
        static constexpr Kind kKinds[] = {
            {"top", kPartTop, AvatarPiece::Top, 0, "base"},
            {"dress", kPartTop, AvatarPiece::DressTop, 0, "base"},
            {"trousers", kPartBottom, AvatarPiece::Bottom, 0, "base"},
            {"shoes", kPartShoes, AvatarPiece::Shoes, 2, "base"},
            {"hat", kAccessorySlot, AvatarPiece::Accessory, 0, "base"},
            {"hat", kHatSlot, AvatarPiece::Accessory, 0, "base"},
            {"bag", kAccessorySlot, AvatarPiece::Accessory, AvatarArt::kBagAccessory, "base"},
            {"person", kHairSlot, AvatarPiece::Hair, -1, "hair"},
        };
        // Returning nothing, unlike throwing, sends the face back to the look that follows from
        // its item number.
        if (slot == kFaceSlot) return std::nullopt;
        if (slot == kAccessorySlot && icon.name.ends_with(kEmptyAccessoryIcon))
            return AvatarLook{AvatarPiece::Accessory, AvatarArt::kNoAccessory};
        for (const Kind& kind : kKinds) {
            if (kind.templateName != icon.templateName || kind.slot != slot) continue;
            // A dress icon must belong to a one-piece and no other icon may. A mismatch leaves the
            // loop and ends in the error below, since the table has no second row for the same
            // template and slot.
            if ((kind.piece == AvatarPiece::DressTop) != onePiece) break;
            AvatarLook look{kind.piece, kind.style, 0, 0, colourOfSlot(icon, kind.colourSlot, where)};
            // The icon of a hair shows its colour, not its cut: a man's hair is cut short, a woman's cut follows
            // the item number.
            if (kind.style < 0) look.style = mens ? AvatarArt::kShortHair : lookOf(kind.piece, item).style;
            return look;
        }
        throw PackError(where + ": the icon " + icon.name + " (template " + icon.templateName +
                        ") shows no piece that slot " + std::to_string(slot) + " wears");
    }

    // Spreads each row over its blocks: from 30 to 39 with view "each" fills blocks 6 and 7.
    // Ranges must start and end on block borders because motions are stored by block, and a block
    // given twice throws rather than being overwritten.
    void readMoves() {
        const Tsv& table = m_sources.actions;
        for (const auto& row : table.rows) {
            const std::string where = table.source + ":" + std::to_string(row.line);
            const int from = readInt(table.cell(row, "from"), where);
            const int to = readInt(table.cell(row, "to"), where);
            if (from < 0 || to > AvatarTables::kMaxNumber || from > to || from % kViews != 0 || to % kViews != 4) {
                throw PackError(where + ": a range covers whole blocks of five numbers within 0-464");
            }
            BlockMove move;
            move.motion = parseMotion(table.cell(row, "motion"), where);
            const std::string& view = table.cell(row, "view");
            move.view = view == "each" ? -1 : readInt(view, where);
            if (move.view < -1 || move.view >= kViews) throw PackError(where + ": a view is 0-4 or \"each\"");
            for (int block = from / kViews; block <= to / kViews; ++block) {
                if (!m_moves.emplace(block, move).second) {
                    throw PackError(where + ": block of " + std::to_string(block * kViews) + " is listed twice");
                }
            }
        }
    }

    // Adds seven records for each sex: four body parts, which use the part kinds of the clothes
    // with a negative item, and three crowd parts on kinds of their own.
    void addBodies() {
        for (int sex = 0; sex < 2; ++sex) {
            const std::pair<int, AvatarPiece> parts[] = {{kPartHead, AvatarPiece::BodyHead},
                                                         {kPartTop, AvatarPiece::BodyTorso},
                                                         {kPartBottom, AvatarPiece::BodyLegs},
                                                         {kPartShoes, AvatarPiece::BodyFeet}};
            for (const auto& [kind, piece] : parts) {
                m_records.push_back({kind, kBodyItem[sex], textureOf({piece, 0, 0, sex})});
            }
            const AvatarPiece crowd[] = {AvatarPiece::CrowdLegs, AvatarPiece::CrowdTorso, AvatarPiece::CrowdHead};
            for (int i = 0; i < 3; ++i) {
                m_records.push_back({kCrowdParts[sex] + i, kExtraItem, textureOf({crowd[i], 0, 0, sex})});
            }
        }
    }

    // Slots 2 and 12 both come out as accessories through the default.
    static AvatarPiece pieceOfSlot(int slot) {
        switch (slot) {
            case 0: return AvatarPiece::Hair;
            case 1: return AvatarPiece::Face;
            case 6: return AvatarPiece::Shoes;
            case 9: return AvatarPiece::Top;
            case 10: return AvatarPiece::Bottom;
            case 15: return AvatarPiece::Carried;
            default: return AvatarPiece::Accessory;
        }
    }

    // Runs through all styles before the colour changes, then starts again after the last colour.
    // With three styles, item 7 would get style 1 and colour 2. Items that land on the same look
    // share one texture.
    static AvatarLook lookOf(AvatarPiece piece, int item) {
        const int styles = AvatarArt::stylesOf(piece);
        AvatarLook look{piece, item % styles, (item / styles) % AvatarArt::colourCount(), 0};
        // The parcel a courier brings.
        if (piece == AvatarPiece::Carried && item == 7) look.style = 1;
        return look;
    }

    // The look of an item: its icon's where it has one, else one that follows from the item number.
    AvatarLook wornLook(AvatarPiece piece, int slot, int item) const {
        const auto found = m_iconLooks.find({slot, item});
        return found != m_iconLooks.end() ? found->second : lookOf(piece, item);
    }

    // Adds a record for each item, then the skirts in a second pass. Going last puts the skirts
    // behind all other records: with the 14 body records, at least 16 items are needed before the
    // first skirt reaches index 30, and with fewer the build throws.
    void addGarments() {
        std::vector<std::pair<std::size_t, int>> skirts;  // dress record, its item
        for (const auto& [slot, items] : m_items) {
            for (int item : items) {
                const bool onePiece = slot == kPartTop && m_onePieces.count(item) > 0;
                const AvatarPiece piece = onePiece ? AvatarPiece::DressTop : pieceOfSlot(slot);
                if (onePiece) skirts.emplace_back(m_records.size(), item);
                m_records.push_back({slot, item, textureOf(wornLook(piece, slot, item))});
            }
        }
        // A one-piece brings its skirt, a record of the one-piece kind worn in the bottom's slot.
        for (const auto& [dress, item] : skirts) {
            const int index = int(m_records.size());
            if (index < kFirstSubPartRecord) throw PackError("avatars: a sub-part record lies below index 30");
            // The skirt starts from the look of its dress top, so style and colour of the two
            // halves agree.
            AvatarLook look = wornLook(AvatarPiece::DressTop, kPartTop, item);
            look.piece = AvatarPiece::DressSkirt;
            // The skirt of item 12 becomes item 100012. This relies on the bottoms' own item
            // numbers staying below the base.
            m_records.push_back({kOnePieceKind, kSkirtItemBase + item, textureOf(look)});
            // Links the dress to its skirt by index, which is why the dress records were
            // remembered by position and not by item.
            m_records[dress].subPart = index;
        }
    }

    // Writes 15 fields of four bytes for each record, 60 bytes in all. The order and the int or
    // float type of each field make up the format, so even the constant ones must stay in place.
    void writeTextures(AvatarPack& pack) {
        for (const Record& record : m_records) {
            const AvatarLook& look = m_looks[std::size_t(record.texture)];
            put(pack.textureInfo, std::int32_t(record.kind));
            put(pack.textureInfo, std::int32_t(record.item));
            put(pack.textureInfo, std::int32_t(record.texture));
            put(pack.textureInfo, float(AvatarArt::kFrameWidth));
            put(pack.textureInfo, 0.0f);
            put(pack.textureInfo, 0.0f);
            put(pack.textureInfo, std::int32_t(0));
            put(pack.textureInfo, float(AvatarArt::kFrameHeight));
            put(pack.textureInfo, std::int32_t(-1));  // no fine offsets
            put(pack.textureInfo, std::int32_t(0));
            put(pack.textureInfo, std::int32_t(record.subPart));
            for (int i = 1; i < 5; ++i) put(pack.textureInfo, std::int32_t(-1));
            (void)look;
        }
        pack.textureInfoRecords = int(m_records.size());
        // One name a line in the order of m_looks, which is what gives the texture numbers in the
        // records their meaning.
        for (const AvatarLook& look : m_looks) pack.textureName += look.name() + "\n";
        pack.images = m_looks;
    }

    // Writes one animation for every id of both sexes, so the ids run without gaps. All motions
    // but the crowd give the same frames for both sexes, so the second sex mostly points to frames
    // already written.
    void writeAnimations(AvatarPack& pack) {
        // Animations that move alike share their frames.
        std::map<std::vector<Frame>, std::pair<int, int>> written;
        int frameCount = 0, layerCount = 0;
        for (int sex = 0; sex < 2; ++sex) {
            for (int id = 0; id < AvatarTables::kIdsPerSex; ++id) {
                const auto [motion, view] = moveOfRecord(id);
                const std::vector<Frame> frames = framesOf(motion, view, sex);
                auto found = written.find(frames);
                if (found == written.end()) {
                    const int first = frameCount;
                    for (const Frame& frame : frames) {
                        // A frame is its own number and its first and last layer, both included.
                        // Frames of five layers therefore start 0, 0, 4 and go on with 1, 5, 9.
                        put(pack.frame, std::int32_t(frameCount++));
                        put(pack.frame, std::int32_t(layerCount));
                        put(pack.frame, std::int32_t(layerCount + int(frame.size()) - 1));
                        for (const Layer& layer : frame) {
                            writeLayer(pack.layer, layer);
                            ++layerCount;
                        }
                    }
                    // The last frame is included as well: a walk written first covers frames 0 to
                    // 7, and a run after it 8 to 11.
                    found = written.emplace(frames, std::pair{first, frameCount - 1}).first;
                }
                put(pack.animation, std::int32_t(sex * AvatarTables::kIdsPerSex + id));
                put(pack.animation, std::int32_t(found->second.first));
                put(pack.animation, std::int32_t(found->second.second));
                ++pack.animationRecords;
            }
        }
    }

    // Writes 14 fields of four bytes, again in a fixed order.
    static void writeLayer(std::string& out, const Layer& layer) {
        put(out, std::int32_t(layer.part));
        put(out, std::int32_t(layer.frame));
        put(out, std::int32_t(0));
        put(out, 0.0f);  // rotation
        put(out, std::int32_t(0));
        put(out, std::int32_t(0));
        // The centre of a 60 x 100 frame at (50, 70) puts its top left corner at (20, 20) and the
        // feet at (50, 117) of the box, before the layer's own shift.
        put(out, kCentreX + layer.dx);
        put(out, kCentreY + layer.dy);
        put(out, std::int32_t(0));
        put(out, std::int32_t(0));
        put(out, 1.0f);
        put(out, 1.0f);
        put(out, 100.0f);  // opacity
        put(out, 1.0f);    // flip sign
    }

    // The motion and view of a record: those of the first number that plays it.
    std::pair<Motion, int> moveOfRecord(int id) const {
        // Numbers are tried from 0 upwards, so a record shared by a whole block takes the block's
        // first number, and "each" then means view 0. An id that no number maps to stands still in
        // view 1.
        for (int n = 0; n <= AvatarTables::kMaxNumber; ++n) {
            if (AvatarTables::recordIdOf(n) != id) continue;
            const auto found = m_moves.find(n / kViews);
            const BlockMove move = found == m_moves.end() ? BlockMove{} : found->second;
            return {move.motion, move.view == -1 ? n % kViews : move.view};
        }
        return {Motion::Still, 1};
    }

    const AvatarSources& m_sources;
    std::map<int, std::set<int>> m_items;  // by slot
    std::set<int> m_onePieces;
    std::map<int, BlockMove> m_moves;                       // by block
    std::map<std::pair<int, int>, AvatarLook> m_iconLooks;  // by slot and item
    std::map<std::string, const PictureRow*, std::less<>> m_pictureIndex;
    std::vector<AvatarLook> m_looks;
    std::map<std::string, int> m_textureIndex;
    std::vector<Record> m_records;
};

}  // namespace

// Blocks listed by view take five ids, the others one. For 32, in block 6, blocks 0 and 1 add 10
// and blocks 2 to 5 add 4, so its id is 14 + 2 = 16. The 92 blocks before 460 use up ids 0 to 119,
// which leaves 120 for 460 itself. Numbers out of range give -1.
int AvatarTables::recordIdOf(int number) {
    if (number < 0 || number > kMaxNumber) return -1;
    // The recursion goes one level deep: it asks for 459, which gives id 119.
    if (number > kLastNumberWithOwnRecord) return recordIdOf(kLastNumberWithOwnRecord - 1);
    int next = 0;
    for (int block = 0; block < number / kViews; ++block) {
        next += std::find(std::begin(kBlocksByView), std::end(kBlocksByView), block) != std::end(kBlocksByView) ? kViews
                                                                                                                : 1;
    }
    const int block = number / kViews;
    const bool byView = std::find(std::begin(kBlocksByView), std::end(kBlocksByView), block) != std::end(kBlocksByView);
    if (number == kLastNumberWithOwnRecord) return next;
    return byView ? next + number % kViews : next;
}

// Kinds 1 and 3 share the top's slot; readItems tells them apart by treating kind 3 as a
// one-piece. A kind not listed falls to slot 0, the hair, without an error.
int AvatarTables::slotOfKind(int kind) {
    switch (kind) {
        case 1:
        case 3: return 9;
        case 2: return 10;
        case 4: return 6;
        case 5: return 2;
        case 6: return 1;
        default: return 0;
    }
}

// Differs from slotOfKind in one case: kind 5 with subtype 3 goes to slot 12 instead of slot 2.
int AvatarTables::slotOfLicence(int kind, int subtype) {
    constexpr int kAccessoryKind = 5, kHatSubtype = 3;
    return kind == kAccessoryKind && subtype == kHatSubtype ? kHatSlot : slotOfKind(kind);
}

std::string AvatarTables::characIconName(std::string_view itemName) {
    return "Icon/CharacItem/" + std::string(itemName);
}

std::string AvatarTables::licenceIconName(std::string_view imageName) {
    return "Icon/MannequinItem/" + std::string(imageName);
}

// Each call uses a fresh builder, so nothing carries over between builds, and a PackError passes
// through to the caller.
AvatarPack AvatarTables::build(const AvatarSources& sources) {
    return Builder(sources).build();
}

}  // namespace glimora::packer
