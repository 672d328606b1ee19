// The licence catalogue as the data-table manager loaded it: one record per licence, dense from licence number 0
// (the record at index n has "LicenseNum" n), every value a text. All operations are static; the tables are
// fetched from the data-table manager the first time an accessor needs them.
//
// A licence number that comes from the server may lie outside the table: such a number is no licence (null, 0 or
// false), never an index.
#pragma once

#include <string>

#include "engine/Engine.h"

class ClicenseData {
public:
    // Takes the licence and description tables from the data-table manager.
    static void getDataOnce();
    // The licence table, after getDataOnce.
    static engine::Array* getData();
    static engine::Array* getAllLicense();
    // The tables as held (fetched on first use).
    static engine::Array* getLicensePtr();
    static engine::Array* getLicenseDescPtr();

    // The record of a licence number, or null when the number is outside the table.
    static engine::Dictionary* recordAt(int licence);
    // True for an IT licence ("lcType" 1), which is granted, never bought.
    static bool isItLicense(int index);
    static engine::String* getLicenseName(int index);
    // A licence's name written on one line: the "[" that breaks it on the cards becomes a blank. Empty for none.
    static std::string nameOnOneLine(const engine::Dictionary* record);
    // The level-up recipe "max^a,b,c", or null when the record at that index is not that licence.
    static engine::String* getMtrl(int licence);
    // The number before "^" of the recipe; 0 without a recipe.
    static int getLicenseMaxLevel(int licence);
    // "_SUBTYPE", "_SEX" and "_POSE" of the first record with that "LicenseNum"; 0 or null when none has it.
    static int getSubtypeByLicense(int licence);
    static int getSexByLicense(int licence);
    static engine::String* getOnePiecePoseByLicense(int licence);
    // Forgets the held tables, so that the next use fetches them again (a new patch run loaded new ones).
    static void releaseTables();

private:
    ClicenseData() = delete;
    static engine::Dictionary* firstWithNumber(int licence);
};
