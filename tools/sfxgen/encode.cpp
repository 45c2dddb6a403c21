/*
 * Turns interleaved float samples into complete WAV or Ogg Vorbis files held in memory. The WAV
 * path writes a 44-byte header and then clipped 16-bit samples. The Vorbis path feeds blocks of up
 * to 1024 frames to the encoder, moves finished packets into an Ogg stream and appends each
 * finished page to the output. Header packets must go in before audio, and the end must be
 * signalled before the last pages are flushed.
 */
#include "tools/sfxgen/encode.h"

#include <vorbis/vorbisenc.h>

#include <cmath>

namespace qv::sfxgen {

namespace {

void Put16(std::vector<std::uint8_t>& b, unsigned v) {
    b.push_back(static_cast<std::uint8_t>(v & 0xFF));
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    // Low half first, as RIFF numbers are little-endian whatever machine runs this.
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
// The four letters of a chunk name, written one by one.
void PutTag(std::vector<std::uint8_t>& b, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}

void AppendPage(std::vector<std::uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

} // namespace

std::vector<std::uint8_t> EncodeWav(const Audio& audio, int rate) {
    std::vector<std::uint8_t> b;
    auto data_bytes = static_cast<std::uint32_t>(audio.data.size() * 2);
    unsigned channels = static_cast<unsigned>(audio.channels);
    b.reserve(44 + data_bytes);
    PutTag(b, "RIFF");
    // Counts what follows this field: 100 stereo frames hold 200 samples, so 400 data bytes and
    // 436 here.
    Put32(b, 36 + data_bytes);
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, 1); // PCM
    Put16(b, channels);
    Put32(b, static_cast<std::uint32_t>(rate));
    Put32(b, static_cast<std::uint32_t>(rate) * channels * 2);
    Put16(b, channels * 2);
    Put16(b, 16);
    PutTag(b, "data");
    Put32(b, data_bytes);
    for (float v : audio.data) {
        long s = std::lround(static_cast<double>(v) * 32767.0);
        // Samples beyond full scale clip instead of wrapping to the opposite sign: 1.5 rounds to
        // 49151 and is written as 32767.
        s = std::clamp(s, -32768L, 32767L);
        Put16(b, static_cast<unsigned>(static_cast<std::uint16_t>(static_cast<std::int16_t>(s))));
    }
    return b;
}

std::string EncodeOgg(const Audio& audio, int rate, double quality, std::uint32_t serial,
                      std::vector<std::uint8_t>& out) {
    out.clear();
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, audio.channels, rate, static_cast<float>(quality)) != 0) {
        vorbis_info_clear(&vi);
        return "the Vorbis encoder refuses this rate and quality";
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    // The mask keeps the serial non-negative as an int.
    ogg_stream_init(&os, static_cast<int>(serial & 0x7FFFFFFF));

    ogg_packet header, header_comm, header_code;
    vorbis_analysis_headerout(&vd, &vc, &header, &header_comm, &header_code);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &header_comm);
    ogg_stream_packetin(&os, &header_code);
    // Flushing the three headers makes the first audio packet start on a fresh page, which Ogg
    // Vorbis requires.
    ogg_page page;
    while (ogg_stream_flush(&os, &page) != 0) AppendPage(out, page);

    auto drain = [&] {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &packet) == 1) {
                ogg_stream_packetin(&os, &packet);
                while (ogg_stream_pageout(&os, &page) != 0) AppendPage(out, page);
            }
        }
    };
    const std::size_t frames = audio.Frames(), chunk = 1024;
    for (std::size_t at = 0; at < frames; at += chunk) {
        int n = static_cast<int>(std::min(chunk, frames - at));
        float** buf = vorbis_analysis_buffer(&vd, n);
        for (int i = 0; i < n; ++i) {
            for (int c = 0; c < audio.channels; ++c) buf[c][i] = audio.data[(at + i) * audio.channels + c];
        }
        vorbis_analysis_wrote(&vd, n);
        drain();
    }
    // Zero samples mark the end of the stream; the drain after it collects the encoder's remaining
    // blocks.
    vorbis_analysis_wrote(&vd, 0);
    drain();
    while (ogg_stream_flush(&os, &page) != 0) AppendPage(out, page);

    // Torn down in reverse: the block and the DSP state refer to vi, so vi goes last.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return "";
}

} // namespace qv::sfxgen
