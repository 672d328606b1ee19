/*
 * Returns the folder path that GLIMORA_TABLES_DIR fixes at compile time.
 */
#include "TablesFolder.h"

namespace server {
const char* tablesFolder() {
    return GLIMORA_TABLES_DIR;
}
}  // namespace server
