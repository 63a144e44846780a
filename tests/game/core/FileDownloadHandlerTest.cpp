/*
 * Feeds a download sink by hand, with no network: open a file, pass in pieces, complete the
 * content, then read the file back from a temporary folder. ReceiveData's result, the received
 * length and the progress are checked along the way.
 */
#include "game/core/FileDownloadHandler.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "support/TempFolder.h"

namespace qx {
namespace {

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A view, not a copy, so the text must outlive the call; the literals used here do.
std::span<const uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

TEST(FileDownloadHandlerTest, WritesThePiecesIntoANewFolderAndCutsAnOlderLongerFile) {
  TempFolder temp;
  const auto file = temp / "downloads" / "nested" / "level.json";
  std::filesystem::create_directories(file.parent_path());
  // The temporary stream closes at the end of this statement, so the long text is on disk before
  // Open has to cut it.
  std::ofstream(file) << "an older download that is much longer than the new one";

  Result<std::unique_ptr<FileDownloadHandler>> opened = FileDownloadHandler::Open(file, 4);
  ASSERT_TRUE(opened) << opened.error();
  FileDownloadHandler& sink = **opened;
  EXPECT_TRUE(sink.ReceiveData(Bytes("new "), 4));
  // Only the first 5 of these 12 bytes count, giving 4 + 5 = 9 in all.
  EXPECT_TRUE(sink.ReceiveData(Bytes("body!ignored"), 5));
  EXPECT_TRUE(sink.CompleteContent());
  EXPECT_EQ(ReadAll(file), "new body!");
  EXPECT_EQ(sink.ReceivedLength(), 9);

  TempFolder other;
  ASSERT_TRUE(FileDownloadHandler::Open(other / "a" / "b" / "c.bin", 1024));
  EXPECT_TRUE(std::filesystem::exists(other / "a" / "b" / "c.bin"));
}

TEST(FileDownloadHandlerTest, RefusesDataItCannotWriteWhole) {
  TempFolder temp;
  auto sink = std::move(FileDownloadHandler::Open(temp / "f.bin", 16)).value();
  EXPECT_FALSE(sink->ReceiveData({}, 0));
  EXPECT_FALSE(sink->ReceiveData(Bytes("abc"), 0));
  // The piece is refused whole; the three valid bytes are not written either.
  EXPECT_FALSE(sink->ReceiveData(Bytes("abc"), 4)) << "a length past the bytes given";
  EXPECT_EQ(sink->ReceivedLength(), 0);
  EXPECT_TRUE(sink->CompleteContent());
  EXPECT_FALSE(sink->ReceiveData(Bytes("late"), 4));
  EXPECT_EQ(ReadAll(temp / "f.bin"), "");
}

TEST(FileDownloadHandlerTest, ProgressIsTheShareReceived) {
  TempFolder temp;
  auto announced = std::move(FileDownloadHandler::Open(temp / "a.bin", 16)).value();
  EXPECT_EQ(announced->ContentLength(), -1);
  EXPECT_EQ(announced->GetProgress(), 0.0f);
  announced->ReceiveContentLength(8);
  EXPECT_EQ(announced->GetProgress(), 0.0f);
  ASSERT_TRUE(announced->ReceiveData(Bytes("abcd"), 4));
  EXPECT_EQ(announced->GetProgress(), 0.5f);
  // Now 10 of 8 announced bytes have arrived, which would be 1.25 without the cap.
  ASSERT_TRUE(announced->ReceiveData(Bytes("efghij"), 6));
  EXPECT_EQ(announced->GetProgress(), 1.0f) << "more than announced stays at 1";

  auto unannounced = std::move(FileDownloadHandler::Open(temp / "b.bin", 16)).value();
  ASSERT_TRUE(unannounced->ReceiveData(Bytes("x"), 1));
  // With no announced length there is no share to work out, and progress is 1 once data has
  // arrived.
  EXPECT_EQ(unannounced->GetProgress(), 1.0f);
}

}  // namespace
}  // namespace qx
