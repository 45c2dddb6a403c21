// The one palette that every generated picture draws from: earthy floors, grey stone, warm
// wood, deep greens, a gold accent for the interface, light text on dark; and the angle
// constants that the drawings share.
#pragma once

#include "tools/artgen/canvas.h"

namespace qv::art {

// Half a turn in radians, and one degree in radians.
inline constexpr float kPi = 3.14159265f;
inline constexpr float kDeg = kPi / 180.0f;

} // namespace qv::art

namespace qv::art::pal {

inline constexpr Rgba kOutline = Col(22, 16, 12);
inline constexpr Rgba kShadow = Col(0, 0, 0, 0.45f);

// Ground
inline constexpr Rgba kDirt = Col(122, 92, 58);
inline constexpr Rgba kMud = Col(92, 72, 48);
inline constexpr Rgba kGrass = Col(64, 102, 46);
inline constexpr Rgba kGrassBright = Col(88, 132, 56);
inline constexpr Rgba kForest = Col(52, 86, 42);
inline constexpr Rgba kSand = Col(196, 172, 122);
inline constexpr Rgba kGravel = Col(132, 124, 110);
inline constexpr Rgba kSnow = Col(226, 232, 238);
inline constexpr Rgba kRiverbed = Col(104, 110, 104);
inline constexpr Rgba kDeepWater = Col(34, 58, 92);
inline constexpr Rgba kWater = Col(64, 110, 160);
inline constexpr Rgba kSwampWater = Col(62, 84, 58);

// Stone and wood
inline constexpr Rgba kStone = Col(128, 126, 122);
inline constexpr Rgba kStoneDark = Col(84, 82, 80);
inline constexpr Rgba kStoneLight = Col(170, 166, 158);
inline constexpr Rgba kMortar = Col(70, 66, 62);
inline constexpr Rgba kMarble = Col(200, 196, 188);
inline constexpr Rgba kBrick = Col(142, 72, 52);
inline constexpr Rgba kPlaster = Col(206, 194, 168);
inline constexpr Rgba kWood = Col(140, 96, 56);
inline constexpr Rgba kWoodDark = Col(92, 60, 34);
inline constexpr Rgba kWoodLight = Col(176, 130, 80);
inline constexpr Rgba kIron = Col(92, 96, 102);
inline constexpr Rgba kSteel = Col(178, 184, 192);
inline constexpr Rgba kBronze = Col(170, 120, 60);
inline constexpr Rgba kLeather = Col(120, 76, 44);
inline constexpr Rgba kCloth = Col(176, 160, 128);
inline constexpr Rgba kSkin = Col(226, 182, 142);
inline constexpr Rgba kBone = Col(222, 214, 188);
inline constexpr Rgba kLeaf = Col(54, 104, 44);
inline constexpr Rgba kLeafDark = Col(34, 70, 32);
inline constexpr Rgba kBark = Col(96, 70, 46);

// Fire and light
inline constexpr Rgba kFlameCore = Col(255, 244, 190);
inline constexpr Rgba kFlame = Col(255, 170, 50);
inline constexpr Rgba kFlameEdge = Col(220, 70, 20);
inline constexpr Rgba kEmber = Col(200, 60, 20);

// Blood and stains
inline constexpr Rgba kBlood = Col(120, 14, 12);
inline constexpr Rgba kBloodDark = Col(70, 8, 8);

// Interface
inline constexpr Rgba kGold = Col(214, 172, 72);
inline constexpr Rgba kGoldLight = Col(250, 222, 130);
inline constexpr Rgba kGoldDark = Col(134, 98, 34);
inline constexpr Rgba kPanelStone = Col(52, 50, 50);
inline constexpr Rgba kPanelStoneDark = Col(30, 29, 30);
inline constexpr Rgba kPanelWood = Col(74, 50, 32);
inline constexpr Rgba kInset = Col(14, 13, 14);
inline constexpr Rgba kText = Col(236, 228, 208);
inline constexpr Rgba kTextDim = Col(118, 112, 100);

} // namespace qv::art::pal
