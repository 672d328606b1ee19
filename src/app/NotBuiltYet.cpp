// The frame's operations that are still to come; each logs its name once and does nothing.
#include "app/NotBuilt.h"
#include "app/PatchManager.h"

cPatchManager* cPatchManager::GetInstance() {
    NOT_BUILT();
    return nullptr;
}
void cPatchManager::getClientInfoFileDown() {
    NOT_BUILT();
}
void cPatchManager::preparePatch() {
    NOT_BUILT();
}
bool cPatchManager::checkFirstLaunch() {
    NOT_BUILT();
    return false;
}
void cPatchManager::addDownloadFile(const std::string&, const std::string&, bool, engine::Object*,
                                    std::function<void()>) {
    NOT_BUILT();
}
std::uint32_t cPatchManager::getCRC(const std::string&, const std::string&) {
    NOT_BUILT();
    return 0;
}
bool cPatchManager::isExistDownloadList(const std::string&) {
    NOT_BUILT();
    return false;
}
void cPatchManager::removeReserveDownload(engine::Object*) {
    NOT_BUILT();
}
void cPatchManager::removeAllReserveDownload() {
    NOT_BUILT();
}
void cPatchManager::resetDownloadCountCheck() {
    NOT_BUILT();
}
void cPatchManager::changeState(int) {
    NOT_BUILT();
}
void cPatchManager::releasePatch() {
    NOT_BUILT();
}
