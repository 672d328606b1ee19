// The furniture manager, one per process: it owns every furniture object of the shop map in one list and numbers
// them, remembers which furniture kind each catalogue and image number is, creates plain furniture, buildings,
// mannequins and sewing machines, answers lookups by object id and by tile, holds the mannequins' body and cloth
// pictures and spreads the shop's stock over its hangers.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"

class Furniture;
class CMannequinBody;
class CMannequinCloth;

class CFurnitureMng : public engine::Object {
public:
    // Catalogue and image numbers run below this.
    static constexpr int kRegistrySize = 30000;
    // The image number that is always a wall panel, registered or not.
    static constexpr int kAlwaysWallImage = 22021;
    // The catalogue number of the show-window wall.
    static constexpr int kShowWindowWall = 202;

    CFurnitureMng();
    ~CFurnitureMng() override;
    static CFurnitureMng* sharedMng();
    // Drops the manager with everything it holds; the next sharedMng makes a fresh one.
    static void releaseSharedMng();

    // Empties the registry and the object list and takes the cloth table; safe to run again.
    bool init();
    // Between shops: empties the scene's object layer and the object list; the registry stays.
    void furnitureInit();

    // --- kinds ---
    // Registers the kind of catalogue number `type` drawn with image `imgNum`; 1 when something new was registered.
    int loadFurniture(int kind, int type, int imgNum, int size);
    // How many of the pictures a piece of that kind needs are missing; each missing one is queued for download.
    int loadFurnitureDownloadResource(int kind, int type, int imgNum, int size, bool reserve, engine::Object* target,
                                      std::function<void()> callback);
    // The registered kind of a catalogue or image number, -1 when none.
    int registeredKind(int number) const;

    // --- creation ---
    // A building or trim piece at tile (0, 0); answers its id.
    int furnitureCreate(int type, const std::string& name, int kind, bool flipX, float scale);
    // The object of one catalogue piece, with its picture; `kind` is used when the number was never registered.
    int furnitureCreateByFurnitureType(int type, int imgNum, unsigned tileX, unsigned tileY, int direction, int size,
                                       int kind);
    void furnitureBind2(int mainId, int secondId);
    int getObjectIdForNewFurniture() const;

    // --- lookups (a negative or unknown id: null, -1, false or 0) ---
    Furniture* getFurniture(int id) const;
    int getFurnitureKind(int id) const;
    int getCFurnitureType(int id) const;
    bool getCFurnitureFlipX(int id) const;
    int getCFurnitureDirection(int id) const;
    // The map sprite; a mannequin's is assembled first.
    engine::Sprite* getFurnitureBitmap(int id) const;
    engine::Sprite* getFurnitureBitmapForTouch(int id) const;
    Furniture* getSelectedFurniture() const;
    Furniture* getFurnitureByTileXY(int x, int y, int slot) const;
    bool isFourDirectionFurniture(int) const { return false; }
    engine::Array* getM_furnitureObjectIDList() const { return m_furnitureObjectIDList.get(); }
    void deleteObjectFromList(Furniture* furniture);
    void removeLastFurnitureObject(int size);
    void ChangeMannequinCloth(int id, int itemType, int part, int pose);

    // --- mannequin pictures ---
    void furnitureload();
    engine::Texture2D* getManequinBodyBitmap(int male, int index) const;
    std::string getManequinBodyFileName(int male, int index) const;
    int getMannequinClothKindByLs(int licence) const;
    engine::Texture2D* getMannequinClothByLs(int licence, int pose) const;
    engine::Texture2D* getManequinClothBitmap(int licence, int bodyIndex) const;
    bool loadCloth(int licence);
    bool loadCloth(int licence, int pose);
    bool loadClothDownloadResource(int licence, bool reserve, engine::Object* target, std::function<void()> callback);
    bool loadClothDownloadResource(int licence, int pose, bool reserve, engine::Object* target,
                                   std::function<void()> callback);

    // --- hanger stock ---
    // Shows `stock` pieces spread over the hangers, the biggest first.
    void setHangerFillState(int stock);
    // After a reload: the stock as in setHangerFillState and money icons for what was sold meanwhile.
    void setHangerCollect(int collected, int stock);
    // One entry per hanger: id and capacity; true when a holds more than b.
    struct HangerEntry {
        int id;
        int capacity;
    };
    static bool sortHighCapaHanger(const HangerEntry& a, const HangerEntry& b) { return a.capacity > b.capacity; }

private:
    void registerKind(int slot, int kind);
    void link(int type, int imgNum);
    // The main part of every hanger on the map, with its effective capacity, largest first.
    std::vector<HangerEntry> hangerWorkingList(bool doubleOnlyInOwnShop) const;
    bool loadClothRows(int licence, int pose, bool anyPose, bool reserve, engine::Object* target,
                       const std::function<void()>& callback);

    engine::RefPtr<engine::Array> m_furnitureObjectIDList;  // every object, in creation order
    engine::RefPtr<engine::Array> m_clothTable;
};
