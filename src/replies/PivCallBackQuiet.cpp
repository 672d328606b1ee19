// The replies that need nothing from the client but an acknowledgement in the log.
#include "replies/PivCallBack.h"

namespace {

// Writes a start and an end line for a reply and does nothing more. Callers pass their own
// __PRETTY_FUNCTION__, since used in here it would name this helper.
void logStartAndEnd(const char* handler) {
    engine::log("--------[%s start]---------", handler);
    engine::log("--------[%s end]---------", handler);
}

}  // namespace

void PivCallBack::callBackSaveRating(ReplyMap*) {
    logStartAndEnd(__PRETTY_FUNCTION__);
}
void PivCallBack::callBackSaveViewerData(ReplyMap*) {
    logStartAndEnd(__PRETTY_FUNCTION__);
}
void PivCallBack::callBackPushDeviceToken(ReplyMap*) {
    logStartAndEnd(__PRETTY_FUNCTION__);
}
void PivCallBack::callBackChangePush(ReplyMap*) {
    logStartAndEnd(__PRETTY_FUNCTION__);
}
void PivCallBack::callBackInsappushdata(ReplyMap*) {
    logStartAndEnd(__PRETTY_FUNCTION__);
}
// This reply and the next one do not even write the log lines.
void PivCallBack::callBackVisitBonus(ReplyMap*) {}
void PivCallBack::callBackSavePopDesigner(ReplyMap*) {}
