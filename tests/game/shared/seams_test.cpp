// Every seam registry of the game: its do-nothing default until the wiring sets a live
// collaborator, the live one after, and the default again once the wiring hands null or the
// class-wide reset runs (a registry the reset forgets would leave one test's collaborator, or one
// scene's, answering the next).
#include "game/shared/seams.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/statics.h"
#include "game/second/hand/hand_seams.h"
#include "game/second/progress/progress_seams.h"
#include "game/second/views/view_seams.h"

namespace {

// Sets a fresh live collaborator (null for the default) and says whether the registry answers
// with the one it set last.
struct Registry {
  const char* name;
  std::function<void(bool live)> set;
  std::function<bool()> answersLive;
};

template <class Calls>
Registry Row(const char* name, void (*set)(std::shared_ptr<Calls>), Calls& (*get)()) {
  auto last = std::make_shared<std::shared_ptr<Calls>>();
  return {name,
          [=](bool live) {
            *last = live ? std::make_shared<Calls>() : nullptr;
            set(*last);
          },
          [=] { return *last && &get() == last->get(); }};
}

TEST(SeamsTest, EachRegistryAnswersLiveOnlyBetweenItsWiringAndTheResetOrANull) {
  const Registry registries[] = {
      Row<UIControlCalls>("UI", Seams::SetUI, Seams::UI),
      Row<ADSDKCalls>("ADSDK", Seams::SetADSDK, Seams::ADSDK),
      Row<BookCalls>("Book", Seams::SetBook, Seams::Book),
      Row<ServiceCalls>("Services", Seams::SetServices, Seams::Services),
      Row<MusicCalls>("Music", Seams::SetMusic, Seams::Music),
      Row<ViewHandCalls>("ViewSeams::Hand", ViewSeams::SetHand, ViewSeams::Hand),
      Row<ViewFlowCalls>("ViewSeams::Flow", ViewSeams::SetFlow, ViewSeams::Flow),
      Row<ViewPromptCalls>("ViewSeams::Prompt", ViewSeams::SetPrompt, ViewSeams::Prompt),
      Row<ProgressViewCalls>("ProgressSeams::Views", ProgressSeams::SetViews, ProgressSeams::Views),
      Row<HandPlayViewCalls>("HandSeams::PlayView", HandSeams::SetPlayView, HandSeams::PlayView),
  };
  for (const Registry& r : registries) {
    SCOPED_TRACE(r.name);
    r.set(true);
    EXPECT_TRUE(r.answersLive());
    r.set(false);
    EXPECT_FALSE(r.answersLive()) << "null puts the default back";
    r.set(true);
    engine::StaticReset::ResetAll();
    EXPECT_FALSE(r.answersLive()) << "the class-wide reset puts the default back";
  }
}

}  // namespace
