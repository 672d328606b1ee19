// The reply handling still to come.
#include "app/NotBuilt.h"
#include "replies/PivCallBack.h"

PivCallBack* PivCallBack::sharedCallBack() {
    static PivCallBack* instance = [] {
        NOT_BUILT();
        return new PivCallBack();
    }();
    return instance;
}
