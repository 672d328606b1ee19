// The texts of every one-button kind. The title is "Info" unless a row gives one; kinds without a row show an
// empty window.
#include <array>

#include "ui/popups/OneButtonKind.h"

namespace OneButton {
namespace {

constexpr const char* kInfo = "Info";
// Korean for "not translated"; the rows that carry it are 1, 29 to 32, 86 and 90 to 93.
constexpr const char* kUntranslated = "번역안됨";
// Shared by kinds 19 and 35, which are still handled apart: PopupManager::isEnableTouch names 19
// but not 35.
constexpr const char* kServiceUnstable = "Keadaan service saat ini tidak stabil. Mohon coba beberapa saat lagi.";

// Rows are found by their kind and not by position, so the table may have gaps: 24 to 28, 37 to
// 43, 50, 51, 53, 54, 56, 61 and 79 have no row. Of these, 24 to 28 and 79 are panels that
// PopupManager opens through PanelKinds instead.
struct Row {
    unsigned kind;
    const char* title;
    // The number of %d places has to match the values the message is formatted with: kinds 21, 47
    // and 48 take one, and 44 takes two.
    const char* message;
};

// Messages with a "%d" are formatted from the player state when the popup is built.
constexpr Row kRows[] = {
    {0, "Bonus kunjungan toko teman", "Plok plok plok! Selamat! Terimalah bonus kunjungan toko teman!"},
    {1, kInfo, kUntranslated},
    {2, kInfo, "Item free sayap tidak bisa digunakan berturut-turut."},
    {3, kInfo, "Item kancing tidak bisa dijual."},
    {4, kInfo, "Pembelian emas selesai."},
    {5, kInfo, "Pengisian ulang AP selesai"},
    {6, kInfo, "Screen shot sudah disimpan. Silakan dicek di album."},
    {7, kInfo, "Sedang proses produksi~"},
    {8, kInfo, "Kurang AP"},
    {9, kInfo, "Kurang volume gantungan"},
    {10, kInfo, "Mesin jahit tidak bisa beroperasi jika tidak ada karyawan untuk mesin jahit."},
    {11, kInfo, "Jika melakukan level up maka bisa taruh lebih banyak."},
    {12, kInfo, "Pintu, gantungan, mesin jahit masing-masing harus tersedia satu di toko"},
    {13, kInfo, "Bisa digunakan mulai dari level 2"},
    {14, kInfo, "Bisa digunakan mulai dari level 3"},
    {15, kInfo, "Bisa digunakan mulai dari level 4"},
    {16, kInfo, "Bisa digunakan mulai dari level 5"},
    {17, kInfo, "Mohon tunggu. Sedang proses unduh perabotan."},
    {18, kInfo, "Game tidak bisa dimainkan karena koneksi network tidak lancar. Masuk ke layar log in."},
    {19, kInfo, kServiceUnstable},
    {20, kInfo, "Database eror (tipe invalid). Mohon hubungi tim develop."},
    {21, kInfo, "Toko menjadi luas jika mencapai level %d"},
    {22, kInfo, "Terjadi tumpang tindih sambungan ke tempat lain. Masuk ke layar log in."},
    {23, kInfo, "Database eror (duplikasi seq). Mohon hubungi tim develop."},
    {29, kInfo, kUntranslated},
    {30, kInfo, kUntranslated},
    {31, kInfo, kUntranslated},
    {32, kInfo, kUntranslated},
    {33, kInfo, "Tidak bisa ditata ulang"},
    {34, kInfo, "Keadaan asisten tidak bisa dirubah sewaktu produksi baju."},
    {35, kInfo, kServiceUnstable},
    {36, kInfo, "Jumlah pesanan baju melebihi batas maksimum."},
    {44, kInfo, "%d X %d harus diperluas terlebih dahulu"},
    {45, kInfo, "Perluasan dapat dilakukan setelah pindah ke map kota di level 16"},
    {46, kInfo, "Baju telah terjual sebanyak ini selama toko kosong!"},
    {47, "Koordinasi Game", "Selamat! Level koordinasi game sudah mencapai %d."},
    {48, kInfo, "Harus mencapai level %d dulu baru bisa melakukan perluasan toko."},
    {49, kInfo, "Pendaftaran pemesanan sudah berhasil!"},
    {52, kInfo, "Kancing yang dimiliki kurang"},
    {55, kInfo, "Sambungan ke server game terputus. Masuk ke layar log in."},
    {57, kInfo, "Tidak bisa digunakan pada saat proses produksi baju."},
    {58, kInfo, "Proses penarikan akun dari game lain. Masuk ke layar log in"},
    {59, kInfo, "Info game tidak dapat diterima. Masuk ke layar log in"},
    {60, kInfo, "Pembelian item bahan selesai."},
    {62, kInfo, "Penjualan sudah selesai."},
    {63, kInfo, "Bahan hari ini berubah. Mohon cek kembali."},
    {64, "", ""},
    {65, kInfo, "Periode event sudah berakhir."},
    {66, kInfo, "Bisa dibeli jika pindah ke map Mall Luxury"},
    {67, kInfo, "Bisa dibeli jika pindah ke map Milano"},
    {68, kInfo, "Bisa dibeli jika pindah ke map New York"},
    {69, "Mall Luxury", "Bisa pindah mulai dari level 16"},
    {70, "Milano", "Sedang dalam persiapan update."},
    {71, "New York", "Sedang dalam persiapan update."},
    {72, kInfo, "Harus pindah dulu ke Mall Luxury"},
    {73, kInfo, "Harus pindah dulu ke Milano"},
    {74, kInfo, "Harus pindah dulu ke New York"},
    {75, "", ""},
    {76, kInfo, "Item koleksi hadiah sudah diambil."},
    {77, kInfo, "Koleksi hadiah yang bersangkutan sudah pernah diterima."},
    {78, kInfo, "Bisa terima hadiah jika semua lisensi terkumpul."},
    {80, kInfo, "Fungsi perabotan sudah melebihi batas maksimum!"},
    {81, kInfo, "Masing-masing mesin jahit dan gantungan harus ada satu buah. Pindah ke toko perabotan."},
    {82, "Perolehan kunci emas", "Ini adalah item spesial yang hanya bisa diterima dalam satu hari!"},
    {83, kInfo, "Muncul eror saat pembelian. Silakan ulang pembelian."},
    {84, kInfo, "Kurang kunci emas"},
    {85, "Buka kotak", "Kurang kunci emas"},
    {86, kInfo, kUntranslated},
    {87, kInfo, "Semua kunci sudah terpakai. Bukalah menggunakan kancing."},
    {88, kInfo, "Semua lisensi telah didapatkan."},
    {89, kInfo, "Keberadaan info akun tersambung pada info yang ada. Silakan mulai game kembali."},
    {90, kInfo, kUntranslated},
    {91, kInfo, kUntranslated},
    {92, kInfo, kUntranslated},
    {93, kInfo, kUntranslated},
    {94, kInfo, "AP sudah penuh. Kancing tidak terpakai."},
};

}  // namespace

// Scans from the top, so the first row of a kind would win over a later duplicate. The pointers
// lead to string literals, which live as long as the program, so nobody frees them. A %d comes
// back unformatted.
KindText textOf(unsigned kind) {
    for (const auto& row : kRows)
        if (row.kind == kind) return {row.title, row.message};
    // Empty strings rather than null, so a caller can show them without a check; kinds 64 and 75
    // get the same result from rows of their own.
    return {"", ""};
}

// Goes by the kind alone and does not look at the texts: kind 56 has no row and still gets Small,
// as does a number above 94.
Layout layoutOf(unsigned kind) {
    switch (kind) {
        case VisitBonus:
        // 69 to 71 are MapLuxury, MapMilano and MapNewYork, whose rows also carry their own
        // titles.
        case 69:
        case 70:
        case 71: return Layout::Large;
        case GoldenKey: return Layout::Key;
        // None of the kinds in this group has a row in the table; 53 is BackToTitle.
        case 37:
        case 38:
        case 39:
        case 40:
        case 41:
        case 42:
        case 43:
        case 50:
        case 51:
        case 53:
        case 54: return Layout::None;
        default: return Layout::Small;
    }
}

// Two kinds have their own label: "Close" for 64, and for 82 an invitation to go and see the
// mystery box. The others, unknown kinds included, ask to confirm.
const char* buttonTextOf(unsigned kind) {
    if (kind == EventAlert) return "Tutup";
    if (kind == GoldenKey) return "Pergi untuk melihat kotak misteri";
    return "Konfirmasi";
}

// These are kinds 22, 55, 56, 58 and 59. While such a popup stays on top of the stack,
// PopupManager::getCurrentPopupKind goes on reporting it, and the popup state saved by the first
// push is not handed back until the stack empties.
bool returnsToSignIn(unsigned kind) {
    return kind == SignedInElsewhere || kind == ConnectionLost || kind == SignIn56 || kind == AccountWithdrawn ||
           kind == GameInfoMissing;
}

}  // namespace OneButton
