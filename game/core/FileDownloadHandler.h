#pragma once
// Streams the body of a web download into a file, piece by piece, as the web-request layer hands it over.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace qx {

class FileDownloadHandler {
 public:
  // Makes the file's folder when missing and opens the file cut to nothing, so a shorter download never
  // keeps the tail of an older, longer file. bufferSize is the write buffer in bytes.
  static Result<std::unique_ptr<FileDownloadHandler>> Open(const std::filesystem::path& filePath,
                                                           size_t bufferSize);

  void ReceiveContentLength(int64_t length);
  // Writes the first length bytes. False, and nothing written, when there are none, when length runs past
  // the bytes given, after CompleteContent, or when the file cannot take them.
  bool ReceiveData(std::span<const uint8_t> bytes, size_t length);
  // Closes the file; later data is refused. False when the last buffered bytes could not be written.
  bool CompleteContent();
  // 0 to 1. Without an announced length, 1 once any byte has arrived.
  float GetProgress() const;

  int64_t ContentLength() const { return contentLength; }
  int64_t ReceivedLength() const { return receivedLength; }

 private:
  FileDownloadHandler() = default;

  std::string filePath;
  std::vector<char> buffer;
  std::ofstream fileStream;
  int64_t contentLength = -1;
  int64_t receivedLength = 0;
};

}  // namespace qx
