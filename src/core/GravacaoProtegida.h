#pragma once

#include "core/Dialogos.h"

#include <functional>

namespace panelora {

// Runs a handler's write (a save, a delete). A database failure inside it is shown with the
// error box's text and the critical icon, and the program goes on: the write's transaction
// stored nothing, and what the user typed is still on screen to copy or try again. False
// when it failed.
bool ExecutarGravacao(Dialogos& dialogos, const std::function<void()>& gravacao);

}  // namespace panelora
