// The style `creature`: a creature or person sheet of any cell size and count. The cells
// run facing by facing (north first, clockwise), `frames` pictures to a facing; a sheet of
// one facing (persons who never turn) shows the body turned toward the viewer.
#include "tools/artgen/creature.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/styles.h"

namespace qv::art {

namespace {

const std::vector<BodyDef>& Bodies() {
    static const std::vector<BodyDef> bodies = [] {
        std::vector<BodyDef> b;
        AddFolkBodies(b);
        AddBeastBodies(b);
        AddCrawlerBodies(b);
        AddOddBodies(b);
        return b;
    }();
    return bodies;
}

std::string BodyList() {
    std::string s;
    for (const BodyDef& b : Bodies()) s += (s.empty() ? "" : ", ") + b.name;
    return s;
}

Rgba Pick(tools::Rng& rng, const std::vector<Rgba>& from) {
    return from[static_cast<std::size_t>(rng.Int(0, static_cast<int>(from.size()) - 1))];
}

std::string OneOf(const Entry& e, const std::string& key, const std::string& def,
                  const std::vector<std::string>& allowed) {
    std::string v = e.Str(key, def);
    if (std::find(allowed.begin(), allowed.end(), v) == allowed.end()) {
        std::string list;
        for (const std::string& a : allowed) list += (list.empty() ? "" : ", ") + a;
        e.Fail("key " + key + " must be one of " + list + ", not \"" + v + "\"");
    }
    return v;
}

// The keys, with the body's own defaults; a person's unset colours are drawn from the seed.
Look ReadLook(const Entry& e, const BodyDef& body, std::uint32_t seed) {
    tools::Rng rng(seed);
    Look k;
    k.body = body.name;
    const std::vector<Rgba> skins = {Col(232, 190, 150), Col(214, 168, 124), Col(178, 126, 86), Col(120, 82, 56),
                                     Col(240, 206, 174)};
    const std::vector<Rgba> hairs = {Col(60, 40, 26),  Col(110, 72, 38),   Col(24, 20, 18), Col(196, 160, 92),
                                     Col(150, 60, 30), Col(170, 166, 160), Col(88, 58, 40)};
    const std::vector<Rgba> cloths = {Col(150, 44, 40),  Col(52, 84, 140),  Col(60, 110, 62), Col(170, 140, 80),
                                      Col(110, 70, 120), Col(150, 120, 90), Col(70, 90, 96),  Col(176, 96, 40)};
    const std::vector<Rgba> lowers = {Col(92, 70, 48), Col(60, 56, 58), Col(70, 84, 60), Col(104, 88, 70),
                                      Col(48, 50, 70)};
    k.skin = e.Colour("skin", Pick(rng, skins));
    k.hair = e.Colour("hair", Pick(rng, hairs));
    k.col = e.Colour("col", Pick(rng, cloths));
    k.col2 = e.Colour("col2", Pick(rng, lowers));
    k.eyes = e.Colour("eyes", Col(30, 22, 18));
    k.hairstyle = OneOf(e, "hairstyle", rng.Chance(0.5f) ? "short" : (rng.Chance(0.5f) ? "long" : "bald"),
                        {"short", "long", "bald", "bun", "tail"});
    k.head = OneOf(e, "head", "none", {"none", "hood", "helm", "cap", "hat", "crown", "horns"});
    k.garb = OneOf(e, "garb", "tunic", {"tunic", "robe", "dress", "armour", "rags", "apron", "leather"});
    k.weapon = OneOf(e, "weapon", "none",
                     {"none", "sword", "axe", "club", "mace", "dagger", "spear", "halberd", "staff", "bow", "bomb"});
    k.shield = OneOf(e, "shield", "no", {"yes", "no"}) == "yes";
    k.beard = OneOf(e, "beard", "no", {"yes", "no"}) == "yes";
    std::string atk = OneOf(e, "attack", "", {"", "melee", "bite", "bow", "cast", "spit"});
    k.attack = body.attack;
    if (k.weapon == "bow") k.attack = AttackKind::Bow;
    if (atk == "melee") k.attack = AttackKind::Melee;
    if (atk == "bite") k.attack = AttackKind::Bite;
    if (atk == "bow") k.attack = AttackKind::Bow;
    if (atk == "cast") k.attack = AttackKind::Cast;
    if (atk == "spit") k.attack = AttackKind::Spit;
    int size = e.Int("size", 100);
    if (size < 25 || size > 400) e.Fail("size is a percentage from 25 to 400");
    k.size = static_cast<float>(size) / 100.0f;
    return k;
}

// The line's keys over the body's own defaults ("garb=armour head=helm ...").
Entry WithDefaults(const Entry& e, const BodyDef& body) {
    Entry merged = e;
    std::string key, value;
    for (const std::string& word : tools::SplitWords(body.defaults))
        if (tools::SplitPair(word, key, value)) merged.keys.Add(key, value);
    return merged;
}

void DrawCreatureSheet(Job& job) {
    const Entry& e = job.entry;
    const BodyDef* body = nullptr;
    std::string name = e.Str("body");
    for (const BodyDef& b : Bodies())
        if (b.name == name) body = &b;
    if (!body) e.Fail("body must be one of " + BodyList() + (name.empty() ? "" : ", not \"" + name + "\""));
    int frames = e.Int("frames", 15);
    if (frames < 1 || frames > e.count) e.Fail("frames must be 1 to the cell count");
    int walk = e.Int("walk", 7);
    if (walk != 4 && walk != 7) e.Fail("walk is 7 pictures, or 4 for a fast walker");
    int facings = (e.count + frames - 1) / frames;
    int face = e.Int("face", 5);
    if (face < 1 || face > 8) e.Fail("face is a facing from 1 (north) to 8 (north-west)");
    Look look = ReadLook(WithDefaults(e, *body), *body, job.Seed(0));

    auto build = [&](int i, float cx, float cy, float scale, Rig& rig) {
        int facing = facings == 1 ? face : (i / frames) % 8 + 1;
        RigView view(facing, cx, cy, scale);
        body->build(rig, view, look, MotionForFrame(i % frames, walk));
        return view;
    };
    // The scale: the body's own, or less where a standing or walking picture would leave
    // the cell, the feet staying on the floor diamond's centre, 13 pixels above the bottom.
    const float w = static_cast<float>(e.cell_w), h = static_cast<float>(e.cell_h);
    const float footX = w * 0.5f, footY = h - 13.0f;
    // The outline and one clear pixel round the figure: the shapes stay 2.5 pixels inside
    // the cell's edges (the half pixel for the smallest parts, drawn at least a pixel wide).
    const float edge = 2.5f;
    auto fit = [&](const Rig::Box& b) { // the largest scale at which a scale-1 box fits
        const float room[4] = {footX - edge, w - edge - footX, footY - edge, h - edge - footY};
        const float need[4] = {-b.x0, b.x1, -b.y0, b.y1};
        float k = 1e9f;
        for (int n = 0; n < 4; ++n)
            if (need[n] > 0) k = std::min(k, room[n] / need[n]);
        return k;
    };
    float scale = look.size * body->grow;
    for (int i = 0; i < job.Count(); ++i) {
        if (i % frames > 8) continue;
        Rig rig;
        scale = std::min(scale, fit(rig.Bounds(build(i, 0, 0, 1, rig))));
    }
    for (int i = 0; i < job.Count(); ++i) {
        Act act = MotionForFrame(i % frames, walk).act;
        Rig probe;
        Rig::Box b = probe.Bounds(build(i, 0, 0, 1, probe));
        float s = scale, cx = footX, cy = footY;
        if (act == Act::Falling || act == Act::Dead) {
            // A fallen body is moved back into the cell, and made smaller only when it is
            // larger than the cell.
            s = std::min(
                {scale, (w - 2 * edge) / std::max(b.x1 - b.x0, 1.0f), (h - 2 * edge) / std::max(b.y1 - b.y0, 1.0f)});
            cx = std::max(edge - s * b.x0, std::min(footX, w - edge - s * b.x1));
            cy = std::max(edge - s * b.y0, std::min(footY, h - edge - s * b.y1));
        } else {
            // A swing that would leave the cell is drawn a little smaller about the feet.
            s = std::min(scale, fit(b));
        }
        Rig rig;
        RigView view = build(i, cx, cy, s, rig);
        rig.Render(job.Cell(i), view, body->shadow);
    }
}

} // namespace

Motion MotionForFrame(int frame, int walk) {
    Motion m;
    int f = frame % 15;
    if (f <= 1) {
        m.act = Act::Stand;
        m.breath = static_cast<float>(f);
    } else if (f <= 8) {
        m.act = Act::Walk;
        int k = f - 2;
        if (walk == 4) k %= 4;
        m.phase = static_cast<float>(k) / static_cast<float>(walk);
    } else if (f == 9) {
        m.act = Act::Windup;
    } else if (f == 10) {
        m.act = Act::Strike;
    } else if (f == 11) {
        m.act = Act::Follow;
    } else if (f == 12) {
        m.act = Act::Recoil;
    } else if (f == 13) {
        m.act = Act::Falling;
    } else {
        m.act = Act::Dead;
    }
    return m;
}

void AddCreatureStyles(std::vector<Style>& out) {
    out.push_back({"creature",
                   {"body", "col", "col2", "skin", "hair", "eyes", "hairstyle", "head", "garb", "weapon", "shield",
                    "beard", "attack", "frames", "walk", "face", "size"},
                   DrawCreatureSheet});
}

} // namespace qv::art
