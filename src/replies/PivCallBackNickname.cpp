// The server's answer to a new character's nickname: 0 takes the name, anything else asks for another.
#include "replies/HandlerSupport.h"
#include "replies/PivCallBack.h"
#include "replies/ReplyValues.h"
#include "shopscene/GameScene.h"
#include "ui/scripted/PopupCreateNickname.h"

// Boils the answer down to one result number and hands it to the nickname popup, provided that is
// still open in the shop scene.
void PivCallBackSocial::callBackCreateNickName(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    PivCallBack& values = *PivCallBack::sharedCallBack();
    const engine::String* code = values.getValueObjectPointFromMap(reply, "retCode");
    // Stays 1 when retCode is missing or not "0", and when the data list is missing or empty, so
    // only a filled list can bring 0.
    int result = 1;
    if (code && code->text() == "0") {
        const auto data = values.getValueListFromMap(reply, "data");
        result = data && !data->empty() ? values.getElementIntergerFromList(data.get(), 0) : 1;
    } else {
        engine::log("callBackNewSocialID Err");
    }
    GameScene* scene = replies::shopScene();
    auto* popup = scene ? dynamic_cast<PopupCreateNickname*>(scene->getChildByTag(PopupCreateNickname::kTag)) : nullptr;
    if (popup) {
        // Keeps the popup alive until the call returns, should the call take it out of the scene.
        engine::RefPtr<PopupCreateNickname> held(popup);
        popup->createNickNameComplete(result);
    }
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}
