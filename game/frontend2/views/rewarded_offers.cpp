#include "game/frontend2/views/rewarded_offers.h"

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "game/services/adsdk.h"
#include "sdk/mediation.h"
#include "sdk/services.h"

namespace {

const engine::StaticReset kReset("RewardedOffers", [] { RewardedOffers::ResetClassState(); });

// The advertisement's close reaches the offers while they exist.
class OnClosed : public ADSDKListener {
 public:
  explicit OnClosed(engine::Ref<RewardedOffers> offers) : offers_(std::move(offers)) {}
  void OnRewardedClosed() override {
    if (RewardedOffers* offers = offers_.Get()) offers->OnAdClosed();
  }

 private:
  engine::Ref<RewardedOffers> offers_;
};

}  // namespace

void RewardedOffers::ResetClassState() { Instance = nullptr; }

void RewardedOffers::Awake() {
  Instance = this;
  ADSDK::AddListener(std::make_shared<OnClosed>(this));
}

void RewardedOffers::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
}

bool RewardedOffers::Pending() {
  RewardedOffers* offers = Instance.Get();
  return offers && offers->pending_;
}

bool RewardedOffers::Request(const std::string& id, std::function<void(bool)> outcome) {
  RewardedOffers* offers = Instance.Get();
  if (!offers || offers->pending_ || !outcome) return false;
  ADSDK* ads = ADSDK::Instance.Get();
  // The front shows nothing and says nothing when no advertisement is ready, so readiness is
  // asked first: an offer that cannot be watched is over at once and its view stays usable.
  if (!ads || !sdk::Services::GetMediation().IsRewardedAdReady(ADSDK::shared.rewardedAdUnitId)) {
    engine::Log::Info("Views: no rewarded advertisement ready for \"{}\"", id);
    outcome(false);
    return true;
  }
  // A payout left over from before this offer belongs to nobody here.
  ADSDK::shared.RewardADsSuccess = false;
  offers->pending_ = std::move(outcome);
  offers->pendingId_ = id;
  ads->showRewardADs(id);
  return true;
}

void RewardedOffers::Update() {
  if (pending_ && ADSDK::shared.RewardADsSuccess) {
    ADSDK::shared.RewardADsSuccess = false;
    Resolve(true);
  }
}

void RewardedOffers::OnAdClosed() {
  if (!pending_) return;
  // The payout comes before the close; one seen now is paid now rather than lost.
  const bool paid = ADSDK::shared.RewardADsSuccess;
  ADSDK::shared.RewardADsSuccess = false;
  Resolve(paid);
}

void RewardedOffers::Resolve(bool isReward) {
  // Taken out first: the callback may ask for the next advertisement.
  std::function<void(bool)> outcome = std::move(pending_);
  pending_ = nullptr;
  engine::Log::Info("Views: rewarded \"{}\" {}", pendingId_, isReward ? "paid" : "closed without paying");
  pendingId_.clear();
  if (outcome) outcome(isReward);
}
