#pragma once
// The picture bank: a window that is never shown and only stores the 22 card faces,
// PicTaro(n) holding the face of arcanum n (1 to 21 the arcana I to XXI, 22 the Fool).

#include <QWidget>
#include <array>

#include "platform/controls/PictureBox.h"

class Cartesav : public QWidget {
public:
    Cartesav();

    std::array<platform::PictureBox*, 23> PicTaro{};  // 1..22
};
