/*
 * Converts between Pcm and WAV or Ogg Vorbis bytes, all in memory. WAV is handled through a single
 * fixed header, written and compared as a whole. Vorbis goes through the vorbisfile library, which
 * reads the bytes by callbacks. Samples are copied with no swapping of bytes, which relies on a
 * little-endian machine.
 */
#include "engine/audio/audio_files.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace ks::inline engine {
namespace {

// The start of the file, byte for byte: the order and size of the fields are the format itself.
// DecodeWav accepts no other values than the defaults in the fields that For leaves alone.
struct WavHeader {
  using Tag = std::array<char, 4>;

  Tag riff{'R', 'I', 'F', 'F'};
  uint32_t bytesAfterThis = 0;
  Tag wave{'W', 'A', 'V', 'E'};
  Tag format{'f', 'm', 't', ' '};
  uint32_t formatBytes = 16;
  uint16_t uncompressed = 1;
  uint16_t channels = 0;
  uint32_t sampleRate = 0;
  uint32_t bytesPerSecond = 0;
  uint16_t bytesPerFrame = 0;
  uint16_t bitsPerSample = 16;
  Tag data{'d', 'a', 't', 'a'};
  uint32_t dataBytes = 0;

  // Derives each dependent field. For 1,000 bytes of stereo at 44,100 Hz, a frame is 4 bytes, a
  // second 176,400, and `bytesAfterThis` is 44 - 8 + 1,000 = 1,036.
  static WavHeader For(uint16_t channels, uint32_t sampleRate, size_t dataBytes) {
    const auto bytesPerFrame = static_cast<uint16_t>(channels * sizeof(int16_t));
    return {
        .bytesAfterThis = static_cast<uint32_t>(sizeof(WavHeader) - offsetof(WavHeader, wave) + dataBytes),
        .channels = channels,
        .sampleRate = sampleRate,
        .bytesPerSecond = sampleRate * bytesPerFrame,
        .bytesPerFrame = bytesPerFrame,
        .dataBytes = static_cast<uint32_t>(dataBytes)};
  }
  bool operator==(const WavHeader&) const = default;
};
static_assert(sizeof(WavHeader) == 44);

bool IsPlayable(long channels, long sampleRate) {
  return (channels == 1 || channels == 2) && sampleRate >= 8'000 && sampleRate <= 192'000;
}

/// An Ogg Vorbis file in memory.
class VorbisFile {
 public:
  // The library keeps `this` for its callbacks, so the object must stay where it is, and the bytes
  // must outlive it. There is no close callback, as the bytes are only borrowed.
  explicit VorbisFile(std::string_view bytes) : bytes_(bytes) {
    open_ = ov_open_callbacks(this, &file_, nullptr, 0, {Read, Seek, nullptr, Tell}) == 0;
  }
  VorbisFile(const VorbisFile&) = delete;
  VorbisFile& operator=(const VorbisFile&) = delete;
  ~VorbisFile() {
    if (open_) ov_clear(&file_);
  }

  // `open_` is checked first, because there is no stream information to read otherwise. Files of
  // several chained streams are refused: the format could change midway, while Unpack notes it
  // only once.
  bool IsSound() { return open_ && ov_streams(&file_) == 1 && IsPlayable(Info().channels, Info().rate); }
  float Length() { return static_cast<float>(ov_time_total(&file_, -1)); }

  Pcm Unpack() {
    Pcm pcm{static_cast<int>(Info().rate), Info().channels};
    constexpr int kLittleEndian = 0, kSigned = 1;
    std::array<int16_t, 4096> block{};
    long bytes = 0;
    // The result is a count of bytes, 0 at the end and negative on an error; either ends the loop
    // with the samples so far. 4,096 bytes add 2,048 samples.
    while ((bytes = ov_read(&file_, reinterpret_cast<char*>(block.data()), sizeof block, kLittleEndian,
                            sizeof(int16_t), kSigned, nullptr)) > 0) {
      pcm.samples.insert(pcm.samples.end(), block.begin(), block.begin() + bytes / sizeof(int16_t));
    }
    return pcm;
  }

 private:
  const vorbis_info& Info() { return *ov_info(&file_, -1); }

  static size_t Read(void* into, size_t size, size_t count, void* source) {
    auto& self = *static_cast<VorbisFile*>(source);
    // Copies no more than is left. `position_` must not pass the end, or `copy` would throw; the
    // limit in Seek sees to that.
    const size_t copied = self.bytes_.copy(static_cast<char*>(into), size * count, self.position_);
    self.position_ += copied;
    return copied / size;
  }
  static int Seek(void* source, ogg_int64_t offset, int whence) {
    auto& self = *static_cast<VorbisFile*>(source);
    const size_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? self.position_ : self.bytes_.size();
    // A negative offset wraps round as unsigned, and the sum wraps back: from 100, an offset of
    // -20 gives 80.
    self.position_ = std::min(origin + static_cast<size_t>(offset), self.bytes_.size());
    return 0;
  }
  static long Tell(void* source) { return static_cast<long>(static_cast<VorbisFile*>(source)->position_); }

  std::string_view bytes_;
  size_t position_ = 0;
  OggVorbis_File file_{};
  bool open_ = false;
};

}  // namespace

std::string EncodeWav(const Pcm& pcm) {
  const auto header = WavHeader::For(pcm.channels, pcm.sampleRate, pcm.samples.size() * sizeof(int16_t));
  return std::string(reinterpret_cast<const char*>(&header), sizeof header)
      .append(reinterpret_cast<const char*>(pcm.samples.data()), header.dataBytes);
}

Result<Pcm> DecodeWav(std::string_view bytes) {
  WavHeader header;
  // A header with nothing after it is refused too, so decoded WAV sound is never empty.
  if (bytes.size() <= sizeof header) return Error{"too short for a WAV file"};
  bytes.remove_prefix(bytes.copy(reinterpret_cast<char*>(&header), sizeof header));
  // The order matters. IsPlayable rules out 0 channels, and the comparison ties `bytesPerFrame` to
  // the channels, so the remainder never divides by 0. It also compares the stated size with the
  // bytes really there, which catches a file cut short.
  if (!IsPlayable(header.channels, header.sampleRate) ||
      header != WavHeader::For(header.channels, header.sampleRate, bytes.size()) ||
      bytes.size() % header.bytesPerFrame != 0) {
    return Error{"not a whole 16-bit WAV file"};
  }
  Pcm pcm{static_cast<int>(header.sampleRate), header.channels,
          std::vector<int16_t>(bytes.size() / sizeof(int16_t))};
  std::memcpy(pcm.samples.data(), bytes.data(), bytes.size());
  return pcm;
}

bool IsVorbis(std::string_view bytes) { return bytes.starts_with("OggS"); }

Result<float> VorbisLength(std::string_view bytes) {
  VorbisFile file(bytes);
  if (!file.IsSound()) return Error{"not a mono or stereo Ogg Vorbis file"};
  return file.Length();
}

Pcm DecodeVorbis(std::string_view bytes) {
  VorbisFile file(bytes);
  // Bytes that cannot be played give an empty Pcm, not an error.
  return file.IsSound() ? file.Unpack() : Pcm{};
}

}  // namespace ks::inline engine
