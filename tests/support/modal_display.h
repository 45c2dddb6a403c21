// What a modal screen needs to run its frames in a test as in the game: the headless
// display open in raster-off mode (every draw call logged, nothing rasterised), a fresh
// drawing state, the pictures qv_artgen drew as the picture folder when they are built,
// and the game font made from the text face the build copied, registered as the game
// registers its embedded file. Held by a fixture for the length of a test.
#pragma once

#include <string>

namespace qvtest {

inline const std::string ART_DIR = QV_BINARY_DIR "/content/art/";
inline const std::string TEXT_FONT = QV_BINARY_DIR "/content/fonts/f1.ttf";

class ModalDisplay {
public:
    // `probe` is a picture whose presence shows that the art is built.
    explicit ModalDisplay(std::string probe);
    ~ModalDisplay();
    ModalDisplay(const ModalDisplay&) = delete;
    ModalDisplay& operator=(const ModalDisplay&) = delete;

    bool ArtBuilt() const;

private:
    std::string probe_;
};

} // namespace qvtest
