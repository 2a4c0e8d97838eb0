/*
 * Pins down integer money arithmetic at the edges of int, where plain operators would overflow.
 * Sums, differences and doublings that leave the range are held at INT_MIN or INT_MAX, and a
 * variant with a floor also lifts low results up to it. The price check accepts an exact balance
 * and refuses negative prices. Each test walks a table of rows and names the failing one.
 */
#include "game/shared/currency.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(Currency, SumsAndDifferencesHoldAtTheEndsOfTheRange) {
  struct Case {
    int total, amount, sum, difference;
  };
  for (const Case c : {
           // Adding 500 to INT_MAX - 10 would pass the top by 490, so the sum is held, while the
           // difference in the same row still fits and must be exact.
           Case{100, 500, 600, -400},
           Case{INT_MAX - 10, 500, INT_MAX, INT_MAX - 510},
           Case{INT_MAX, INT_MAX, INT_MAX, 0},
           Case{INT_MIN + 5, -10, INT_MIN, INT_MIN + 15},
           Case{INT_MIN, INT_MAX, -1, INT_MIN},
           Case{0, INT_MIN, INT_MIN, INT_MAX},  // -INT_MIN does not exist: held at the top
           Case{-1, INT_MIN, INT_MIN, INT_MAX},
       }) {
    SCOPED_TRACE(testing::Message() << c.total << " and " << c.amount);
    EXPECT_EQ(currency::Add(c.total, c.amount), c.sum);
    EXPECT_EQ(currency::Subtract(c.total, c.amount), c.difference);
  }
}

TEST(Currency, GoldStaysBetweenItsFloorAndTheTop) {
  struct Case {
    int total, amount, expected;
  };
  // INT_MAX + INT_MIN is exactly -1, which fits an int but lies below the floor of 0, so 0 comes
  // back.
  for (const Case c : {Case{50, -80, 0}, Case{50, -50, 0}, Case{50, 25, 75}, Case{INT_MAX - 1, 5, INT_MAX},
                       Case{0, INT_MIN, 0}, Case{INT_MAX, INT_MIN, 0}}) {
    SCOPED_TRACE(testing::Message() << c.total << " + " << c.amount);
    EXPECT_EQ(currency::AddAbove(0, c.total, c.amount), c.expected);
  }
  EXPECT_EQ(currency::AddAbove(INT_MIN, 0, INT_MIN), INT_MIN) << "the floor is the caller's";
}

TEST(Currency, DoublingAndPriceChecks) {
  struct Doubling {
    int amount, doubled;
  };
  // INT_MAX / 2 + 1 is 1073741824; twice that is 2147483648, one past INT_MAX.
  for (const Doubling c : {Doubling{380, 760}, Doubling{0, 0}, Doubling{INT_MAX / 2 + 1, INT_MAX},
                           Doubling{-7, -14}, Doubling{INT_MIN, INT_MIN}})
    EXPECT_EQ(currency::Doubled(c.amount), c.doubled) << c.amount;

  struct Price {
    int balance, price;
    bool pays;
  };
  for (const Price c :
       {Price{3000, 3000, true}, Price{2999, 3000, false}, Price{0, 0, true}, Price{INT_MAX, INT_MAX, true},
        Price{-5, 0, false}, Price{100, -1, false}, Price{100, INT_MIN, false}})
    EXPECT_EQ(currency::CanPay(c.balance, c.price), c.pays) << c.balance << " for " << c.price;
}

}  // namespace
