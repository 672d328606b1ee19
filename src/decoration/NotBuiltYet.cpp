// Decoration mode's operations that are still to come; each logs its name once and does nothing.
#include "app/NotBuilt.h"
