#pragma once
// The reward box of the second generation: it fills in percent steps each time its view is shown,
// in fives for the first two boxes and in tens after them.
#include "game/shared/singleton.h"

class BoxRewardManager : public Singleton<BoxRewardManager> {
 public:
  /// A box is full, and can be opened, at exactly this.
  static constexpr int kFull = 100;

  /// Loads the count and the fill; a box left full by the last run starts empty (stored so).
  void Init();
  /// One showing of the box view: +20 while fewer than two boxes were opened, else +10; stored. A
  /// full box stays full, so its open button is offered until it is opened.
  void ChangeProgress();

  int OpenCount() const { return openCount_; }
  /// Keeps and stores the count of boxes opened.
  void SetOpenCount(int value);
  /// A box was opened: the count goes up and the next box starts empty; both stored.
  void OpenBox();
  /// Fill of the current box in percent.
  int OpenProgress() const { return openProgress_; }
  /// In memory only; ChangeProgress stores.
  void SetOpenProgress(int value) { openProgress_ = value; }

 private:
  int openCount_ = 0;
  int openProgress_ = 0;
};
