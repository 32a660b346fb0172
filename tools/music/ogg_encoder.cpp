#include "tools/music/ogg_encoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace kelvane::music {
namespace {

// The two ends of the loop are encoded apart, so coding noise becomes a step at the seam. This
// quality keeps that step below the music's own.
constexpr float kQuality = 0.5F;

// Usually random; fixed here so that builds are reproducible.
constexpr int kStreamSerial = 1;

constexpr std::size_t kChunkFrames = 4096;

class Encoder {
 public:
  Encoder() {
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, kChannels, kSampleRate, kQuality) != 0) {
      vorbis_info_clear(&info_);
      throw std::runtime_error("cannot set up the Vorbis encoder");
    }
    vorbis_analysis_init(&dsp_, &info_);
    vorbis_block_init(&dsp_, &block_);
    ogg_stream_init(&stream_, kStreamSerial);
  }

  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  ~Encoder() {
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&dsp_);
    vorbis_info_clear(&info_);
  }

  std::string encode(const Sound& sound) {
    writeHeaders();
    for (std::size_t start = 0; start < sound[0].size(); start += kChunkFrames) {
      const int frames = static_cast<int>(std::min(kChunkFrames, sound[0].size() - start));
      float** buffers = vorbis_analysis_buffer(&dsp_, frames);
      for (int channel = 0; channel < kChannels; ++channel) {
        std::copy_n(sound[channel].data() + start, frames, buffers[channel]);
      }
      submit(frames);
    }
    submit(0);  // Marks the end of the stream.
    writePages(ogg_stream_flush);
    return bytes_;
  }

 private:
  void writeHeaders() {
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    ogg_packet headers[3];
    vorbis_analysis_headerout(&dsp_, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
    vorbis_comment_clear(&comment);
    // The format wants the audio to begin on a page of its own.
    writePages(ogg_stream_flush);
  }

  void submit(int frames) {
    vorbis_analysis_wrote(&dsp_, frames);
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      for (ogg_packet packet; vorbis_bitrate_flushpacket(&dsp_, &packet) == 1;) {
        ogg_stream_packetin(&stream_, &packet);
      }
      writePages(ogg_stream_pageout);
    }
  }

  void writePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
    for (ogg_page page; nextPage(&stream_, &page) != 0;) {
      bytes_.append(page.header, page.header + page.header_len);
      bytes_.append(page.body, page.body + page.body_len);
    }
  }

  vorbis_info info_;
  vorbis_dsp_state dsp_;
  vorbis_block block_;
  ogg_stream_state stream_;
  std::string bytes_;
};

}  // namespace

std::string encodeOgg(const Sound& sound) {
  return Encoder().encode(sound);
}

}  // namespace kelvane::music
