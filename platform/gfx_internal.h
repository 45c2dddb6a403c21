// What the drawing layer's files share: the open display, the drawing state, the
// display's copies of images and the common drawing steps. Not for use outside platform/.
#pragma once

#include "platform/gfx.h"

#include <SDL.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace plat {

// The display's copy of a pixmap drawn with DrawPixmap, kept while the pixmap's pixels
// stay as they were uploaded: the same version, size and buffer. Like a texture slot it
// belongs to the display that made it.
struct PixmapTexture {
    std::uint64_t generation = 0;
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;
    const void* pixels = nullptr;
    int width = 0;
    int height = 0;

    PixmapTexture() = default;
    PixmapTexture(const PixmapTexture&) = delete;
    PixmapTexture& operator=(const PixmapTexture&) = delete;
    ~PixmapTexture();
};

} // namespace plat

namespace plat::gfx {

// The display's copy of an image: its cells packed into one or more textures. A slot
// belongs to the display that made it; once that display closes (its renderer destroyed
// the textures with it) the slot is stale and is neither used nor freed.
struct TextureSlot {
    struct Place {
        int page = 0;
        SDL_Rect src{};
        // Where the cell has a visible pixel: bands of rows, each cut to the columns its
        // rows show, in the cell's own coordinates; none for a cell that shows nothing.
        std::vector<SDL_Rect> parts;
        // Every pixel of the cell is fully opaque: drawn one to one it hides what lies under it.
        bool opaque = false;
    };
    // Where a page's pixels can be read, rows `pitch` pixels apart: on the software
    // renderer only, whose textures are plain pictures in memory (gfx_tint.cpp reads them).
    struct Pixels {
        const std::uint32_t* at = nullptr;
        int pitch = 0;
    };
    // Where a page's cells are in the image: the first and how many, in rows of `cols`.
    struct Layout {
        int first = 0, count = 0, cols = 0, rows = 0;
    };
    std::uint64_t generation = 0;
    std::vector<SDL_Texture*> pages;
    std::vector<Pixels> page_pixels; // one a page on the software renderer, else none
    std::vector<Layout> layouts;     // one a page
    // On another renderer every page samples its nearest texel, the same pixels as
    // filtering for a copy drawn one to one; a filtered image drawn scaled or turned takes
    // a filtered copy of its page, made the first time (null until then).
    std::vector<SDL_Texture*> smooth_pages;
    std::vector<Place> cells;
    bool filtered = false;

    TextureSlot() = default;
    TextureSlot(const TextureSlot&) = delete;
    TextureSlot& operator=(const TextureSlot&) = delete;
    ~TextureSlot();
};

namespace detail {

// The open display. Plain values only: textures may be released during static
// destruction, after anything with a destructor here would be gone.
struct Display {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* target = nullptr; // the logical w x h back buffer every draw goes to
    // Draws go straight to the window's own back buffer instead: a window of the logical
    // size on a renderer that keeps that buffer from one present to the next (see
    // DrawTarget). A renderer without a graphics card then spares a copy of every pixel a frame.
    bool direct = false;
    int width = 0;
    int height = 0;
    int depth = 0;
    int hz = 0;
    bool vsync = false; // the renderer currently waits for the vertical refresh
    // Whether vertical sync was tried on this display, and whether its presents then came
    // at the display's rate; where they did not, the timer paces them.
    bool vsync_measured = false;
    bool vsync_paces = false;
    bool presented = false; // a frame has been presented since the display opened
    int max_texture = 4096;
    // Counts displays opened; a texture slot of another generation is stale.
    std::uint64_t generation = 0;
};
extern Display g_display;
bool Open();
bool RasterOn();
// The shortcuts that spare a renderer without a graphics card work for the same pixels
// (SetLeanDrawing): drawing straight into the window, sampling one-to-one copies without
// filtering, and copying fully opaque pictures without blending.
extern bool g_lean;
inline bool DrawsDirect() {
    return g_display.direct && g_lean;
}
// Where draws go: the back buffer texture, or null for the window's own buffer.
inline SDL_Texture* DrawTarget() {
    return DrawsDirect() ? nullptr : g_display.target;
} // a display is open, its window is there and rasterising is on

// The display's window of w x h, or over the whole screen when full (gfx_fullscreen.cpp).
SDL_Window* CreateDisplayWindow(const char* title, int w, int h, bool full);
// Whether something places the windows (an X server may run without a manager).
bool WindowManagerRunning();

// The watch over the window on X11 (elsewhere these do nothing). Begin before the video
// part starts, watch the window once made, end after the video part stopped.
void BeginWindowWatch();
void WatchWindow(SDL_Window* window);
void EndWindowWatch();
// An X server with no other client (no window manager) starts afresh when its last one
// leaves, and drops a connection made meanwhile: the window of the display opened next
// would vanish at once. HoldServer keeps a connection of our own to the open display's
// server, to be let go by ReleaseServer once the next display holds one of SDL's.
void HoldServer();
void ReleaseServer();
// The window was destroyed from outside, or its connection died: nothing more is drawn.
bool WindowLost();
// The connection to the X server died: closing leaves the renderer, its textures, the
// window and SDL's video part as they are, and no display can start again.
bool ConnectionLost();
// Reads what the window system has sent so far (SDL's events stay queued for the input
// layer), so that a loss since the last look is known; false when the window is lost.
bool WindowStillThere();

struct State {
    int r = 255, g = 255, b = 255;
    float alpha = 1;
    Blend blend = Blend::ALPHA;
    float scale_x = 1, scale_y = 1;
    float rotation = 0;
    float origin_x = 0, origin_y = 0;
    int vp_x = 0, vp_y = 0, vp_w = 0, vp_h = 0;
    int cls_r = 0, cls_g = 0, cls_b = 0;
};
extern State g_state;

// The viewport clipped to the display; false when nothing of it remains.
bool ClipRect(SDL_Rect& out);
// Prepares the renderer for a draw into the back buffer (target and clip). False when the
// draw would put nothing on the display.
bool BeginDraw();
SDL_BlendMode SdlBlend(Blend b);
std::uint8_t AlphaByte();
bool Unrotated(); // rotation is a whole number of turns

// The open display draws with SDL's software renderer.
bool SoftwareRenderer();
// The pixels of a texture just made on the software renderer, which keeps them in one place
// for the texture's life; none on another renderer or for a texture not made streaming.
TextureSlot::Pixels ReadablePixels(SDL_Texture* tex);
// SDL's software renderer leaves its fast blend for a texture drawn under a colour other
// than white, and takes several times as long. This draws the region `src` of a texture
// whose pixels are `pixels` onto `dst` (and only its `parts`, when given) through a copy
// of the region in the drawing colour, blended as it stands (gfx_tint.cpp). False when it
// does not apply (another renderer, blend or alpha, white, a region larger than the copies'
// texture can hold, the copies turned off); the caller then draws as usual.
bool DrawTintedCopy(const TextureSlot::Pixels& pixels, SDL_Texture* tex, const SDL_Rect& src, const SDL_Rect& dst,
                    const std::vector<SDL_Rect>* parts);

// The texture slot of an image for the open display, made when missing or stale.
// Null when no display is open or the textures cannot be made.
TextureSlot* EnsureTexture(Image& img);
// The texture page that draws a cell of `img` at w x h under the drawing state: the
// filtered copy of the page where filtering changes the picture, else the page itself.
SDL_Texture* PageFor(Image& img, TextureSlot& slot, int page, float w, float h);
// For an image whose pixels go once uploaded (DropPixelsOnUpload): RestorePixels decodes
// them again from its picture when they are gone (false when it cannot), DropPixels frees
// them. Both leave any other image as it is.
bool RestorePixels(Image& img);
void DropPixels(Image& img);
// The texture of a pixmap's current pixels for the open display: the one it has while its
// pixels are unchanged, updated in place when only they changed, otherwise made anew.
// Null when no display is open or the texture cannot be made.
SDL_Texture* EnsurePixmapTexture(const Pixmap& pm);

// Draws a texture region as a quad of w x h local units whose point (hx, hy) sits on the
// screen point (x, y) (origin already added), under the drawing state's scale, rotation,
// colour, alpha and blend. Without rotation the quad snaps to whole pixels as a pixel
// centre rule would rasterise it, so all back ends agree.
// With `parts` (the visible parts of the region, as a texture slot's place has them) a quad
// copied one to one in a mode where a pixel without alpha changes nothing puts only those
// parts on the screen: the same pixels for less work. With `pixels` (where the texture's
// pixels can be read) a tinted quad may go through DrawTintedCopy.
// With `opaque` (every pixel of the region has full alpha) a quad copied one to one at full
// alpha in the alpha blend is copied without blending, the same pixels for less work.
void DrawQuad(SDL_Texture* tex, const SDL_Rect& src, float x, float y, float w, float h, float hx, float hy,
              const std::vector<SDL_Rect>* parts = nullptr, const TextureSlot::Pixels* pixels = nullptr,
              bool opaque = false);

// The draw log: records a call with the state in force. Off, it costs one test.
extern bool g_draw_logging;
void RecordDrawCall(DrawKind kind, std::string_view name, int frame, float x, float y, float x2, float y2);
inline void Log(DrawKind kind, std::string_view name, int frame, float x, float y, float x2, float y2) {
    if (g_draw_logging) RecordDrawCall(kind, name, frame, x, y, x2, y2);
}

// The text ink (gfx_textink.cpp): off, each costs one test where it is called. A text
// begins, then marks its glyphs' quads (as DrawQuad takes them, origin added); the other
// draws hide what they cover (positions as their callers take them); Flip ends a frame.
extern bool g_text_ink;
void InkTextBegin(const std::string& text, float x, float y);
void InkGlyph(const Pixmap& atlas, const SDL_Rect& src, float x, float y, float w, float h, float hx, float hy);
void InkCoverImage(const Image& img, int frame, float x, float y, float w, float h);
void InkCoverRect(float x, float y, float w, float h);
void InkCoverPixmap(const Pixmap& pm, int x, int y);
void InkCls(int x, int y, int w, int h);
void InkFrameEnd();

// An image from pixels: cells cut left to right, top to bottom, mask applied.
ImagePtr MakeImage(const Pixmap& pm, int cw, int ch, int first, int count, int flags, const std::string& name);
// The same from a pixmap handed over: when nobody else holds it and it is the one whole
// cell, it becomes the cell itself (masked in place) instead of being copied.
ImagePtr MakeImage(PixmapPtr&& pm, int cw, int ch, int first, int count, int flags, const std::string& name);

} // namespace detail
} // namespace plat::gfx
