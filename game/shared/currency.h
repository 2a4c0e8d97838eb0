#pragma once
// The arithmetic of both front ends' currencies (the live game's likes, the second generation's
// gold). A total never wraps: a stored total near the top stays the top through rewards, doublings
// and count-ups, and a spending never goes below the bottom. Each front end keeps its own amounts,
// prices and floor on top of these rules.

namespace currency {

/// `total` + `amount`, held at the ends of the int range rather than wrapping.
int Add(int total, int amount);
/// `total` - `amount`, held at the ends of the int range rather than wrapping.
int Subtract(int total, int amount);
/// `total` + `amount`, held between `floor` and the largest int (gold never goes below 0).
int AddAbove(int floor, int total, int amount);
/// Twice `amount` (a doubled reward), held at the ends of the int range.
int Doubled(int amount);
/// A price check: `balance` covers `price`. A negative price is no price and is never paid: paying
/// it would give currency instead of taking it.
bool CanPay(int balance, int price);

}  // namespace currency
