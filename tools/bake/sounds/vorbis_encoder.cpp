/*
 * Encodes float channels to an Ogg Vorbis file in memory. Samples go through the Vorbis analysis
 * state, which yields blocks; blocks become packets, packets are gathered into Ogg pages, and the
 * pages' bytes are appended to one string. The headers must enter the stream before any audio, and
 * an empty submission closes it.
 */
#include "bake/sounds/vorbis_encoder.h"

#include <vorbis/vorbisenc.h>

#include <stdexcept>

namespace ks::bake {
namespace {

using content::synth::Channels;

class Encoder {
 public:
  explicit Encoder(int channels) {
    constexpr float kQuality = 0.5f;
    constexpr int kSerialNumber = 1;  // Fixed, so that every build makes the same bytes.
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, channels, content::synth::kSampleRate, kQuality) != 0) {
      throw std::runtime_error("the Vorbis encoder refuses its settings");
    }
    vorbis_analysis_init(&state_, &info_);
    vorbis_block_init(&state_, &block_);
    ogg_stream_init(&stream_, kSerialNumber);
  }
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;
  // Clears in the reverse order of the constructor, since the block and the state refer to what
  // was set up before them.
  ~Encoder() {
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&state_);
    vorbis_info_clear(&info_);
  }

  std::string Encode(const Channels& sound) {
    constexpr size_t kChunk = 4096;
    WriteHeaders();
    for (size_t first = 0; first < sound.front().size(); first += kChunk) {
      // 10000 samples go in as 4096, 4096 and 1808.
      const int count = static_cast<int>(std::min(kChunk, sound.front().size() - first));
      // One write pointer for each channel, good for this chunk; the count must be reported
      // through Submit before the next request.
      float** input = vorbis_analysis_buffer(&state_, count);
      for (const auto& channel : sound) std::copy_n(&channel[first], count, *input++);
      Submit(count);
    }
    // Zero samples mark the end of the stream, which releases the last blocks and sets the true
    // length.
    Submit(0);  // The end.
    // The string is moved out, so an Encoder serves for one sound.
    return std::move(file_);
  }

 private:
  void WriteHeaders() {
    vorbis_comment noComments;
    vorbis_comment_init(&noComments);
    ogg_packet headers[3];
    vorbis_analysis_headerout(&state_, &noComments, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
    // Flushing ends the page early, because Vorbis audio has to start on a fresh one.
    WritePages(ogg_stream_flush);
  }

  void Submit(int samples) {
    vorbis_analysis_wrote(&state_, samples);
    while (vorbis_analysis_blockout(&state_, &block_) == 1) {
      // No packet is asked for here: the bitrate manager takes the block and hands out the
      // packets.
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      for (ogg_packet packet; vorbis_bitrate_flushpacket(&state_, &packet);)
        ogg_stream_packetin(&stream_, &packet);
      WritePages(ogg_stream_pageout);
    }
  }

  void WritePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
    for (ogg_page page; nextPage(&stream_, &page);) {
      file_.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
    }
  }

  vorbis_info info_{};
  vorbis_dsp_state state_{};
  vorbis_block block_{};
  ogg_stream_state stream_{};
  std::string file_;
};

}  // namespace

std::string EncodeVorbis(const Channels& sound) {
  return Encoder(static_cast<int>(sound.size())).Encode(sound);
}

}  // namespace ks::bake
