// Opening packages while frames run: the worker reads, the frame's end delivers, and a sequence
// waiting on the request resumes on the main thread in the next frame.
#include "engine/resources/package_request.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "engine/core/behaviour.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/resources/package_writer.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

// The fields record what the sequence sees at the moment it resumes, so the test can check frame
// and thread afterwards; a resumedFrame of -1 means it has not resumed yet.
class Waiter : public Behaviour {
 public:
  std::shared_ptr<PackageRequest> request;
  std::thread::id resumedOn;
  int64_t resumedFrame = -1;
  std::shared_ptr<const AssetPackage> package;

  Coroutine Wait() {
    // Awaiting dereferences the request first thing, so request has to be set before the coroutine
    // is started.
    co_await *request;
    resumedOn = std::this_thread::get_id();
    resumedFrame = Time::FrameCount();
    package = request->Package();
  }
};

class PackageRequestTest : public ::testing::Test {
 protected:
  std::filesystem::path Write(const std::string& file, const std::string& config) {
    PackageWriter w;
    w.AddText("config", "config.txt", config);
    std::string error;
    const auto bytes = w.Finish(error);
    const auto path = world.DataDir() / file;
    // The stream is a temporary, so the file is flushed and closed when this statement ends,
    // before its path can be handed to OpenAsync.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return path;
  }

  testing::TestWorld world;
};

TEST_F(PackageRequestTest, CompletesBetweenFramesAndResumesTheWaitingSequence) {
  auto request = AssetPackage::OpenAsync(Write("a.u3d", "3"));
  EXPECT_FALSE(request->IsDone());
  EXPECT_LT(request->Progress(), 1.0f);
  auto* waiter = world.Create("waiter")->AddComponent<Waiter>();
  waiter->request = request;
  waiter->StartCoroutine(waiter->Wait());

  // The worker may be long finished: nothing changes for the main thread until a frame ends.
  PackageLoader::WaitIdle();
  EXPECT_FALSE(request->IsDone());
  EXPECT_FALSE(request->Package());
  world.StepFrames(1);
  // Read after the step, so it names the frame whose end delivered the request; the sequence is
  // then expected in deliveredIn + 1.
  const int64_t deliveredIn = Time::FrameCount();
  ASSERT_TRUE(request->IsDone());
  EXPECT_EQ(request->Progress(), 1.0f);
  EXPECT_EQ(waiter->resumedFrame, -1) << "the sequence resumes in the next frame, not during the frame end";
  world.StepFrames(1);
  EXPECT_EQ(waiter->resumedFrame, deliveredIn + 1);
  EXPECT_EQ(waiter->resumedOn, std::this_thread::get_id());
  ASSERT_TRUE(waiter->package);
  EXPECT_EQ(waiter->package->Load<TextAsset>("config")->Text(), "3");
}

TEST_F(PackageRequestTest, AFailedOpenCompletesWithoutAPackageAndOneErrorNamingTheFile) {
  const auto missing = world.DataDir() / "missing.u3d";
  std::ofstream(world.DataDir() / "junk.u3d") << "not a zip";
  // Two bad files are asked for ahead of a sound one, which shows that failures at the front of
  // the queue are delivered like successes and do not hold up the request behind them.
  auto a = AssetPackage::OpenAsync(missing);
  auto b = AssetPackage::OpenAsync(world.DataDir() / "junk.u3d");
  auto c = AssetPackage::OpenAsync(Write("c.u3d", "1"));
  PackageLoader::WaitIdle();
  world.StepFrames(1);
  for (auto* r : {a.get(), b.get()}) {
    EXPECT_TRUE(r->IsDone());
    EXPECT_FALSE(r->Package());
    EXPECT_FALSE(r->Error().empty());
    EXPECT_TRUE(Log::Contains(r->File().string(), LogLevel::Error));
  }
  EXPECT_EQ(Log::Count(LogLevel::Error), 2);
  EXPECT_TRUE(c->Package());
}

TEST_F(PackageRequestTest, CompletesInTheOrderAsked) {
  // Delivery only takes the finished requests at the front, so a fast one never overtakes.
  std::vector<std::shared_ptr<PackageRequest>> requests;
  for (int i = 0; i < 4; ++i)
    requests.push_back(AssetPackage::OpenAsync(Write(std::to_string(i) + ".u3d", "1")));
  std::vector<int> order;
  // The predicate also records: an index joins order in the first step that finds its request
  // done. Requests finishing in the same step are added by rising index, while one that overtook
  // would be seen in an earlier step, so 2 done ahead of the rest would give 2, 0, 1, 3.
  world.StepUntil([&] {
    for (int i = 0; i < 4; ++i) {
      if (requests[i]->IsDone() && std::find(order.begin(), order.end(), i) == order.end())
        order.push_back(i);
    }
    return order.size() == requests.size();
  });
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace engine
