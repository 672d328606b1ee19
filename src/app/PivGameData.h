// The signed-in player's game state on the client: currencies, experience, action points (AP) with their limit
// and regeneration clock, shop capacities, popularity, dates, the login key, order lists, the friend being
// visited, event switches and the links to the data tables that the game reads through it.
//
// Reply handlers fill it from the server, scenes and panels read it and spend from it; the server holds the
// authoritative values and nothing here is saved. It also carries the level-indexed balance tables (levels 0 to
// 60) and the rules that combine them: AP regeneration and refills, level-up, capacities, currency changes with
// their quest and analytics reports, customer timing and shop extension.
//
// One record lives from the first sharedData() until removesharedData() (the shop hands over to the title
// scene); the next sharedData() builds a fresh one. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/Engine.h"

// The analytics cohort variables that the player state reports to.
namespace CohortVariable {
inline constexpr int Cash = 1;
inline constexpr int Gold = 2;
inline constexpr int Hearts = 3;
inline constexpr int AP = 4;
}  // namespace CohortVariable

// The player's mall (m_cityNo).
namespace CityType {
inline constexpr int Multiplex = 0;
inline constexpr int Luxurymall = 1;
inline constexpr int Milano = 2;
inline constexpr int NewYork = 3;
}  // namespace CityType

// APCharge kinds: 30 %, 50 % or all of the limit added, or the AP set to the limit.
namespace APChargeKind {
inline constexpr int ThirtyPercent = 1;
inline constexpr int Half = 2;
inline constexpr int Full = 3;
inline constexpr int ToLimit = 4;
}  // namespace APChargeKind

class PivGameData : public engine::Object {
public:
    static constexpr int kMaxLevel = 60;  // the level tables hold levels 0 to kMaxLevel
    static constexpr int kClientInfoLines = 12;
    static constexpr int kPopDesigners = 5;

    // The record, created on first use (or after removesharedData).
    static PivGameData* sharedData();
    // Ends the record's life; references into it (its lists, strings) must not be used afterwards.
    static void removesharedData();
    // Marketing content may always be shown.
    static bool isPossibleExposureMarketing() { return true; }

    PivGameData();
    ~PivGameData() override;

    // --- the virtual pairs ---
    virtual int getMonthSaleRewardKey() { return m_monthSaleRewardKey; }
    virtual void setMonthSaleRewardKey(int key) { m_monthSaleRewardKey = key; }
    // The social id of the shop's owner on screen (a friend while visiting), decimal text; "0" at first.
    virtual std::string getCurrentFriendSocialID() { return m_currentFriendSocialID; }
    virtual void setCurrentFriendSocialID(std::string id) { m_currentFriendSocialID = std::move(id); }
    virtual int getCurrentFriendServerID() { return m_currentFriendServerID; }
    virtual void setCurrentFriendServerID(int id) { m_currentFriendServerID = id; }
    virtual bool getVisitLoad() { return m_visitLoad; }
    virtual void setVisitLoad(bool loading) { m_visitLoad = loading; }
    virtual bool getIsShowCashback() { return m_isShowCashback; }
    virtual void setIsShowCashback(bool show) { m_isShowCashback = show; }
    virtual bool getIsShowCashbackGold() { return m_isShowCashbackGold; }
    virtual void setIsShowCashbackGold(bool show) { m_isShowCashbackGold = show; }
    void SetCurrentFriendSocialLongLongID(std::int64_t id);

    // --- currencies and progress ---
    std::int64_t getM_gold() const { return m_gold; }
    void addGold(std::int64_t amount);
    void reduceGold(std::int64_t amount);  // never below 0
    void setGold(std::int64_t gold);
    unsigned getM_cash() const { return m_cash; }
    void setCash(unsigned cash) { m_cash = cash; }
    void addCash(unsigned amount);
    void reduceCash(unsigned amount);  // never below 0
    int getM_Exp() const { return m_Exp; }
    void setEXP(int exp);
    // Adds experience; passing the level's need raises the level by one (at most one per call).
    void addEXP(int amount);
    // The level-up step for a level the server has confirmed.
    void LevelUp();
    int getSocialHeart() const { return m_socialHeart; }
    void setSocialHeart(int hearts);
    void addSocialHeart(int amount);  // never below 0
    void addSocialPoint(int amount, engine::Node* sprite);
    std::int64_t getM_goldKey() const { return m_goldKey; }
    void setM_goldKey(std::int64_t keys) { m_goldKey = keys; }
    void addGoldKey(std::int64_t amount);  // a result at or below 0 leaves 0

    // --- action points ---
    unsigned getM_AP() const { return m_AP; }
    // Stores the points unchanged and reports them to the analytics.
    void setM_AP(int ap);
    unsigned getM_APlimit() const { return m_APlimit; }
    void setM_APlimit(unsigned limit) { m_APlimit = limit; }
    // Seconds of the running clock (PivUtility::getRunningTimeSecond) at which the current regeneration period
    // started; 0: AP full, no period running.
    std::int64_t getM_lastAddAPtime() const { return m_lastAddAPtime; }
    void setM_lastAddAPtime(std::int64_t seconds) { m_lastAddAPtime = seconds; }
    // Points spent on sewing runs that the server has not heard of yet. A run is reported when its last piece is
    // made; until then the points saved for the player give its cost back, so that a game ended in the middle of a
    // run loses neither the points nor the pieces: for the server the run never happened.
    void addUnreportedRunAP(int ap);
    void removeUnreportedRunAP(int ap);
    // The points the server keeps for the player: the current ones with the unreported runs' cost given back,
    // within the limit (a refill to the limit meanwhile left no room for that cost) unless they are above it already.
    unsigned getAPToSave() const;
    // The seconds since the current regeneration period started, as a production report gives them to the server:
    // 0 for a start not behind the running clock; with no period running (the points full), the wall-clock time in
    // seconds, which the report has always carried then.
    std::int64_t secondsSinceAPGain() const;
    // Regenerates the points for the whole periods passed; called periodically by the shop.
    void addAP();
    void APCharge(int kind);
    // Recomputes the hanger capacity and the AP limit (both doubled while wings run in the own shop).
    void setCapaAndAPlimit();
    int getM_hangerCapacity() const { return m_hangerCapacity; }
    void setM_hangerCapacity(int capacity) { m_hangerCapacity = capacity; }
    // The hanger capacity as setCapaAndAPlimit computes it.
    int getM_amountLimitRefresh();
    // Epoch seconds at which the wings end; 0: no wings. While above 0 capacities and the AP limit double.
    std::int64_t getM_remainWing() const { return m_remainWing; }
    void setM_remainWing(std::int64_t endTime) { m_remainWing = endTime; }

    // --- shop and customers ---
    // The number of clothes on display: the sum of "EA" over the shop scene's hanger stock.
    int getM_amount();
    void setM_amount(int amount) { m_amount = amount; }
    int getTimeForClothSoldOut();
    int getMaxPopularity();
    double getTimeForNewGuestMax();
    unsigned getGuestMaxNumberPerHour();
    double getM_createClientTime() const { return m_createClientTime; }
    double getM_lastPlayerAddedTime() const { return m_lastPlayerAddedTime; }
    void setM_lastPlayerAddedTime(double seconds) { m_lastPlayerAddedTime = seconds; }
    // Grows the shop to a shop level; false (after removing the old edge) when the map refuses.
    bool shopLevelExtend(int level);
    int getM_shopExtendedLevel() const { return m_shopExtendedLevel; }
    void setM_shopExtendedLevel(int level) { m_shopExtendedLevel = level; }
    int getM_shopSizeX() const { return m_shopSizeX; }
    int getM_shopSizeY() const { return m_shopSizeY; }
    void setShopSize(int x, int y) {
        m_shopSizeX = x;
        m_shopSizeY = y;
    }
    int getM_shopExtendSize() const { return m_shopExtendSize; }
    void setM_shopExtendSize(int index) { m_shopExtendSize = index; }
    int getM_shopExtendLv() const { return m_shopExtendLv; }
    void setM_shopExtendLv(int level) { m_shopExtendLv = level; }
    int getM_cityNo() const { return m_cityNo; }
    void setM_cityNo(int city) { m_cityNo = city; }
    int getM_cityLevel() const { return m_cityLevel; }
    void setM_cityLevel(int level) { m_cityLevel = level; }
    float getM_Popularity() const { return m_popularity; }
    void setM_Popularity(float popularity) { m_popularity = popularity; }
    int getM_decoExp() const { return m_decoExp; }
    void setM_decoExp(int exp) { m_decoExp = exp; }
    int getM_slotSewing() const { return m_slotSewing; }
    int getM_slotHanger() const { return m_slotHanger; }
    int getM_slotDressRoom() const { return m_slotDressRoom; }
    int getM_slotMannequin() const { return m_slotMannequin; }
    void setSlots(int sewing, int hanger, int dressRoom, int mannequin);
    // Refreshes the HUD's sold-out timer every 90 s (at once after a sale, which sets the time to 0).
    void controlAmountNotice();
    std::int64_t getM_nextAmountNoticeTime() const { return m_nextAmountNoticeTime; }
    void setM_nextAmountNoticeTime(std::int64_t seconds) { m_nextAmountNoticeTime = seconds; }
    // Records with "item_cd" of the player's sewing machines, in the order of the scene's machine records.
    engine::Array* getM_arrMachineForAP() const { return m_arrMachineForAP.get(); }

    // --- daily bonus, events and promotions ---
    // True when it has sent the join-days request.
    bool checkDailyBonus();
    bool getM_isJoinDaysCheck() const { return m_isJoinDaysCheck; }  // the new-day flag
    void setM_isJoinDaysCheck(bool due) { m_isJoinDaysCheck = due; }
    int getM_nDailyBonusCombo() const { return m_nDailyBonusCombo; }
    void setM_nDailyBonusCombo(int days) { m_nDailyBonusCombo = days; }
    void updateIsShowCashBack();
    void updateIsShowCashBackGold();
    void CheckApplipromoBtnShow();
    bool getM_isPromotionButton() const { return m_isPromotionButton; }
    void setPopDesigner();
    int getPopDesigner(int index) const { return m_popDesigner.at(index); }
    int getM_eventPromotion() const { return m_eventPromotion; }
    void setM_eventPromotion(int promotion) { m_eventPromotion = promotion; }
    engine::String* getM_strEventPromotionUrl() const { return m_strEventPromotionUrl.get(); }
    // A null link changes nothing.
    void setM_strEventPromotionUrl(engine::String* url);
    bool getM_isEventReview() const { return m_isEventReview; }  // the store-review flag
    void setM_isEventReview(bool on) { m_isEventReview = on; }
    bool getM_hasEventReward() const { return m_hasEventReward; }  // the app-liked flag
    void setM_hasEventReward(bool on) { m_hasEventReward = on; }
    int getM_eventNotice() const { return m_eventNotice; }
    void setM_eventNotice(int notice) { m_eventNotice = notice; }
    int getStaff_Event() const { return m_staffEvent; }
    void setStaff_Event(int event) { m_staffEvent = event; }
    int getM_couponReward() const { return m_couponReward; }
    void setM_couponReward(int reward) { m_couponReward = reward; }

    // --- texts and dates ---
    // The server's date-time, YYMMDDhhmmss; "0" until a reply stores one. setTodayDate keeps the given object.
    engine::String* getTodayDate() const { return m_todayDate.get(); }
    void setTodayDate(engine::String* date);
    // The current day, YYMMDD; the sign-in reply replaces its text in place.
    engine::String* getM_sYYMMDD() const { return m_sYYMMDD.get(); }
    engine::String* getLoginKey() const { return m_loginKey.get(); }
    // Stores the key's text; a null key changes nothing.
    void setLoginKey(engine::String* key);
    // Despite its name, stores the text as the configuration string.
    void getM_strConfigData(std::string text);
    engine::String* getM_strConfigText() const { return m_strConfigData.get(); }
    engine::String* getM_getFreeItemString() const { return m_getFreeItemString.get(); }
    void setM_getFreeItemString(engine::String* text);
    // A new string holding the last visit date, empty while none is stored; the caller owns it.
    engine::RefPtr<engine::String> getM_strLastVisitDate();
    void setM_strLastVisitDate(engine::String* date);
    engine::String* getM_strLaunchingServerInfo() const { return m_strLaunchingServerInfo.get(); }
    void setM_strLaunchingServerInfo(std::string info) { m_strLaunchingServerInfo = engine::String::create(info); }
    engine::String* getM_catalogueText() const { return m_catalogueText.get(); }
    // The lines of the content server's client information, index 0 first.
    const std::string& getClientInfo(int line) const { return m_clientInfo.at(line)->text(); }
    void setClientInfo(int line, std::string text) { m_clientInfo.at(line)->assign(std::move(text)); }
    int getUserOSType() const { return m_userOSType; }

    // --- flags of the sign-in flow and the scenes ---
    // The user-information-loaded flag: every "uinfo" reply that is OK or USER_NOT_EXIST sets it.
    bool getM_isNewUser() const { return m_isNewUser; }
    void setM_isNewUser(bool on) { m_isNewUser = on; }
    // The first-record (shop-loading) flag: true until the first user record has been applied.
    bool getM_isFirstUserInfo() const { return m_isFirstUserInfo; }
    void setM_isFirstUserInfo(bool on) { m_isFirstUserInfo = on; }
    bool getM_isBackToMenu() const { return m_isBackToMenu; }
    void setM_isBackToMenu(bool on) { m_isBackToMenu = on; }
    bool getM_isNetworkError() const { return m_isNetworkError; }
    void setM_isNetworkError(bool on) { m_isNetworkError = on; }
    // Set while the app returns to the foreground; the network lock then shows no loading mark.
    bool getM_isResuming() const { return m_isResuming; }
    void setM_isResuming(bool on) { m_isResuming = on; }
    // True from construction: the shop asks for the quest data once when it has loaded.
    bool getM_isQuestDataRequest() const { return m_isQuestDataRequest; }
    void setM_isQuestDataRequest(bool on) { m_isQuestDataRequest = on; }
    // Set by the mystery-box reply when it raised the level (the shop scene's own pending flag is another).
    bool getM_isLevelUpPending() const { return m_isLevelUpPending; }
    void setM_isLevelUpPending(bool on) { m_isLevelUpPending = on; }
    // The percent chance that a tap on a clerk drops a material; 0 from construction, nothing sets it.
    int getM_tapMtrlChance() const { return m_tapMtrlChance; }
    engine::Point getM_lastTouchPoint() const { return m_lastTouchPoint; }
    void setM_lastTouchPoint(engine::Point point) { m_lastTouchPoint = point; }

    // --- the friend being visited and the genders ---
    int getM_FriendLevel() const { return m_FriendLevel; }
    void setM_FriendLevel(int level) { m_FriendLevel = level; }
    int getM_FriendExp() const { return m_FriendExp; }
    void setM_FriendExp(int exp) { m_FriendExp = exp; }
    int getM_mySex() const { return m_mySex; }
    void setM_mySex(int sex) { m_mySex = sex; }
    int getM_ownerSex() const { return m_ownerSex; }  // of the shop on screen
    void setM_ownerSex(int sex) { m_ownerSex = sex; }
    int getM_visitTerm() const { return m_visitTerm; }
    void setM_visitTerm(int term) { m_visitTerm = term; }

    // --- lists ---
    engine::Array* getM_orderListR() const { return m_orderListR.get(); }
    engine::Array* getM_orderListO() const { return m_orderListO.get(); }
    engine::Array* getM_isSaveActivityStack() const { return m_isSaveActivityStack.get(); }
    int getM_isSaveActivityStackLimit() const { return m_isSaveActivityStackLimit; }
    engine::Dictionary* getM_myFriends() const { return m_myFriends.get(); }
    engine::Array* getM_inboxList() const { return m_inboxList.get(); }
    engine::Array* getM_arrProbabilityA() const { return m_arrProbabilityA.get(); }
    engine::Array* getM_arrProbabilityB() const { return m_arrProbabilityB.get(); }
    engine::Array* getM_mtrlPurchaseList() const { return m_mtrlPurchaseList.get(); }
    engine::Array* getM_collectionPreview() const { return m_collectionPreview.get(); }
    engine::Array* getM_collectionRewarded() const { return m_collectionRewarded.get(); }
    // Today's three offered materials (decimal codes) and the offer records themselves.
    engine::Array* getM_todayMtrl() const { return m_todayMtrl.get(); }
    void setM_todayMtrl(engine::Array* codes) { m_todayMtrl = codes; }
    engine::Array* getM_todayMtrlList() const { return m_todayMtrlList.get(); }
    void setM_todayMtrlList(engine::Array* offers) { m_todayMtrlList = offers; }
    // Which of today's offers were bought today (index 0 to 2).
    bool getTodayMtrlMark(int index) const { return m_todayMtrlMarks.at(index); }
    void setTodayMtrlMark(int index, bool bought) { m_todayMtrlMarks.at(index) = bought; }

    // --- data-table links ---
    void setMapExtendTable();
    void setShopExtendTable();
    void setMBoxListTable();
    engine::Array* getM_mapExtendTable() const { return m_mapExtendTable.get(); }
    engine::Array* getM_shopExtendTable() const { return m_shopExtendTable.get(); }
    engine::Array* getM_boxListTable() const { return m_boxListTable.get(); }

    // --- counters and small values carried between a request and its reply ---
    int nextRequestSequence() { return m_requestSequence++; }
    int getM_requestSequence() const { return m_requestSequence; }
    int getM_FitemCode() const { return m_FitemCode; }
    void setM_FitemCode(int code) { m_FitemCode = code; }
    int getM_BGoundGold() const { return m_BGoundGold; }
    int getM_BGoundExp() const { return m_BGoundExp; }
    int getM_BGoundBonusGold() const { return m_BGoundBonusGold; }
    int getM_BGoundBonusExp() const { return m_BGoundBonusExp; }
    void setBackgroundSale(int gold, int exp, int bonusGold, int bonusExp);
    int getm_nDPGameLevel() const { return m_nDPGameLevel; }
    int getm_nDPGameExp() const { return m_nDPGameExp; }
    void setDPGame(int level, int exp) {
        m_nDPGameLevel = level;
        m_nDPGameExp = exp;
    }
    int getM_interaction() const { return m_interaction; }
    void setM_interaction(int interaction) { m_interaction = interaction; }
    int getM_tapDropPercent() const { return m_tapDropPercent; }
    int getM_collectionNumber() const { return m_collectionNumber; }
    void setM_collectionNumber(int number) { m_collectionNumber = number; }
    int getM_todayKey() const { return m_todayKey; }
    void setM_todayKey(int keys) { m_todayKey = keys; }
    bool getM_isTodayKeyAvailable() const { return m_isTodayKeyAvailable; }
    void setM_isTodayKeyAvailable(bool on) { m_isTodayKeyAvailable = on; }
    bool getM_isPopDesigner() const { return m_isPopDesigner; }
    void setM_isPopDesigner(bool on) { m_isPopDesigner = on; }
    std::int64_t getM_keysShown() const { return m_keysShown; }
    void setM_keysShown(std::int64_t keys) { m_keysShown = keys; }
    int getM_goldKeyLimit() const { return m_goldKeyLimit; }
    void setM_goldKeyLimit(int limit) { m_goldKeyLimit = limit; }
    int getBoxResult(int index) const { return m_boxResult.at(index); }
    void setBoxResult(int index, int value) { m_boxResult.at(index) = value; }
    int getM_boxRewardKind() const { return m_boxRewardKind; }
    int getM_boxRewardValue() const { return m_boxRewardValue; }
    int getM_boxRewardSub() const { return m_boxRewardSub; }
    void setBoxReward(int kind, int value, int sub);
    int getM_shopItemSortValue() const { return m_shopItemSortValue; }
    void setM_shopItemSortValue(int value) { m_shopItemSortValue = value; }
    // The cash and gold bonus windows of the game-data table (dates as YYMMDD integers) and their percents.
    int getM_cashPercent() const { return m_cashBonus.percent; }
    int getM_goldPercent() const { return m_goldBonus.percent; }

    // --- balance tables (levels outside 0 to 60 read the nearest row) ---
    static unsigned getAddAPinterval(int level);  // milliseconds per action point gained
    static unsigned getAddAPWaitTime(int level);  // milliseconds of one regeneration period
    static int getExpList(int level);             // experience needed to leave the level
    static int getAPLimit(int level);
    static int getTotalAPLimitWithLevel(int level);
    static int getExchangeRate(int level);
    static int getMachineLimit(int level);
    static int getMannequinLimit(int level);
    static int getClerkLimit(int level);
    static int getDressRoomLimit(int level);
    static int getHangerLimit(int level);
    static int getLevelUpPopupState(int level);
    static int getLevelMachine(int n);
    static int getLevelMannequin(int n);
    static int getLevelHanger(int n);
    static int getLevelDressRoom(int n);
    static int getLevelClerk(int n);
    static int shopExtendMapSIze(int index);
    static int getFitemPrice(int index);
    static int getDPGameLevelExpTable(int level);
    static int getDPGameRewardExp(int level);
    static int getDPGameRewardGold(int level);
    static int getOrderManageTime(int type);
    static int getOrderManageViral(int kind, int index);
    static int getOrderManageCashViral(int kind, int index);
    static int getAllCleanReward(int level);

private:
    struct BonusWindow {
        int start = 0, end = 0, percent = 0;  // YYMMDD, YYMMDD, percent
    };
    // True when a bonus window of the game-data table is open now.
    static bool isBonusWindowOpen(const BonusWindow& window);
    BonusWindow readBonusWindow(const char* startKey, const char* endKey, const char* percentKey) const;
    // Extends the shop at level 4 once and sends the new layout.
    void extendShopAtLevelFour();
    void reportGoldBucket(std::int64_t gold);
    void reportAP();

    engine::RefPtr<engine::String> m_strLaunchingServerInfo;
    bool m_isNewUser = false;
    engine::Point m_lastTouchPoint;
    int m_tapMtrlChance = 0;
    bool m_isBackToMenu = false;
    int m_cityNo = CityType::Multiplex;
    bool m_isNetworkError = false;
    int m_staffEvent = 0;
    bool m_isEventReview = false;
    engine::RefPtr<engine::Array> m_arrMachineForAP;
    std::array<int, kPopDesigners> m_popDesigner{};
    int m_monthSaleRewardKey = 0;
    std::string m_currentFriendSocialID = "0";
    int m_currentFriendServerID = 0;
    bool m_visitLoad = false;
    std::array<engine::RefPtr<engine::String>, kClientInfoLines> m_clientInfo;
    bool m_isShowCashback = false;
    bool m_isShowCashbackGold = false;
    bool m_isFirstUserInfo = true;
    bool m_isJoinDaysCheck = true;
    bool m_isPlacementShown = false;
    bool m_hasEventReward = false;
    int m_userOSType = 2;  // Android
    engine::RefPtr<engine::String> m_todayDate;
    engine::RefPtr<engine::Dictionary> m_myFriends;
    int m_shopItemSortValue = 0;
    unsigned m_APlimit = 1;  // 1: not computed yet
    std::int64_t m_lastAddAPtime = 0;
    std::int64_t m_lastAPLabelTime = 0;  // milliseconds of the running clock
    int m_unreportedRunAP = 0;
    std::int64_t m_gold = 0;
    unsigned m_cash = 0;
    int m_Exp = 0;  // inside the current level
    int m_FriendExp = 0;
    int m_decoExp = 0;  // earned by decoration purchases, not yet sent
    unsigned m_AP = 100;
    int m_FriendLevel = 1;
    int m_shopExtendedLevel = 0;       // the applied shop level; 0 until set at load or extended
    double m_createClientTime = 10.0;  // seconds between customers
    double m_lastPlayerAddedTime = 0.0;
    engine::RefPtr<engine::String> m_getFreeItemString;
    engine::RefPtr<engine::Array> m_todayMtrl;
    engine::RefPtr<engine::Array> m_todayMtrlList;
    std::array<bool, 3> m_todayMtrlMarks{};
    std::int64_t m_remainWing = 0;
    engine::RefPtr<engine::String> m_catalogueText;
    engine::RefPtr<engine::String> m_sYYMMDD;
    engine::RefPtr<engine::Array> m_orderListR;
    engine::RefPtr<engine::Array> m_orderListO;
    int m_hangerCapacity = 40;
    int m_amount = 0;
    engine::RefPtr<engine::String> m_strConfigData;
    int m_nDailyBonusCombo = 1;
    engine::RefPtr<engine::Array> m_isSaveActivityStack;
    int m_isSaveActivityStackLimit = 1;
    int m_shopSizeX = 0, m_shopSizeY = 0;
    engine::RefPtr<engine::Array> m_mapExtendTable;
    engine::RefPtr<engine::Array> m_shopExtendTable;
    std::int64_t m_nextAmountNoticeTime = 30000;  // seconds of the running clock
    int m_visitTerm = 0;
    int m_FitemCode = 0;
    engine::RefPtr<engine::String> m_loginKey;
    int m_slotSewing = 1, m_slotHanger = 1, m_slotDressRoom = 1, m_slotMannequin = 1;
    int m_shopExtendLv = 1;
    int m_shopExtendSize = 0;
    int m_cityLevel = 0;
    int m_BGoundGold = 0, m_BGoundExp = 0;
    int m_BGoundBonusGold = 0, m_BGoundBonusExp = 0;
    int m_nDPGameLevel = 1;
    int m_nDPGameExp = 0;
    engine::RefPtr<engine::String> m_strLastVisitDate;
    engine::RefPtr<engine::Array> m_inboxList;
    engine::RefPtr<engine::Array> m_arrProbabilityA, m_arrProbabilityB;
    engine::RefPtr<engine::Array> m_mtrlPurchaseList;
    int m_requestSequence = 0;
    int m_interaction = 0;
    int m_tapDropPercent = 0;
    int m_eventPromotion = 0;
    engine::RefPtr<engine::String> m_strEventPromotionUrl;
    int m_collectionNumber = 0;
    engine::RefPtr<engine::Array> m_collectionPreview, m_collectionRewarded;
    bool m_isResuming = false;
    engine::RefPtr<engine::Array> m_boxListTable;
    std::int64_t m_goldKey = 0;
    int m_todayKey = 0;  // keys the day's gift box gives, then those the last collection brought
    bool m_isPopDesigner = false;
    bool m_isTodayKeyAvailable = false;
    std::int64_t m_keysShown = 0;
    std::array<int, 3> m_boxResult{};
    int m_goldKeyLimit = 5;
    bool m_isLevelUpPending = false;
    int m_socialHeart = 0;
    int m_couponReward = 0;
    BonusWindow m_cashBonus, m_goldBonus;
    bool m_isPromotionButton = false;
    float m_popularity = 0;
    int m_mySex = 0, m_ownerSex = 0;
    bool m_isQuestDataRequest = true;
    int m_eventNotice = 0;
    int m_boxRewardKind = 0, m_boxRewardValue = 0, m_boxRewardSub = 0;
};
