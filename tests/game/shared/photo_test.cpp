/*
 * Covers a photo's life: the likes drawn for a level, the square cut from the screen, the pixels
 * captured in it and the PNG kept in the gallery. The likes are random, so they are checked by
 * band over many draws. Capture tests step a frame before reading the screen, and step again after
 * its size changes. Gallery tests look at the files on disk and, when saving fails, at the log.
 */
#include "game/shared/photo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "tests/support/test_world.h"

namespace {

using engine::DateTime;

// Both ends of the band are inclusive.
struct LikesCase {
  int level, low, high;
};

class PhotoLikes : public ::testing::TestWithParam<LikesCase> {
 protected:
  engine::testing::TestWorld world_;
};

TEST_P(PhotoLikes, DrawnWithinTheLevelsBand) {
  const LikesCase& c = GetParam();
  // Each extreme starts at the opposite end of the band, so the first draw replaces it.
  int lowest = c.high, highest = c.low;
  for (int i = 0; i < 400; ++i) {
    // The -1 lies outside every band, so a level that merely handed back the passed value would
    // fail at once.
    const int likes = Photo::LikesFor(c.level, -1);
    ASSERT_GE(likes, c.low);
    ASSERT_LE(likes, c.high);
    lowest = std::min(lowest, likes);
    highest = std::max(highest, likes);
  }
  // For level 1 the band 150 to 199 has a quarter of 49 / 4 = 12, so some draw must fall below 162
  // and some above 187. With 400 draws an even spread practically cannot miss either end.
  EXPECT_LT(lowest, c.low + (c.high - c.low) / 4) << "the whole band is drawn from";
  EXPECT_GT(highest, c.high - (c.high - c.low) / 4);
}

// The levels sit on both sides of each change of band, 5 to 6 and 10 to 11, so a boundary shifted
// by one level fails.
INSTANTIATE_TEST_SUITE_P(Bands, PhotoLikes,
                         ::testing::Values(LikesCase{1, 150, 199}, LikesCase{5, 150, 199},
                                           LikesCase{6, 200, 298}, LikesCase{10, 200, 298},
                                           LikesCase{11, 300, 798}, LikesCase{44, 300, 798}));

TEST(PhotoLikesBelowOne, LeaveTheValueAsItWas) { EXPECT_EQ(Photo::LikesFor(0, 500), 500); }

TEST(PhotoRectOf, TheSquareOfATallPhone) {
  // The square ends at 165 + 748 = 913 across and 773 + 748 = 1521 along the height, so it lies
  // wholly on this screen.
  const PhotoRect r = Photo::RectOf(1080, 1920);
  EXPECT_EQ(r.side, 748);
  EXPECT_EQ(r.x, 165);
  EXPECT_EQ(r.y, 773);
}

class PhotoCapture : public ::testing::Test {
 protected:
  engine::testing::TestWorld world_;
};

// Without a GPU the frame reads as opaque black: a square wholly on the screen is all black, and
// on a screen narrower than the square only the columns on the screen are read.
TEST_F(PhotoCapture, ReadsOnlyWhatIsOnTheScreen) {
  world_.StepFrames(1);
  // Cleared once for both captures, so the empty log checked at the end speaks for the wide and
  // the narrow screen.
  engine::Log::Clear();
  const auto whole = Photo::Capture(1080, 1920);
  ASSERT_EQ(whole->Width(), 748);
  EXPECT_EQ(whole->GetPixel(0, 0), engine::Color(0, 0, 0, 1));
  EXPECT_EQ(whole->GetPixel(747, 747), engine::Color(0, 0, 0, 1));

  engine::Screen::SetSize(600, 1920);
  world_.StepFrames(1);
  const PhotoRect r = Photo::RectOf(600, 1920);
  // The narrow half of the test means something only if the square sticks out on the left.
  ASSERT_LT(r.x, 0);
  const auto narrow = Photo::Capture(600, 1920);
  ASSERT_EQ(narrow->Width(), 748);
  // Photo column k shows screen column r.x + k. Were r.x -70, screen columns 0 to 599 would land
  // in photo columns 70 to 669.
  const int firstOnScreen = -r.x, lastOnScreen = -r.x + 599;
  // Alpha tells the two apart: pixels that were read are opaque black, those left unread stay
  // transparent.
  EXPECT_EQ(narrow->GetPixel(firstOnScreen - 1, 10).a, 0) << "off the screen's left edge: not read";
  EXPECT_EQ(narrow->GetPixel(firstOnScreen, 10), engine::Color(0, 0, 0, 1));
  EXPECT_EQ(narrow->GetPixel(lastOnScreen, 10), engine::Color(0, 0, 0, 1));
  EXPECT_EQ(narrow->GetPixel(lastOnScreen + 1, 10).a, 0) << "off the right edge";
  EXPECT_TRUE(engine::Log::Entries().empty()) << "no read reached outside the frame";
}

TEST_F(PhotoCapture, TheGalleryKeepsEachPhotoAsAReadablePng) {
  world_.StepFrames(1);
  const DateTime at = DateTime::FromCivil(2026, 6, 1, 12, 3, 4);
  EXPECT_EQ(Photo::GalleryName(7, at), "level007-20260601-120304.png");
  const auto photo = Photo::Capture(1080, 1920);
  const auto first = Photo::SaveToGallery(*photo, 7, at);
  EXPECT_EQ(first, world_.DataDir() / "photos" / "level007-20260601-120304.png");
  // Same level and same second give the same name, which forces the numbered suffix.
  const auto second = Photo::SaveToGallery(*photo, 7, at);
  EXPECT_EQ(second.filename(), "level007-20260601-120304-2.png") << "the first one is kept";
  for (const auto& file : {first, second}) {
    const auto back = engine::Texture2D::LoadPng(file);
    ASSERT_TRUE(back) << file;
    EXPECT_EQ(back->Width(), 748);
    EXPECT_EQ(back->GetPixel(100, 100), engine::Color(0, 0, 0, 1));
  }
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(world_.DataDir() / "photos")) {
    EXPECT_EQ(entry.path().extension(), ".png") << "no temporary file left: " << entry.path();
    ++files;
  }
  EXPECT_EQ(files, 2);
}

// photos/ as a file, or as a link leading out of the data folder: one line naming photos/ and
// why, and nothing written anywhere.
TEST_F(PhotoCapture, AGalleryThatCannotBeWrittenIsOneLine) {
  namespace fs = std::filesystem;
  world_.StepFrames(1);
  // The link's target sits beside the data folder, not in it, and borrows that folder's name to
  // keep it distinct.
  const fs::path gallery = world_.DataDir() / "photos", elsewhere = world_.DataDir() / ".." /
                                                                    (world_.DataDir().filename().string() + "-elsewhere");
  fs::create_directories(elsewhere);
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"photos is not a folder", [&] { std::ofstream(gallery) << "a file where the folder belongs"; }},
      {"photos is a symbolic link", [&] { fs::create_directory_symlink(elsewhere, gallery); }},
  };
  for (const auto& [says, make] : cases) {
    SCOPED_TRACE(says);
    // Removes what the previous round made, since the link cannot be created over the plain file.
    // On the first round there is nothing to remove, which is not an error.
    fs::remove(gallery);
    make();
    engine::Log::Clear();
    const auto photo = Photo::Capture(1080, 1920);
    // An empty path is how a failed save is reported to the caller.
    EXPECT_TRUE(Photo::SaveToGallery(*photo, 3, DateTime::FromCivil(2026, 6, 1)).empty());
    ASSERT_EQ(engine::Log::Entries().size(), 1u);
    EXPECT_EQ(engine::Log::Entries()[0].level, engine::LogLevel::Error);
    EXPECT_NE(engine::Log::Entries()[0].text.find("Photo gallery"), std::string::npos);
    EXPECT_NE(engine::Log::Entries()[0].text.find(says), std::string::npos) << engine::Log::Entries()[0].text;
  }
  // A save that followed the link would have left a photo here.
  EXPECT_TRUE(fs::is_empty(elsewhere));
  fs::remove_all(elsewhere);
}

}  // namespace
