#include "engine/resources/json_text.h"

#include <exception>
#include <new>

#include "engine/resources/asset_package.h"

namespace engine {
namespace {

// The library's message without its "[json.exception...] parse error at " lead and the
// "; last read: '...'" excerpt that follows, which quotes outside text of any length and bytes.
std::string Reason(const nlohmann::json::exception& e) {
  std::string_view what = e.what();
  if (const size_t tag = what.find("] "); what.starts_with("[json.exception.") && tag != what.npos)
    what.remove_prefix(tag + 2);
  if (what.starts_with("parse error at ")) what.remove_prefix(15);
  if (const size_t read = what.find("; last read"); read != what.npos) what = what.substr(0, read);
  return std::string(what.substr(0, 160));
}

}  // namespace

std::optional<nlohmann::json> ParseJsonText(std::string_view text, std::string& error) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    error = Reason(e);
  } catch (const nlohmann::json::out_of_range& e) {
    // 406: a number that no double holds; the library's message quotes the number whole.
    error = e.id == 406 ? "a number beyond the range of a double" : Reason(e);
  } catch (const nlohmann::json::exception& e) {
    error = Reason(e);
  } catch (const std::bad_alloc&) {
    error = "too large to read";
  }
  return std::nullopt;
}

std::optional<nlohmann::json> ParseJsonText(std::span<const uint8_t> bytes, std::string& error) {
  return ParseJsonText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
}

std::optional<nlohmann::json> ParseJsonEntry(PackageEntry& entry) {
  std::string error;
  auto doc = ParseJsonText(entry.bytes, error);
  if (!doc) entry.error = "not JSON: " + error;
  return doc;
}

}  // namespace engine
