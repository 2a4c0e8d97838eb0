/*
 * Checks which addresses may be opened and how an accepted one leaves the program. The headless
 * tests feed tables of addresses to Browser and read the outcome back from its record and from the
 * log. The windowed test lets a real child process start and compares what that process wrote to a
 * file. PATH has to point at the fake helper before OpenUrl runs.
 */
#include "engine/platform/browser.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

class BrowserTest : public ::testing::Test {
 protected:
  void SetUp() override { Platform::InitHeadless(1080, 1920); }
  testing::TestWorld world;
};

TEST_F(BrowserTest, HostileAddressesAreRefusedAndLogged) {
  // The entries are std::string rather than const char* because one holds a NUL byte. Its explicit
  // length of 22 is 20 characters of address, the NUL and the x; without the length the text would
  // end at the NUL and look like a plain valid address.
  const std::string hostile[] = {
      "",
      "javascript:alert(1)",
      "file:///etc/passwd",
      "ftp://example.com/file",
      "mailto:someone@example.com",
      "market://details?id=com.example.game",
      "httpx://example.com",
      "http:/example.com",
      "http://",
      "https://?q=1",
      "https://exa mple.com",
      "https://example.com/a b",
      "https://example.com/\"; rm -rf ~; \"",
      "https://example.com/'$(reboot)'",
      "https://example.com/`id`",
      "https://example.com/\n--help",
      "https://example.com/\t",
      std::string("https://example.com/\0x", 22),
      "https://example.com/\x7f",
      "https://example.com/\\..\\",
      "https://example.com/<script>",
      "https://example.com/%zz",
      "https://example.com/%4",
      "https://ex_ample.com/",
      "https://example.com:80a/",
      "https://例子.com/",
      " https://example.com",
      "-https://example.com",
  };
  for (const std::string& address : hostile) {
    // Starts each address with an empty log, so a refusal logged for an earlier one cannot satisfy
    // the check below.
    Log::Clear();
    EXPECT_FALSE(Browser::IsOpenable(address)) << address;
    EXPECT_FALSE(Browser::OpenUrl(address)) << address;
    EXPECT_TRUE(Log::Contains("Browser: refused", LogLevel::Warning)) << address;
  }
  EXPECT_TRUE(Browser::Opened().empty());
  for (const LogEntry& entry : Log::Entries()) {
    for (char c : entry.text)
      EXPECT_GE(static_cast<unsigned char>(c), 0x20) << "raw control bytes in the log";
  }
}

TEST_F(BrowserTest, WebAddressesAreRecordedHeadless) {
  const std::string accepted[] = {
      "https://www.facebook.com/SomePublisher",
      "http://example.com",
      "HTTPS://Example.COM/Path?query=a%20b&x=1#frag",
      "https://play.google.com/store/apps/details?id=com.example.nailgame",
      "https://[2001:db8::1]:8443/",
      "https://user@example.com:8080/~me/(1)",
  };
  for (const std::string& address : accepted) EXPECT_TRUE(Browser::OpenUrl(address)) << address;
  // Stops here on a count mismatch, since the loop below indexes the record by position. It also
  // shows that one call records one entry, in call order and with the spelling unchanged, capitals
  // included.
  ASSERT_EQ(Browser::Opened().size(), std::size(accepted));
  for (size_t i = 0; i < std::size(accepted); ++i) EXPECT_EQ(Browser::Opened()[i], accepted[i]);
  EXPECT_EQ(Log::Count(LogLevel::Warning), 0);
}

// In a window the address goes to xdg-open as its one argument, with no shell in between: a fake
// xdg-open first on PATH writes down the arguments it was given.
TEST(BrowserWindowTest, TheAddressIsOneArgumentOfXdgOpen) {
  testing::TestWorld world;
  testing::TempDir dir;
  const auto out = dir.Path() / "args.txt";
  const auto fake = dir.Path() / "xdg-open";
  // The script prints its argument count and first argument to a .part file, then renames it. The
  // wait below looks only for args.txt, so it cannot see a half-written file. The temporary stream
  // closes at the end of this statement, before anything tries to run the script.
  std::ofstream(fake) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" << out.string() << ".part\"\n"
                      << "mv \"" << out.string() << ".part\" \"" << out.string() << "\"\n";
  chmod(fake.c_str(), 0755);
  const char* oldPath = std::getenv("PATH");
  // Copied into a string because the setenv below may invalidate the pointer getenv returned.
  const std::string savedPath = oldPath ? oldPath : "";
  setenv("PATH", (dir.Path().string() + ":" + savedPath).c_str(), 1);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  WindowDesc desc;
  desc.opengl = false;
  desc.acceptHiddenDriver = true;
  ASSERT_TRUE(Platform::InitWindow(desc));

  // Accepted (no quotes, no spaces), and harmless because no shell ever reads it.
  const std::string address = "https://example.com/share?text=$(reboot)&x=;ls";
  EXPECT_TRUE(Browser::OpenUrl(address));
  EXPECT_FALSE(Browser::OpenUrl("https://example.com/'; reboot; '"));

  // The helper runs on its own; wait for what it wrote (a generous bound, not a timing check).
  for (int i = 0; i < 1000 && !std::filesystem::exists(out); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  setenv("PATH", savedPath.c_str(), 1);
  Platform::Shutdown();
  std::ifstream in(out);
  std::stringstream args;
  args << in.rdbuf();
  // The leading 1 is the argument count: had a shell split the address at & or ;, the count or the
  // text would differ.
  EXPECT_EQ(args.str(), "1\n" + address + "\n");
}

}  // namespace
}  // namespace engine
