#pragma once
// The platform's share sheet: one file with one text handed to whatever the player shares with.
// The desktop stand-in keeps a copy of the file in the player's data folder under "shared" and
// logs the text; headless it only records the share (in memory and in the event log), so tests
// and the bot leave no files behind.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace sdk {

class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  /// Offers `file` with `text`; false (after one error line) when it could not be handed over.
  virtual bool Share(const std::filesystem::path& file, const std::string& text) = 0;
};

class DesktopShareSheet final : public ShareSheet {
 public:
  struct Record {
    std::filesystem::path file;  // the file as handed over
    std::filesystem::path copy;  // where the desktop kept it; empty headless
    std::string text;
  };

  bool Share(const std::filesystem::path& file, const std::string& text) override;
  /// Every share of this run, in order.
  const std::vector<Record>& Shared() const { return shared_; }

  /// The folder the desktop keeps shared files in: "shared" in the data folder.
  static std::filesystem::path Folder();

 private:
  std::vector<Record> shared_;
};

/// The share sheet of this run: the desktop stand-in until another is installed.
ShareSheet& GetShareSheet();
/// Replaces it (null: the desktop stand-in again).
void InstallShareSheet(std::unique_ptr<ShareSheet> sheet);

}  // namespace sdk
