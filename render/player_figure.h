// The player's figure, drawn by the object pass in the turn of one view cell: which cell
// that is, the figure's tint and see-through, the camping tent, the body with its equipment
// layers, and the red flame of the Gravedigger's Flame.
#pragma once

namespace qv {

// The figure always stands here on the screen, over view cell (8, 18) at rest, whatever
// the slide of the map under it.
inline constexpr int PLAYER_FIGURE_X = 260; // plus Sys.RendXOffset
inline constexpr int PLAYER_FIGURE_Y = 234;

// The view cell in whose turn the figure is drawn: (8, 18); (8, 20) in the second half of a
// step south; (7, 18) late in a step north-east or north-west.
struct TPlayer_View_Cell {
    int Column = 8;
    int Row = 18;
};
TPlayer_View_Cell Player_View_Cell();

// The player's tile colour: the full light of his own tile, with no trap tint.
struct TFigure_Colour {
    int R = 0, G = 0, B = 0;
};
TFigure_Colour Player_Tile_Colour();

// The body and the equipment layers at the figure's place, in the colour and alpha set for
// the figure (player_layers.cpp).
void Player_Body_And_Layers(const TFigure_Colour& colour);
// The end of every figure, the tent's too: alpha back to 1, and the red flame over the head.
void Player_Figure_Close();

} // namespace qv
