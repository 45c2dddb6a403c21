// The 2D drawing layer: one display, one global drawing state, images with cells,
// image fonts, and a draw log for tests.
#pragma once

#include "platform/pixmap.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plat::gfx {

enum : int { FILTEREDIMAGE = 1, MASKEDIMAGE = 2, MIPMAPPEDIMAGE = 4, DYNAMICIMAGE = 8 };
constexpr int DEFAULT_IMAGE_FLAGS = FILTEREDIMAGE | MASKEDIMAGE;

enum class Blend : int { SOLID = 0, MASK = 1, ALPHA = 2, LIGHT = 3, SHADE = 4 };
constexpr Blend SOLIDBLEND = Blend::SOLID;
constexpr Blend MASKBLEND = Blend::MASK;
constexpr Blend ALPHABLEND = Blend::ALPHA;
constexpr Blend LIGHTBLEND = Blend::LIGHT;
constexpr Blend SHADEBLEND = Blend::SHADE;

struct TextureSlot; // the display's copy of an image (internal)

// An image of one or more cells of equal size cut from one picture. Pixels stay on the
// CPU (pixel-exact picking reads their alpha); the texture is made when first drawn.
struct Image {
    std::string name;   // the URL it was loaded from, or a label (draw log)
    int width = 0;      // cell width
    int height = 0;     // cell height
    int frames = 1;     // cell count
    float handle_x = 0; // the point of a cell placed on the drawing position
    float handle_y = 0;
    int flags = DEFAULT_IMAGE_FLAGS;
    // One pixmap per cell, with the mask applied (black pixels of a picture without
    // alpha have alpha 0).
    std::vector<PixmapPtr> cells;
    std::shared_ptr<TextureSlot> texture;
    // Set by DropPixelsOnUpload: once a texture holds the cells, their pixels go (each cell
    // is null), and they are decoded again from the picture at `name` should a texture have
    // to be made again. `first_cell` is where the cells begin in that picture.
    bool pixels_on_demand = false;
    int first_cell = 0;
    // Marks the cells changed so the texture is made again.
    void Invalidate();
};
using ImagePtr = std::shared_ptr<Image>;
// For a picture loaded from its URL whose pixels nobody reads once it is drawn: its cells'
// pixels are freed when its texture is made, so that it is not held twice. What reads an
// image's pixels (pixel-exact picking, collisions) finds no cell in it from then on.
void DropPixelsOnUpload(const ImagePtr& img);

// ---- display ----
// depth 0: a window of w x h; otherwise desktop full screen showing a letterboxed w x h.
// hz > 0 paces presents to that rate (vertical sync at full screen, a timer in a window).
bool OpenDisplay(int w, int h, int depth = 0, int hz = 60);
void CloseDisplay();
bool DisplayOpen();
int GraphicsWidth();
int GraphicsHeight();
int DisplayHz();
void SetDisplayTitle(const std::string& title);
// The window's own size in pixels (at full screen the desktop's); 0 x 0 without a display.
void WindowSize(int& w, int& h);
// Destroys the window as another program would, from a connection of its own (tests).
// False when the window is not on X11.
bool DestroyWindowFromOutside();
// Clears the whole back buffer to black (the viewport is ignored).
void Cls();
// Clears the rectangle (x, y, w, h) of the back buffer the same way.
void Cls(int x, int y, int w, int h);
// Whether the open display's presents, timed when it first asked for vertical sync, came at
// its rate, so that they pace it and the clock does not.
bool VsyncPaces();
// Presents the frame. sync -1: paced as the display was opened; 0: unpaced; 1: vertical sync.
// A window paced by the clock presents at once a frame during which a mouse button was
// pressed, or whose wait for the beat a press cuts short, so that the next frame answers
// the click sooner; the beat goes on as if that frame had waited. Pumps the input events.
void Flip(int sync = -1);
// Off, a press leaves the wait for the beat as it is (benchmarks, to compare); on at the start.
void SetPressesCutTheWait(bool on);
// A function run at the end of every Flip, after the frame is presented and before the
// waiting input is read: tests give input frame by frame with it. One at a time; an empty
// function removes it.
void SetFlipHook(std::function<void()> hook);
// Whether draws are rasterised (the draw log and state are kept either way).
void SetRasterEnabled(bool on);
bool RasterEnabled();
// On the software renderer a picture drawn under a colour other than white is drawn from
// a copy in that colour, for SDL's own tinting is slow there; off (tests, to compare the
// two), SDL tints it. On at the start.
void SetTintedCopies(bool on);
// On a renderer other than SDL's own (OpenGL), ways to the same pixels for less work: a
// window of the logical size that keeps its own back buffer from one present to the next
// is drawn into directly instead of through a copy; pictures drawn one to one are sampled
// without filtering; fully opaque pictures are copied without blending; a line along a row
// or a column is filled as one rectangle, not set point by point. Off (benchmarks,
// to compare), the display draws as it did without them. On at the start.
void SetLeanDrawing(bool on);
// For a caller that will cover all of the screen outside (x, y, w, h) with opaque pictures
// before the frame is presented: until EndDrawingLimit, or the present, draws put pixels only
// inside it, for what they put outside would never be seen. It is not drawing state: the
// draw log records the calls as asked, clears ignore it, and off with SetLeanDrawing.
void LimitDrawingTo(int x, int y, int w, int h);
void EndDrawingLimit();

// ---- images ----
// Null when the picture is missing or broken. The handle starts at (0, 0).
ImagePtr LoadImage(const std::string& url, int flags = DEFAULT_IMAGE_FLAGS);
// Cells cw x ch, left to right then top to bottom, from cell `first`; null when the
// picture holds fewer whole cells than first + count.
ImagePtr LoadAnimImage(const std::string& url, int cw, int ch, int first, int count, int flags = DEFAULT_IMAGE_FLAGS);
// The image copies the pixels it is made of, so the pixmap can be changed afterwards...
ImagePtr ImageFromPixmap(const PixmapPtr& pm, int flags = DEFAULT_IMAGE_FLAGS, const std::string& name = "");
ImagePtr AnimImageFromPixmap(const PixmapPtr& pm, int cw, int ch, int first, int count, int flags = DEFAULT_IMAGE_FLAGS,
                             const std::string& name = "");
// ...except a pixmap handed over that nobody else holds: when it is the whole of one cell,
// it becomes that cell without a copy.
ImagePtr ImageFromPixmap(PixmapPtr&& pm, int flags = DEFAULT_IMAGE_FLAGS, const std::string& name = "");
ImagePtr AnimImageFromPixmap(PixmapPtr&& pm, int cw, int ch, int first, int count, int flags = DEFAULT_IMAGE_FLAGS,
                             const std::string& name = "");
ImagePtr CreateImage(int w, int h, int frames = 1, int flags = DEFAULT_IMAGE_FLAGS);
// A new image of the back buffer's region (x, y, w, h).
ImagePtr GrabImage(int x, int y, int w, int h);
// Whether the cell, as the open display holds it, is opaque in every pixel (false without
// a display): drawn one to one at full alpha and colour it covers its whole rectangle.
bool ImageOpaque(const ImagePtr& img, int frame = 0);
int ImageWidth(const ImagePtr& img);
int ImageHeight(const ImagePtr& img);
void SetImageHandle(const ImagePtr& img, float x, float y);
void MidHandleImage(const ImagePtr& img);
// Draws a cell by its handle under the drawing state; a frame outside the image draws nothing.
void DrawImage(const ImagePtr& img, float x, float y, int frame = 0);
// Draws a cell stretched to w x h.
void DrawImageRect(const ImagePtr& img, float x, float y, float w, float h, int frame = 0);
// Pixel-exact test of two cells, each placed by its handle at a whole-pixel position under
// the current scale and rotation: true when pixels of alpha 128 or more of both overlap.
bool ImagesCollide(const ImagePtr& a, int ax, int ay, int aframe, const ImagePtr& b, int bx, int by, int bframe);

// ---- primitives ----
void DrawRect(float x, float y, float w, float h); // filled
void DrawLine(float x1, float y1, float x2, float y2, bool last_pixel = true);
void Plot(float x, float y); // one pixel, not scaled or rotated
void DrawPixmap(const Pixmap& pm, int x, int y);
// Reads the back buffer's region as a pixmap (null when nothing of it lies on the display).
PixmapPtr GrabPixmap(int x, int y, int w, int h);

// ---- drawing state ----
void SetColor(int r, int g, int b); // each clamped 0..255
void GetColor(int& r, int& g, int& b);
void SetAlpha(float a); // clamped 0..1
float GetAlpha();
void SetBlend(Blend mode);
Blend GetBlend();
void SetScale(float sx, float sy); // negative mirrors
void GetScale(float& sx, float& sy);
void SetRotation(float degrees); // clockwise on screen, about the handle
float GetRotation();
void SetOrigin(float x, float y); // added to every drawing position
void GetOrigin(float& x, float& y);
void SetViewport(int x, int y, int w, int h); // clips every draw
void GetViewport(int& x, int& y, int& w, int& h);
void SetClsColor(int r, int g, int b);
// Back to white, alpha 1, ALPHABLEND, scale 1, rotation 0, origin 0, the full viewport.
void ResetDrawState();

// ---- image fonts ----
enum : int { SMOOTHFONT = 1, BOLDFONT = 2 };
struct ImageFont;
using FontPtr = std::shared_ptr<ImageFont>;
// A font of the TrueType file at a URL at a pixel size, or at the largest smaller size the
// face accepts; null when it cannot be read or accepts no size from px down to 1.
FontPtr LoadImageFont(const std::string& url, int px, int style = SMOOTHFONT);
void SetImageFont(const FontPtr& font);
FontPtr GetImageFont();
// Text is one byte per character (Latin-1). Drawn with its top-left corner at (x, y).
void DrawText(const std::string& text, float x, float y);
int TextWidth(const std::string& text);
int TextHeight(const std::string& text);
int FontHeight(const FontPtr& font);
// Advance in pixels of one character of a font (0 for a character it lacks).
int GlyphAdvance(const FontPtr& font, unsigned char c);

// ---- draw log (tests) ----
enum class DrawKind { Cls, Image, Rect, Line, Plot, Text, Pixmap, Flip };
struct DrawCall {
    DrawKind kind;
    // Image name or text. The log keeps one copy of every name it has been given, for as
    // long as the program runs, so a call records no new string and every view stays valid.
    std::string_view name;
    int frame = 0;
    float x = 0, y = 0, x2 = 0, y2 = 0; // position; for lines the end, for rects the size
    int r = 255, g = 255, b = 255;
    float alpha = 1;
    Blend blend = Blend::ALPHA;
    float scale_x = 1, scale_y = 1, rotation = 0;
    float origin_x = 0, origin_y = 0;
    int vp_x = 0, vp_y = 0, vp_w = 0, vp_h = 0;
};
// A pointer move at (wx, wy) in the window's own pixels, queued as the system would queue
// it, so it reaches the input layer through the same mapping to logical pixels (tests).
void InjectWindowMouseMove(int wx, int wy);
// A press (or release) of button 1 left, 2 right or 3 middle at (wx, wy) in the window's own
// pixels, queued the same way; it may come from another thread, as the system's do (tests).
void InjectWindowMouseButton(int wx, int wy, int button, bool down);
void StartDrawLog();
void StopDrawLog();
void ClearDrawLog();
const std::vector<DrawCall>& DrawLog();

// ---- text ink (tests) ----
// While on, the layer keeps, for each pixel of the logical screen, the texts whose ink
// shows there, found from the glyphs' own pixels as the drawing places them: a text marks
// the pixels it inks at half strength or more (glyph alpha times the drawing alpha); any
// other draw takes the marks off the pixels it hides (its own alpha times the drawing alpha
// at half or more; added light hides nothing, lines and points too little to count). The
// same string drawn again within two pixels of where it was drawn is one text: its shadow
// or its outline. Each Flip reads the frame out. Rasterising on or off, the same.
struct InkedText {
    std::string text;
    int x = 0, y = 0;                             // where it was first drawn, the origin added
    int left = 0, top = 0, right = 0, bottom = 0; // the bounds of its ink that shows
    int pixels = 0;                               // pixels of its ink that show
};
struct InkClash {
    std::size_t first = 0, second = 0; // the two texts, the earlier first
    int pixels = 0;                    // pixels where the ink of both shows
    int x = 0, y = 0;                  // one such pixel
};
struct FrameInk {
    std::vector<InkedText> texts; // the texts showing, in drawing order
    std::vector<InkClash> clashes;
};
void StartTextInk();
void StopTextInk();
// The frame last presented while the ink was on.
const FrameInk& LastFrameInk();

} // namespace plat::gfx
