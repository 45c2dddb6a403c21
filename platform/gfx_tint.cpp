// Tinted pictures on SDL's software renderer. Its blitter has a fast path for a picture
// blended as it stands and only a slow, general one for a picture under a colour: on a map
// whose every cell is tinted (a coloured map, dusk, night) that costs half the frame. So a
// tinted draw puts the region, in the drawing colour, into a texture of copies first, and
// blends that copy as it stands. The copy's channels are the picture's times the colour
// divided by 255 and rounded down, as SDL's own tinting makes them; pixels that are opaque
// or fully transparent then come out exactly as SDL would draw them, and pixels between
// differ only by how the two blends round.
#include "platform/gfx_internal.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plat::gfx {

namespace {
bool g_tinted_copies = true;
} // namespace

void SetTintedCopies(bool on) {
    g_tinted_copies = on;
}

namespace detail {

namespace {

// Whether the display of a generation draws with the software renderer, asked once.
struct RendererKind {
    std::uint64_t generation = 0;
    bool software = false;
};
RendererKind g_kind;

// A copy made: the region of a texture, in a colour; `whole` when all of it was tinted,
// else only the parts that show.
struct CopyKey {
    SDL_Texture* texture = nullptr;
    int x = 0, y = 0, w = 0, h = 0;
    std::uint32_t colour = 0;
    bool whole = false;
    bool operator==(const CopyKey&) const = default;
};
struct CopyKeyHash {
    std::size_t operator()(const CopyKey& k) const {
        std::size_t h = std::hash<const void*>()(k.texture);
        for (const std::uint64_t v :
             {static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.x)) << 32 | static_cast<std::uint32_t>(k.y),
              static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.w)) << 32 | static_cast<std::uint32_t>(k.h),
              static_cast<std::uint64_t>(k.colour) << 1 | (k.whole ? 1u : 0u)})
            h = (h ^ std::hash<std::uint64_t>()(v)) * 0x100000001B3ull;
        return h;
    }
};

// The texture the copies go to, filled row by row, left to right; once full, the frame's
// draws so far are carried out (they read the copies) and it is filled from the top again.
// The copies made are kept until then: a map by day draws most of its cells in one colour,
// so a frame, and the frames after it, mostly find their copies made. It belongs to its
// display and goes with its renderer.
struct Copies {
    std::uint64_t generation = 0;
    SDL_Texture* texture = nullptr;
    std::uint32_t* pixels = nullptr;
    int pitch = 0; // in pixels
    int width = 0, height = 0;
    int x = 0, y = 0, row_height = 0; // where the next copy goes
    std::unordered_map<CopyKey, SDL_Rect, CopyKeyHash> made;
};
Copies g_copies;

constexpr int kCopiesSide = 1024;

bool MakeCopies(int at_least_w, int at_least_h) {
    const int w = std::max(kCopiesSide, at_least_w), h = std::max(kCopiesSide, at_least_h);
    if (w > g_display.max_texture || h > g_display.max_texture) return false;
    if (g_copies.generation == g_display.generation && g_copies.texture) SDL_DestroyTexture(g_copies.texture);
    g_copies = Copies{};
    SDL_Texture* tex =
        SDL_CreateTexture(g_display.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!tex) return false;
    const TextureSlot::Pixels px = ReadablePixels(tex);
    if (!px.at) {
        SDL_DestroyTexture(tex);
        return false;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    g_copies.generation = g_display.generation;
    g_copies.texture = tex;
    // Written only here, while no draw that is still to be carried out reads the place.
    g_copies.pixels = const_cast<std::uint32_t*>(px.at);
    g_copies.pitch = px.pitch;
    g_copies.width = w;
    g_copies.height = h;
    return true;
}

// A free place of w x h in the copies' texture: its top-left pixel, or null.
std::uint32_t* Place(int w, int h, SDL_Rect& at) {
    Copies& c = g_copies;
    if (c.generation != g_display.generation || !c.texture || w > c.width || h > c.height) {
        if (c.generation == g_display.generation && c.texture) SDL_RenderFlush(g_display.renderer);
        if (!MakeCopies(w, h)) return nullptr;
    }
    if (c.x + w > c.width) {
        c.x = 0;
        c.y += c.row_height;
        c.row_height = 0;
    }
    if (c.y + h > c.height) {
        // The draws waiting to be carried out read the places about to be written again.
        SDL_RenderFlush(g_display.renderer);
        c.x = c.y = c.row_height = 0;
        c.made.clear();
    }
    at = SDL_Rect{c.x, c.y, w, h};
    c.x += w;
    c.row_height = std::max(c.row_height, h);
    return c.pixels + static_cast<std::ptrdiff_t>(at.y) * c.pitch + at.x;
}

// v * m / 255 rounded down, exactly, for v and m of 0 to 255.
inline std::uint32_t Scale255(std::uint32_t v, std::uint32_t m) {
    const std::uint32_t t = v * m;
    return (t + 1 + (t >> 8)) >> 8;
}

// One row of n pixels in the colour (r, g, b); alpha stays.
void TintRow(const std::uint32_t* from, std::uint32_t* to, int n, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    int i = 0;
#if defined(__SSE2__)
    // Each channel as a 16-bit lane: in memory a pixel is blue, green, red, alpha, and alpha
    // is multiplied by 255, which leaves it as it is.
    const __m128i mod = _mm_setr_epi16(static_cast<short>(b), static_cast<short>(g), static_cast<short>(r), 255,
                                       static_cast<short>(b), static_cast<short>(g), static_cast<short>(r), 255);
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
    const auto scale = [&](__m128i v) {
        const __m128i t = _mm_mullo_epi16(v, mod);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, one), _mm_srli_epi16(t, 8)), 8);
    };
    for (; i + 4 <= n; i += 4) {
        const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        const __m128i lo = scale(_mm_unpacklo_epi8(px, zero)), hi = scale(_mm_unpackhi_epi8(px, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i) {
        const std::uint32_t p = from[i];
        to[i] = (p & 0xFF000000u) | Scale255((p >> 16) & 0xFFu, r) << 16 | Scale255((p >> 8) & 0xFFu, g) << 8 |
                Scale255(p & 0xFFu, b);
    }
}

} // namespace

bool SoftwareRenderer() {
    if (!Open()) return false;
    if (g_kind.generation != g_display.generation) {
        SDL_RendererInfo info;
        g_kind.generation = g_display.generation;
        g_kind.software =
            SDL_GetRendererInfo(g_display.renderer, &info) == 0 && info.name && std::strcmp(info.name, "software") == 0;
    }
    return g_kind.software;
}

TextureSlot::Pixels ReadablePixels(SDL_Texture* tex) {
    if (!tex || !SoftwareRenderer()) return {};
    // A new texture may take the place of one freed: copies of the old one are forgotten.
    g_copies.made.clear();
    // The software renderer's texture is a picture in memory, and locking it hands out its
    // own pixels, which stay where they are for the texture's life.
    void* at = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(tex, nullptr, &at, &pitch) != 0) return {};
    SDL_UnlockTexture(tex);
    if (!at || pitch % 4 != 0) return {};
    return TextureSlot::Pixels{static_cast<const std::uint32_t*>(at), pitch / 4};
}

bool DrawTintedCopy(const TextureSlot::Pixels& pixels, SDL_Texture* tex, const SDL_Rect& src, const SDL_Rect& dst,
                    const std::vector<SDL_Rect>* parts) {
    if (!g_tinted_copies || !pixels.at || !SoftwareRenderer()) return false;
    const auto r = static_cast<std::uint32_t>(g_state.r), g = static_cast<std::uint32_t>(g_state.g),
               b = static_cast<std::uint32_t>(g_state.b);
    if ((r & g & b) == 255 || AlphaByte() != 255 || src.w < 1 || src.h < 1) return false;
    const CopyKey key{tex, src.x, src.y, src.w, src.h, r << 16 | g << 8 | b, parts == nullptr};
    SDL_Rect at;
    if (const auto kept = g_copies.made.find(key);
        kept != g_copies.made.end() && g_copies.generation == g_display.generation) {
        at = kept->second;
    } else {
        std::uint32_t* to = Place(src.w, src.h, at);
        if (!to) return false;
        const std::uint32_t* from = pixels.at + static_cast<std::ptrdiff_t>(src.y) * pixels.pitch + src.x;
        const auto tint = [&](int x, int y, int w, int h) {
            for (int row = y; row < y + h; ++row)
                TintRow(from + static_cast<std::ptrdiff_t>(row) * pixels.pitch + x,
                        to + static_cast<std::ptrdiff_t>(row) * g_copies.pitch + x, w, r, g, b);
        };
        if (parts)
            for (const SDL_Rect& p : *parts) tint(p.x, p.y, p.w, p.h);
        else
            tint(0, 0, src.w, src.h);
        g_copies.made.emplace(key, at);
    }
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(tex, &scale);
    SDL_SetTextureScaleMode(g_copies.texture, scale);
    SDL_Renderer* renderer = g_display.renderer;
    if (!parts) {
        SDL_RenderCopy(renderer, g_copies.texture, &at, &dst);
        return true;
    }
    for (const SDL_Rect& p : *parts) {
        const SDL_Rect from_part{at.x + p.x, at.y + p.y, p.w, p.h};
        const SDL_Rect to_part{dst.x + p.x, dst.y + p.y, p.w, p.h};
        SDL_RenderCopy(renderer, g_copies.texture, &from_part, &to_part);
    }
    return true;
}

} // namespace detail
} // namespace plat::gfx
