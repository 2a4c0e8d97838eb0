#include "game/frontend2/flow/level_unlock.h"

#include "game/progress/book_pic_manager.h"
#include "game/progress/data_manager.h"
#include "game/progress/progress_keys.h"

bool AdvanceLevelUnlock(int levelType, int levelIndex) {
  DataManager& data = DataManager::Instance();
  const int unlock = data.LevelUnlock();
  if (levelType != 1 || levelIndex != unlock || unlock >= progress_keys::kAllUnlocked) return false;
  const int next = unlock + 1;
  // Past the last level the home screen draws from all of them; before it, it offers only what
  // the collection holds, so a level whose group has not opened waits for its stars.
  if (next < progress_keys::kAllUnlocked && !BookPicManager::Instance().IsNormalHasIndex(next)) return false;
  data.SetLevelUnlock(next);
  return true;
}
