// The sewing panel (child 20 of the shop scene): the licences the player can sew, by clothing tab, and the
// received orders to sew for.
#pragma once

#include "ui/PivBaseLayer.h"

class CPannelSewing : public PivBaseLayer {
public:
    // The clothing tab last chosen (7: the tutorial's tab) and its page, shared by every opening.
    static int m_currentKind;
    static int m_currPage;
    // The index, in the current tab's licence list, of the licence whose make button was pressed.
    static int IsButtonState_make();

    void setVariableWithGold(int gold, engine::Array* licences, int machineId, bool machineMaking, int unused,
                             int machineValue, int level, int tab, int page);
    void setOrderListWithArray(engine::Array* orders);
    void HideAllCategory();
    void ShowCategory(int kind);
    // The machine the panel was opened for.
    int getIndex();
    // Whether that machine was already making clothes when the panel opened.
    bool getM_isMachineMaking();
    // The licence records of a tab.
    engine::Array* getLicenseListOfTab(int tab);
    // The "EA" of the order in the panel's list, 0 when it is not there.
    int getOrderEa(int orderId);
    // The "OrderID" of the order whose make button was pressed, -1 when none.
    int getChosenOrderId();
};
