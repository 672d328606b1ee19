// The texts of every two-button question.
#include "ui/questions/TwoButtonKind.h"

namespace TwoButton {
namespace {

// The item kinds share these strings, so one edit reaches several rows: kBuyItem titles kinds 3 to
// 9 and 13 to 15, and kSell titles both sale kinds, 12 and 29.
constexpr const char* kBuyItem = "Beli item";
constexpr const char* kBuyThis = "Ingin beli item ini?";
constexpr const char* kBuyAll = "Ingin beli semua item ini?";
constexpr const char* kExtend = "Perluas toko";
constexpr const char* kExtendAsk = "Ingin memperluas toko?";
constexpr const char* kSell = "Jual item";
constexpr const char* kSellAsk = "Ingin jual item ini?";

// The position of a row is its kind, so the order must follow POPUP_TWO_TYPE and the blank rows 16
// and 18 must stay, or every later question shows its neighbour's texts. A row left out would
// still compile and leave null pointers in the last entry.
constexpr KindText kRows[kKindCount] = {
    {"Isi kancing", "Kurang kancing. Ingin isi ulang?", "Isi ulang", "Batal"},
    {"Isi emas", "Kurang emas. Ingin isi ulang?", "Isi ulang", "Batal"},
    {"Isi action point", "Kurang action point. Ingin isi ulang?", "Isi ulang", "Batal"},
    {kBuyItem, kBuyThis, "Beli", "Batal"},
    {kBuyItem, kBuyThis, "Beli", "Batal"},
    {kBuyItem, kBuyThis, "Beli", "Batal"},
    {kBuyItem, kBuyThis, "Beli", "Batal"},
    {kBuyItem, kBuyThis, "Beli", "Batal"},
    {kBuyItem, kBuyAll, "Beli", "Batal"},
    {kBuyItem, kBuyAll, "Beli", "Batal"},
    {kExtend, kExtendAsk, "Beli", "Batal"},
    {kExtend, kExtendAsk, "Beli", "Batal"},
    {kSell, kSellAsk, "Jual", "Batal"},
    {kBuyItem, kBuyThis, "Beli", "Batal"},
    {kBuyItem, kBuyThis, "Beli", "Batal"},
    {kBuyItem, "Ingin membeli semua item yang digunakan?", "Beli", "Batal"},
    {"", "", "", ""},
    {"Info", "%d %s", "Ya", "Tidak"},  // the cash price, then "Kancing berkurang. Ingin isi ulang emas?"
    {"", "", "", ""},
    {"Info", "Kancing berkurang. Ingin isi ulang AP?", "Ya", "Tidak"},
    {"Info", "Kancing berkurang. Ingin membeli sayap?", "Ya", "Tidak"},
    {"Info", "Ini adalah item gratis yang tidak mengurangi kancing. Ingin menggunakan?", "Ya", "Tidak"},
    {"isi ulang", "Kurang kancing atau emas. Ingin isi ulang?", "Isi ulang", "Batal"},
    {"Info", "", "Konfirmasi", "Beli"},  // 23 to 26: the slot-level hints, formatted when built
    {"Info", "", "Konfirmasi", "Beli"},
    {"Info", "", "Konfirmasi", "Beli"},
    {"Info", "", "Konfirmasi", "Beli"},
    {"Info", "Harus mencapai level %d dulu baru bisa melakukan perluasan toko.", "Konfirmasi", "Beli"},
    {"Info", "Yakin ingin memecat karyawan?", "Ya", "Tidak"},
    {kSell, kSellAsk, "Jual", "Batal"},
    {"Info", "", "Ya", "Tidak"},  // the licence question, formatted when built
    {" ", "%s\n%s", "Lihat detail", "Tutup"},
    {"Info", "Ingin berhenti main game?", "Ya", "Tidak"},
    {"Mall Luxury", "Ingin pindah ke Luxury Mall?", "Pindah", "Batal"},
    {"Milano", "Ingin pindah ke Milano?", "Pindah", "Batal"},
    {"New York", "Ingin pindah ke New York?", "Pindah", "Batal"},
    {"Info", "Ingin lihat dulu dengan kancing?", "Lihat dahulu", "Batal"},
    {"Info", "Screen shot sudah disimpan. Silakan dicek di album.", "Membanggakan diri", "Konfirmasi"},
    {"Info", "Kurang volume gantungan", "Beli perabotan", "Konfirmasi"},
};

}  // namespace

// The kind is unsigned, so a negative value turned into a kind becomes huge and fails the same
// bound. The fallback holds empty strings instead of null pointers, so the fields can go straight
// into std::string.
KindText textOf(unsigned kind) {
    return kind < kKindCount ? kRows[kind] : KindText{"", "", "", ""};
}

// Relies on the three city moves staying adjacent, 33 to 35.
bool isLarge(unsigned kind) {
    return kind >= POPUP_TWO_MOVE_LUXURY && kind <= POPUP_TWO_MOVE_NEWYORK;
}

// The range takes in kinds 0 to 14, so the shortage and shop extension questions count too. Kind
// 29 lies apart and is named separately, while 15, buying everything worn, is left out.
bool isItemQuestion(unsigned kind) {
    return kind <= POPUP_TWO_BUY_CLOTHES_CASH || kind == POPUP_TWO_SELL_CASH;
}
}  // namespace TwoButton
