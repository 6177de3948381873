#pragma once

#include <QIcon>

namespace panelora {

// `ImgLst` image 1: the small camera beside a recipe that has a picture.
QIcon IconeFigura();

}  // namespace panelora
