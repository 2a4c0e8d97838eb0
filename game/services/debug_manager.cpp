#include "game/services/debug_manager.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/store/log_excerpt.h"
#include "game/shared/seams.h"

namespace {

const engine::StaticReset kReset("DebugManager", [] { DebugManager::ResetClassState(); });

// The file holds one short line; anything far longer is not a switch and is not read whole.
constexpr std::streamsize kMaxBytes = 256;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

void DebugManager::ResetClassState() { shared = {}; }

std::optional<int> DebugManager::ParseSwitch(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  // from_chars takes a minus but no plus; a plus is a sign a decimal integer may carry.
  if (text.starts_with('+') && text.size() > 1 && text[1] != '-') text.remove_prefix(1);
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

void DebugManager::LoadConfig() {
  // The engine has no asynchronous request for plain files (only for asset packages), and a
  // one-line file costs nothing to read, so it is read here at once: debug mode is settled before
  // anything that asks for it starts.
  shared.IsDebug = false;
  const std::filesystem::path file = engine::Application::ContentPath() / kFileName;
  std::error_code ec;
  const auto status = std::filesystem::status(file, ec);
  if (!std::filesystem::exists(status)) {
    engine::Log::Info("Debug: no switch file {}; debug mode is off", file.string());
    return;
  }
  std::ifstream in(file, std::ios::binary);
  std::string text(static_cast<size_t>(kMaxBytes) + 1, '\0');
  if (!std::filesystem::is_regular_file(status) || !in) {
    engine::Log::Error("Debug: the switch file {} cannot be read; debug mode is off", file.string());
    return;
  }
  in.read(text.data(), kMaxBytes + 1);
  text.resize(static_cast<size_t>(in.gcount()));
  const std::optional<int> number =
      text.size() > static_cast<size_t>(kMaxBytes) ? std::nullopt : ParseSwitch(text);
  if (!number) {
    engine::Log::Error("Debug: the switch file {} does not hold one decimal integer (\"{}\"); debug mode is off",
                       file.string(), engine::LogExcerpt(text, 40));
    return;
  }
  shared.IsDebug = *number == 1;
  engine::Log::Info("Debug: switch file {} says {}; debug mode is {}", file.string(), *number,
                    shared.IsDebug ? "on" : "off");
  if (!shared.IsDebug) return;
  Seams::Debug().LoadTestProgress();
}
