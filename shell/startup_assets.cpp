#include "shell/startup_assets.h"

#include "platform/sys.h"
#include "shell/sound_effects.h"

#include <string>

namespace qv {

std::string GFXpath = "resources/packedgraphics/";

FontPtr GameFont;
FontPtr SmallFont;
FontPtr StatFont;
FontPtr LabelFont;

ImagePtr Iso_Tileset_Base;
ImagePtr Iso_Tileset_Obj_A;
ImagePtr Iso_Tileset_Obj_B;
ImagePtr Iso_Tileset_Obj_C;
ImagePtr Iso_Tileset_Base_Decal;
ImagePtr Iso_Tileset_Obj_Decal;
ImagePtr Iso_Trees;
ImagePtr Iso_Grid;
ImagePtr Water_Anim;
ImagePtr Fire_Anim;
ImagePtr Torch_Flame;
ImagePtr Player_GFX;
ImagePtr Item_Icons;
ImagePtr MagFrame;
ImagePtr SunMoon;
ImagePtr combcorn;
ImagePtr phasedial;
ImagePtr QT_Menu;
ImagePtr QT_Menu_Active;
ImagePtr QT_Menu_HL;
std::vector<ImagePtr> FX_Bitmap;
ImagePtr Menu_Bar;
ImagePtr LevelUp;
ImagePtr SOL1;
ImagePtr SOL2;
ImagePtr Compass;
PixmapPtr MouseMap;
ImagePtr Color_Bar;
ImagePtr MiniNumbers;
ImagePtr Player_Marker;
ImagePtr PixelPoint;
ImagePtr Reticle;
std::vector<ImagePtr> Entity_Sprite;
ImagePtr OL_CLOAK;

SoundPtr Heart;
std::vector<SoundPtr> SFX_Step;
SoundPtr MouseClick;
SoundPtr SFX_Notice;
SoundPtr SFX_Mouse_Hover;

namespace {

namespace gfx = plat::gfx;

ImagePtr Single(const std::string& file) {
    return gfx::LoadImage(GFXpath + file);
}

ImagePtr Strip(const std::string& file, int cw, int ch, int count) {
    return gfx::LoadAnimImage(GFXpath + file, cw, ch, 0, count);
}

ImagePtr Centred(ImagePtr img) {
    gfx::MidHandleImage(img);
    return img;
}

ImagePtr Handled(ImagePtr img, float x, float y) {
    gfx::SetImageHandle(img, x, y);
    return img;
}

struct ParticleImage {
    const char* file;
    enum { TOP_LEFT, CENTRED, AT } handle;
    float x, y;
};

constexpr ParticleImage PARTICLE_IMAGES[FX_BITMAPS] = {
    {"pixelpoint.png", ParticleImage::TOP_LEFT, 0, 0},      {"fx_element.png", ParticleImage::AT, 1, 1},
    {"fx_element_smoke.png", ParticleImage::CENTRED, 0, 0}, {"fx_gib.png", ParticleImage::CENTRED, 0, 0},
    {"fx_blast.png", ParticleImage::CENTRED, 0, 0},         {"fx_divine.png", ParticleImage::AT, 26, 52},
    {"gfx_red_star.png", ParticleImage::CENTRED, 0, 0},     {"gfx_green_star.png", ParticleImage::CENTRED, 0, 0},
    {"gfx_blue_star.png", ParticleImage::CENTRED, 0, 0},    {"menu_firefly.png", ParticleImage::CENTRED, 0, 0},
    {"bubble.png", ParticleImage::CENTRED, 0, 0},           {"fx_entangle.png", ParticleImage::TOP_LEFT, 0, 0},
    {"fx_woodgib.png", ParticleImage::CENTRED, 0, 0},       {"fx_snowflake.png", ParticleImage::CENTRED, 0, 0},
    {"gfx_white_star.png", ParticleImage::CENTRED, 0, 0},   {"gfx_item_flare.png", ParticleImage::CENTRED, 0, 0},
};

void Load_Particle_Images() {
    FX_Bitmap.assign(FX_BITMAPS, nullptr);
    for (int i = 0; i < FX_BITMAPS; ++i) {
        const ParticleImage& p = PARTICLE_IMAGES[i];
        ImagePtr img = Single(p.file);
        if (p.handle == ParticleImage::CENTRED) gfx::MidHandleImage(img);
        if (p.handle == ParticleImage::AT) gfx::SetImageHandle(img, p.x, p.y);
        FX_Bitmap[i] = std::move(img);
    }
}

} // namespace

void Load_Startup_Fonts() {
    GameFont = gfx::LoadImageFont("incbin::incbin/f1.ttf", 12, gfx::SMOOTHFONT);
    SmallFont = gfx::LoadImageFont("incbin::incbin/f1.ttf", 10, gfx::SMOOTHFONT);
    StatFont = gfx::LoadImageFont("incbin::incbin/celtic.ttf", 12, gfx::SMOOTHFONT);
    LabelFont = gfx::LoadImageFont("incbin::incbin/kelt.ttf", 18, gfx::SMOOTHFONT);
}

void Load_Startup_Images() {
    Iso_Tileset_Base = Strip("iso_tileset_base.png", 52, 26, 148);
    Iso_Tileset_Obj_A = Strip("iso_tileset_obj_a.png", 52, 52, 96);
    Iso_Tileset_Obj_B = Strip("iso_tileset_obj_b.png", 52, 78, 60);
    Iso_Tileset_Obj_C = Strip("iso_tileset_obj_c.png", 52, 78, 60);
    Iso_Tileset_Base_Decal = Strip("iso_tileset_base_decals.png", 52, 26, 192);
    Iso_Tileset_Obj_Decal = Strip("iso_tileset_obj_decals.png", 52, 78, 60);
    Iso_Trees = Strip("iso_trees.png", 52, 130, 5);
    Iso_Grid = Single("grid.png");
    Water_Anim = Strip("Water_Phase.png", 52, 26, 20);
    Fire_Anim = Strip("Fire_Phase.png", 52, 52, 10);
    Torch_Flame = Strip("Torch_Flame3.png", 18, 30, 10);
    Player_GFX = Strip("player.png", 52, 52, 216);
    Item_Icons = Centred(Strip("items_mastersheet.png", 42, 42, 240));
    MagFrame = Centred(Single("magitemglow.png"));
    SunMoon = Centred(Single("sunmoon.png"));
    combcorn = Single("combcorn.png");
    phasedial = Handled(Single("phasedial.png"), 47, 0);
    QT_Menu = Single("QT1.png");
    QT_Menu_Active = Strip("QT2.png", 200, 22, 8);
    QT_Menu_HL = Strip("QT3.png", 200, 22, 8);
    Load_Particle_Images();
    Menu_Bar = Strip("Menu_Bar.png", 40, 33, 20);
    LevelUp = Single("LevelUp.png");
    SOL1 = Single("SOL1.png");
    SOL2 = Single("SOL2.png");
    Compass = Strip("CompassTiles.png", 20, 20, 8);
    MouseMap = plat::LoadPixmap(GFXpath + "iso_mousemap.png");
    Color_Bar = Strip("bar_colors.png", 88, 11, 10);
    MiniNumbers = Strip("TinyNums.png", 5, 7, 10);
    Player_Marker = Single("Player_Marker.png");
    PixelPoint = Single("pixelpoint.png");
    Reticle = Strip("reticle.png", 52, 25, 5);

    // The bars carry the player's health and mana: without them the game cannot be shown.
    if (!Color_Bar) {
        plat::sys::Print("no bars");
        plat::sys::End(1);
    }

    Entity_Sprite.assign(ENTITY_SPRITES, nullptr);
    OL_CLOAK = Strip("OL_Cloak.png", 52, 52, 216);
    // The figures stand on the bottom of their cell, the flame's base on its holder.
    gfx::SetImageHandle(Torch_Flame, 9, 30);
    gfx::SetImageHandle(Player_GFX, 0, 26);
    gfx::SetImageHandle(OL_CLOAK, 0, 26);
}

void Load_Startup_Sounds() {
    namespace audio = plat::audio;
    Heart = audio::LoadSound("sound/Heart.wav", true);
    HeartBeat = audio::CueSound(Heart);
    static const char* const STEP_FILES[] = {"sound/Step_Hard1.wav", "sound/Step_Hard2.wav", "sound/Step_Soft1.wav",
                                             "sound/Step_Soft2.wav", "sound/Step_Dun1.wav",  "sound/Step_Dun2.wav"};
    if (SFX_Step.size() < STEP_SOUNDS) SFX_Step.resize(STEP_SOUNDS);
    for (std::size_t i = 0; i < std::size(STEP_FILES); ++i) SFX_Step[i] = audio::LoadSound(STEP_FILES[i], false);
    MouseClick = audio::LoadSound("sound/MouseClick.wav", false);
    SFX_Notice = audio::LoadSound("sound/SFX_Notice.wav", false);
    SFX_Mouse_Hover = audio::LoadSound("sound/SFX_Mouse_Hover.wav", false);
}

} // namespace qv
