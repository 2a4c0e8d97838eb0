#include "game/second/flow/level_unlock.h"

#include "game/second/progress/book_pic_manager.h"
#include "game/second/progress/data_manager.h"
#include "game/second/progress/progress_keys.h"

bool AdvanceLevelUnlock(const std::set<int>& unplayable) {
  DataManager& data = DataManager::Instance();
  const BookPicManager& book = BookPicManager::Instance();
  bool moved = false;
  for (int unlock = data.LevelUnlock(); unlock < progress_keys::kAllUnlocked && (book.IsNormalHasPlay(unlock) || unplayable.contains(unlock));
       unlock = data.LevelUnlock()) {
    const int next = unlock + 1;
    // Past the last level the home screen draws from all of them; before it, it offers only what
    // the collection holds, so a level whose group has not opened waits for its stars.
    if (next < progress_keys::kAllUnlocked && !book.IsNormalHasIndex(next)) break;
    data.SetLevelUnlock(next);
    moved = true;
  }
  return moved;
}
