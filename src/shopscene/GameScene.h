// The layer that shows and runs a shop: the player's own, or a friend's while the player visits.
//
// Exactly one exists while the shop screen is up; it is the running scene's child tagged SceneTag::ShopScene. It
// owns the shop map, the character manager, the map-touch handler, the HUD, the panels opened over the shop and
// the lists that tie customers, clerks, sewing machines, hangers and mannequins together. It fills itself in
// stages as the server's data and the resource downloads arrive, and tears itself down when the player leaves for
// the title scene.
//
// Panel members whose classes live in later folders are held as engine nodes or objects; each has a typed getter.
//
// Most members are defined in the GameScene*.cpp files beside this header; these are defined beside what they serve:
//   characters/ai/SceneShopFloor.cpp                     convertNum
//   production/collection/CollectionPanelsOfScene.cpp    getM_pannelCollection, getM_pannelCollectionList,
//                                                        getM_pannelLicCollection
//   replies/PivCallBackLayout.cpp                        getLicenseNumInDPinfo
//   replies/PivCallBackSignIn.cpp                        getOneTimeMtrlInfo
//   rewards/boxes/CPannelMBox.cpp                        getM_pannelMBox, hideGiftBox
//   rewards/boxes/CPannelMagicBox.cpp                    getM_pannelMagicBox
//   rewards/boxes/CPannelMagicBoxItem.cpp                getM_pannelMagicBoxItem
//   rewards/inbox/CPannelInbox.cpp                       getM_pannelInbox
//   rewards/options/GameSceneOption.cpp                  onStartOption
//   shopfloor/orders/OrderPanelsOfScene.cpp              getM_pannelOrder, getM_pannelOrderCheck,
//                                                        getM_pannelOrderCompleteO, getM_pannelOrderCompleteR,
//                                                        getM_pannelOrderManage, getM_pannelOrderMessage
//   shopscene/CPannelPopupReward.cpp                     getM_isPopupReward, onStartPopupReward
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "shopscene/PopupState.h"

class CIsometricMap;
class GCharacterManager;
class GameSceneUI;
class PivMath;
class cMsgTileMap;
class cMsgFurnitureData;
class CmyMtrlInven;
class UIFriendShop;
class UIFriendList;
class GameSceneTouch;
class CPannelDP;
class GameSceneDeco;
class GameSceneDecoList;
class GameSceneDecoListSub;
class CPannelSewing;
class GameSceneHanger;
class CPannelMannequin;
class GameSceneLicenses;
class CPannelAddCashGold;
class CPannelPopupReward;
class CPannelTutorial;
class GameSceneMTRL;
class GameSceneCharac;
class CleaningController;
class DecoPop;
class CPannelOrder;
class CPannelOrderMessage;
class CPannelOrderManage;
class CPannelOrderCheck;
class CPannelOrderCompleteO;
class CPannelOrderCompleteR;
class CPannelInbox;
class PopupTwoButton;
class CmainProccess;
class CPannelLicCollection;
class CPannelCollectionList;
class CPannelCollection;
class CPannelMagicBox;
class CPannelMagicBoxItem;
class CPannelMBox;
class CMannequin;
class GCharacter;
class CSewingMachine;

// The order in which the shop's floor objects are drawn: rows ascending, and within a row columns descending.
struct LSortGameObject {
    bool operator()(engine::Point a, engine::Point b) const;
    // By the tiles of the map objects that the nodes show; nodes without one keep their order.
    bool operator()(const engine::Node* a, const engine::Node* b) const;
};

// The kinds of the event system's alert: a notice, or a question whose first button opens the event's page outside
// the game (1) or inside it (3). The event notice lets touches through to an alert of kind 2.
namespace EventAlertKind {
inline constexpr int Notice = 0;
inline constexpr int QuestionOutside = 1;
inline constexpr int PassingNotice = 2;
inline constexpr int QuestionInside = 3;
}  // namespace EventAlertKind

class GameScene : public engine::Layer {
public:
    GameScene();
    ~GameScene() override;

    // --- building, entering and leaving ---
    // A new empty engine scene; the title scene adds the plain layer, the map layer and the shop layer to it.
    static engine::RefPtr<engine::Scene> scene();
    // A new initialised shop layer, or null when the engine layer fails to initialise.
    static engine::RefPtr<GameScene> node();
    // The running shop scene, null outside the shop.
    static GameScene* sInstance;

    virtual bool init();
    // Builds everything else once the layer is in its scene (game state 0, popup state 1).
    void initVariable();
    void initGameVariable();
    void initTouch();
    void initMap();
    void initFurniture();
    void initItem();
    void initCharacter();
    void initObjectTouch();
    void initEtc();
    void initCleaningMode();
    // Cleaning mode: the dirt of the shop is laid out and tapped away.
    // The HUD, the order panels, the inbox and a two-button popup; run by the first frame.
    void initUI();

    // Called by the patch system when the shop's resources have arrived.
    void downloadCompleteLoadResource();
    void initAfterDBLoad();
    void processAfterLoadTile();
    void downloadCompleteLoadResourceNewUser();

    // Tears the shop down and returns to the title scene (or to its sign-in screen).
    void BackToMenuScene();
    void BackToMenuSceneLogin();

    // --- people in the shop ---
    // The new character's index, or -1 when the pool is full.
    int addPlayer(unsigned peopleType, unsigned tileX, unsigned tileY, unsigned sex, unsigned clothType,
                  unsigned jobType);
    void deletePlayer(unsigned index);
    void returnFuniture(unsigned index);
    void characterDelete();
    void deleteAllPlayer();
    void addPlayerByTimer(long long unused);
    void clerkCreate();
    // A stand-alone copy of the staff member with that id, dressed as they stand in the shop now: their portrait
    // while they have no photo. Null when no character of theirs stands in the shop.
    engine::RefPtr<engine::Sprite> copyOfStaffMember(const std::string& id);
    // Passers-by of the country and city kinds: this game's malls have none.
    void countryNPCCreate() {}
    void cityNPCCreate() {}
    void addPlayersInShop();
    void AddPasserByStand();
    int getPlayerGuestCount();
    void setCharacterSprite(unsigned index);
    // Dresses a clerk from the clothes string of its staff record.
    void setClerkClothes(unsigned index, engine::Array* record);
    // The item numbers of a clothes string's slots 0 to 13 ("^" between slots; an empty or missing field is 0).
    static constexpr std::size_t kClothesSlots = 14;
    static std::vector<int> clothesSlotsOf(const std::string& clothes);
    void UpdatePopularPoint();

    // --- furniture, hangers and mannequins ---
    void setFunctionalFurniture();
    void processAfterLoadFurniture();
    // Loads a new player's furniture pictures; the passes run at once when none had to be downloaded.
    void processFurnitureDataForNewUser();
    void InitStackHanger();
    void addItemToHangerWithLicenseNum(int licence, int count);
    // The stock records that can be put on a mannequin, as new records sharing the stock's values.
    engine::RefPtr<engine::Array> getCanDPwithMannequin(CMannequin* unused);
    // The licence numbers named by the records' "user_dp" texts, each once, as "%d" strings.
    static engine::RefPtr<engine::Array> getLicenseNumInDPinfo(const engine::Array* records);
    // The licence numbers of one "user_dp" text: pieces split at "|", each past its two-character prefix split
    // at "^"; shorter pieces name nothing.
    static std::vector<int> licencesInUserDp(const std::string& userDp);
    // Clothing kind -> avatar slot, mannequin slot and carrying pose; licence -1 means none.
    static int convertNum(unsigned kind, int licence);
    static int convertNum2(unsigned kind, int licence);
    static int convertNum3(unsigned kind, int licence);
    void addMadeItem();
    // Key of a making record: the action points its run spent that the server has not been told of yet (a run not
    // for an order is reported only when it ends).
    static constexpr const char* kUnreportedApKey = "UnreportedAP";
    // What a finished production reports: per making record [order id, "-1", total] for an order, else
    // ["-1", licence, total].
    static engine::RefPtr<engine::Array> madeItemReport(engine::Array* makingList);
    // Applies a new choice for a mannequin: pieces no longer chosen go back to the stock, and one display request
    // is queued for each chosen piece it does not wear yet.
    void confirmDPWithID(unsigned id, engine::Array* chosen);
    void checkManequinPerfectCoordi();
    // The order of the middle placement pass over two-tile pieces: by column ascending, then by row descending.
    struct FurnitureCell {
        int x = 0, y = 0;
    };
    static std::vector<std::size_t> middlePassOrder(const std::vector<FurnitureCell>& cells);
    // LSortGameObject, except that furniture goes before a character on the same tile.
    static bool drawsBefore(const engine::Node* a, const engine::Node* b);

    // --- drawing order, bubbles and gauges ---
    void scheduleStateBalloon();
    void unscheduleStateBalloon();
    void DeleteStateBalloon(float dt);
    void DeleteStateBalloonForce();
    void DeleteDressRoomGuage();
    void DeleteSwingGuage();
    void AddStateBalloonWithKind(int kind, GCharacter* character);
    void AddDressRoomGuage(engine::Sprite* fittingRoom, bool flag);
    void AddSewingGuage(GCharacter* clerk);
    void UpdateDressRoom();
    void UpdateSewing();
    // A walking character enters the next tile once its avatar has crossed into that tile's picture.
    void reorderObjectByMove(GCharacter* character);
    // The tile row of a character or a piece of furniture (0 for anything else), and a character's map row.
    static int getPosYWithObejct(engine::Object* object);
    static int getPosPixelYWithObejct(engine::Object* object);

    // --- switching what the shop does ---
    void startCleaning();
    void finishCleaning();
    void openInteriorMode();

    // --- the frame loop ---
    void update(float dt) override;
    void gameLoop(float dt);
    void gameStageProc(float dt);
    void gameDecoModeProc();
    void AIProcess();
    void playerMove();
    // One-shot HUD timers.
    void TimerTickAP(float dt);
    void TimerTickXP(float dt);
    void TimerTickUI(float dt);
    void TimerTickPopularity(float dt);
    void TimerTickOrderPopup(float dt);
    void TimerTickInboxNoticeHide(float dt);
    void TimerTickInboxNoticeUpdate(float dt);

    // --- touches ---
    void touchesBegan(const engine::TouchList& touches, engine::TouchEvent* event) override;
    void touchesMoved(const engine::TouchList& touches, engine::TouchEvent* event) override;
    void touchesEnded(const engine::TouchList& touches, engine::TouchEvent* event) override;
    void touchesCancelled(const engine::TouchList& touches, engine::TouchEvent* event) override;
    void registerWithTouchDispatcher() override;
    // The map scale after a pinch from the previous finger points b1, b2 to a1, a2, held within the limits; a
    // finger distance of 0 leaves it unchanged.
    static float pinchScale(float scale, engine::Point a1, engine::Point a2, engine::Point b1, engine::Point b2,
                            float minScale, float maxScale);

    virtual UIFriendShop* getFriendShopUI();
    virtual void setFriendShopUI(UIFriendShop* bar);

    // --- states ---
    unsigned getGameState() const { return m_gameState; }
    void setGameState(unsigned state) { m_gameState = state; }
    unsigned getGamePopupState() const { return m_gamePopupState; }
    unsigned getGameOldPopupState() const { return m_gameOldPopupState; }
    void SetGameOldPopupState(unsigned state) { m_gameOldPopupState = state; }
    // Always remembers the current state as the old one; with both flags and a HUD, shows or hides the HUD.
    void setGamePopupState(unsigned state, bool updateHud, bool showHud);
    // True while the quit question (two-button kind 32) is up.
    bool isEndPopup();
    // While a request is out: touches are ignored and, unless the app is resuming, a loading mark shows.
    void setNetworkLock(bool lock);
    bool getNetworkLock() const { return m_isNetworkLock; }
    bool getM_isNetworkOK() const { return m_isNetworkOK; }
    void setM_isNetworkOK(bool ok) { m_isNetworkOK = ok; }
    bool getM_isNetworkPopupShown() const { return m_isNetworkPopupShown; }
    void setM_isNetworkPopupShown(bool shown) { m_isNetworkPopupShown = shown; }
    void notDrawCharacterAndMap(bool showCharacters, bool showMap);

    // --- panels ---
    void onStartAddAngel();
    void onStartAddAP();
    void onStartAddCashGold(bool cashSide);
    void onStartCashShop();
    void onStartDecoShop();
    void onStartDecoShopForMap();
    void onStartDecoShopSub();
    void onStartEmployee();
    void onStartHanger();
    void onStartOption();
    void onStartMetetial();
    void onStartQuest();
    void onstartMannequin();
    // `keepFocus`: the book's list starts at the focused licence, not at the player's level.
    void onStartLicenses(bool flag, int a, int b, bool keepFocus = false);
    bool onStartSewing();
    void onStartCharacScene();
    void onStartNPCPromotion();
    void onStartPopupReward();
    void onStartTutorial();
    void CashGoldLayerRemove();
    void removeChildPannelInbox();
    void releaseDeco();
    void reorderObjectInShop(bool force);
    void allUserCreate(bool newPlayer, unsigned sex);
    // Scheduled once by the friend screens, after they set the shop owner to show.
    void visitFriendShopWithSiteID(float dt = 0);
    // Relocation of the shop's furniture, starting with the piece under the point.
    void startRelocateMode(engine::Point point);
    void initDeco();
    // A reward drop near the door: gold (0), experience (1) or a material (2).
    void addEffectRandomPosition(int type, int amount);
    void ProcessReward_Profile();
    // The scheduled form: the care rewards collected in the last 1.5 s go to the server.
    void ProcessReward_Profile(float) { ProcessReward_Profile(); }
    void openShareGift() {}
    bool checkShareGiftFriendWithID(int serverId) { return false; }
    void getVisitedbyUserID() {}
    // The owner's picture for the shop's sign; nothing to fetch for it.
    void getShopOwnerBitmapWithID(const std::string& serverId, int kind);
    void openVisitBonus();
    void alertView(int answer);
    // Raises the HUD's mannequin-notice request when the saved mannequin settings exist and are empty.
    void addMannequinBitmap();
    // What the HUD's hints ask of the shop: the sprite of the machine at that place of the machine list while its
    // clerk stands idle there (else null); the first mannequin's sprite and whether it is dressed (false when the
    // shop has none); whether the saved mannequin settings exist and are empty; whether the map has mannequins.
    engine::Node* idleSewingMachineSprite(int machineIndex);
    bool firstMannequin(engine::Node*& sprite, bool& dressed);
    bool isMannequinSettingEmpty();
    bool hasMannequins();
    // The kind is a decimal text, an EventAlertKind.
    void setEventSystemAlert(const std::string& title, const std::string& text, const std::string& url,
                             const std::string& kind);
    void showEventSystemAlert();
    // The outfit of the character with that index, item numbers joined with "^".
    engine::RefPtr<engine::String> GetCharClothByDBformWithIdx(int index);

    // --- what the scene holds ---
    engine::Node* getLayerMap() const { return m_layerMap; }
    engine::Layer* getM_characterLayer() const { return m_characterLayer.get(); }
    CIsometricMap* getM_isometricManager() const { return m_isometricManager.get(); }
    GCharacterManager* getM_charManager() const { return m_charManager.get(); }
    GCharacterManager* getM_isCharacterMng() const { return m_charManager.get(); }
    GameSceneUI* getGameUI() const { return m_gameUI.get(); }
    float getM_ScreenStartPosX() const { return m_ScreenStartPosX; }
    float getM_ScreenStartPosY() const { return m_ScreenStartPosY; }
    engine::Array* getM_staffList() const { return m_staffList.get(); }
    engine::Array* getM_deleteQueue() const { return m_deleteQueue.get(); }
    engine::Array* getM_mustDisplay() const { return m_mustDisplay.get(); }
    engine::Array* getM_mustServe() const { return m_mustServe.get(); }
    // The clothes on the hangers, one record per item with its count "EA"; made on first use.
    engine::Array* getStackHanger();
    // The shop's mannequin records ("x", "y", "user_dp", "cur_dp", "id", "MQID").
    engine::Array* getM_dpInfoList() const { return m_dpInfoList.get(); }
    engine::Array* get_allSewingMachine() const { return m_allSewingMachine.get(); }
    engine::Array* getM_allSewingMachine() const { return m_allSewingMachine.get(); }
    // The shop's sewing-machine records ("x", "y", "id", "item_cd"; "ID", "Ability").
    engine::Array* getM_machineDB() const { return m_sewingMachineData.get(); }
    engine::Array* get_WorkingSewing() const { return m_WorkingSewing.get(); }
    engine::Array* getMakingItem() const { return m_makingItem.get(); }
    engine::Array* getOwnLicense() const { return m_ownLicense.get(); }
    engine::Array* getM_stateBalloons() const { return m_stateBalloons.get(); }
    engine::Array* getM_dressRoomGauges() const { return m_dressRoomGauges.get(); }
    engine::Array* getM_sewingGauges() const { return m_sewingGauges.get(); }
    cMsgTileMap* getM_tileMapMsg() const { return m_tileMapMsg.get(); }
    cMsgFurnitureData* getM_furnitureData() const { return m_furnitureMsg.get(); }

    UIFriendList* getM_friendList();
    void setM_friendList(UIFriendList* list);
    GameSceneTouch* getM_isGameSceneTouch();
    CPannelDP* getM_pannelDP();
    void setM_pannelDP(CPannelDP* catalogue);
    GameSceneDeco* getM_gameDeco();
    GameSceneDecoList* getM_gameDecoList();
    GameSceneDecoListSub* getM_gameDecoListSub();
    CPannelSewing* getPannelSewing();
    GameSceneHanger* getM_gameHanger();
    CPannelMannequin* getPannelMannequin();
    GameSceneLicenses* getM_isGameLicenses();
    CPannelAddCashGold* getM_isAddCashGold();
    CPannelPopupReward* getM_isPopupReward();
    CPannelTutorial* getM_isPannelTutorial();
    GameSceneMTRL* getM_isGameSceneMTRL();
    GameSceneCharac* getM_isGameCharac();
    CleaningController* getM_cleaningController();
    DecoPop* getM_decoPop();
    CPannelOrder* getM_pannelOrder();
    CPannelOrderMessage* getM_pannelOrderMessage();
    CPannelOrderManage* getM_pannelOrderManage();
    CPannelOrderCheck* getM_pannelOrderCheck();
    CPannelOrderCompleteO* getM_pannelOrderCompleteO();
    CPannelOrderCompleteR* getM_pannelOrderCompleteR();
    CPannelInbox* getM_pannelInbox();
    PopupTwoButton* getM_twoButtonPopup();
    CmainProccess* getM_mainProccess();
    CPannelLicCollection* getM_pannelLicCollection();
    CPannelCollectionList* getM_pannelCollectionList();
    CPannelCollection* getM_pannelCollection();
    CPannelMagicBox* getM_pannelMagicBox();
    CPannelMagicBoxItem* getM_pannelMagicBoxItem();
    CPannelMBox* getM_pannelMBox();

    // The player's material inventory, shared by every shop scene of the play; made once, then loaded.
    static CmyMtrlInven* m_myMtrlInven;
    static void getOneTimeMtrlInfo();
    static CmyMtrlInven* get_myMtrlInven() { return m_myMtrlInven; }

    // --- flags ---
    bool getM_isVisiting() const { return m_isVisiting; }
    void setM_isVisiting(bool on) { m_isVisiting = on; }
    bool getM_isNewPlayer() const { return m_isNewPlayer; }
    void setM_isNewPlayer(bool on) { m_isNewPlayer = on; }
    bool getM_isNewPlayerShopMade() const { return m_isNewPlayerShopMade; }
    void setM_isNewPlayerShopMade(bool on) { m_isNewPlayerShopMade = on; }
    bool getM_isInitPopulation() const { return m_isInitPopulation; }
    void setM_isInitPopulation(bool on) { m_isInitPopulation = on; }
    bool getM_isFixedLook() const { return m_isFixedLook; }
    void setM_isFixedLook(bool on) { m_isFixedLook = on; }
    int getM_fixedClothType() const { return m_fixedClothType; }
    int getM_fixedSex() const { return m_fixedSex; }
    bool getM_isInteriorMode() const { return m_isInteriorMode; }
    void setM_isInteriorMode(bool on) { m_isInteriorMode = on; }
    bool getM_isRelocateMode() const { return m_isRelocateMode; }
    void setM_isRelocateMode(bool on) { m_isRelocateMode = on; }
    bool getM_isCleaning() const { return m_isCleaning; }
    void setM_isCleaning(bool on) { m_isCleaning = on; }
    bool getM_isDecoBonus() const { return m_isDecoBonus; }
    void setM_isDecoBonus(bool on) { m_isDecoBonus = on; }
    bool getM_isOpenDecoForMap() const { return m_isOpenDecoForMap; }
    void setM_isOpenDecoForMap(bool on) { m_isOpenDecoForMap = on; }
    bool getM_isTutorialMode() const { return m_isTutorialMode; }
    void setM_isTutorialMode(bool on) { m_isTutorialMode = on; }
    bool getM_isTutorialModeReady() const { return m_isTutorialModeReady; }
    void setM_isTutorialModeReady(bool on) { m_isTutorialModeReady = on; }
    unsigned getM_isCurrTutorialStep() const { return m_isCurrTutorialStep; }
    void setM_isCurrTutorialStep(unsigned step) { m_isCurrTutorialStep = step; }
    bool getM_isTutoNotice() const { return m_isTutoNotice; }
    void setM_isTutoNotice(bool on) { m_isTutoNotice = on; }
    bool getM_isTutoSMClerk() const { return m_isTutoSMClerk; }
    void setM_isTutoSMClerk(bool on) { m_isTutoSMClerk = on; }
    bool getM_isDaily() const { return m_isDaily; }
    void setM_isDaily(bool on) { m_isDaily = on; }
    // The tutorial's fast-resume ("step 4") flag.
    bool getM_isTutorialFastResume() const { return m_isTutorialFastResume; }
    void setM_isTutorialFastResume(bool on) { m_isTutorialFastResume = on; }
    bool getM_isLvUpEffect() const { return m_isLvUpEffect; }
    void setM_isLvUpEffect(bool on) { m_isLvUpEffect = on; }
    // Set by the sign-in reply, consumed when loading ends (the player state's box-prize flag is another field).
    bool getM_isLevelUpPending() const { return m_isLevelUpPending; }
    void setM_isLevelUpPending(bool on) { m_isLevelUpPending = on; }
    // Set while a clerk sews; the characters' behaviour and the sewing prompt read and clear it.
    bool getM_isSewingStarted() const { return m_isSewingStarted; }
    void setM_isSewingStarted(bool on) { m_isSewingStarted = on; }
    bool getM_isClerkAway() const { return m_isClerkAway; }
    void setM_isClerkAway(bool on) { m_isClerkAway = on; }
    int getM_cleanCount() const { return m_cleanCount; }
    void setM_cleanCount(int count) { m_cleanCount = count; }
    bool getM_isVisitRequested() const { return m_isVisitRequested; }
    void setM_isVisitRequested(bool on) { m_isVisitRequested = on; }
    int getM_passerByCount() const { return m_passerByCount; }
    void setM_passerByCount(int count) { m_passerByCount = count; }
    float getM_frameDelta() const { return m_frameDelta; }
    bool getM_isEventAlert() const { return m_isEventAlert; }
    void setM_isEventAlert(bool on) { m_isEventAlert = on; }
    int getM_eventAlertKind() const { return m_eventAlertKind; }
    // Whether the event alert is up and asks a question.
    bool isEventAlertQuestion() const;
    // While the event alert is up, a panel opened over it hands the screen back to it: the popup state becomes the
    // two-button one for a question, the one-button one for a notice.
    void returnScreenToEventAlert() const;
    engine::String* getM_eventAlertTitle() const { return m_eventAlertTitle.get(); }
    engine::String* getM_eventAlertText() const { return m_eventAlertText.get(); }
    // Starts true; set whenever the owned licences change so that the lists built from them are rebuilt.
    bool getM_isOwnLicenseChanged() const { return m_isOwnLicenseChanged; }
    void setM_isOwnLicenseChanged(bool on) { m_isOwnLicenseChanged = on; }
    // What the licence book showed last, so that it opens there again.
    int getM_licenseCategory() const { return m_licenseCategory; }
    void setM_licenseCategory(int category) { m_licenseCategory = category; }
    int getM_licenseSortView() const { return m_licenseSortView; }
    void setM_licenseSortView(int view) { m_licenseSortView = view; }
    int getM_licenseListIndex() const { return m_licenseListIndex; }
    void setM_licenseListIndex(int index) { m_licenseListIndex = index; }
    // An instant sale waiting for the server: the licence and the count.
    int getM_instantSaleLicense() const { return m_instantSaleLicense; }
    int getM_instantSaleCount() const { return m_instantSaleCount; }
    void setInstantSale(int license, int count) {
        m_instantSaleLicense = license;
        m_instantSaleCount = count;
    }
    bool getM_isMiniGameResult() const { return m_isMiniGameResult; }
    void setM_isMiniGameResult(bool on) { m_isMiniGameResult = on; }
    // The two lists of level-up markers shown over the shop.
    engine::Array* getM_levelUpMarkers() const { return m_levelUpMarkers.get(); }
    engine::Array* getM_levelUpMarkersSub() const { return m_levelUpMarkersSub.get(); }
    int getCurrSewingPage() const { return m_currSewingPage; }
    void setCurrSewingPage(int page) { m_currSewingPage = page; }
    int getCurrSewingKind() const { return m_currSewingKind; }
    void setCurrSewingKind(int kind) { m_currSewingKind = kind; }
    // The action points of the instant sale waiting for the server: credited only once the sale has gone through.
    int getM_instantSaleAP() const { return m_instantSaleAP; }
    void setInstantSaleAP(int ap) { m_instantSaleAP = ap; }
    // The licence book and the material shop are held only while they are open.
    void forgetLicenseBook() { m_isGameLicenses = nullptr; }
    void forgetMaterialShop() { m_isGameSceneMTRL = nullptr; }

private:
    void tearDownShop();
    // Game state 3, each frame until the loading screen has closed.
    void finishLoading();
    bool hudTimersAllowed() const;
    // A panel over the shop: drawn at the panels' order, tagged with its popup state.
    void addPanel(engine::Node* panel, int tag);
    // The end of a touch in play: drops, cleaning, the map objects and the HUD, the first taker ending it.
    void removeGauges(engine::Array* gauges);
    // The own shop's side of a finished production: the report, the quests and the clothes on the hangers.
    void reportProduction(CSewingMachine& machine, GCharacter& clerk);
    // Binds the map's sewing machines to the server's machine records by tile, and gives each its ability.
    void bindSewingMachines();
    void placeCounterClerk(engine::Array* record, unsigned x, unsigned y, unsigned sex, unsigned clothType);
    bool isMachineWorking(int machineId) const;
    void addLoadedCustomer();
    // The state of a loaded customer who wants a piece of the hanger stock; the piece is taken off the count.
    unsigned wantFromStock(GCharacter& customer, int index);
    void openDecoList();
    // The gift box's button goes while the shop is decorated.
    void hideGiftBox();
    void routePlayTap(engine::Point point, std::size_t touchCount, int touchId);
    // Touches count only with no request out, in play, and with a HUD that shows no loading screen.
    bool touchesAllowed() const;

    engine::RefPtr<engine::Node> m_friendShopUI;  // UIFriendShop
    engine::RefPtr<engine::Node> m_friendList;    // UIFriendList
    PivMath* m_math = nullptr;                    // the process-wide random source
    engine::Node* m_layerMap = nullptr;           // the parent scene's child tagged SceneTag::MapLayer
    // Holds the avatars of every character; its children are the ones depth-sorted.
    engine::RefPtr<engine::Layer> m_characterLayer;
    engine::Point m_firstTouchStart, m_secondTouchStart;  // (0, 0): none
    // The fingers whose touch began on the scene while it took touches. Only their end is a tap on the map: a
    // finger that went down on a button, or while a request was out, was never the map's.
    std::vector<int> m_touchesBegunHere;
    float m_currentScale = 0, m_maxScale = 0, m_minScale = 0;
    unsigned m_gameState = GameState::FirstFrame;
    unsigned m_gamePopupState = PopupState::Playing;
    unsigned m_gameOldPopupState = PopupState::Playing;
    bool m_isFirstFrame = false;
    bool m_isVisiting = false;
    bool m_isNewPlayer = false;          // the new-shop flag: the next resource completion builds a fresh shop
    bool m_isNewPlayerShopMade = false;  // the characters-created flag
    bool m_isNetworkLock = false;
    engine::RefPtr<CIsometricMap> m_isometricManager;
    unsigned m_mapColumns = 21, m_mapRows = 68;
    float m_tileWidth = 44, m_tileHeight = 22;  // points
    float m_ScreenStartPosX = 0, m_ScreenStartPosY = 0;
    engine::RefPtr<GCharacterManager> m_charManager;
    engine::RefPtr<engine::Array> m_staffList;    // one record per staff member
    engine::RefPtr<engine::Array> m_deleteQueue;  // "%d" indices of characters waiting to be removed
    int m_clerkBaseTileX = 9, m_clerkBaseTileY = 31;
    engine::RefPtr<engine::Array> m_mustDisplay;  // mannequin display requests
    engine::RefPtr<engine::Array> m_mustServe;    // open service calls
    bool m_isInitPopulation = false;              // the staff-loaded flag: the shop is being populated at load
    bool m_isFixedLook = false;
    int m_fixedClothType = 0, m_fixedSex = 0;
    engine::RefPtr<engine::Array> m_stackHanger;
    engine::RefPtr<engine::Array> m_dpInfoList;
    engine::RefPtr<engine::Array> m_allSewingMachine;
    engine::RefPtr<engine::Array> m_sewingMachineData;
    engine::RefPtr<engine::Array> m_WorkingSewing;
    engine::RefPtr<engine::Array> m_furnitureSpare;  // only emptied on teardown
    engine::RefPtr<GameSceneTouch> m_isGameSceneTouch;
    engine::RefPtr<engine::Object> m_pannelDP;       // CPannelDP
    engine::RefPtr<engine::Object> m_gameDeco;       // GameSceneDeco
    engine::RefPtr<engine::Node> m_gameDecoList;     // GameSceneDecoList
    engine::RefPtr<engine::Node> m_gameDecoListSub;  // GameSceneDecoListSub
    bool m_isInteriorMode = false, m_isRelocateMode = false;
    engine::RefPtr<GameSceneUI> m_gameUI;
    engine::RefPtr<engine::Node> m_pannelSewing, m_gameHanger, m_pannelMannequin;  // made once, reused
    engine::RefPtr<engine::Node> m_isGameLicenses;                                 // GameSceneLicenses
    engine::RefPtr<engine::Node> m_isAddCashGold;                                  // CPannelAddCashGold
    engine::RefPtr<engine::Node> m_isPopupReward;                                  // CPannelPopupReward
    engine::RefPtr<engine::Node> m_isPannelTutorial;                               // CPannelTutorial
    engine::RefPtr<engine::Array> m_makingItem;  // clothes being sewn, each with its "ClerkID"
    engine::RefPtr<engine::Array> m_itemSpare;
    engine::RefPtr<engine::Array> m_ownLicense;
    int m_currSewingPage = 0, m_currSewingKind = 0;
    engine::RefPtr<engine::Node> m_isGameSceneMTRL;  // GameSceneMTRL
    engine::RefPtr<engine::Node> m_isGameCharac;     // GameSceneCharac
    engine::RefPtr<CleaningController> m_cleaningController;
    bool m_isCleaning = false;
    engine::RefPtr<DecoPop> m_decoPop;
    bool m_isDecoBonus = false;       // the decoration bonus runs (also: a bonus is pending)
    bool m_isOpenDecoForMap = false;  // the next free-slot reply opens the shop-extension tab
    engine::RefPtr<engine::Node> m_pannelOrder, m_pannelOrderMessage, m_pannelOrderManage, m_pannelOrderCheck,
        m_pannelOrderCompleteO, m_pannelOrderCompleteR;
    engine::RefPtr<engine::Array> m_stateBalloons;
    bool m_isTutorialMode = false;
    bool m_isTutorialModeReady = false;
    unsigned m_isCurrTutorialStep = 0;
    bool m_isTutoNotice = false, m_isTutoSMClerk = false, m_isDaily = false;
    bool m_isTutorialFastResume = false;
    engine::RefPtr<engine::Node> m_pannelInbox;     // CPannelInbox
    engine::RefPtr<engine::Node> m_twoButtonPopup;  // PopupTwoButton
    bool m_isNetworkOK = true;                      // cleared by the transport when the connection is lost
    bool m_isNetworkPopupShown = false;             // the lost-connection flag: popup 55 was shown
    bool m_isLvUpEffect = false;
    bool m_isLevelUpPending = false;
    engine::RefPtr<CmainProccess> m_mainProccess;
    engine::RefPtr<engine::Array> m_dressRoomGauges, m_sewingGauges;
    // The sewing-in-progress flag, also the sewing prompt and the characters' behaviour flag.
    bool m_isSewingStarted = false;
    bool m_isClerkAway = false;  // a sewing clerk left its machine for an idle reaction
    int m_cleanCount = 0;
    float m_frameDelta = 0;  // seconds
    engine::RefPtr<engine::String> m_eventAlertUrl, m_eventAlertTitle, m_eventAlertText;
    int m_eventAlertKind = 0;
    bool m_isEventAlert = false;
    std::shared_ptr<cMsgTileMap> m_tileMapMsg;          // the loaded shop's tile records
    std::shared_ptr<cMsgFurnitureData> m_furnitureMsg;  // the loaded shop's furniture records
    engine::RefPtr<engine::Node> m_pannelLicCollection, m_pannelCollectionList, m_pannelCollection;
    bool m_isVisitRequested = false;  // a friend's shop was asked for and its reply is awaited
    int m_passerByCount = 0;
    engine::RefPtr<engine::Node> m_pannelMagicBox, m_pannelMagicBoxItem, m_pannelMBox;
    bool m_isOwnLicenseChanged = true;
    int m_licenseCategory = 0, m_licenseSortView = 0, m_licenseListIndex = 0;
    int m_instantSaleLicense = 0, m_instantSaleCount = 0;
    bool m_isMiniGameResult = false;
    engine::RefPtr<engine::Array> m_levelUpMarkers, m_levelUpMarkersSub;
    int m_instantSaleAP = 0;
};
