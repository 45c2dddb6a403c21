// Images: pictures cut into cells, kept on the CPU with the mask applied; drawn through
// the display's texture copy.
#include "platform/gfx_internal.h"
#include "platform/pixmap_rows.h"

#include <algorithm>

namespace plat::gfx {

using detail::g_state;

// Drops only the display's copy; the cells stay, and the next EnsureTexture finds no slot and
// makes one from them. Code that changes a cell's pixels after a draw needs this, or the old
// texture keeps being drawn.
void Image::Invalidate() {
    texture.reset();
}

namespace {

// Whole cells only: the divisions leave out a partial cell at the right or bottom edge. A 100 x 64
// picture in 32 x 32 cells has 3 columns and 2 rows, so first 4 with count 2 fits and count 3 does
// not. The sum is made in long long so that large arguments cannot overflow an int.
bool CellsFit(int w, int h, int cw, int ch, int first, int count) {
    if (w < 1 || h < 1 || cw < 1 || ch < 1 || first < 0 || count < 1) return false;
    const long long cols = w / cw, rows = h / ch;
    return static_cast<long long>(first) + count <= cols * rows;
}

bool CellsFit(const Pixmap& pm, int cw, int ch, int first, int count) {
    // The cells are cut by width and height, so the buffer must hold exactly that many pixels.
    return pm.pixels.size() == static_cast<std::size_t>(pm.width) * static_cast<std::size_t>(pm.height) &&
           CellsFit(pm.width, pm.height, cw, ch, first, count);
}

// Black is the mask colour only of pictures that bring no transparency of their own.
bool Masked(const Pixmap& pm, int flags) {
    return (flags & MASKEDIMAGE) != 0 && !pm.has_alpha;
}

void ApplyMask(Pixmap& cell) {
    // The test ignores the top byte, so black of any alpha becomes 0, while 0xFF000001 stays.
    // Setting has_alpha afterwards makes Masked false for this pixmap, so it is not masked a
    // second time.
    for (auto& px : cell.pixels)
        if ((px & 0x00FFFFFFu) == 0) px = 0;
    cell.has_alpha = true;
}

ImagePtr NewImage(int cw, int ch, int count, int flags, const std::string& name) {
    auto img = std::make_shared<Image>();
    img->name = name;
    img->width = cw;
    img->height = ch;
    img->frames = count;
    img->flags = flags;
    // Only reserved: the caller must push count cells, since frames already says that many.
    img->cells.reserve(count);
    return img;
}

// Puts each decoded row of a picture into the cells it crosses, so the cells are the only
// pixels written.
class CellSink final : public plat::detail::RowSink {
public:
    CellSink(int cw, int ch, int first, int count, int flags, const std::string& name)
        : cw_(cw), ch_(ch), first_(first), count_(count), flags_(flags), name_(name) {}

    // The picture's size is first known here, so the cells are checked before any is allocated.
    // Row relies on the grid and the cells set up here and does no size checks of its own.
    bool Begin(int width, int height, bool has_alpha) override {
        if (!CellsFit(width, height, cw_, ch_, first_, count_)) return false;
        cols_ = width / cw_;
        rows_ = height / ch_;
        has_alpha_ = has_alpha;
        img_ = NewImage(cw_, ch_, count_, flags_, name_);
        for (int i = 0; i < count_; ++i) {
            auto cell = std::make_shared<Pixmap>();
            cell->width = cw_;
            cell->height = ch_;
            cell->has_alpha = has_alpha;
            cell->pixels.resize(static_cast<std::size_t>(cw_) * static_cast<std::size_t>(ch_));
            img_->cells.push_back(std::move(cell));
        }
        return true;
    }

    void Row(int y, const std::uint32_t* pixels) override {
        const int grid_row = y / ch_;
        // Rows below the last whole row of cells are dropped: with 32 high cells in a picture 70
        // high, rows_ is 2 and rows 64 to 69 stop here.
        if (grid_row >= rows_) return;
        const std::size_t at = static_cast<std::size_t>(y % ch_) * static_cast<std::size_t>(cw_);
        for (int col = 0; col < cols_; ++col) {
            // With 3 columns of 32 x 32 cells and first 4, picture row 40 is in grid row 1, at
            // offset 8 * 32 = 256 within a cell. Column 0 gives index -1 and is skipped; column 1
            // gives index 0, so pixels 32 to 63 go to the first cell.
            const long long index = static_cast<long long>(grid_row) * cols_ + col - first_;
            if (index < 0 || index >= count_) continue;
            std::copy_n(pixels + static_cast<std::ptrdiff_t>(col) * cw_, cw_,
                        img_->cells[static_cast<std::size_t>(index)]->pixels.begin() + static_cast<std::ptrdiff_t>(at));
        }
    }

    // Call once, after the last row: the mask needs complete cells, and the image is moved out.
    // The condition is the rule of Masked, kept here because there is no whole pixmap to ask.
    ImagePtr Finish() {
        if ((flags_ & MASKEDIMAGE) != 0 && !has_alpha_)
            for (auto& cell : img_->cells) ApplyMask(*cell);
        return std::move(img_);
    }

private:
    int cw_, ch_, first_, count_, flags_;
    // A reference, so the name must outlive the sink.
    const std::string& name_;
    int cols_ = 0, rows_ = 0;
    // True until Begin says otherwise, so Finish without a Begin returns null instead of walking
    // the cells of an image that was never made.
    bool has_alpha_ = true;
    ImagePtr img_;
};

} // namespace

ImagePtr detail::MakeImage(const Pixmap& pm, int cw, int ch, int first, int count, int flags, const std::string& name) {
    if (!CellsFit(pm, cw, ch, first, count)) return nullptr;
    const bool mask = Masked(pm, flags);
    const long long cols = pm.width / cw;
    auto img = NewImage(cw, ch, count, flags, name);
    for (int i = 0; i < count; ++i) {
        // Cells count left to right, then down: with 3 columns of 32 x 32, index 4 is cut at x 32,
        // y 32.
        const long long index = static_cast<long long>(first) + i;
        const int x = static_cast<int>(index % cols) * cw, y = static_cast<int>(index / cols) * ch;
        PixmapPtr cell = CopyPixmapRegion(pm, x, y, cw, ch);
        if (!cell) return nullptr;
        if (mask) ApplyMask(*cell);
        img->cells.push_back(std::move(cell));
    }
    return img;
}

// The caller's pointer is emptied only when the pixmap becomes the cell; on a refusal or a copy it
// still holds the pixmap.
ImagePtr detail::MakeImage(PixmapPtr&& pm, int cw, int ch, int first, int count, int flags, const std::string& name) {
    if (!pm) return nullptr;
    // A pixmap that is nobody else's and is the image's one whole cell becomes that cell
    // as it is: its pixels are not copied.
    if (pm.use_count() != 1 || cw != pm->width || ch != pm->height || first != 0 || count != 1)
        return MakeImage(*pm, cw, ch, first, count, flags, name);
    // Matching the cell to the picture's size proves neither that the size is positive nor that
    // the buffer is full.
    if (!CellsFit(*pm, cw, ch, first, count)) return nullptr;
    const bool mask = Masked(*pm, flags);
    auto img = NewImage(cw, ch, count, flags, name);
    if (mask) ApplyMask(*pm);
    pm->texture.reset(); // an image draws its cells through its own texture
    img->cells.push_back(std::move(pm));
    return img;
}

ImagePtr LoadImage(const std::string& url, int flags) {
    PixmapPtr pm = LoadPixmap(url);
    if (!pm) return nullptr;
    const int w = pm->width, h = pm->height;
    return detail::MakeImage(std::move(pm), w, h, 0, 1, flags, url);
}

namespace {
// Tries the row decoder first and falls back to a whole pixmap; whatever the sink had filled by
// then is discarded with it. RestorePixels comes through here too, so reloaded cells are cut and
// masked as at first loading.
ImagePtr DecodeAnimImage(const std::string& url, int cw, int ch, int first, int count, int flags) {
    plat::detail::PictureBytes bytes;
    if (!plat::detail::ReadPictureBytes(url, bytes)) return nullptr;
    // A plain picture is decoded row by row straight into its cells.
    CellSink sink(cw, ch, first, count, flags, url);
    switch (plat::detail::DecodePlainPNGRows(bytes.data, bytes.size, sink)) {
    case plat::detail::RowsResult::Done:
        return sink.Finish();
    case plat::detail::RowsResult::Refused:
        return nullptr; // fewer whole cells than asked for
    default:
        break; // any other picture, and any fault, is read whole as before
    }
    PixmapPtr pm = DecodePNG(bytes.data, bytes.size);
    if (!pm) return nullptr;
    return detail::MakeImage(std::move(pm), cw, ch, first, count, flags, url);
}
} // namespace

ImagePtr LoadAnimImage(const std::string& url, int cw, int ch, int first, int count, int flags) {
    ImagePtr img = DecodeAnimImage(url, cw, ch, first, count, flags);
    // Kept for RestorePixels, which must cut the same cells again.
    if (img) img->first_cell = first;
    return img;
}

// Only sets the mark; DropPixels does the freeing. The image's name must be a url that decodes to
// the same cells, because RestorePixels has nothing else to read them from.
void DropPixelsOnUpload(const ImagePtr& img) {
    if (img) img->pixels_on_demand = true;
}

bool detail::RestorePixels(Image& img) {
    if (!img.pixels_on_demand) return true;
    const bool whole = std::all_of(img.cells.begin(), img.cells.end(), [](const PixmapPtr& c) { return c != nullptr; });
    // all_of is true for an empty list, hence the second test. One missing cell is enough to
    // decode again, and then every cell is replaced, including those still held.
    if (whole && !img.cells.empty()) return true;
    const ImagePtr again = DecodeAnimImage(img.name, img.width, img.height, img.first_cell, img.frames, img.flags);
    if (!again || again->cells.size() != img.cells.size()) return false;
    img.cells = again->cells;
    return true;
}

void detail::DropPixels(Image& img) {
    if (!img.pixels_on_demand) return;
    // The pointers are cleared but the list keeps its length: ImageOpaque and DrawCell check
    // frames against it, and RestorePixels compares its size.
    for (PixmapPtr& cell : img.cells) cell.reset();
}

ImagePtr ImageFromPixmap(const PixmapPtr& pm, int flags, const std::string& name) {
    if (!pm) return nullptr;
    // Passes a const pixmap, so the pixels are copied and masking leaves the caller's pixmap as it
    // was.
    return detail::MakeImage(*pm, pm->width, pm->height, 0, 1, flags, name);
}

ImagePtr ImageFromPixmap(PixmapPtr&& pm, int flags, const std::string& name) {
    if (!pm) return nullptr;
    const int w = pm->width, h = pm->height;
    return detail::MakeImage(std::move(pm), w, h, 0, 1, flags, name);
}

ImagePtr AnimImageFromPixmap(const PixmapPtr& pm, int cw, int ch, int first, int count, int flags,
                             const std::string& name) {
    if (!pm) return nullptr;
    return detail::MakeImage(*pm, cw, ch, first, count, flags, name);
}

ImagePtr AnimImageFromPixmap(PixmapPtr&& pm, int cw, int ch, int first, int count, int flags, const std::string& name) {
    return detail::MakeImage(std::move(pm), cw, ch, first, count, flags, name);
}

// The flags are stored but no mask is applied to the new cells, and the image has no name to
// reload from.
ImagePtr CreateImage(int w, int h, int frames, int flags) {
    if (w < 1 || h < 1 || frames < 1) return nullptr;
    auto img = std::make_shared<Image>();
    img->width = w;
    img->height = h;
    img->frames = frames;
    img->flags = flags;
    for (int i = 0; i < frames; ++i) {
        PixmapPtr cell = CreatePixmap(w, h);
        if (!cell) return nullptr;
        img->cells.push_back(std::move(cell));
    }
    return img;
}

ImagePtr GrabImage(int x, int y, int w, int h) {
    PixmapPtr pm = GrabPixmap(x, y, w, h);
    if (!pm) return nullptr;
    return detail::MakeImage(*pm, w, h, 0, 1, DEFAULT_IMAGE_FLAGS, "grab");
}

bool ImageOpaque(const ImagePtr& img, int frame) {
    if (!img || frame < 0 || frame >= static_cast<int>(img->cells.size())) return false;
    // May upload the image, since opacity is worked out with the texture slot; without an open
    // display the answer is false.
    const TextureSlot* slot = detail::EnsureTexture(*img);
    return slot && slot->cells[static_cast<std::size_t>(frame)].opaque;
}

int ImageWidth(const ImagePtr& img) {
    return img ? img->width : 0;
}
int ImageHeight(const ImagePtr& img) {
    return img ? img->height : 0;
}

// In pixels of the unstretched cell; DrawCell scales it to the drawn size.
void SetImageHandle(const ImagePtr& img, float x, float y) {
    if (!img) return;
    img->handle_x = x;
    img->handle_y = y;
}

void MidHandleImage(const ImagePtr& img) {
    if (!img) return;
    img->handle_x = static_cast<float>(img->width) / 2.0f;
    img->handle_y = static_cast<float>(img->height) / 2.0f;
}

namespace {
void DrawCell(const ImagePtr& img, float x, float y, float w, float h, int frame) {
    if (frame < 0 || frame >= img->frames || frame >= static_cast<int>(img->cells.size())) return;
    // Tested before EnsureTexture, so nothing is uploaded while rasterising is off.
    if (!detail::RasterOn()) return;
    TextureSlot* slot = detail::EnsureTexture(*img);
    if (!slot) return;
    const TextureSlot::Place& place = slot->cells[frame];
    // The handle keeps its place within the cell when the cell is stretched.
    const float hx = img->handle_x * w / static_cast<float>(img->width);
    // A handle at 16 in a cell 32 high, drawn 64 high, becomes 32.
    const float hy = img->handle_y * h / static_cast<float>(img->height);
    const auto page = static_cast<std::size_t>(place.page);
    // Null except on the software renderer, where page_pixels has one entry a page.
    const TextureSlot::Pixels* pixels = page < slot->page_pixels.size() ? &slot->page_pixels[page] : nullptr;
    detail::DrawQuad(detail::PageFor(*img, *slot, place.page, w, h), place.src, x + g_state.origin_x,
                     y + g_state.origin_y, w, h, hx, hy, &place.parts, pixels, place.opaque);
}
} // namespace

void DrawImage(const ImagePtr& img, float x, float y, int frame) {
    if (!img) return;
    // Logged before DrawCell checks the frame or rasterising, so the log also holds calls that put
    // nothing on the screen. The zeros stand where DrawImageRect logs its size.
    detail::Log(DrawKind::Image, img->name, frame, x, y, 0, 0);
    if (detail::g_text_ink)
        detail::InkCoverImage(*img, frame, x, y, static_cast<float>(img->width), static_cast<float>(img->height));
    DrawCell(img, x, y, static_cast<float>(img->width), static_cast<float>(img->height), frame);
}

void DrawImageRect(const ImagePtr& img, float x, float y, float w, float h, int frame) {
    if (!img) return;
    detail::Log(DrawKind::Image, img->name, frame, x, y, w, h);
    // The position goes without the origin, as InkCoverImage takes it; DrawCell adds the origin
    // for DrawQuad.
    if (detail::g_text_ink) detail::InkCoverImage(*img, frame, x, y, w, h);
    DrawCell(img, x, y, w, h, frame);
}

} // namespace plat::gfx
