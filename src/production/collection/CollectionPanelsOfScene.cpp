// The shop scene keeps one of each collection screen, made the first time it is asked for.
#include "production/collection/CPannelCollection.h"
#include "production/collection/CPannelCollectionList.h"
#include "production/collection/CPannelLicCollection.h"
#include "production/collection/CollectionSets.h"
#include "shopscene/GameScene.h"
#include "ui/buttons/cUIButton.h"
#include "ui/lists/cUICustomScroll.h"
#include "ui/questions/PopupTwoButton.h"

// The member is set only after initWithScene returns, so initWithScene must not call this getter:
// it would start a second map. Later calls get the same panel with whatever state it was left in.
CPannelLicCollection* GameScene::getM_pannelLicCollection() {
    if (!m_pannelLicCollection) {
        auto map = engine::make<CPannelLicCollection>();
        map->initWithScene(this);
        m_pannelLicCollection = map;
    }
    // The member keeps the panel alive and the caller gets a plain pointer, null if the member
    // holds another type.
    return dynamic_cast<CPannelLicCollection*>(m_pannelLicCollection.get());
}

// Works as the map's getter does: made and initialised once, then handed out again.
CPannelCollectionList* GameScene::getM_pannelCollectionList() {
    if (!m_pannelCollectionList) {
        auto list = engine::make<CPannelCollectionList>();
        list->initWithScene(this);
        m_pannelCollectionList = list;
    }
    return dynamic_cast<CPannelCollectionList*>(m_pannelCollectionList.get());
}

CPannelCollection* GameScene::getM_pannelCollection() {
    if (!m_pannelCollection) {
        auto detail = engine::make<CPannelCollection>();
        detail->initWithScene(this);
        m_pannelCollection = detail;
    }
    // As above, the caller borrows the panel and does not own it.
    return dynamic_cast<CPannelCollection*>(m_pannelCollection.get());
}
