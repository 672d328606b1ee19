/*
 * Maps a storage fault to a fixed Indonesian text; the results are string literals, so callers may
 * keep the pointer.
 */
#include "app/StorageFaultText.h"

const char* storageFaultMessage(engine::StorageFault fault) {
    switch (fault) {
        case engine::StorageFault::Full: return "Ruang penyimpanan penuh. Kosongkan sebagian lalu coba lagi";
        case engine::StorageFault::ReadOnly:
            return "Penyimpanan tidak dapat ditulis. Periksa penyimpanan lalu coba lagi";
        case engine::StorageFault::None: break;
    }
    return "";
}
