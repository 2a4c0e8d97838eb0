// The first use from many threads at once makes exactly one object.
#include "game/shared/singleton.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

struct Counted : Singleton<Counted> {
  static inline std::atomic<int> made{0};
  Counted() {
    ++made;
    std::this_thread::yield();  // widen the window in which a second thread could also make one
  }
};

TEST(SingletonTest, ARaceOfFirstUsesMakesOneObject) {
  for (int round = 0; round < 20; ++round) {
    Singleton<Counted>::ResetInstance();
    Counted::made = 0;
    std::atomic<bool> go{false};
    std::vector<Counted*> seen(8);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i)
      threads.emplace_back([&, i] {
        while (!go) std::this_thread::yield();
        seen[i] = &Counted::Instance();
      });
    go = true;
    for (auto& t : threads) t.join();
    EXPECT_EQ(Counted::made, 1);
    for (Counted* p : seen) EXPECT_EQ(p, seen[0]);
  }
  Singleton<Counted>::ResetInstance();
}

}  // namespace
