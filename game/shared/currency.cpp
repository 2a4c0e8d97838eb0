/*
 * Each sum is made in 64 bits, where two ints cannot overflow, and only then clamped back to int.
 */
#include "game/shared/currency.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace currency {

namespace {

int Held(int64_t value, int64_t floor) {
  return static_cast<int>(std::clamp<int64_t>(value, floor, std::numeric_limits<int>::max()));
}

}  // namespace

// 2147483000 + 1000 is held at 2147483647.
int Add(int total, int amount) { return Held(int64_t{total} + amount, std::numeric_limits<int>::min()); }

int Subtract(int total, int amount) { return Held(int64_t{total} - amount, std::numeric_limits<int>::min()); }

// With floor 0, 50 and -80 give -30, which is held at 0.
int AddAbove(int floor, int total, int amount) { return Held(int64_t{total} + amount, floor); }

int Doubled(int amount) { return Add(amount, amount); }

bool CanPay(int balance, int price) { return price >= 0 && balance >= price; }

}  // namespace currency
