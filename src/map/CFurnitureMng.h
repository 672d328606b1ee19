// The process-wide furniture manager: every placed piece of furniture by object id and the pictures they share.
#pragma once

#include "engine/Engine.h"

class Furniture;

class CFurnitureMng : public engine::Object {
public:
    static CFurnitureMng* sharedMng();
    Furniture* getFurniture(int id) const;
    // Shows the hangers filled to the number of pieces in stock.
    void setHangerFillState(int stock);
    // Loads the pictures of the furniture that the loaded shop uses.
    void furnitureload();
};
