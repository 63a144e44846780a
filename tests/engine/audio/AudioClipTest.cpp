/*
 * Builds WAV and Ogg files byte by byte and checks what the clip reader makes of their headers.
 * Two tables drive most of it: good files with the rate, channels and frames they must give, and
 * bad ones with the error they must raise. Each row holds a function that makes its bytes when its
 * test runs, and all rows go through the same read helper. The remaining tests cover Ogg length
 * and loading by resource path.
 */
#include <functional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "tests/engine/audio/SoundBytes.h"
#include "tests/support/EngineFixture.h"

namespace qx::test {
namespace {

using ::testing::HasSubstr;

// The name is the same for Ogg bytes, so the format has to be told from the content and not from
// the extension. It also gives the error tests a fixed file name to look for.
Result<std::shared_ptr<AudioClip>> Read(const Bytes& bytes) {
  return AudioClip::FromBytes(bytes, "boom.wav");
}

struct GoodWav {
  const char* name;
  std::function<Bytes()> bytes;
  int rate, channels;
  int64_t frames;
};

class GoodWavTest : public ::testing::TestWithParam<GoodWav> {};

// Length is frames divided by rate: 2205 frames at 22050 Hz give 0.1 s.
TEST_P(GoodWavTest, HeaderGivesTheLength) {
  auto clip = Read(GetParam().bytes());
  ASSERT_TRUE(clip) << clip.error();
  EXPECT_EQ(clip.value()->frequency(), GetParam().rate);
  EXPECT_EQ(clip.value()->channels(), GetParam().channels);
  EXPECT_EQ(clip.value()->samples(), GetParam().frames);
  EXPECT_FLOAT_EQ(clip.value()->length(), float(GetParam().frames) / float(GetParam().rate));
}

const GoodWav kGoodWavs[] = {
    {"Mono16", [] { return Wav(); }, 22050, 1, 2205},
    {"Stereo8", [] { return Wav({.channels = 2, .sampleRate = 8000, .bitsPerSample = 8, .frames = 8000}); },
     8000, 2, 8000},
    {"Float32",
     [] { return Wav({.encoding = 3, .sampleRate = 48000, .bitsPerSample = 32, .frames = 12000}); }, 48000, 1,
     12000},
    {"Extensible24",
     [] {
       // The extensible encoding value only says that the true encoding follows in the sub-format
       // field, so a reader that stops at the first field cannot tell this is PCM.
       Bytes fmt = FmtBody({.encoding = 0xFFFE, .channels = 2, .sampleRate = 44100, .bitsPerSample = 24});
       // The 22 bytes counted here are the valid bits (2), the channel mask (4) and the sub-format
       // GUID (16, written below as 2 + 14).
       PutLe(fmt, 22, 2);               // extension size
       PutLe(fmt, 24, 2);               // valid bits
       PutLe(fmt, 3, 4);                // channel mask
       PutLe(fmt, 1, 2);                // sub-format: PCM
       fmt.resize(fmt.size() + 14, 0);  // rest of the GUID
       Bytes chunks;
       PutChunk(chunks, "fmt ", fmt);
       // Two channels of 3 bytes make a 6-byte frame, so this is 441 frames.
       PutChunk(chunks, "data", Bytes(6 * 441, 0));
       return Riff(chunks);
     },
     44100, 2, 441},
    {"OddChunkBeforeData",
     [] {
       Bytes chunks;
       // Chunks start on even offsets. A reader that steps over 3 bytes instead of 4 would land on
       // the pad byte and miss the fmt chunk.
       PutChunk(chunks, "LIST", Bytes(3, 'x'));  // padded to 4
       PutChunk(chunks, "fmt ", FmtBody({}));
       // 16-bit mono takes 2 bytes a frame, so 200 bytes are 100 frames.
       PutChunk(chunks, "data", Bytes(200, 0));
       return Riff(chunks);
     },
     22050, 1, 100},
    {"PartialLastFrame",
     [] {
       Bytes chunks;
       PutChunk(chunks, "fmt ", FmtBody({.channels = 2}));
       // At 4 bytes a frame, 10 / 4 leaves 2 whole frames; the spare 2 bytes are not counted and
       // are no error.
       PutChunk(chunks, "data", Bytes(10, 0));  // two and a half frames
       return Riff(chunks);
     },
     22050, 2, 2},
};

INSTANTIATE_TEST_SUITE_P(Cases, GoodWavTest, ::testing::ValuesIn(kGoodWavs),
                         [](const ::testing::TestParamInfo<GoodWav>& param) {
                           // GoogleTest accepts only letters, digits and underscores here, and
                           // each name must be unique within the suite.
                           return std::string(param.param.name);
                         });

// The error is matched as a substring, so a row needs to give only the part that tells its problem
// apart.
struct BadSound {
  const char* name;
  std::function<Bytes()> bytes;
  const char* error;
};

class BadSoundTest : public ::testing::TestWithParam<BadSound> {};

TEST_P(BadSoundTest, ErrorNamesFileAndProblem) {
  auto clip = Read(GetParam().bytes());
  ASSERT_FALSE(clip);
  EXPECT_THAT(clip.error(), HasSubstr("boom.wav: "));
  EXPECT_THAT(clip.error(), HasSubstr(GetParam().error));
}

// The data chunk is well formed, which leaves the fmt chunk as the one possible cause of an error.
Bytes WavWithFmt(const Bytes& fmt) {
  Bytes chunks;
  PutChunk(chunks, "fmt ", fmt);
  PutChunk(chunks, "data", Bytes(8, 0));
  return Riff(chunks);
}

const BadSound kBadSounds[] = {
    {"Empty", [] { return Bytes{}; }, "truncated: 0 bytes"},
    {"ShorterThanHeader", [] { return Bytes{'R', 'I', 'F', 'F', 1, 0}; }, "truncated: 6 bytes"},
    {"NotRiff", [] { return Bytes(64, 'x'); }, "not a RIFF file"},
    {"RiffButNotWave",
     [] {
       Bytes bytes = Wav();
       // Byte 8 follows the 4-byte tag and 4-byte size, so "WAVE" becomes "AAVE" while the RIFF
       // tag stays intact.
       bytes[8] = 'A';
       return bytes;
     },
     "a RIFF file but not WAVE"},
    {"CutShort",
     [] {
       Bytes bytes = Wav();
       // The size in the header stays as it was, so it now declares 100 bytes more than the file
       // holds.
       bytes.resize(bytes.size() - 100);
       return bytes;
     },
     "truncated: the RIFF header declares"},
    {"DataChunkLongerThanFile",
     [] {
       Bytes chunks;
       PutChunk(chunks, "fmt ", FmtBody({}));
       // Tag and size are written by hand because the declared 1000 bytes must differ from the 10
       // that follow. The RIFF wrapper goes on last, so the error comes from the chunk and not
       // from the outer size.
       PutTag(chunks, "data");
       PutLe(chunks, 1000, 4);
       chunks.resize(chunks.size() + 10, 0);
       return Riff(chunks);
     },
     "truncated: chunk \"data\" needs 1000 bytes, 10 are left"},
    {"NoFmt",
     [] {
       Bytes chunks;
       PutChunk(chunks, "data", Bytes(8, 0));
       return Riff(chunks);
     },
     "no fmt chunk"},
    {"NoData",
     [] {
       Bytes chunks;
       PutChunk(chunks, "fmt ", FmtBody({}));
       return Riff(chunks);
     },
     "no data chunk"},
    {"ShortFmt", [] { return WavWithFmt(Bytes(10, 0)); }, "fmt chunk is 10 bytes, needs 16"},
    {"Compressed", [] { return WavWithFmt(FmtBody({.encoding = 2, .bitsPerSample = 4})); },
     "unsupported encoding 2 with 4 bits"},
    {"NoChannels", [] { return WavWithFmt(FmtBody({.channels = 0})); }, "0 channels"},
    {"NoSampleRate", [] { return WavWithFmt(FmtBody({.sampleRate = 0})); }, "sample rate of 0"},
    {"BlockSizeMismatch",
     [] {
       Bytes fmt = FmtBody({});
       // Byte 12 is the low byte of the block size, which should be 2 for 16-bit mono.
       fmt[12] = 7;
       return WavWithFmt(fmt);
     },
     "block size 7 does not match"},
    {"OggNotVorbis", [] { return OggPage(0, 1, Bytes(30, 'z')); }, "an Ogg file but not Vorbis"},
    {"OggFirstPageCut",
     [] {
       Bytes bytes = OggPage(0, 1, VorbisIdHeader(2, 44100));
       bytes.resize(bytes.size() - 5);
       return bytes;
     },
     "truncated: the first Ogg page is cut off"},
    {"OggLastPageCut",
     [] {
       Bytes bytes = OggPage(0, 1, VorbisIdHeader(2, 44100));
       const Bytes last = OggPage(44100, 1, Bytes(100, 0));
       // The first page takes 58 bytes: a 27-byte page header, 1 segment length and the 30-byte
       // Vorbis header. The cut page therefore starts at byte 58, the offset the error must name.
       bytes.insert(bytes.end(), last.begin(), last.end() - 20);
       return bytes;
     },
     "truncated: the Ogg page at byte 58 is cut off"},
    {"OggWithoutLength", [] { return OggPage(0, 1, VorbisIdHeader(1, 22050)); },
     "no Ogg page after the Vorbis header"},
    {"OggNoRate", [] { return OggPage(0, 1, VorbisIdHeader(1, 0)); }, "no sample rate"},
};

INSTANTIATE_TEST_SUITE_P(Cases, BadSoundTest, ::testing::ValuesIn(kBadSounds),
                         [](const ::testing::TestParamInfo<BadSound>& param) {
                           return std::string(param.param.name);
                         });

// The length comes from the end position of the last usable page: 66150 / 44100 = 1.5 s. Two pages
// try to mislead the reader: one whose position is all ones, meaning none, and a final one that
// belongs to stream 8 instead of 7. Taking the latter would give about 2.27 s.
TEST(AudioClipTest, OggLengthFromTheStreamsLastPage) {
  Bytes bytes = OggPage(0, 7, VorbisIdHeader(2, 44100));
  for (const auto& page : {OggPage(~uint64_t(0), 7, Bytes(300, 1)),  // a page where no packet ends
                           OggPage(66150, 7, Bytes(40, 2)), OggPage(99999, 8, Bytes(10, 3))}) {
    bytes.insert(bytes.end(), page.begin(), page.end());
  }
  auto clip = Read(bytes);
  ASSERT_TRUE(clip) << clip.error();
  EXPECT_EQ(clip.value()->format().encoding, AudioEncoding::OggVorbis);
  EXPECT_EQ(clip.value()->channels(), 2);
  EXPECT_FLOAT_EQ(clip.value()->length(), 1.5f);
  // The encoded bytes are kept whole, including the page of the other stream.
  EXPECT_EQ(clip.value()->encoded().size(), bytes.size());
}

TEST(AudioClipTest, ResourcesLoadWavAndOggByPath) {
  TempFolder assets;
  assets.Write("Sounds/a.wav", AsString(Wav()));
  Bytes ogg = OggPage(0, 1, VorbisIdHeader(1, 22050));
  const Bytes last = OggPage(22050, 1, Bytes(4, 0));
  ogg.insert(ogg.end(), last.begin(), last.end());
  assets.Write("Sounds/b.ogg", AsString(ogg));
  // These 16 bytes are enough to get past the truncation check, so the wrong tag is what gets
  // reported.
  assets.Write("Sounds/broken.wav", "RIFX....WAVEfmt ");
  Resources::SetRoot(assets.path());

  auto wav = Resources::Load<AudioClip>("Sounds/a");
  ASSERT_TRUE(wav) << wav.error();
  EXPECT_EQ(wav.value()->resourcePath(), "Sounds/a");
  EXPECT_FLOAT_EQ(wav.value()->length(), 0.1f);
  auto vorbis = Resources::Load<AudioClip>("Sounds/b");
  ASSERT_TRUE(vorbis) << vorbis.error();
  EXPECT_FLOAT_EQ(vorbis.value()->length(), 1.0f);
  auto broken = Resources::Load<AudioClip>("Sounds/broken");
  ASSERT_FALSE(broken);
  EXPECT_THAT(broken.error(), HasSubstr("broken.wav: not a RIFF file"));

  Resources::SetRoot(QX_DEFAULT_ASSETS_DIR);
}

}  // namespace
}  // namespace qx::test
