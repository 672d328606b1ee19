/*
 * Does the cell arithmetic of the staggered grid for furniture and decides whether a touch hits a
 * piece. isTouchFurniture is the entry for touches: outside the shop floor the sprite's rectangle
 * decides, inside it the touch goes on to isTouchFurnitureByAlpha, which looks up the pixel in the
 * decoded picture. That function calls itself for a sewing machine's desk and for further
 * mannequin pictures. Decoded pictures stay in a shared table until clearTouchPictures empties it.
 */
#include "map/CFurnitureUtil.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <unordered_map>

#include "app/PivSpriteMap.h"
#include "app/PivUtility.h"
#include "map/CFurnitureMng.h"
#include "map/CIsometricMap.h"
#include "map/CMannequin.h"
#include "map/Furniture.h"
#include "map/FurnitureKind.h"
#include "map/IntPoint.h"

namespace {

// Decoded pictures of the touch test by path: a tap looks at a few pieces and must not decode them again.
std::unordered_map<std::string, engine::RefPtr<engine::Image>>& touchPictures() {
    static std::unordered_map<std::string, engine::RefPtr<engine::Image>> pictures;
    return pictures;
}

// A picture that cannot be read yet is not remembered: it may still arrive with a download.
engine::Image* touchPicture(const std::string& path) {
    auto& pictures = touchPictures();
    if (auto found = pictures.find(path); found != pictures.end()) return found->second.get();
    auto picture = engine::Image::createWithFile(path);
    if (!picture) return nullptr;
    // The table owns the picture, so the raw pointer must not be kept past clearTouchPictures.
    return pictures.emplace(path, std::move(picture)).first->second.get();
}

// The main part shows stock from half full on, the second part only when the hanger is full.
bool showsStock(const Furniture& hanger) {
    return hanger.isMainFurniture() ? hanger.getFillState() != HANGER_FILL_EMPTY
                                    : hanger.getFillState() == HANGER_FILL_FULL;
}

}  // namespace

engine::Point CFurnitureUtil::getScreenPos(int tileX, int tileY) {
    CIsometricMap* map = CIsometricMap::sInstance;
    if (!map) return {};
    return map->getCellPosition(tileX, tileY);
}

// Odd rows lie half a cell further right, so the column of a diagonal neighbour depends on the
// row: up-left of (5, 4) is (4, 3), but up-left of (5, 5) is (5, 4). An unknown direction returns
// the cell itself.
engine::RefPtr<IntPoint> CFurnitureUtil::getTargetPoint(const IntPoint& point, int direction) {
    const int x = point.x, y = point.y, o = std::abs(y % 2);
    switch (direction) {
        case TileDirection::UpLeft: return IntPoint::create(x - 1 + o, y - 1);
        case TileDirection::UpRight: return IntPoint::create(x + o, y - 1);
        case TileDirection::DownRight: return IntPoint::create(x + o, y + 1);
        case TileDirection::DownLeft: return IntPoint::create(x - 1 + o, y + 1);
        case TileDirection::Up: return IntPoint::create(x, y - 2);
        case TileDirection::Down: return IntPoint::create(x, y + 2);
        case TileDirection::Left: return IntPoint::create(x - 1, y);
        case TileDirection::Right: return IntPoint::create(x + 1, y);
        default: return IntPoint::create(x, y);
    }
}

// The reverse of getTargetPoint, meant for neighbouring cells. From (5, 5) to (6, 4) dy is 1 and r
// is 1, so 6 == 5 + 1 gives UpRight. One row apart, any other column counts as the left side.
int CFurnitureUtil::getDirectionBetweenObjects(const IntPoint& from, const IntPoint& to) {
    const int dy = from.y - to.y;
    const int r = from.y % 2;
    switch (dy) {
        case 2: return TileDirection::Up;
        case -2: return TileDirection::Down;
        case 0: return from.x - to.x == 1 ? TileDirection::Left : from.x - to.x == -1 ? TileDirection::Right : -1;
        case 1: return to.x == from.x + r ? TileDirection::UpRight : TileDirection::UpLeft;
        case -1: return to.x == from.x + r ? TileDirection::DownRight : TileDirection::DownLeft;
        default: return -1;
    }
}

engine::RefPtr<IntPoint> CFurnitureUtil::getLinkedFurniturePointByBaseMove(const IntPoint& linked,
                                                                           const IntPoint& oldBase,
                                                                           const IntPoint& newBase) {
    auto result = IntPoint::create(linked.x + newBase.x - oldBase.x, linked.y + newBase.y - oldBase.y);
    const bool near = std::abs(linked.x - oldBase.x) <= 1 && std::abs(linked.y - oldBase.y) <= 1;
    // When the base changes between odd and even rows, a near cell needs a column correction. Base
    // (5, 5) with (5, 4) up-left of it, moved to (5, 8), first gives (5, 7) and then (4, 7), again
    // the up-left neighbour.
    if (near && (oldBase.y & 1) != (newBase.y & 1)) result->x += (oldBase.y & 1) ? -1 : 1;
    return result;
}

// An unknown id has kind -1 and so counts as not rotatable.
bool CFurnitureUtil::getIsRotatableFurniture(int objectId) {
    const int kind = CFurnitureMng::sharedMng()->getFurnitureKind(objectId);
    return kind == FurnitureKind::Ordinary || kind == FurnitureKind::FittingRoom || kind == FurnitureKind::Hanger;
}

bool CFurnitureUtil::isTouchFurnitureByAlpha(Furniture* furniture, engine::Point point, int depth) {
    if (!furniture || furniture->getKind() >= FurnitureKind::MallBuilding || !furniture->getM_sprite()) return false;
    PivSpriteMap* sprite = furniture->getM_sprite();
    const engine::Rect rect = PivUtility::getRectInMap(sprite);
    // An empty rectangle is refused because its sides are divisors below.
    if (!rect.contains(point) || rect.size.width <= 0 || rect.size.height <= 0) return false;

    std::string path;
    const int kind = furniture->getKind();
    if (kind == FurnitureKind::Mannequin) {
        auto* mannequin = dynamic_cast<CMannequin*>(furniture);
        if (!mannequin) return false;
        // For a mannequin the depth selects which body picture is tested.
        path = PivUtility::getResourceFilePath("/Manequin/body", mannequin->getManequinBodyFileName(depth) + ".png");
    } else if (kind == FurnitureKind::Hanger && showsStock(*furniture)) {
        path = PivUtility::getResourceFilePath("/Furniture", furniture->getImageName() + "A.png");
    } else {
        path = PivUtility::getResourceFilePath("/Furniture", furniture->getImageName() + ".png");
    }
    engine::Image* picture = touchPicture(path);
    bool hit = false;
    if (picture && picture->width() > 0 && picture->height() > 0) {
        const int rowLength = picture->width();
        const bool strip = kind == FurnitureKind::Door || kind == FurnitureKind::FittingRoom;
        // Doors and fitting rooms keep their frames side by side in one picture. Only the first
        // frame is tested, while rowLength stays the full width for finding a pixel's row.
        const int w = strip ? rowLength / Furniture::kStripFrames : rowLength;
        const int h = picture->height();
        int px = int((point.x - rect.origin.x) * float(w) / rect.size.width);
        // A flipped sprite is drawn mirrored, so with w = 120 column 0 reads column 119.
        if (sprite->isFlipX()) px = w - 1 - px;
        const int py = int((point.y - rect.origin.y) * float(h) / rect.size.height);
        if (px >= 0 && px < w && py >= 0 && py < h) {
            // Picture rows run from the top while py counts from the bottom: with h = 50, py 0
            // reads row 49. Each pixel has four bytes, alpha last.
            const std::size_t alpha = (std::size_t(h - 1 - py) * std::size_t(rowLength) + std::size_t(px)) * 4 + 3;
            hit = picture->data()[alpha] != 0;
        }
    }
    if (hit) return true;
    // A miss on the machine may still hit its desk. The desk has another kind, so the recursion
    // ends there, and a missing desk gives false.
    if (kind == FurnitureKind::SewingMachine && depth == 0)
        return isTouchFurnitureByAlpha(CFurnitureMng::sharedMng()->getFurniture(furniture->getSewingDeskId()), point,
                                       0);
    // Starting at depth 0, up to three mannequin pictures are tried.
    if (kind == FurnitureKind::Mannequin && depth < 2) return isTouchFurnitureByAlpha(furniture, point, depth + 1);
    return false;
}

bool CFurnitureUtil::isTouchFurniture(Furniture* furniture, engine::Point point, int depth) {
    if (!furniture || !furniture->getM_sprite()) return false;
    CIsometricMap* map = CIsometricMap::sInstance;
    // Without a map, or off the shop floor, the rectangle alone decides.
    if (!map || !map->isRealShopTile(int(furniture->getM_tileX()), int(furniture->getM_tileY())))
        return PivUtility::getRectInMap(furniture->getM_sprite()).contains(point);
    const int kind = furniture->getKind();
    // These parts take no touch of their own; a desk is reached through its sewing machine.
    if (kind == FurnitureKind::ShowWindowRoof || kind == FurnitureKind::ShowWindowWall ||
        kind == FurnitureKind::SewingDesk || kind == FurnitureKind::SewingChair)
        return false;
    return isTouchFurnitureByAlpha(furniture, point, depth);
}

// Needed when picture files change, since a remembered picture is not read again.
void CFurnitureUtil::clearTouchPictures() {
    touchPictures().clear();
}
