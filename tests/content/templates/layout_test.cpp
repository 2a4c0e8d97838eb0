#include "content/templates/layout.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"

namespace content {
namespace {

std::string Nested(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += R"({"name": "a", "children": [)";
  text += R"({"name": "leaf"})";
  for (int i = 0; i < depth; ++i) text += "]}";
  return text;
}

// A file nested thousands deep once ran the reader's recursion off the stack (found by fuzzing);
// a tree deeper than the reader takes is refused in one line, and one at its limit is read.
TEST(LayoutTest, ATreeNestedTooDeepIsRefusedInOneLine) {
  struct Case {
    int depth;
    bool read;
  };
  for (const Case c : {Case{63, true}, Case{64, false}, Case{20000, false}}) {
    SCOPED_TRACE(c.depth);
    engine::Log::Clear();
    const auto layout = ParseLayout(Nested(c.depth), "Layouts/Deep");
    EXPECT_EQ(layout != nullptr, c.read);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), c.read ? 0 : 1);
    if (!c.read) {
      EXPECT_TRUE(engine::Log::Contains("Layouts/Deep: objects are nested more than 64 deep"));
    }
    if (c.read) {
      EXPECT_TRUE(layout->Find("leaf"));
    }
  }
}

}  // namespace
}  // namespace content
