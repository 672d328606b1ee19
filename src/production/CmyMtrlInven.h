// The player's material inventory: one entry per material code with its count, the licence chosen for a level-up
// while its request is out, and the free materials of the daily gift.
#pragma once

#include "engine/Engine.h"

// One inventory entry: a material code (-1 none) and a count.
struct SmyMtrl : engine::Object {
    SmyMtrl() = default;
    SmyMtrl(int code, int count) : code(code), count(count) {}
    ~SmyMtrl() override {
        code = -1;
        count = 0;
    }
    int add();
    int del();
    bool isSame(int other) const { return code == other; }
    void copy(const SmyMtrl* other);
    void ealloc() {}

    int code = -1;
    int count = 0;
};

class CmyMtrlInven : public engine::Object {
public:
    static constexpr int kNoLicense = -1;

    // Adds one [code, count] pair of texts; an empty array adds nothing. Makes the free-material list.
    void oneTimeInitWithData(engine::Array* pair);
    // A code not held yet is appended with the entry's own count; a code already held gains exactly 1. False
    // for null or code -1.
    bool addMtrl(SmyMtrl* material);
    // Adds `amount` units of a code at once, as that many single additions would, the count held stopping at the
    // largest int. False for code -1 or an amount below 1.
    bool addMtrls(int code, int amount);
    // One unit less; the entry goes at 0. False when the code is not held.
    bool delMtrl(int code);
    // Index of the entry with the code, or -1.
    int isExist(int code) const;
    bool checkLevelUP(int code) const { return isExist(code) >= 0; }
    // The count held of a code, 0 when none.
    int countOf(int code) const;
    int entryCount() const { return m_count; }
    engine::Array* entries() const { return m_entries.get(); }

    // Chooses the licence of a level-up; false while another is chosen.
    bool setLvLicense(int licence);
    void killLicense();
    int getLvLicense() const { return m_lvLicense; }
    bool isLvLicenseSet() const { return m_isLvLicense; }

    // The daily gift: count - 1 materials on a run's day `count` when base is -1 (else count), invalid ones 30
    // times in 100 when kind is 1. Sends them free, or with none shows the gift at once.
    void giveFreeMtrlPrcWithCount(int count, int base, int kind);
    void setFreeMtrl(SmyMtrl* material);
    // The gift's answer arrived: adds every pending free material to the inventory.
    void addFreeMtrls();
    engine::Array* freeMtrls() const { return m_freeMtrls.get(); }

private:
    engine::RefPtr<engine::Array> m_entries = engine::Array::create();
    int m_count = 0;
    int m_lvLicense = kNoLicense;
    bool m_isLvLicense = false;
    engine::RefPtr<engine::Array> m_freeMtrls;
};
