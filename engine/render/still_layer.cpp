#include "engine/render/still_layer.h"

#include <algorithm>
#include <utility>

namespace engine {

const StillLayer::Entry* StillLayer::Snapshot::Find(const void* owner, const StillKey* first, size_t count) const {
  const auto it = groups.find(owner);
  if (it == groups.end() || it->second.count != count) return nullptr;
  const bool same = std::equal(first, first + count, keys.begin() + static_cast<std::ptrdiff_t>(it->second.first));
  return same ? &it->second : nullptr;
}

void StillLayer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled) Forget();
}

void StillLayer::Forget() {
  previous_.valid = false;
  layer_.valid = false;
}

StillLayer::Plan StillLayer::Decide(const StillView& view, const std::vector<Group>& groups,
                                    const std::vector<StillKey>& keys) {
  Plan plan;
  plan.kept.assign(groups.size(), false);
  if (!enabled_) return plan;
  const auto keysOf = [&keys](const Group& g) { return keys.data() + g.first; };

  // How long each renderer has stood unchanged, in this view.
  std::vector<int>& still = stillFrames_;
  still.assign(groups.size(), 0);
  if (previous_.valid && previous_.view == view) {
    for (size_t g = 0; g < groups.size(); ++g) {
      if (const Entry* e = previous_.Find(groups[g].owner, keysOf(groups[g]), groups[g].count)) {
        still[g] = e->stillFrames + 1;
      }
    }
  }

  // The layer holds while every renderer it drew is drawn again, unchanged, in the same view; it
  // is drawn again when one of them changed or when another has now stood still long enough.
  bool holds = layer_.valid && layer_.view == view;
  bool grows = false;
  if (holds) {
    size_t found = 0;
    for (size_t g = 0; g < groups.size(); ++g) {
      if (layer_.Find(groups[g].owner, keysOf(groups[g]), groups[g].count)) {
        plan.kept[g] = true;
        ++found;
      } else {
        grows = grows || still[g] >= kJoinAfter;
      }
    }
    holds = found == layer_.groups.size();
  }
  if (!holds || grows) {
    std::fill(plan.kept.begin(), plan.kept.end(), false);
    layer_.valid = false;
    layer_.keys.clear();
    layer_.groups.clear();
    for (size_t g = 0; g < groups.size(); ++g) {
      const Group& group = groups[g];
      if (still[g] < kJoinAfter) continue;
      plan.kept[g] = true;
      layer_.groups[group.owner] = {layer_.keys.size(), group.count, still[g]};
      layer_.keys.insert(layer_.keys.end(), keysOf(group), keysOf(group) + group.count);
    }
    if (!layer_.groups.empty()) {
      layer_.valid = true;
      layer_.view = view;
      plan.redraw = true;
    }
  }
  plan.fromLayer = layer_.valid;

  // This frame becomes the previous one; its buffers are reused.
  previous_.valid = true;
  previous_.view = view;
  previous_.keys.assign(keys.begin(), keys.end());
  previous_.groups.clear();
  for (size_t g = 0; g < groups.size(); ++g) previous_.groups[groups[g].owner] = {groups[g].first, groups[g].count, still[g]};

  if (plan.fromLayer) {
    ++framesFromLayer_;
    if (plan.redraw) ++redraws_;
  }
  return plan;
}

bool StillLayer::BindForRedraw(int width, int height, std::string& error) {
  if (!target_.Ensure(width, height, error)) return false;
  glBindFramebuffer(GL_FRAMEBUFFER, target_.fbo);
  return true;
}

void StillLayer::CopyTo(const GlTarget& target) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, target_.fbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.fbo);
  // Same size and formats: a plain copy of both buffers, depth included.
  glBlitFramebuffer(0, 0, target_.width, target_.height, 0, 0, target.width, target.height,
                    GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
}

void StillLayer::Release() {
  Forget();
  target_.Release();
}

}  // namespace engine
