// One pass of the main loop is one frame of play: the frame start, the player's mouse and
// keys on the map, in the pack and on the equipment, then the end of the frame.
#pragma once

namespace qv {

// The pack, equipment or quick slot under the mouse in this frame (its Player_Inventory
// index), 0 over none. Computed once a pass, after the mouse is read.
extern int HL_Slot;

// One frame of the game. The program calls it for ever; tests call it a frame at a time.
void Main_Loop_Pass();

// The map's mouse controls and constant walking (map_clicks.cpp).
void Map_Left_Press();     // left press: the hand's item, map objects, creatures
void Map_Left_Held();      // held left button: walking and the message log's arrows
void Map_Middle_Press();   // middle press over the map: constant walking on or off
void Constant_Walk_Step(); // every frame: a step toward the pointer while constant walking
void Walk_Key();           // "w": constant walking on or off

// The pack and equipment slots (the game windows' ui/slot_clicks.cpp) and the right button
// (right_click.cpp).
void Slot_Left_Press(int slot);
void Slot_Middle_Press(int slot);
void Split_Stack(int slot);
void Right_Press(); // the readied quick spell, or the use of the item under the pointer

// The character window keys "x" and "i" (window_keys.cpp).
void Character_Window_Keys();

// The map view's keys from "s" to F3 (map_keys.cpp); paralysed is the frame's guard.
void Map_View_Keys(bool paralysed);

// The developer mode (developer_mode.cpp): its chord and keys, and its overlay drawn at
// the very end of the frame.
void Developer_Step();
void Developer_Overlay();

// The end of the frame (frame_end.cpp): Return, the heads-up buttons, the game screen,
// the tooltip, the hover highlight, the Tab view and the cursor, then the frame is shown.
void Frame_End();

} // namespace qv
