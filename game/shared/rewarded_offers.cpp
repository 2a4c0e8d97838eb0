#include "game/shared/rewarded_offers.h"

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "game/services/adsdk.h"
#include "game/shared/notice_line.h"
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

bool AdReady() {
  return ADSDK::Instance && sdk::Services::GetMediation().IsRewardedAdReady(ADSDK::shared.rewardedAdUnitId);
}

}  // namespace

void RewardedOffers::SayNoVideo() { NoticeLine::Say(kNoVideo); }

void RewardedOffers::ResetClassState() { Instance = nullptr; }

void RewardedOffers::Awake() {
  Instance = this;
  // A standing request outlives a close without payout, so only offers listen for closes.
  if (kind_ == Kind::Standing) return;
  ADSDK::AddListener(std::make_shared<OnClosed>(this));
}

void RewardedOffers::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
}

bool RewardedOffers::Pending() {
  RewardedOffers* offers = Instance.Get();
  return offers && offers->kind_ == Kind::Offers && offers->pending_;
}

bool RewardedOffers::Request(const std::string& id, std::function<void(bool)> outcome) {
  RewardedOffers* offers = Instance.Get();
  if (!offers || offers->kind_ != Kind::Offers || offers->pending_ || !outcome) return false;
  // The front shows nothing and says nothing when no advertisement is ready, so readiness is
  // asked first: an offer that cannot be watched is over at once and its view stays usable.
  if (!AdReady()) {
    engine::Log::Info("Views: no rewarded advertisement ready for \"{}\"", id);
    SayNoVideo();
    outcome(false);
    return true;
  }
  ADSDK* ads = ADSDK::Instance.Get();
  // A payout left over from before this offer belongs to nobody here.
  ADSDK::shared.RewardADsSuccess = false;
  offers->pending_ = std::move(outcome);
  offers->pendingId_ = id;
  ads->showRewardADs(id);
  return true;
}

void RewardedOffers::Stand(const std::string& id, std::function<void()> grant) {
  // Kept before the front is asked: a payout that arrives during the asking pays this request.
  RewardedOffers* offers = Instance.Get();
  if (offers && offers->kind_ == Kind::Standing) {
    offers->pending_ = nullptr;
    if (grant) offers->pending_ = [grant = std::move(grant)](bool) { grant(); };
    offers->pendingId_ = id;
  }
  if (!AdReady()) SayNoVideo();
  if (ADSDK* ads = ADSDK::Instance.Get()) ads->showRewardADs(id);
}

void RewardedOffers::Update() {
  if (!ADSDK::shared.RewardADsSuccess) return;
  // An offer leaves a payout meant for nobody to the next offer, which drops it; a standing
  // component uses every payout up, granting whatever stands.
  if (kind_ == Kind::Offers && !pending_) return;
  ADSDK::shared.RewardADsSuccess = false;
  Resolve(true);
}

void RewardedOffers::OnAdClosed() {
  if (!pending_) return;
  // The payout comes before the close; one seen now is paid now rather than lost.
  const bool paid = ADSDK::shared.RewardADsSuccess;
  ADSDK::shared.RewardADsSuccess = false;
  Resolve(paid);
}

void RewardedOffers::Resolve(bool isReward) {
  // Taken out first: the outcome may ask for the next advertisement.
  std::function<void(bool)> outcome = std::move(pending_);
  pending_ = nullptr;
  if (kind_ == Kind::Offers)
    engine::Log::Info("Views: rewarded \"{}\" {}", pendingId_, isReward ? "paid" : "closed without paying");
  pendingId_.clear();
  if (outcome) outcome(isReward);
}
