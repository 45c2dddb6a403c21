/*
 * Builds sounds in memory for audio tests and drives the mixer by exact frame counts. WAV files
 * are put together from the inside out, because each chunk's size is written ahead of its body;
 * Ogg files go through the Vorbis encoder and are collected page by page. The mixing helpers
 * advance the mixer's shared state, so the order of calls within a test matters.
 */
#include "tests/platform_audio/audio_fixtures.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace qvtest::audio {

namespace {
// Low byte first, as RIFF requires: 0x1234 becomes 34 12.
void Put16(Bytes& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
// A chunk's four-letter name; a shorter name is padded with spaces, as the format pads them,
// rather than read past its end.
void PutTag(Bytes& b, const std::string& tag) {
    for (std::size_t i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(i < tag.size() ? tag[i] : ' '));
}
void Append(Bytes& b, const Bytes& more) {
    b.insert(b.end(), more.begin(), more.end());
}
} // namespace

// The size field leaves out the pad byte that keeps chunks on even offsets: a body of 3 bytes
// gives 12 in all, yet its size reads 3.
Bytes Chunk(const std::string& id, const Bytes& body) {
    Bytes b;
    PutTag(b, id);
    Put32(b, static_cast<std::uint32_t>(body.size()));
    Append(b, body);
    if (body.size() & 1u) b.push_back(0);
    return b;
}

Bytes MakeWav(const WavFormat& fmt, const Bytes& pcm, const Bytes& extra_chunks) {
    // A block_align of 0 means work it out: 2 channels of 16 bits give 4. Any other value is
    // written as given, even if it disagrees with the channels and bits, and the byte rate follows
    // it.
    const std::uint16_t align = fmt.block_align ? fmt.block_align : fmt.channels * (fmt.bits / 8);
    Bytes f;
    Put16(f, fmt.tag);
    Put16(f, fmt.channels);
    Put32(f, fmt.rate);
    Put32(f, fmt.rate * align);
    Put16(f, align);
    Put16(f, fmt.bits);

    Bytes body;
    PutTag(body, "WAVE");
    Append(body, Chunk("fmt ", f));
    // Inserted raw ahead of the data chunk, so the caller must have framed these bytes already,
    // for example with Chunk.
    Append(body, extra_chunks);
    Append(body, Chunk("data", pcm));
    Bytes file;
    PutTag(file, "RIFF");
    // The RIFF size counts "WAVE" and the chunks, but not the 8 bytes of the tag and this field.
    Put32(file, static_cast<std::uint32_t>(body.size()));
    Append(file, body);
    return file;
}

Bytes Pcm16(const std::vector<std::int16_t>& samples) {
    Bytes b;
    // The cast keeps the two's complement bits: -2 is stored as FE FF.
    for (std::int16_t s : samples) Put16(b, static_cast<std::uint16_t>(s));
    return b;
}

plat::audio::SoundPtr MakeSound(std::vector<float> samples, int channels, int rate, bool loop) {
    auto s = std::make_shared<plat::audio::Sound>();
    s->samples = std::move(samples);
    s->channels = channels;
    s->rate = rate;
    s->loop = loop;
    return s;
}

plat::audio::SoundPtr Ramp(int frames, bool loop) {
    std::vector<float> v(frames);
    // Casting i first makes this a float division. Four frames give 0, 0.25, 0.5 and 0.75; 1 is
    // never reached.
    for (int i = 0; i < frames; ++i) v[i] = static_cast<float>(i) / frames;
    return MakeSound(std::move(v), 1, plat::audio::MIX_RATE, loop);
}

std::vector<float> Mix(int frames) {
    // Two floats per frame, prefilled with 99, far outside the normal sample range, so that output
    // left unwritten shows up.
    std::vector<float> out(2 * static_cast<std::size_t>(frames), 99.0f);
    plat::audio::MixFrames(out.data(), frames);
    return out;
}

// Mixes before it looks, so a channel that is already silent gives 1. One still playing after
// limit frames gives limit + 1, which no real count can equal.
int FramesUntilSilent(const plat::audio::ChannelPtr& ch, int limit) {
    float frame[2];
    for (int n = 1; n <= limit; ++n) {
        plat::audio::MixFrames(frame, 1);
        if (!plat::audio::ChannelPlaying(ch)) return n;
    }
    return limit + 1;
}

Bytes EncodeOgg(const std::vector<float>& samples, int channels, int rate, int serial) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, channels, rate, 0.4f) != 0) throw std::runtime_error("vorbis_encode_init_vbr");
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, serial);

    Bytes out;
    ogg_page og;
    // The page points into memory owned by the stream, which later calls reuse, so its bytes are
    // copied at once.
    auto put_page = [&] {
        out.insert(out.end(), og.header, og.header + og.header_len);
        out.insert(out.end(), og.body, og.body + og.body_len);
    };
    ogg_packet header, comment, codebook;
    vorbis_analysis_headerout(&vd, &vc, &header, &comment, &codebook);
    // Vorbis requires these three headers first and in this order. The flush after them ends the
    // page, so audio starts on a fresh one.
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comment);
    ogg_stream_packetin(&os, &codebook);
    while (ogg_stream_flush(&os, &og)) put_page();

    const long frames = static_cast<long>(samples.size()) / channels;
    long done = 0;
    bool ended = false;
    while (!ended) {
        // 2500 frames go in as 1024, 1024 and 452; the next pass finds n at 0 and ends the stream.
        // Empty input goes straight to that end.
        const long n = std::min<long>(1024, frames - done);
        if (n > 0) {
            float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            // Splits interleaved samples into one buffer per channel: with done at 1024 in stereo,
            // i = 5 and c = 1 read samples[2059].
            for (long i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c) buf[c][i] = samples[(done + i) * channels + c];
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            done += n;
        } else {
            // A count of zero tells the encoder that the input is over, so the loop below can
            // drain the last blocks.
            vorbis_analysis_wrote(&vd, 0);
            ended = true;
        }
        // One write may complete no block or several, so blocks are taken until none is left.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og)) put_page();
            }
        }
    }
    while (ogg_stream_flush(&os, &og)) put_page();

    ogg_stream_clear(&os);
    // The block and the encoder state refer to vi, so it is cleared last.
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

// Copies at most size bytes, clamped to what there is: asking for 10 of 4 bytes gives 4.
ExactBuffer::ExactBuffer(const Bytes& bytes, std::size_t size)
    : data(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min(size, bytes.size()))) {}

} // namespace qvtest::audio
