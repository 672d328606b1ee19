// The furniture manager: every furniture object of the shop by its map object id.
#pragma once

class Furniture;

class CFurnitureMng {
public:
    static CFurnitureMng* sharedMng();
    // The furniture with that object id; null for a negative id or one that no furniture has.
    Furniture* getFurniture(int id);
};
