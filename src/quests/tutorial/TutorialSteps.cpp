// The tutorial's tables.
#include "quests/tutorial/TutorialSteps.h"

namespace tutorial {

// The index is the step number, so the blank at 0 must stay: it keeps step 1 at entry 1 and step
// 23 at entry 23, 24 entries in all. Neighbouring literals join into one text, so only a comma
// ends an entry. A lost comma merges two steps, moves every later text one step down and leaves a
// null pointer at the end, all without a compile error.
const std::array<const char*, kLastStep + 1> gTutoDesc = {
    " ",
    "Halo, namaku Dizevaz. Selamat atas pembukaan toko fashion! Mungkin untuk pertama kali akan terasa sulit "
    "memulai toko fashion di mall, tapi jangan khawatir. Ikuti dan      percayakan kepadaku, Dizevaz!",
    "Jika ingin membuat baju harus belajar lisensi dulu. Lisensi bisa dipelajari di menu bawah lisensi",
    "Karena sudah belajar lisensi, mari coba membuat baju. Membuat baju itu mudah. Coba sentuh mesin jahit bawah",
    "Belajar lisensi dan buat baju adalah dasar pengelolaan dari toko fashion! Mudah bukan? Coba sentuh ikon "
    "bantuan pada menu jika kurang mengerti tentang pengelolaan toko fashion~",
    "Tutorial bonus pembuatan baju",
    "Kali ini aku akan mengajarkan cara melakukan DP baju di manekin. Coba lakukan DP dengan menyentuh manekin agar "
    "baju dapat dijual dengan melakukan DP pembuatan baju di manekin.",
    " ",
    "Experience point dan emas bisa didapat dan toko dapat menjadi lebih tenar jika melakukan DP dan bisa "
    "mencocokkan gaya baju di manekin. Coba lakukan DP dan buat baju-baju lain sekali lagi.",
    "Tutorial Bonus Manekin DP",
    "Selanjutnya, mau coba belajar dekorasi toko? Pasti para tamu suka kalau toko dihiasi dengan perabotan cantik. "
    "Nah, bisa kita mulai sekarang?",
    "Coba sentuh ikon dekorasi toko di bawah terlebih dahulu",
    "Perabotan dapat dibeli di menu bawah perabotan toko. Coba beli satu kaca di antara dekorasi lantai.",
    "Kaca dapat dibeli dengan menekan ikon V dan menaruhnya di posisi yang diinginkan.",
    "Memutar, pembatalan bisa dilakukan di mode penempatan perabotan, kecuali pembelian. Perabotan lain bisa dibeli "
    "di menu yang muncul pada layar bagian bawah.",
    "Saat mode penataan ulang, selain penataan, perabotan bisa diputar dan dimasukkan ke daftar item.",
    "Tutorial bonus dekorasi toko",
    "Para desainer dan teman-teman akan memesan baju kepada kamu. Kamu akan mendapatkan banyak hadiah jika membuat "
    "baju kepada mereka.",
    "Request pesanan bisa dikonfirmasi dengan menyentuh ikon pesan",
    "Pesanan yang direquest dapat dikonfirmasi di mesin jahit. Coba sentuh mesin jahit dan konfirmasi tab produksi "
    "pesanan.",
    "Pesanan baju akan dibawa oleh pengantar barang. Pesanan akan terkirim dengan menyentuh topi merah si pengantar "
    "barang!",
    "Baju telah diterima dengan baik. Pasti bajunya cepat terjual karena cantik. Terima kasih! Lain kali datang ke "
    "toko kami yah!",
    "Pesanan baru dari teman bisa dilihat dengan menyentuh ikon sebelah request pesanan. Coba lakukan produksi "
    "pesanan lain sekali lagi.",
    "Tutorial bonus pesanan pembuatan",
};

namespace {

// The order states of a received order that step 17 tells apart.
constexpr int kOrderNew = 1;
// A state other than these two keeps the player on step 17.
constexpr int kOrderAccepted = 2;

}  // namespace

// Each row fills Step in its field order: form, button, report, ownsScreen. Form's names are used
// bare, while ConfirmButton's stay qualified, because both enums have a None.
Step stepOf(int step) {
    using enum Form;
    switch (step) {
        case 1:
        case 6:
        case 10:
        case 17: return {Dialog, ConfirmButton::Pink, kNoReport, true};
        case 4:
        case 8:
        // These steps report their own number, so step 8 sends 8.
        case 22: return {Dialog, ConfirmButton::Orange, step, true};
        // Drawn like step 8 but without a report, which is why it has its own row.
        case 15: return {Dialog, ConfirmButton::Orange, kNoReport, true};
        // Reports 22 rather than its own number, so it can't join a row that passes step on.
        case 21: return {Dialog, ConfirmButton::Pink, 22, true};
        case 5:
        case 9:
        case 16:
        // The same four steps must have an entry in bonusOf, which supplies the amounts for this
        // form.
        case 23: return {Bonus, ConfirmButton::PinkWide, step, true};
        case 2:
        case 11:
        case 12:
        case 18: return {Instruction, ConfirmButton::None, kNoReport, true};
        case 3:
        case 7:
        // The touches stay with the game here, since the player has to reach the machine or
        // mannequin that the arrow points at.
        case 19: return {Pointer, ConfirmButton::None, kNoReport, false};
        case 13: return {Message, ConfirmButton::None, kNoReport, false};
        case 20: return {Message, ConfirmButton::None, 20, false};
        case 14: return {Face, ConfirmButton::None, kNoReport, false};
        // A default Step has no form, no button and no report and leaves the screen alone, so 0 or
        // 24 is harmless to look up.
        default: return {};
    }
}

float delayBefore(int step, bool fastResume) {
    switch (step) {
        case 1:
        case 6:
        case 10:
        case 17: return 0.1f;
        case 4:
        // The flag shortens both steps: with it step 20 also waits 1 second instead of 16.
        case 20: return fastResume ? 1.0f : 16.0f;
        case 12: return 0;
        case 21: return 5.0f;
        default: return 1.0f;
    }
}

// Only the steps listed here move on. The result is a step number for the caller to set; nothing
// is changed here.
int nextAfterConfirm(int step, std::optional<int> firstOrderState) {
    switch (step) {
        case 1:
        case 6:
        case 10:
        case 4:
        case 8:
        case 15:
        case 21:
        case 22: return step + 1;
        case 17:
            // The empty case has to come before the state is read through the optional. Without an
            // order, steps 18 and 19 have nothing to show, so the talk goes from 17 straight to
            // 20.
            if (!firstOrderState) return 20;
            if (*firstOrderState == kOrderNew) return 18;
            if (*firstOrderState == kOrderAccepted) return 19;
            // An order in another state, for example 3, gives 17 back, which means "stay".
            return 17;
        // The bonus steps end up here too: 5 gives 5 although it has a confirm button, so a caller
        // can't leave a bonus step through this table.
        default: return step;
    }
}

// Gold comes first and EXP second: step 9 gives 1000 gold and 900 EXP.
std::optional<Bonus> bonusOf(int step) {
    switch (step) {
        case 5: return Bonus{1000, 500};
        case 9: return Bonus{1000, 900};
        case 16: return Bonus{1000, 1800};
        case 23: return Bonus{1000, 1000};
        // An empty result tells "no bonus at this step" apart from a bonus of zero.
        default: return std::nullopt;
    }
}

// Boxes are width by height in points. The dialog steps get 110 points of height for their long
// texts, the guide box at the top only 45.
TextBox textBoxOf(int step) {
    switch (step) {
        case 1: return {{320, 110}, 9.5f};
        case 4:
        case 6:
        case 8:
        case 10:
        case 15:
        case 17:
        case 22: return {{300, 110}, 9.5f};
        case 21: return {{300, 110}, 11};
        case 11:
        case 19: return {{300, 45}, 10};
        // The widest box goes with the smallest font.
        case 20: return {{400, 45}, 9};
        // Besides steps such as 2, 12, 13 and 18, this also answers for steps that draw no guide
        // text and for numbers out of range.
        default: return {{280, 45}, 10};
    }
}

}  // namespace tutorial
