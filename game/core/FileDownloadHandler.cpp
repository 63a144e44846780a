/*
 * Writes a download to disk through a stream with a buffer of chosen size. Open returns a ready
 * handler or an error; ReceiveData then appends pieces and counts their bytes for GetProgress.
 * CompleteContent flushes and closes, so it comes before the file is read.
 */
#include "game/core/FileDownloadHandler.h"

#include <algorithm>
#include <system_error>

namespace qx {

Result<std::unique_ptr<FileDownloadHandler>> FileDownloadHandler::Open(const std::filesystem::path& filePath,
                                                                       size_t bufferSize) {
  std::error_code error;
  if (filePath.has_parent_path()) std::filesystem::create_directories(filePath.parent_path(), error);
  if (error) {
    return MakeError("cannot make the folder of download file " + filePath.string() + ": " + error.message());
  }
  // The constructor is private, which std::make_unique could not reach.
  std::unique_ptr<FileDownloadHandler> handler(new FileDownloadHandler());
  handler->filePath = filePath.string();
  // At least one byte: a null buffer of size 0 would switch the stream's buffering off.
  handler->buffer.resize(std::max<size_t>(bufferSize, 1));
  // The buffer has to be in place before the file opens for the stream to use it.
  handler->fileStream.rdbuf()->pubsetbuf(handler->buffer.data(),
                                         static_cast<std::streamsize>(handler->buffer.size()));
  handler->fileStream.open(filePath, std::ios::binary | std::ios::out | std::ios::trunc);
  if (!handler->fileStream) {
    return MakeError("cannot open download file " + filePath.string() + " for writing");
  }
  return handler;
}

void FileDownloadHandler::ReceiveContentLength(int64_t length) { contentLength = length; }

bool FileDownloadHandler::ReceiveData(std::span<const uint8_t> bytes, size_t length) {
  if (bytes.empty() || length == 0 || length > bytes.size() || !fileStream.is_open()) return false;
  fileStream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(length));
  if (!fileStream) return false;
  receivedLength += static_cast<int64_t>(length);
  return true;
}

bool FileDownloadHandler::CompleteContent() {
  if (!fileStream.is_open()) return false;
  fileStream.close();
  // Closing flushes the buffer, so a late write error shows only now.
  return !fileStream.fail();
}

float FileDownloadHandler::GetProgress() const {
  // The larger count keeps the ratio within 1: with -1 announced and 500 received it is 500 / 500.
  int64_t total = std::max(contentLength, receivedLength);
  if (total <= 0) return 0.0f;
  return std::clamp(static_cast<float>(static_cast<double>(receivedLength) / static_cast<double>(total)),
                    0.0f, 1.0f);
}

}  // namespace qx
