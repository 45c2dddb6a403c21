#include "frontend/main_menu.h"

#include "animation/screen_fx.h"
#include "chargen/character_creator.h"
#include "content/catalogue.h"
#include "frontend/doubled_picture.h"
#include "frontend/new_game.h"
#include "persistence/load_game.h"
#include "platform/audio.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/sys.h"
#include "shell/sound_effects.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "ui/pointer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace qv {

namespace {

namespace gfx = plat::gfx;
namespace audio = plat::audio;

enum : int { MENU_INPUT = 0, MENU_FADING = 1, MENU_TO_EDITOR = 2 };
enum : int { ROW_NONE = 0, ROW_NEW_GAME = 1, ROW_LOAD_GAME = 2, ROW_CREDITS = 3, ROW_QUIT = 4 };

struct MenuRow {
    int label_cell, glow_cell, y, top, bottom;
};
constexpr std::array<MenuRow, 5> ROWS = {{
    {0, 0, 0, 0, -1},
    {0, 5, 380, 361, 394},
    {1, 6, 420, 401, 434},
    {2, 7, 460, 441, 474},
    {3, 8, 500, 481, 514},
}};
constexpr float ROW_X = 400;

// The glow steps are the single-precision values, added to a double.
constexpr double GLOW_UP = static_cast<double>(0.1f);
constexpr double GLOW_DOWN = static_cast<double>(0.04f);
constexpr double PI = 3.14159265358979323846;

double Sin_Degrees(double d) {
    return std::sin(d * PI / 180.0);
}

// The first screen column (or row) a quad whose edge lies at v covers: the layer's rule,
// a pixel belongs to a quad when its centre lies inside.
int Edge_Pixel(float v) {
    return static_cast<int>(std::ceil(static_cast<double>(v) - 0.5));
}

// A rectangle of the screen, [x0, x1) x [y0, y1).
struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Everything the picture of a frame shows but the firefly and the cursor: two frames
// that look alike here differ only where those two are, or were.
struct Look {
    std::array<int, 2> backdrop{}; // the first columns of the two backdrops
    std::array<int, 2> hills{};    // and of the two hills
    int grey = 0, new_game_grey = 0, state = 0, credits = 0, hover = 0;
    double alpha = 0, new_game_scale = 0;
    std::array<double, 5> glow{};
    bool operator==(const Look&) const = default;
};

bool g_redraw_every_frame = false;

// The first row from which every row of the picture, to its bottom, is one fully opaque
// colour from end to end: moved sideways, the hills look the same there. Its height when
// its last row is not.
int First_Even_Row(const plat::Pixmap& pm) {
    int y = pm.height;
    for (; y > 0; --y) {
        const std::uint32_t first = pm.At(0, y - 1);
        if (first >> 24 != 0xFF) return y;
        for (int x = 1; x < pm.width; ++x)
            if (pm.At(x, y - 1) != first) return y;
    }
    return y;
}

// The first row of a picture with a pixel that shows; its height when none does.
int First_Shown_Row(const plat::Pixmap& pm) {
    for (int y = 0; y < pm.height; ++y)
        for (int x = 0; x < pm.width; ++x)
            if (pm.At(x, y) >> 24 != 0) return y;
    return pm.height;
}

// The first row from which every pixel of the picture, to its bottom, is fully opaque; its
// height when its last row is not.
int First_Solid_Row(const plat::Pixmap& pm) {
    int y = pm.height;
    for (; y > 0; --y)
        for (int x = 0; x < pm.width; ++x)
            if (pm.At(x, y - 1) >> 24 != 0xFF) return y;
    return y;
}

ImagePtr Top_Left(const CataloguePicture& picture) {
    return gfx::LoadImage(GFXpath + picture.file);
}

class TitleScreen {
public:
    TitleScreen() {
        // A game begun here always plays its awakening; the quick start is for Main alone.
        FastLaunch = 0;
        plat::input::FlushKeys();
        Sys->AtMainMenu = 1;
        Sys->Game_Prepared = 0;
        if (HeartBeat && audio::ChannelPlaying(HeartBeat)) audio::PauseChannel(HeartBeat);

        title_ = LoadPicture(PIC_QUARNETH);
        rows_ = LoadPicture(PIC_MAINMENU);
        backdrop_ = Top_Left(PIC_MENU_BACKDROP);
        foreground_ = Top_Left(PIC_MENU_FOREGROUND);
        // The hills are drawn at scale 2 in every frame: from a picture of that size, one to
        // one, the same pixels come for a quarter of the work.
        if (foreground_ && !foreground_->cells.empty()) {
            const plat::PixmapPtr doubled = Doubled_Picture(foreground_->cells[0].get());
            doubled_foreground_ = gfx::ImageFromPixmap(doubled, 0, foreground_->name);
            if (doubled_foreground_) {
                hills_top_ = First_Shown_Row(*doubled);
                solid_from_ = First_Solid_Row(*doubled);
                even_from_ = First_Even_Row(*doubled);
            }
        }
        firefly_ = Top_Left(PIC_MENU_FIREFLY);
        credits_ = Top_Left(PIC_CREDITS);
        version_ = std::string(VersionString) + COPYRIGHT_NOTICE;
        ambience_sound_ = audio::LoadSound("sound/atmos_night.wav", true);

        gfx::SetScale(1, 1);
        gfx::SetBlend(gfx::ALPHABLEND);
        gfx::SetAlpha(1);
        gfx::SetRotation(0);
        gfx::SetColor(255, 255, 255);
        gfx::SetImageFont(GameFont);

        Menu_Ambience = audio::PlaySound(ambience_sound_);
        audio::SetChannelVolume(Menu_Ambience, 1);
        Pointer.ClearMouse();
    }

    void Run() {
        for (;;) {
            if (Frame()) return;
            Sys->Xflip();
            if (Sys->Game_Prepared == 1) break;
        }
        audio::StopChannel(Menu_Ambience);
        INIT_NEW_GAME();
        Sys->AtMainMenu = 0;
    }

private:
    // One frame up to its presentation; true when a loaded game ends the menu at once.
    bool Frame() {
        if (Menu_State == MENU_INPUT) Pointer.UpdatePointer();
        if (Menu_State == MENU_FADING) Fade_Step();
        Firefly_Step();
        Hover_Row = ROW_NONE;
        if (Credits_On == 0) {
            Hover_Row = Main_Menu_Row(Pointer.Y);
            Glow_Step();
        }
        Draw_Frame();
        Motion_Step();
        if (Credits_On == 1 && plat::input::GetChar() != 0) Credits_On = 0;
        if (Pointer.M1 == MOUSE_HIT) {
            plat::input::FlushMouse();
            Credits_On = 0;
            if (Choose()) return true;
        }
        if (Pointer.M2 == MOUSE_HIT) Credits_On = 0;
        if (Menu_State == MENU_TO_EDITOR) Editor();
        return false;
    }

    void Fade_Step() {
        Menu_Alpha -= 0.01;
        Scene_Grey -= 1;
        New_Game_Scale += 0.0005;
        if (Sys->Music_Channel && audio::ChannelPlaying(Sys->Music_Channel))
            audio::SetChannelVolume(Sys->Music_Channel, static_cast<float>(Scene_Grey) / 255.0f);
        if (Scene_Grey < 51) New_Game_Grey -= 5;
        if (Scene_Grey == 0) Menu_State = MENU_TO_EDITOR;
    }

    void Firefly_Step() {
        Firefly_Phase += 2;
        if (std::fabs(Sin_Degrees(Firefly_Phase)) < 0.05) {
            Firefly_X = plat::sys::Rand(1, 800);
            Firefly_Y = plat::sys::Rand(1, 600);
        }
    }

    void Glow_Step() {
        for (int r = ROW_NEW_GAME; r <= ROW_QUIT; ++r) {
            double& glow = Row_Glow[r];
            if (r == Hover_Row && glow < 1) glow += GLOW_UP;
            if (r != Hover_Row && glow > 0) glow -= GLOW_DOWN;
        }
    }

    Look Current_Look() const {
        Look look;
        look.backdrop = {Edge_Pixel(Backdrop_X), Edge_Pixel(Backdrop_X + 800)};
        look.hills = {Edge_Pixel(Foreground_X), Edge_Pixel(Foreground_X + 1600)};
        look.grey = Scene_Grey;
        look.new_game_grey = New_Game_Grey;
        look.state = Menu_State;
        look.credits = Credits_On;
        look.hover = Hover_Row;
        look.alpha = Menu_Alpha;
        look.new_game_scale = New_Game_Scale;
        look.glow = Row_Glow;
        return look;
    }

    Box Firefly_Box() const {
        const double fx = Firefly_X + Backdrop_X + 30 * Sin_Degrees(Backdrop_X);
        const double fy = Firefly_Y + 20 * Sin_Degrees(Foreground_X);
        const int w = firefly_ ? firefly_->width : 0, h = firefly_ ? firefly_->height : 0;
        const int x = static_cast<int>(std::floor(fx)), y = static_cast<int>(std::floor(fy));
        return {x - 1, y - 1, x + w + 2, y + h + 2};
    }

    // Wide enough for the cursor whatever its handle.
    Box Cursor_Box() const {
        if (Credits_On == 1) return {};
        const ImagePtr& arrow = Pointer.GFX[CURSOR_ARROW];
        const int w = arrow ? arrow->width : 0, h = arrow ? arrow->height : 0;
        return {Pointer.X - w - 2, Pointer.Y - h - 2, Pointer.X + w + 2, Pointer.Y + h + 2};
    }

    // The whole picture, or, when only the firefly and the cursor changed since the last
    // frame the menu drew, the picture where they are and were, and when the landscape
    // moved too, the band of the screen its moving changes: from the top of the sky when
    // the sky moved, else from the top of the highest tree, down to where the hills lie one
    // even colour from side to side. The rest of the back buffer still holds the last
    // frame, the same pixels.
    void Draw_Frame() {
        const Look look = Current_Look();
        const Box firefly = Firefly_Box(), cursor = Cursor_Box();
        // Screen particles go over the picture when it is presented, where they would stay.
        const bool particles = !TScreenFX::List.empty();
        Look still = look;
        still.hills = last_look_.hills;
        still.backdrop = last_look_.backdrop;
        const bool sky_moved = look.backdrop != last_look_.backdrop, hills_moved = look.hills != last_look_.hills;
        const bool landscape_only = still == last_look_ && hills_top_ >= 0;
        if (drawn_ && !particles && !g_redraw_every_frame && (look == last_look_ || landscape_only)) {
            const Box landscape = sky_moved || hills_moved ? Box{0, sky_moved ? 0 : hills_top_, gfx::GraphicsWidth(),
                                                                 std::min(even_from_, gfx::GraphicsHeight())}
                                                           : Box{};
            for (const Box& b : {last_firefly_, firefly, last_cursor_, cursor, landscape}) {
                if (b.x1 <= b.x0 || b.y1 <= b.y0) continue;
                gfx::SetViewport(b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
                gfx::Cls(b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
                Draw_Layers();
            }
            gfx::SetViewport(0, 0, gfx::GraphicsWidth(), gfx::GraphicsHeight());
        } else {
            gfx::Cls();
            Draw_Layers();
        }
        drawn_ = !particles;
        last_look_ = look;
        last_firefly_ = firefly;
        last_cursor_ = cursor;
    }

    void Draw_Layers() {
        Landscape();
        if (Credits_On == 0)
            Rows();
        else
            Credits();
    }

    void Landscape() {
        gfx::SetAlpha(1);
        gfx::SetScale(1, 1);
        gfx::SetColor(Scene_Grey, Scene_Grey, Scene_Grey);
        // What the hills hide of the sky and the firefly need not be drawn (but for the
        // picture drawn whole, that the tests compare with).
        if (solid_from_ >= 0 && !g_redraw_every_frame) gfx::LimitDrawingTo(0, 0, gfx::GraphicsWidth(), solid_from_);
        gfx::DrawImage(backdrop_, Backdrop_X, 0);
        gfx::DrawImage(backdrop_, Backdrop_X + 800, 0);

        gfx::SetBlend(gfx::LIGHTBLEND);
        gfx::SetAlpha(static_cast<float>(std::fabs(Sin_Degrees(Firefly_Phase))));
        const double fx = Firefly_X + Backdrop_X + 30 * Sin_Degrees(Backdrop_X);
        const double fy = Firefly_Y + 20 * Sin_Degrees(Foreground_X);
        gfx::DrawImage(firefly_, static_cast<float>(fx), static_cast<float>(fy));
        gfx::EndDrawingLimit();

        gfx::SetBlend(gfx::ALPHABLEND);
        gfx::SetAlpha(1);
        const bool doubled = doubled_foreground_ != nullptr;
        gfx::SetScale(doubled ? 1.0f : 2.0f, doubled ? 1.0f : 2.0f);
        const ImagePtr& hills = doubled ? doubled_foreground_ : foreground_;
        gfx::DrawImage(hills, Foreground_X, 0);
        gfx::DrawImage(hills, Foreground_X + 1600, 0);
        gfx::SetScale(1, 1);
    }

    void Motion_Step() {
        if (Backdrop_X <= -800)
            Backdrop_X = 0;
        else
            Backdrop_X -= 0.2f;
        if (Foreground_X <= -1600)
            Foreground_X = 0;
        else
            Foreground_X -= 0.5f;
    }

    void Rows() {
        gfx::SetAlpha(static_cast<float>(Menu_Alpha));
        if (Menu_State == MENU_INPUT) gfx::DrawImage(rows_, ROW_X, static_cast<float>(ROWS[1].y), ROWS[1].label_cell);
        for (int r = ROW_LOAD_GAME; r <= ROW_QUIT; ++r)
            gfx::DrawImage(rows_, ROW_X, static_cast<float>(ROWS[r].y), ROWS[r].label_cell);

        gfx::SetColor(255, 255, 255);
        for (int r = ROW_NEW_GAME; r <= ROW_QUIT; ++r) {
            gfx::SetAlpha(static_cast<float>(Row_Glow[r]));
            const bool new_game_lit = r == ROW_NEW_GAME && Hover_Row == ROW_NEW_GAME;
            if (new_game_lit) {
                gfx::SetScale(static_cast<float>(New_Game_Scale), static_cast<float>(New_Game_Scale));
                gfx::SetColor(New_Game_Grey, New_Game_Grey, New_Game_Grey);
            }
            gfx::DrawImage(rows_, ROW_X, static_cast<float>(ROWS[r].y), ROWS[r].glow_cell);
            if (new_game_lit) {
                gfx::SetScale(1, 1);
                gfx::SetColor(255, 255, 255);
            }
        }

        gfx::SetAlpha(static_cast<float>(Menu_Alpha));
        gfx::DrawImage(title_, 400, 190);
        gfx::SetColor(65, 80, 85);
        gfx::SetImageFont(GameFont);
        gfx::DrawText(version_, static_cast<float>(400 - gfx::TextWidth(version_) / 2), 580);
        gfx::SetColor(255, 255, 255);
        gfx::DrawImage(Pointer.GFX[CURSOR_ARROW], static_cast<float>(Pointer.X), static_cast<float>(Pointer.Y));
    }

    void Credits() {
        gfx::SetAlpha(1);
        gfx::SetScale(1, 1);
        gfx::SetColor(Scene_Grey, Scene_Grey, Scene_Grey);
        gfx::DrawImage(credits_, 200, 0);
    }

    // Acts on the row under a left press; true when a saved game was loaded.
    bool Choose() {
        switch (Hover_Row) {
        case ROW_NEW_GAME:
            if (Menu_State == MENU_INPUT) {
                Menu_State = MENU_FADING;
                SFX("SFX_Chimes");
            }
            break;
        case ROW_LOAD_GAME:
            drawn_ = false; // its dialog draws over the back buffer
            if (Load_Game() == 1) {
                Sys->AtMainMenu = 0;
                audio::StopChannel(Menu_Ambience);
                return true;
            }
            break;
        case ROW_CREDITS:
            Credits_On = 1;
            break;
        case ROW_QUIT:
            gfx::CloseDisplay();
            plat::sys::End(0);
        default:
            break;
        }
        return false;
    }

    void Editor() {
        drawn_ = false;
        audio::PauseChannel(Menu_Ambience);
        Character_Creator(CHARED_NEW_CHARACTER);
        Menu_State = MENU_INPUT;
        Menu_Alpha = 1.0;
        Scene_Grey = 255;
        New_Game_Grey = 255;
        New_Game_Scale = 1.0;
        if (Sys->Game_Prepared == 0) audio::ResumeChannel(Menu_Ambience);
    }

    ImagePtr title_, rows_, backdrop_, foreground_, doubled_foreground_, firefly_, credits_;
    SoundPtr ambience_sound_;
    std::string version_;

    int Menu_State = MENU_INPUT;
    double Menu_Alpha = 1.0;
    int Scene_Grey = 255;
    int New_Game_Grey = 255;
    double New_Game_Scale = 1.0;
    std::array<double, 5> Row_Glow{};
    int Hover_Row = ROW_NONE;
    int Credits_On = 0;
    float Backdrop_X = 0;
    float Foreground_X = 0;
    int Firefly_X = 0;
    int Firefly_Y = 0;
    int Firefly_Phase = 0;
    ChannelPtr Menu_Ambience;

    // The first screen row the hills reach, drawn from their doubled picture at the top;
    // -1 when they are not drawn so.
    int hills_top_ = -1;
    // The first screen row from which the hills hide all that lies under them to the bottom.
    int solid_from_ = -1;
    // The first screen row from which the hills show one even colour across, to the bottom:
    // the hills' moving leaves the picture there as it was.
    int even_from_ = -1;
    // What the back buffer holds of the last frame the menu drew.
    bool drawn_ = false;
    Look last_look_;
    Box last_firefly_, last_cursor_;
};

} // namespace

void Main_Menu_Redraw_Every_Frame(bool on) {
    g_redraw_every_frame = on;
}

int Main_Menu_Row(int y) {
    for (int r = ROW_NEW_GAME; r <= ROW_QUIT; ++r)
        if (y >= ROWS[r].top && y <= ROWS[r].bottom) return r;
    return ROW_NONE;
}

int Main_Menu() {
    TitleScreen menu;
    menu.Run();
    return 0;
}

} // namespace qv
