// The popups that are still to come; each logs its name once and does nothing.
#include "app/NotBuilt.h"
#include "ui/popups/WZPopupServerErr.h"

engine::RefPtr<WZPopupServerErr> WZPopupServerErr::create() {
    NOT_BUILT();
    return engine::make<WZPopupServerErr>();
}
