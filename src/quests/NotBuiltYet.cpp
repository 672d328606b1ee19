// The quests' operations that are still to come; each logs its name once and does nothing.
#include "app/NotBuilt.h"
#include "quests/GameSceneQuest.h"
#include "quests/QuestManager.h"
