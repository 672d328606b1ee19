// The answer to "getnewsid": the social id that a first run plays with. Whatever the answer, the title scene
// settles the id again, so a failed request is simply asked again.
#include "app/WZUserData.h"
#include "app/title/MenuScene.h"
#include "net/PMPManagerAndroid.h"
#include "replies/PivCallBack.h"
#include "replies/ReplyValues.h"

void PivCallBackSocial::callBackNewSocialID(ReplyMap* reply) {
    engine::log("--------[%s start]---------", "callBackNewSocialID");
    PivCallBack* replies = PivCallBack::sharedCallBack();
    const engine::String* code = replies->getValueObjectPointFromMap(reply, "retCode");
    if (code && code->text() == "0") {
        const auto data = replies->getValueListFromMap(reply, "data");
        const std::string id = replies->getElementStringFromList(data.get(), 0);
        // An answer that carries no id stores none: an empty id would be kept and played with on every start.
        if (!id.empty()) {
            WZUserData::sharedWZUserData()->setSocialID(id);
        } else {
            engine::log("callBackNewSocialID Err: no id");
        }
    } else {
        engine::log("callBackNewSocialID Err");
    }
    if (MenuScene* title = PMPManagerAndroid::getInstance()->getMenuScene()) {
        engine::RefPtr<MenuScene> held(title);
        held->showUiforRSP(MenuScene::eMENU_UI_CREDIT_USER);
    }
    engine::log("--------[%s end]---------", "callBackNewSocialID");
}
