#pragma once

namespace panelora {

// The hourglass around database calls and long work. Pending events run on each change,
// so the pointer shows and clicks are delivered, as the program expects.
void MostrarAmpulheta();
void EsconderAmpulheta();
// Back to the normal pointer however many hourglasses are stacked.
void RestaurarPonteiro();

// The BancoDados notice that drives the hourglass.
void AvisoOcupadoAmpulheta(bool ocupado);

}  // namespace panelora
