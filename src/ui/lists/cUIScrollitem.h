// List rows and the command target they share with the page indicator.
//
// A row builds its sprites only when its list asks (`loadSprite`) and drops them when it leaves the loading window
// (`removeSprites`), so a long list holds row objects for every entry but sprites only near the visible part.
// Points given to the touch operations are in GL (window) coordinates.
#pragma once

#include <functional>

#include "ui/script/UIBase.h"

class cUICmdTarget : public UIBase {
public:
    using Command = std::function<void(engine::Object* sender)>;
    cUICmdTarget();
    ~cUICmdTarget() override;

    // Runs the command while it is on (`m_isCmdOff` 0) and its target lives; the target is held for the call.
    virtual void onCallFn();
    void setCommand(engine::Object* target, Command command);
    void setCmdOff(int off) { m_isCmdOff = off; }
    int getCmdOff() const { return m_isCmdOff; }

protected:
    int m_isCmdOff = 1;
    engine::WeakPtr<engine::Object> m_cmdTarget;
    Command m_cmdSelector;
};

class cUIScrollitem : public cUICmdTarget {
public:
    // Rows of a horizontal list answer their page width, rows of a vertical list their height.
    virtual int getItemWidth() { return 0; }
    virtual int getItemHeight() { return 0; }
    // 1 (or 2) when the row took the touch, 0 when not.
    virtual int touchBeganWithLocation(engine::Point) { return 0; }
    virtual int touchMovedWithLocation(engine::Point) { return 0; }
    virtual int touchEndedWithLocation(engine::Point) { return 0; }
    virtual void loadSprite() = 0;
    virtual void removeSprites() = 0;
    virtual void setEnable(bool enable) { m_enable = enable; }

    bool m_isLoaded = false;    // the row's own record that its sprites exist
    bool m_isUnloaded = false;  // the list's record that it asked the row to drop them
    bool m_enable = true;
};
